/*
 * Declares the follow subcommand: what can be typed, what the help says and which member each
 * value lands in. CLI11 writes the parsed values straight into the members after the constructor
 * has returned, and Run reads them from there. The checks attached here look at one value at a
 * time; whether options fit together, and whether instants and durations can be read, is decided
 * in Run. Defaults are the members' initialisers, and the help strings repeat them by hand.
 */
#include "cli/follow_command.h"

namespace varnolt::cli {
namespace {

// The text restates numbers that follow_run.cpp holds as code: the 10 seconds a satellite is aimed
// ahead, the waits of 1, 2, 4 ... 30 seconds before reopening, the exit statuses. A change there
// needs the same change here, since nothing ties the two together.
constexpr char kFooter[] =
    "Runs in real time, one cycle every --cycle seconds, until --to, for --for, or until "
    "Ctrl+C or SIGTERM, which stop the rotator and close it. With --no-wait it replays "
    "--from to --to every --step at full speed against the real rotator, for rehearsal and "
    "tests.\n\n"
    "A new position goes out when the target has moved more than half of --tolerance from the "
    "last one, aimed half a tolerance ahead so that the error stays within +-tolerance/2; at "
    "most one command per --cycle, never the same position twice.\n\n"
    "A body's pass is planned once, at its start or while it is waited for: the turn it starts "
    "in keeps the whole pass (sampled every minute, up to a day) within the limits, so that "
    "the rotator unwinds, if it must, before the pass and not in it; with --flip, when no turn "
    "does, the pass is taken flipped. When neither keeps it within the limits, the rotator "
    "unwinds where it must.\n\n"
    "One record per cycle in which something happened (a position sent, or a new state). "
    "state: tracking (a position sent), holding (within the tolerance, or a body that does not "
    "rise within 7 days), waiting (a body below --min-el: where it will rise), parked (with "
    "--park-below, instead of waiting or holding), unwinding (a "
    "move of more than half a turn, to stay within the limits), out-of-range (outside the "
    "limits: nothing sent), reconnecting (the rotator stopped answering: it is closed and "
    "opened again after 1, 2, 4 ... 30 seconds, and the position sent again; the same for the "
    "radio, whose dials are then sent again).\n\n"
    "With --rig, --freq and --doppler the radio is tuned around the sked frequency for the "
    "Moon's Doppler, D the DX Doppler (with DX) and S the own-echo Doppler, as track computes "
    "them: none (RX 0, TX 0), full-dx (RX +D, TX -D), constant-moon (RX +S/2, TX -S/2), "
    "own-echo (RX +S, TX 0). RX goes on the current VFO, TX through split. Corrections are "
    "rounded to --freq-step hertz and sent when they change; the Sun and a position get "
    "none. The radio is read every cycle: when, with PTT off, it reads at least --freq-step "
    "from what it gave right after the last set, the operator has turned the dial, and the "
    "sked frequency moves by as much.\n\n"
    "A sat: TARGET takes --doppler sat with --freq the downlink and --uplink the uplink: RX = "
    "DOWN*(1 - r'/c), TX = UP*(1 + r'/c), r' the satellite's range rate from home (positive "
    "receding); without --uplink no TX is set. A turn of the RX dial moves the downlink by as "
    "much and the uplink by as much too, or the other way with --inverting. The uplink goes "
    "through split (--tx-vfo split), to the SUB VFO of a full-duplex radio (--tx-vfo sub; "
    "rigctld must then run with --vfo), or to the current VFO of a second radio (--tx-rig). A "
    "satellite's pass is sampled every 10 seconds for its plan and aimed 10 seconds ahead.\n\n"
    "Without --rotator only the radio is tuned; the state then says whether the target is "
    "up (tracking), waited for (waiting) or does not rise (holding).\n\n"
    "Exit status: 0 done or stopped by a signal, 2 usage error, failed write or a satellite's "
    "model that fails (decayed, say), 3 the rotator or the radio cannot be opened at the "
    "start.";

}  // namespace

// CLI11 keeps references to this object's members, so the object must stay in place at least until
// parsing is over; the deleted copy operations help to keep those references valid.
FollowCommand::FollowCommand(CLI::App& app)
    : command_(app.add_subcommand("follow", "keep the rotator on TARGET seen from HOME")) {
  AddStationOptions(*command_, options_, false);
  command_->add_option("--from", from_, "with --no-wait: the first instant");
  command_->add_option("--to", to_, "the last instant (default: until stopped)");
  // Counted from the start, which is --from or now; when --to is given as well, Run lets this one
  // set the end.
  command_->add_option("--for", for_, "how long: 30s, 10m, 2h (instead of --to)");
  // Kept as text and parsed only for a replay; in real time the cycles are --cycle apart and this
  // value is not looked at.
  command_->add_option("--step", step_, "with --no-wait: time between cycles (default 1s)");
  // Whole seconds, because Run adds the value to instants that count in seconds; the lower limit
  // of 1 keeps the real-time loop moving forward.
  command_
      ->add_option("--cycle", cycleS_,
                   "at most one command per this many whole seconds (default 1)")
      ->check(CLI::Range(1, 3600));
  command_->add_flag("--no-wait", noWait_, "replay --from to --to at full speed");
  command_->add_flag("--flip", flip_,
                     "the mount's elevation reaches 180 degrees: a pass that would cross the "
                     "azimuth stop is taken flipped, at (az+180, 180-el)");
  command_->add_flag("--park-below", parkBelow_,
                     "park the rotator while a body is below --min-el, instead of waiting where "
                     "it will rise");
  // Without dashes the option is positional. CLI11 fills positionals in the order they were added,
  // so this one comes after any that AddStationOptions adds.
  command_->add_option("DX", dx_, "the other station's position, for --doppler full-dx");
  command_->add_option("--rig", rig_,
                       "the radio: MODEL:PORT, such as 2:127.0.0.1:4532 for rigctld");
  command_->add_option("--rig-conf", rigConf_, "Hamlib settings of the radio: key=value,...");
  command_->add_option("--freq", freqMhz_, "the sked frequency (MHz, kept in whole hertz)");
  // Any word is accepted here; DopplerModeFromName in Run turns it into a mode, and Run refuses
  // the unknown ones.
  command_->add_option("--doppler", doppler_,
                       "none, full-dx, constant-moon, own-echo or, for a satellite, sat (default "
                       "none)");
  // Run asks CLI11 by this name whether the option was given, so that --uplink 0 is refused rather
  // than taken as absent; a new name must be changed there too.
  command_->add_option("--uplink", uplinkMhz_,
                       "with --doppler sat: the uplink frequency (MHz), sent as TX");
  command_->add_flag("--inverting", inverting_,
                     "with --doppler sat: an inverting transponder, so a turn of the RX dial "
                     "moves the uplink the other way");
  // The member stays empty when the option is not given, instead of holding "split": Run refuses
  // --tx-vfo beside --tx-rig or without --uplink, and tells by the empty text.
  command_
      ->add_option("--tx-vfo", txVfo_,
                   "where the uplink goes: split (default) or sub, the SUB VFO of a "
                   "full-duplex radio")
      ->check(CLI::IsMember({"split", "sub"}));
  command_->add_option("--tx-rig", txRig_,
                       "a second radio for the uplink, on its current VFO: MODEL:PORT");
  command_->add_option("--tx-rig-conf", txRigConf_,
                       "Hamlib settings of the second radio: key=value,...");
  command_
      ->add_option("--freq-step", freqStepHz_,
                   "corrections in whole steps of this many hertz (default 1); no finer "
                   "than the radio tunes")
      ->check(CLI::Range(1, 1000000));
  command_->footer(std::string(kStationFieldsHelp) + kFooter);
}

}  // namespace varnolt::cli
