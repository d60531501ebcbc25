/*
 * Turns the rotator to the target once and polls it until it arrives or the time is up. The
 * options become a StationSetup, AimAt gives a direction in the sky, ToRotatorFrame converts it to
 * the rotator's frame, and PlaceWithinLimits yields the position to send. The record's station
 * step is filled along the way, so it shows how far the command got. A StationError or
 * EphemerisError ends the run with a message and no record.
 */
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/point_command.h"
#include "cli/record.h"
#include "ephemeris/ephemeris_error.h"
#include "station/hamlib_handle.h"
#include "station/number_text.h"
#include "station/rotator.h"
#include "station/station_error.h"

namespace varnolt::cli {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(200);

std::string LimitsText(const RotatorLimits& limits) {
  return "az " + NumberText(limits.MinAzDeg) + " to " + NumberText(limits.MaxAzDeg) + ", el " +
         NumberText(limits.MinElDeg) + " to " + NumberText(limits.MaxElDeg);
}

// A bad setting is the user's to correct and counts as a usage error; the other kinds get the
// status for a rotator that cannot be reached.
int ExitFor(const StationError& error) {
  Complain(error.what());
  return error.What() == StationError::Kind::kBadSetting ? kExitUsage : kExitUnreachable;
}

// Writes `record`; a closed pipe ends quietly, any other failure is a usage
// error's status.
int WriteRecord(const RecordWriter& writer, const Record& record, int status) {
  std::string out;
  writer.Begin(out);
  writer.Write(record, out);
  if (WriteAll(STDOUT_FILENO, out) == WriteResult::kFailed) {
    Complain(std::string("cannot write the output: ") + std::strerror(errno));
    return kExitUsage;
  }
  return status;
}

}  // namespace

int PointCommand::Run(UtcInstant now) const {
  StationSetup setup;
  if (!ReadStationOptions(options_, setup)) return kExitUsage;
  SetHamlibVerbose(options_.Verbose);

  Record record;
  StationStep& step = record.Station;
  step.Time = FormatInstant(now);
  try {
    // The aim is computed before the Rotator is made, so a target that cannot be computed ends the
    // command before the device is involved.
    const Aim aim = AimAt(setup.Aimed, setup.Home, now, setup.Aiming);
    step.Target = aim.Target;
    Rotator rotator(*setup.Rotator, setup.Offsets.SouthZero);
    const RotatorLimits& limits = rotator.Limits();
    // No azimuth to send is known yet, so the middle of the range is passed: 225 for limits of 0
    // to 450.
    step.Rotator = rotator.Position((limits.MinAzDeg + limits.MaxAzDeg) / 2);
    if (aim.What == Aim::Kind::kNoRise) {
      step.State = "holding";
      Complain("the target does not rise above --min-el within 7 days; nothing sent");
      return WriteRecord(*setup.Writer, record, kExitRejected);
    }
    Mount mount = setup.Offsets;
    // The rotator's own SouthZero replaces the one from the options, so that the conversion
    // matches the device in use.
    mount.SouthZero = rotator.SouthZero();
    const AzEl wanted = ToRotatorFrame(aim.Sky, mount);
    const std::optional<AzEl> placed = PlaceWithinLimits(wanted, limits, step.Rotator->AzDeg);
    if (!placed) {
      step.State = "out-of-range";
      Complain("the target, at az " + NumberText(wanted.AzDeg) + " el " + NumberText(wanted.ElDeg) +
               " in the rotator's frame, lies outside its limits (" + LimitsText(limits) +
               "); nothing sent");
      return WriteRecord(*setup.Writer, record, kExitRejected);
    }
    rotator.SetPosition(*placed);
    step.Sent = placed;
    // A steady clock keeps the wait right when the system time is changed. The cast is needed
    // because waitS_ may hold a fraction, such as 2.5 seconds.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(waitS_));
    while (true) {
      // The rotator is read before the deadline is tested, so the record holds a fresh position
      // even when the time is already up.
      step.Rotator = rotator.Position(placed->AzDeg);
      // With a tolerance of 2 degrees the rotator has arrived once it stands 1 degree or less from
      // the position sent.
      const bool reached = SkyAngleDeg(*step.Rotator, *placed) <= setup.ToleranceDeg / 2;
      if (reached || std::chrono::steady_clock::now() >= deadline) {
        // "waiting" also needs the rotator to have arrived; one still on its way to the rising
        // point at the deadline is "not-reached".
        step.State =
            !reached ? "not-reached" : (aim.What == Aim::Kind::kWaiting ? "waiting" : "reached");
        return WriteRecord(*setup.Writer, record, reached ? kExitOk : kExitRejected);
      }
      std::this_thread::sleep_for(kPollInterval);
    }
  } catch (const StationError& error) {
    return ExitFor(error);
  } catch (const EphemerisError& error) {
    Complain(error.what());
    return kExitUsage;
  }
}

}  // namespace varnolt::cli
