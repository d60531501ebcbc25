// The operator's hand on the radio's dial: how far it was turned, and where
// the sked frequencies go with it.
#pragma once

#include <optional>

namespace varnolt {

/// The sked frequencies the dials are corrected around (hertz): the one the
/// receiver hears and the one the transmitter sends. An EME sked has one
/// frequency for both.
struct Sked {
  double DownHz, UpHz;
  bool operator==(const Sked&) const = default;
};

/// How far the operator turned the receive dial (whole hertz): `readHz`, the
/// radio read with PTT off, minus `readBackHz`, what it gave right after the
/// last set. Nothing when they differ by less than `stepHz`, which is no
/// finer than the radio tunes.
std::optional<double> DialTurn(double readHz, double readBackHz, double stepHz);

/// `sked` after the receive dial turned by `turnHz`: the downlink by as
/// much, the uplink by as much or, through an inverting transponder, by as
/// much the other way.
Sked MoveSked(Sked sked, double turnHz, bool inverting);

}  // namespace varnolt
