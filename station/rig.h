// An open radio: Hamlib's handle, owned from rig_open to rig_cleanup.
#pragma once

#include <memory>

#include "station/device_address.h"

struct s_rig;

namespace varnolt {

/// One radio, used from one thread. Frequencies in hertz.
class Rig {
 public:
  /// Opens `device`. Throws StationError: kBadSetting for a model or a
  /// configuration Hamlib does not know, kUnreachable, naming the model and
  /// the port, when it cannot be opened.
  explicit Rig(const DeviceAddress& device);
  ~Rig();
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  const DeviceAddress& Device() const { return device_; }

  /// The current VFO's frequency (hertz); within half a second of a set,
  /// Hamlib answers from its cache. Throws StationError (kFailed).
  double Frequency();

  /// Tunes the current VFO, where the radio receives. Throws StationError
  /// (kFailed).
  void SetFrequency(double hz);

  /// Turns split on and tunes the transmitting VFO. Throws StationError
  /// (kFailed).
  void SetTxFrequency(double hz);

  /// Tunes the SUB VFO, where a full-duplex radio transmits while the
  /// current one receives. Throws StationError (kFailed).
  void SetSubFrequency(double hz);

  /// Whether it transmits; a radio that cannot say is taken as receiving.
  /// Throws StationError (kFailed).
  bool Transmitting();

  /// The transmitting VFO's frequency in split (hertz). Throws StationError
  /// (kFailed).
  double TxFrequency();

 private:
  struct Cleanup {
    void operator()(s_rig* rig) const;
  };

  DeviceAddress device_;
  std::unique_ptr<s_rig, Cleanup> rig_;
};

}  // namespace varnolt
