// An open rotator: Hamlib's handle, owned from rot_open to rot_cleanup.
#pragma once

#include <memory>

#include "station/device_address.h"
#include "station/hamlib_frame.h"
#include "station/pointing.h"

struct s_rot;

namespace varnolt {

/// One rotator, used from one thread. Positions are in the rotator's frame,
/// where its limits are: see hamlib_frame.h.
class Rotator {
 public:
  /// Opens `device` and reads its limits. `southZero`: the mount's zero
  /// points south. Throws StationError: kBadSetting for a model or a
  /// configuration Hamlib does not know, kUnreachable, naming the model and
  /// the port, when it cannot be opened.
  Rotator(const DeviceAddress& device, bool southZero);
  ~Rotator();
  Rotator(const Rotator&) = delete;
  Rotator& operator=(const Rotator&) = delete;

  const DeviceAddress& Device() const { return device_; }

  /// The limits the device gave once open: through the network daemon, the
  /// daemon's own.
  const RotatorLimits& Limits() const { return limits_; }

  /// Whether the rotator's frame is turned half a circle from the sky's,
  /// whichever side applies it.
  bool SouthZero() const { return southZero_; }

  /// Sends the rotator to `position`. Throws StationError (kFailed).
  void SetPosition(AzEl position);

  /// Where the rotator is; with a south-zero mount Hamlib gives one turn
  /// only, and the one nearest `nearAzDeg` is taken. Throws StationError
  /// (kFailed).
  AzEl Position(double nearAzDeg);

  /// Sends it to its park position. Throws StationError (kFailed).
  void Park();

  /// Stops any motion. Throws StationError (kFailed).
  void Stop();

 private:
  struct Cleanup {
    void operator()(s_rot* rot) const;
  };

  DeviceAddress device_;
  std::unique_ptr<s_rot, Cleanup> rot_;
  RotatorLimits limits_{};
  HamlibFrame frame_{};
  bool southZero_ = false;
};

}  // namespace varnolt
