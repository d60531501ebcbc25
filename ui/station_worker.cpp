/*
 * Drives the rotator and the radio for the window and answers requests with a StationReport.
 * Configure sets the rules that the other calls work under. Point sends one position and lets a
 * timer run CheckPoint until the rotator arrives or time runs out; Follow does one cycle per call,
 * Turn for the rotator and then Tune for the radio. The handles stay open between calls; a failure
 * closes the one concerned, and later cycles open it again under its back-off. Test closes both
 * and works with handles of its own.
 */
#include "ui/station_worker.h"

#include <chrono>

#include "ephemeris/ephemeris_error.h"
#include "ephemeris/track.h"
#include "station/rig.h"
#include "station/rotator.h"
#include "station/station_error.h"
#include "ui/station_text.h"

namespace varnolt {
namespace {

constexpr std::int64_t kMsPerS = 1000;
// How far ahead the target's motion is taken for aiming ahead, as follow does.
constexpr std::int64_t kMotionS = 60;
constexpr int kPointPollMs = 250;
// Two minutes, after which CheckPoint reports "not-reached".
constexpr std::int64_t kPointWaitMs = 120 * kMsPerS;

// Back-offs and the wait for a turn run on this clock, which setting the system time does not
// move. The time of a job is Unix time, so the two must not be compared.
std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The azimuth handed to Position while there is no earlier reading: limits of 0 and 450 give 225.
double MiddleAz(const RotatorLimits& limits) { return (limits.MinAzDeg + limits.MaxAzDeg) / 2; }

QString Plain(const std::exception& error) { return QString::fromStdString(error.what()); }

// The state while only the radio is followed: what the target does.
QString TargetState(const Aim& aim) {
  switch (aim.What) {
    case Aim::Kind::kOnTarget:
      return QStringLiteral("tracking");
    case Aim::Kind::kWaiting:
      return QStringLiteral("waiting");
    case Aim::Kind::kNoRise:
      break;
  }
  return QStringLiteral("holding");
}

}  // namespace

// As a child of the worker, the timer moves along when the worker is moved to another thread.
StationWorker::StationWorker(QObject* parent) : QObject(parent), pointPoll_(new QTimer(this)) {
  pointPoll_->setInterval(kPointPollMs);
  connect(pointPoll_, &QTimer::timeout, this, &StationWorker::CheckPoint);
}

StationWorker::~StationWorker() = default;

void StationWorker::Configure(const StationSettings& settings) {
  // A reference, not a copy: the comparisons below must be done before settings_ is overwritten at
  // the end.
  const StationSettings& was = settings_;
  // These three go into the Rotator when it is constructed, so a change needs a new one. Offsets,
  // tolerance and minimum elevation are read from settings_ at each use and leave the connection
  // open.
  if (settings.RotatorModel != was.RotatorModel || settings.RotatorPort != was.RotatorPort ||
      settings.SouthZero != was.SouthZero) {
    rotator_.reset();
    lastReading_.reset();
    // The new address is tried at once, without serving the old one's wait.
    rotatorBackOff_ = {};
  }
  if (settings.RigModel != was.RigModel || settings.RigPort != was.RigPort ||
      settings.SkedMhz != was.SkedMhz || settings.Doppler != was.Doppler ||
      settings.FreqStepHz != was.FreqStepHz) {
    rig_.reset();
    lastDials_.reset();
    readBack_.reset();
    rigBackOff_ = {};
    // A sked set anew forgets the turns of the dial.
    sked_ = {SkedHz(settings), SkedHz(settings)};
  }
  // Aimed under other rules, the position goes out afresh.
  memory_ = {};
  settings_ = settings;
}

Mount StationWorker::Frame() const {
  Mount frame = MountOf(settings_);
  // An open rotator's own answer overrides the setting, which holds only until there is a handle.
  if (rotator_) frame.SouthZero = rotator_->SouthZero();
  return frame;
}

// Gives the open rotator, or null while the back-off runs; throws when none is set up or the
// attempt fails.
Rotator* StationWorker::OpenRotator() {
  if (rotator_) return rotator_.get();
  if (settings_.RotatorModel == 0) {
    throw StationError(StationError::Kind::kBadSetting,
                       tr("No rotator is set up: choose one under Station...").toStdString());
  }
  if (!ReopenDue(rotatorBackOff_, SteadyMs())) return nullptr;
  try {
    rotator_ = std::make_unique<Rotator>(RotatorAddress(settings_), settings_.SouthZero);
  } catch (const StationError&) {
    // The clock is read again after the attempt, so the wait starts when a slow failure ends, not
    // when it began.
    ReopenFailed(rotatorBackOff_, SteadyMs());
    throw;
  }
  rotatorBackOff_ = {};
  // Point and Turn dereference lastReading_ without a check, so a first reading belongs to
  // opening.
  lastReading_ = rotator_->Position(MiddleAz(rotator_->Limits()));
  return rotator_.get();
}

void StationWorker::DropRotator(StationReport& report, const std::exception& error) {
  report.Error = Plain(error);
  report.State = QStringLiteral("reconnecting");
  rotator_.reset();
  // The position goes out again once the rotator answers.
  memory_ = {};
  // The turn is no longer watched and not resumed; the next Point or Follow tries to open the
  // rotator.
  pointPoll_->stop();
  pointedAt_.reset();
}

void StationWorker::Point(const StationJob& job) {
  StationReport report;
  // Asked for by hand: no back-off.
  rotatorBackOff_.AtMs = 0;
  try {
    // With AtMs at 0 an attempt is due, so this gives a rotator or throws, and the pointer is not
    // null.
    Rotator& rotator = *OpenRotator();
    const Aim aim = AimAt(job.Aimed, job.Home, job.Time, AimingOf(settings_));
    // The handle may have been open for long, and the position is placed relative to where the
    // rotator stands now.
    lastReading_ = rotator.Position(lastReading_->AzDeg);
    report.Rotator = FromRotatorFrame(*lastReading_, Frame());
    if (aim.What == Aim::Kind::kNoRise) {
      report.State = QStringLiteral("holding");
      report.Error = tr("the target does not rise above the minimum elevation within 7 days");
    } else if (const std::optional<AzEl> placed = PlaceWithinLimits(
                   ToRotatorFrame(aim.Sky, Frame()), rotator.Limits(), lastReading_->AzDeg)) {
      rotator.SetPosition(*placed);
      // Noted as sent, so that a Follow coming next decides against this position. The time is in
      // Unix milliseconds, as Turn passes it to DecideFollow.
      memory_ = {aim.Sky, placed, job.Time.UnixSeconds * kMsPerS};
      // In the rotator's frame, like lastReading_, so CheckPoint can compare the two directly.
      pointedAt_ = placed;
      pointUntilMs_ = SteadyMs() + kPointWaitMs;
      pointPoll_->start();
      report.State =
          aim.What == Aim::Kind::kWaiting ? QStringLiteral("waiting") : QStringLiteral("turning");
    } else {
      report.State = QStringLiteral("out-of-range");
      report.Error = tr("the target lies outside the rotator's limits; nothing sent");
    }
  } catch (const StationError& error) {
    // Other kinds, such as no rotator set up, leave the handle and the memory alone.
    if (error.What() == StationError::Kind::kFailed) {
      DropRotator(report, error);
    } else {
      report.Error = Plain(error);
    }
  } catch (const EphemerisError& error) {
    report.Error = Plain(error);
  }
  emit Reported(report);
}

void StationWorker::CheckPoint() {
  // Configure and Test close the rotator without stopping the timer, so a tick may find no handle.
  if (!rotator_ || !pointedAt_) {
    pointPoll_->stop();
    return;
  }
  StationReport report;
  try {
    lastReading_ = rotator_->Position(pointedAt_->AzDeg);
    report.Rotator = FromRotatorFrame(*lastReading_, Frame());
    // A tolerance of 2 degrees accepts up to 1 degree to either side. Arrival is tested before the
    // time limit, so arriving on the last tick still counts as reached.
    const bool reached = SkyAngleDeg(*lastReading_, *pointedAt_) <= settings_.ToleranceDeg / 2;
    if (reached || SteadyMs() >= pointUntilMs_) {
      report.State = reached ? QStringLiteral("reached") : QStringLiteral("not-reached");
      pointPoll_->stop();
      pointedAt_.reset();
    } else {
      report.State = QStringLiteral("turning");
    }
  } catch (const StationError& error) {
    DropRotator(report, error);
  }
  emit Reported(report);
}

void StationWorker::Follow(const StationJob& job) {
  // Following takes over from a single turn, so CheckPoint stops reporting on it.
  pointPoll_->stop();
  pointedAt_.reset();
  StationReport report;
  try {
    // With neither device set up this still goes to Turn, where OpenRotator throws the message
    // that asks for a rotator. The other branch serves a radio alone.
    if (settings_.RotatorModel != 0 || settings_.RigModel == 0) {
      Turn(job, report);
    } else {
      report.State = TargetState(AimAt(job.Aimed, job.Home, job.Time, AimingOf(settings_), rise_));
    }
  } catch (const StationError& error) {
    if (error.What() == StationError::Kind::kFailed) {
      DropRotator(report, error);
    } else {
      report.Error = Plain(error);
      if (error.What() == StationError::Kind::kUnreachable) {
        report.State = QStringLiteral("reconnecting");
      }
    }
  } catch (const EphemerisError& error) {
    report.Error = Plain(error);
  }
  // Runs after a rotator error too, so a dead rotator does not hold up the radio. An error set in
  // here replaces the rotator's in the report.
  Tune(job, report);
  emit Reported(report);
}

void StationWorker::Turn(const StationJob& job, StationReport& report) {
  Rotator* const open = OpenRotator();
  // The back-off is still running: no attempt is made and no error is given, just the state.
  if (open == nullptr) {
    report.State = QStringLiteral("reconnecting");
    return;
  }
  Rotator& rotator = *open;
  const AimSettings aiming = AimingOf(settings_);
  const Aim aim = AimAt(job.Aimed, job.Home, job.Time, aiming, rise_);
  // Only a target that is up is aimed ahead: a wait's rise search is not
  // run twice.
  const Aim later = aim.What == Aim::Kind::kOnTarget
                        ? AimAt(job.Aimed, job.Home, {job.Time.UnixSeconds + kMotionS}, aiming)
                        : aim;
  const FollowRule rule{rotator.Limits(),    Frame(),       settings_.ToleranceDeg, kMsPerS,
                        settings_.ParkBelow, settings_.Flip};
  // Works on the same memory_ that DecideFollow gets next, so the pass plan is settled before the
  // decision is taken.
  KeepPassPlan(aim, job.Time, job.Aimed, job.Home, aiming, rule, lastReading_->AzDeg, memory_);
  const FollowDecision decision =
      DecideFollow(aim, later, rule, job.Time.UnixSeconds * kMsPerS, lastReading_->AzDeg, memory_);
  report.State = QString::fromUtf8(decision.State.data(), decision.State.size());
  if (decision.Send) rotator.SetPosition(*decision.Send);
  if (decision.Park) rotator.Park();
  // Read after the commands, so the report shows the rotator as it is at the end of the cycle. The
  // azimuth last sent serves as the reference, or the previous reading when nothing was sent.
  lastReading_ = rotator.Position(memory_.LastSent ? memory_.LastSent->AzDeg : lastReading_->AzDeg);
  report.Rotator = FromRotatorFrame(*lastReading_, rule.Frame);
}

void StationWorker::Tune(const StationJob& job, StationReport& report) {
  if (settings_.RigModel == 0) return;
  // Set first, so the returns below still report the dials last sent.
  report.Radio = lastDials_;
  if (NeedsDx(settings_.Doppler)) {
    report.Error = tr("full-dx needs the DX station, which the window does not have");
    return;
  }
  // An open radio skips the back-off, which counts only for opening.
  if (!rig_ && !ReopenDue(rigBackOff_, SteadyMs())) return;
  try {
    if (!rig_) {
      try {
        rig_ = std::make_unique<Rig>(RigAddress(settings_));
      } catch (const StationError&) {
        ReopenFailed(rigBackOff_, SteadyMs());
        throw;
      }
      rigBackOff_ = {};
    }
    // Read before anything is sent, so a difference from readBack_ comes from the operator's hand.
    // With 144100000 read back and 144100500 read now, DialTurn judges 500 Hz against the step.
    const double readHz = rig_->Frequency();
    // Right after opening there is no read-back yet, so the dial's position is not taken for a
    // turn.
    if (readBack_ && !rig_->Transmitting()) {
      if (const std::optional<double> turn = DialTurn(readHz, *readBack_, settings_.FreqStepHz)) {
        sked_ = MoveSked(sked_, *turn, false);
      }
    }
    double echoHz = 0;
    // The Sun and a point on the earth get no Doppler.
    if (job.Aimed.Sky == Body::Moon) {
      // Worked out at sked_.DownHz, which already includes a turn of the dial found just above.
      echoHz =
          *TrackAt({Body::Moon, job.Home, std::nullopt, settings_.MinElDeg, sked_.DownHz}, job.Time)
               .SelfDopplerHz;
    }
    const Dials dials =
        DopplerDials(settings_.Doppler, sked_.DownHz, 0, echoHz, settings_.FreqStepHz);
    // An empty lastDials_ differs from whatever was computed, so the first cycle after opening
    // sends both frequencies. Later cycles send only on a change.
    if (dials != lastDials_) {
      // TX first: Hamlib 4.5's network client skips a split frequency equal
      // to what it reads back, and it reads the RX VFO.
      rig_->SetTxFrequency(dials.TxHz);
      rig_->SetFrequency(dials.RxHz);
      // Keeps what the radio reports, not what was sent: a radio that rounds to its own step would
      // otherwise seem to have been turned by hand.
      readBack_ = rig_->Frequency();
      // Set after the calls have succeeded; if one throws, the handler below clears it.
      lastDials_ = dials;
    }
    report.Radio = lastDials_;
  } catch (const StationError& error) {
    // Closed, and opened again after the back-off; the dials then go out
    // afresh.
    report.Error = Plain(error);
    rig_.reset();
    lastDials_.reset();
    readBack_.reset();
  } catch (const EphemerisError& error) {
    report.Error = Plain(error);
  }
}

void StationWorker::StopFollowing() {
  StationReport report;
  report.State = QStringLiteral("stopped");
  try {
    // A closed rotator is not opened just to be stopped. The radio is left on its last dials.
    if (rotator_) {
      rotator_->Stop();
      lastReading_ = rotator_->Position(lastReading_->AzDeg);
      report.Rotator = FromRotatorFrame(*lastReading_, Frame());
    }
  } catch (const StationError& error) {
    DropRotator(report, error);
  }
  // The next Follow decides without a last position and sends afresh.
  memory_ = {};
  emit Reported(report);
}

void StationWorker::Test(const StationSettings& settings) {
  // Whatever the dialog names gets its own handle; ours open again on the
  // next request, so a serial port is never opened twice.
  rotator_.reset();
  rig_.reset();
  lastDials_.reset();
  readBack_.reset();
  memory_ = {};
  QStringList lines;
  // Each device has its own try block, so a rotator that fails does not keep the radio from being
  // tested. The settings are the dialog's, not settings_.
  if (settings.RotatorModel != 0) {
    try {
      // Lives until the end of the block, so it is closed before the radio is opened.
      Rotator rotator(RotatorAddress(settings), settings.SouthZero);
      const AzEl at = rotator.Position(MiddleAz(rotator.Limits()));
      lines << tr("Rotator: az %1° el %2°").arg(DegreesText(at.AzDeg), DegreesText(at.ElDeg));
    } catch (const StationError& error) {
      lines << tr("Rotator: %1").arg(Plain(error));
    }
  }
  if (settings.RigModel != 0) {
    try {
      Rig rig(RigAddress(settings));
      lines << tr("Radio: %1 MHz").arg(MhzText(rig.Frequency()));
    } catch (const StationError& error) {
      lines << tr("Radio: %1").arg(Plain(error));
    }
  }
  // The signal goes out with nothing chosen too, so a listener waiting for the outcome gets one.
  if (lines.isEmpty()) lines << tr("No rotator and no radio chosen.");
  emit Tested(lines.join(u'\n'));
}

}  // namespace varnolt
