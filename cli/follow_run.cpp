/*
 * Carries out the follow command: checks the options against each other, opens the devices, then
 * goes through cycles until the end instant or a stop signal. A cycle computes the target's aim,
 * moves and reads the rotator, tunes the radio, and writes a record if something happened. One
 * Record serves the whole run, so a record also carries values set in earlier cycles. A device
 * that fails in the loop is closed and reopened, and what was remembered of its settings is
 * dropped so that they go out again; a failure at the start ends the run.
 */
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include "cli/exit_status.h"
#include "cli/follow_command.h"
#include "cli/output.h"
#include "cli/position.h"
#include "cli/record.h"
#include "ephemeris/body_look.h"
#include "ephemeris/body_position.h"
#include "ephemeris/duration.h"
#include "ephemeris/ephemeris_error.h"
#include "ephemeris/track.h"
#include "station/dial_turn.h"
#include "station/doppler.h"
#include "station/follow_rule.h"
#include "station/hamlib_handle.h"
#include "station/rig.h"
#include "station/rotator.h"
#include "station/station_error.h"

namespace varnolt::cli {
namespace {

constexpr double kHzPerMhz = 1e6;

// How far ahead the target's motion is taken for aiming ahead (seconds):
// a satellite turns the sky in minutes.
constexpr std::int64_t kMotionS = 60;
constexpr std::int64_t kSatelliteMotionS = 10;
constexpr std::int64_t kMsPerS = 1000;

// A signal handler can do little more than set a flag, and this is the type the language lets it
// write. Nothing clears it again, so a stop holds for the waits and loops that test it later.
volatile std::sig_atomic_t stopRequested = 0;

// The second radio failed, not the first.
struct TxRigFailure {
  StationError Error;
};

void RequestStop(int) { stopRequested = 1; }

// The state of a cycle without a rotator: what the target is doing.
std::string_view RadioOnlyState(const Aim& aim) {
  switch (aim.What) {
    case Aim::Kind::kOnTarget:
      return "tracking";
    case Aim::Kind::kWaiting:
      return "waiting";
    case Aim::Kind::kNoRise:
      break;
  }
  return "holding";
}

// Ctrl+C and SIGTERM end the loop at its next check, interrupting a sleep.
void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool ReadInstant(const std::string& text, const char* option, UtcInstant& instant) {
  try {
    instant = ParseInstant(text);
    return true;
  } catch (const EphemerisError& error) {
    Complain(std::string(option) + ' ' + error.what());
    return false;
  }
}

bool ReadSeconds(const std::string& text, const char* option, std::int64_t& seconds) {
  try {
    seconds = ParseDuration(text);
    return true;
  } catch (const EphemerisError& error) {
    Complain(std::string(option) + ' ' + error.what());
    return false;
  }
}

// Sleeps until `until` on the system clock, or until a stop is requested.
void SleepUntil(UtcInstant until) {
  const auto wake = std::chrono::system_clock::time_point(std::chrono::seconds(until.UnixSeconds));
  while (stopRequested == 0 && std::chrono::system_clock::now() < wake) {
    // Slices of at most 100 ms, because sleep_for may go on sleeping after the handler returns: a
    // stop is noticed within about that time. Reading the clock anew for each slice also follows a
    // clock that is set during the wait.
    std::this_thread::sleep_for(std::min<std::chrono::system_clock::duration>(
        wake - std::chrono::system_clock::now(), std::chrono::milliseconds(100)));
  }
}

}  // namespace

int FollowCommand::Run(UtcInstant now) const {
  StationSetup setup;
  if (!ReadStationOptions(options_, setup)) return kExitUsage;
  UtcInstant from = now, to{kLastBodyInstant};
  std::int64_t stepS = static_cast<std::int64_t>(cycleS_), forS = 0;
  if (noWait_ && (from_.empty() || to_.empty())) {
    Complain("--no-wait replays a span: give --from and --to");
    return kExitUsage;
  }
  if (!noWait_ && !from_.empty()) {
    Complain("--from is for a replay with --no-wait; in real time following starts now");
    return kExitUsage;
  }
  if ((!from_.empty() && !ReadInstant(from_, "--from", from)) ||
      (!to_.empty() && !ReadInstant(to_, "--to", to)) ||
      (noWait_ && !ReadSeconds(step_, "--step", stepS)) ||
      (!for_.empty() && !ReadSeconds(for_, "--for", forS))) {
    return kExitUsage;
  }
  // Must come after --from is parsed, since the length counts from it: a start of 1000 with 10m
  // gives 1000 + 600 = 1600. An end equal to the start passes the next check and gives one cycle.
  if (!for_.empty()) to = {from.UnixSeconds + forS};
  if (to < from) {
    Complain("--to comes before the start");
    return kExitUsage;
  }
  std::optional<TGeoPosition> dx;
  if (!dx_.empty()) {
    const PositionReading reading = ReadStation(dx_, "dx", "DX");
    if (!reading.Ok) {
      Complain(reading.Error);
      return kExitUsage;
    }
    dx = reading.Position;
  }
  const std::optional<DopplerMode> mode = DopplerModeFromName(doppler_);
  if (!mode) {
    Complain("--doppler must be none, full-dx, constant-moon, own-echo or sat");
    return kExitUsage;
  }
  // Aloft is a callable that is set for a satellite; the check below refuses satMode without it,
  // so tune can call it.
  const bool satellite = static_cast<bool>(setup.Aimed.Aloft);
  const bool satMode = *mode == DopplerMode::kSatellite;
  const bool uplink = command_->count("--uplink") > 0;
  if (satMode && !satellite) {
    Complain("--doppler sat is for a satellite: give a sat: TARGET");
    return kExitUsage;
  }
  if (satellite && !satMode && *mode != DopplerMode::kNone) {
    Complain("--doppler " + doppler_ + " is for the Moon: a sat: TARGET takes --doppler sat");
    return kExitUsage;
  }
  if ((uplink || inverting_) && !satMode) {
    Complain("--uplink and --inverting are for --doppler sat");
    return kExitUsage;
  }
  if (uplink && !(std::isfinite(uplinkMhz_) && uplinkMhz_ > 0)) {
    Complain("--uplink must be a positive number of MHz");
    return kExitUsage;
  }
  if ((!txVfo_.empty() || !txRig_.empty()) && !uplink) {
    Complain("--tx-vfo and --tx-rig say where the uplink goes: give --uplink");
    return kExitUsage;
  }
  if (!txVfo_.empty() && !txRig_.empty()) {
    Complain("--tx-vfo is for one radio: with --tx-rig the uplink goes to the second");
    return kExitUsage;
  }
  if (NeedsDx(*mode) && !dx) {
    Complain("--doppler " + doppler_ + " needs the DX station's position");
    return kExitUsage;
  }
  if (!setup.Rotator && rig_.empty()) {
    Complain("follow drives a rotator, a radio or both: give --rotator, --rig or both");
    return kExitUsage;
  }
  if (rig_.empty() && (freqMhz_ != 0 || *mode != DopplerMode::kNone)) {
    Complain("--freq and --doppler tune a radio: give --rig");
    return kExitUsage;
  }
  DeviceAddress rigDevice;
  if (!rig_.empty()) {
    if (!ReadDeviceOptions(rig_, "--rig", rigConf_, "--rig-conf", rigDevice)) return kExitUsage;
    if (!(std::isfinite(freqMhz_) && freqMhz_ > 0)) {
      Complain("--rig needs --freq, a positive number of MHz");
      return kExitUsage;
    }
  }
  DeviceAddress txRigDevice;
  if (!txRig_.empty() &&
      !ReadDeviceOptions(txRig_, "--tx-rig", txRigConf_, "--tx-rig-conf", txRigDevice)) {
    return kExitUsage;
  }
  const double skedHz = static_cast<double>(std::llround(freqMhz_ * kHzPerMhz));
  const double upHz = uplink ? static_cast<double>(std::llround(uplinkMhz_ * kHzPerMhz)) : skedHz;
  const std::int64_t motionS = satellite ? kSatelliteMotionS : kMotionS;
  SetHamlibVerbose(options_.Verbose);
  // Done before a device is opened, so that a signal during the opening sets the flag instead of
  // killing the process, and the rotator can still be stopped.
  CatchStopSignals();

  std::string out;
  setup.Writer->Begin(out);
  Record record;
  StationStep& step = record.Station;
  try {
    // The open functions serve both the start and a reopening, so both use the same settings. At
    // the start a failure is not retried but goes to the outer catch.
    auto openRotator = [&] {
      return std::make_unique<Rotator>(*setup.Rotator, setup.Offsets.SouthZero);
    };
    auto openRig = [&] { return std::make_unique<Rig>(rigDevice); };
    std::unique_ptr<Rotator> rotator = setup.Rotator ? openRotator() : nullptr;
    std::unique_ptr<Rig> rig = rig_.empty() ? nullptr : openRig();
    auto openTxRig = [&] { return std::make_unique<Rig>(txRigDevice); };
    std::unique_ptr<Rig> txRig = txRig_.empty() ? nullptr : openTxRig();
    std::optional<Dials> lastDials;
    FollowMemory memory;
    RiseMemo rise;
    std::optional<FollowRule> rule;
    if (rotator) {
      // The rule takes the SouthZero that the opened rotator reports, and is built once: a
      // reopened rotator goes on with it.
      Mount frame = setup.Offsets;
      frame.SouthZero = rotator->SouthZero();
      rule = FollowRule{rotator->Limits(), frame,      setup.ToleranceDeg,
                        cycleS_ * kMsPerS, parkBelow_, flip_};
      // Read before the loop, because a cycle plans from step.Rotator's azimuth. No position has
      // been sent yet, so the middle of the limits is passed instead: limits of -180 and 540 give
      // 180.
      step.Rotator = rotator->Position((rule->Limits.MinAzDeg + rule->Limits.MaxAzDeg) / 2);
    }
    std::string_view lastState;
    int status = kExitOk;
    // Writes the record; false when the output is gone.
    auto write = [&](UtcInstant t, std::string_view state) {
      step.Time = FormatInstant(t);
      step.Sent = memory.LastSent;
      step.State = state;
      setup.Writer->Write(record, out);
      const WriteResult written = WriteAll(STDOUT_FILENO, out);
      out.clear();
      // A closed pipe also makes write return false, but leaves status at kExitOk, so the run ends
      // without a complaint.
      if (written == WriteResult::kFailed) {
        Complain(std::string("cannot write the output: ") + std::strerror(errno));
        status = kExitUsage;
      }
      return written == WriteResult::kWritten;
    };
    // A daemon that died fails every call at once: close, and open again
    // after 1, 2, 4 ... 30 seconds, saying so each time. False when stopped
    // or when the output is gone.
    auto reopen = [&](const StationError& error, auto& device, auto open, UtcInstant t) {
      if (error.What() != StationError::Kind::kFailed) throw error;
      Complain(error.what());
      device.reset();
      // The waits double up to the cap: 1, 2, 4, 8, 16, then 30 each time. They run on the system
      // clock in a replay as well.
      for (int waitS = 1; !device && stopRequested == 0; waitS = std::min(2 * waitS, 30)) {
        if (!write(noWait_ ? t : UtcNow(), "reconnecting")) return false;
        SleepUntil({UtcNow().UnixSeconds + waitS});
        try {
          device = open();
        } catch (const StationError& again) {
          // Settings refused once would be refused again, so this ends the run; after another kind
          // of failure `device` is still null and the loop waits longer.
          if (again.What() == StationError::Kind::kBadSetting) throw;
        }
      }
      // Makes the next cycle's state differ from lastState, so a record shows that following has
      // resumed.
      lastState = "reconnecting";
      return device != nullptr;
    };
    // Kept outside tune and not reset after a failure, so the operator's turns of the dial survive
    // a reopened radio.
    Sked sked{skedHz, upHz};
    // Sends the transmit dial where it goes; no uplink, no transmit dial.
    auto sendTx = [&](double hz) {
      if (satMode && !uplink) return false;
      if (txRig) {
        try {
          txRig->SetFrequency(hz);
        } catch (const StationError& error) {
          // Both radios throw StationError; the wrapper tells the loop which of them to reopen.
          throw TxRigFailure{error};
        }
      } else if (txVfo_ == "sub") {
        rig->SetSubFrequency(hz);
      } else {
        rig->SetTxFrequency(hz);
      }
      return true;
    };
    std::optional<double> readBack;  // the receive dial right after the last set
    // Tunes the radio for `t`, after the operator's turn of the dial if any;
    // true when it was.
    auto tune = [&](UtcInstant t) {
      const double readHz = rig->Frequency();
      // The comparison is with what the radio read back, not with what was set: a radio that tunes
      // in 10 Hz steps and is set to 144100003 may read 144100000, and that is no turn. After an
      // opening readBack is empty, so wherever the dial then stands does not move the sked.
      if (readBack && !rig->Transmitting()) {
        if (const std::optional<double> turn = DialTurn(readHz, *readBack, freqStepHz_)) {
          sked = MoveSked(sked, *turn, inverting_);
        }
      }
      double dxHz = 0, echoHz = 0;
      if (setup.Aimed.Sky == Body::Moon) {
        const TrackRecord moon =
            TrackAt({Body::Moon, setup.Home, dx, setup.Aiming.MinElDeg, sked.DownHz}, t);
        echoHz = *moon.SelfDopplerHz;
        if (moon.DxDopplerHz) dxHz = *moon.DxDopplerHz;
      }
      const Dials dials =
          satMode ? SatelliteDials(sked, LookAtBody(setup.Aimed.Aloft(t), setup.Home).RangeRateMS,
                                   freqStepHz_)
                  : DopplerDials(*mode, sked.DownHz, dxHz, echoHz, freqStepHz_);
      // An empty lastDials equals no dials, so the first cycle and the one after a reopening send
      // them.
      if (dials == lastDials) return false;
      // TX first: Hamlib 4.5's network client skips a split frequency
      // equal to what it reads back, and it reads the RX VFO.
      const bool txSent = sendTx(dials.TxHz);
      rig->SetFrequency(dials.RxHz);
      readBack = rig->Frequency();
      lastDials = dials;
      step.RxHz = dials.RxHz;
      if (txSent) step.TxHz = dials.TxHz;
      return true;
    };
    // The last instant is included. In real time t advances by the cycle and not from the clock,
    // so after a slow cycle SleepUntil returns at once until t has caught up.
    for (UtcInstant t = from; t <= to && stopRequested == 0;
         t = {t.UnixSeconds + (noWait_ ? stepS : static_cast<std::int64_t>(cycleS_))}) {
      if (!noWait_) SleepUntil(t);
      if (stopRequested != 0) break;
      const Aim aim = AimAt(setup.Aimed, setup.Home, t, setup.Aiming, rise);
      step.Target = aim.Target;
      FollowDecision decision{std::nullopt, RadioOnlyState(aim)};
      if (rotator) {
        // Only a target that is up is aimed ahead: a wait's rise search
        // is not run twice.
        const Aim later =
            aim.What == Aim::Kind::kOnTarget
                ? AimAt(setup.Aimed, setup.Home, {t.UnixSeconds + motionS}, setup.Aiming)
                : aim;
        // Comes before DecideFollow because both work on `memory`: the pass's plan has to be there
        // when the decision is taken.
        KeepPassPlan(aim, t, setup.Aimed, setup.Home, setup.Aiming, *rule, step.Rotator->AzDeg,
                     memory);
        // The time comes from t and not from the clock, so a replay spaces its commands in
        // replayed time; a cycle of 5 seconds is 5000 ms in the rule.
        decision =
            DecideFollow(aim, later, *rule, t.UnixSeconds * kMsPerS, step.Rotator->AzDeg, memory);
        try {
          if (decision.Send) rotator->SetPosition(*decision.Send);
          if (decision.Park) rotator->Park();
          // Read in each cycle, even when nothing was sent, so that a rotator that no longer
          // answers is noticed while holding.
          step.Rotator =
              rotator->Position(memory.LastSent ? memory.LastSent->AzDeg : step.Rotator->AzDeg);
        } catch (const StationError& error) {
          if (!reopen(error, rotator, openRotator, t)) break;
          memory = {};  // the position goes out again
          // The loop's increment adds the cycle back: reopened at 1000 with a cycle of 5, t
          // becomes 995 and the next cycle runs at 1000. Without this, the cycles missed during
          // the waits would run one after another. A replay goes on with its next step.
          if (!noWait_) t = {UtcNow().UnixSeconds - cycleS_};
          continue;
        }
      }
      bool tuned = false;
      if (rig) {
        try {
          tuned = tune(t);
        } catch (const TxRigFailure& failure) {
          if (!reopen(failure.Error, txRig, openTxRig, t)) break;
          lastDials.reset();
          readBack.reset();
          if (!noWait_) t = {UtcNow().UnixSeconds - cycleS_};
          continue;
        } catch (const StationError& error) {
          // `memory` is left alone here: the rotator's part of this cycle is already done, and its
          // position need not go out again.
          if (!reopen(error, rig, openRig, t)) break;
          lastDials.reset();  // the dials go out again
          readBack.reset();
          if (!noWait_) t = {UtcNow().UnixSeconds - cycleS_};
          continue;
        }
      }
      // lastState starts empty, so the first cycle writes a record even if nothing is sent.
      if (!decision.Send && !decision.Park && !tuned && decision.State == lastState) continue;
      lastState = decision.State;
      if (!write(t, decision.State)) break;
    }
    if (status != kExitOk) {
      if (rotator) rotator->Stop();
      return status;
    }
    // An end reached through --to or --for sends no Stop. The pointer is null when a stop cut a
    // reopening short.
    if (stopRequested != 0 && rotator) rotator->Stop();
  } catch (const StationError& error) {
    Complain(error.what());
    return error.What() == StationError::Kind::kBadSetting ? kExitUsage : kExitUnreachable;
  } catch (const EphemerisError& error) {
    Complain(error.what());
    return kExitUsage;
  }
  // Still holds what Begin put there when no record was written, for instance when the stop came
  // before the first cycle; otherwise write has emptied it.
  if (!out.empty()) WriteAll(STDOUT_FILENO, out);
  return kExitOk;
}

}  // namespace varnolt::cli
