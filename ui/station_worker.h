// The rotator and the radio on a thread of their own: the window asks
// through queued slots and hears back through queued signals, so that
// Hamlib's timeouts of seconds never stop the window.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "ephemeris/utc_instant.h"
#include "geodesy/geodesy.h"
#include "station/aim.h"
#include "station/dial_turn.h"
#include "station/doppler.h"
#include "station/follow_rule.h"
#include "station/pointing.h"
#include "ui/reopen_back_off.h"
#include "ui/station_settings.h"

namespace varnolt {

class Rig;
class Rotator;

/// What to point at, from where, when.
struct StationJob {
  Target Aimed;
  TGeoPosition Home;
  UtcInstant Time;
};

/// What the devices did.
struct StationReport {
  QString State;                ///< tracking, holding, waiting ... or empty
  std::optional<AzEl> Rotator;  ///< the rotator's reading, on the sky
  std::optional<Dials> Radio;   ///< the dials last set, after any turn of the dial
  QString Error;                ///< a device error in plain words, or empty
};

class StationWorker : public QObject {
  Q_OBJECT

 public:
  explicit StationWorker(QObject* parent = nullptr);
  ~StationWorker() override;

 public slots:
  /// Takes new settings; devices whose address changed are closed.
  void Configure(const StationSettings& settings);
  /// Turns the rotator to the job's target once, then reads it until it is
  /// there within half the tolerance.
  void Point(const StationJob& job);
  /// One cycle of following, as the command line's follow does it.
  void Follow(const StationJob& job);
  /// Ends following and stops the rotator.
  void StopFollowing();
  /// Opens each device `settings` names and reads it.
  void Test(const StationSettings& settings);

 signals:
  void Reported(const StationReport& report);
  /// The outcome of Test, one line per device.
  void Tested(const QString& text);

 private:
  /// The open rotator; after a failure, opened again once the back-off has
  /// passed, and nullptr until then. Throws StationError.
  Rotator* OpenRotator();
  /// Forgets the rotator after a failure, for the next attempt.
  void DropRotator(StationReport& report, const std::exception& error);
  /// Reads the rotator for a point until it is there.
  void CheckPoint();
  /// One cycle of following for the rotator, as the command line's follow
  /// turns it: the pass planned once, parked below the minimum if so set.
  /// Throws StationError and EphemerisError.
  void Turn(const StationJob& job, StationReport& report);
  /// Reads the radio, moves the sked when the operator turned the dial, and
  /// tunes it for the job's Doppler; after a failure, opens it again once
  /// the back-off has passed.
  void Tune(const StationJob& job, StationReport& report);
  Mount Frame() const;

  StationSettings settings_;
  std::unique_ptr<Rotator> rotator_;
  std::unique_ptr<Rig> rig_;
  FollowMemory memory_;
  RiseMemo rise_;
  std::optional<AzEl> lastReading_;  ///< in the rotator's frame
  ReopenBackOff rotatorBackOff_;
  std::optional<Dials> lastDials_;
  Sked sked_{0, 0};
  std::optional<double> readBack_;  ///< (Hz) the receive dial right after the last set
  ReopenBackOff rigBackOff_;
  std::optional<AzEl> pointedAt_;  ///< in the rotator's frame, until reached
  std::int64_t pointUntilMs_ = 0;
  QTimer* pointPoll_;
};

}  // namespace varnolt
