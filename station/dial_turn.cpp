/*
 * Measures a turn of the receive dial by hand and shifts both sked frequencies by it.
 */
#include "station/dial_turn.h"

#include <cmath>

namespace varnolt {

std::optional<double> DialTurn(double readHz, double readBackHz, double stepHz) {
  // Rounding comes before the comparison: at a step of 10, a difference of 9.6 counts as a turn of
  // 10.
  const double turn = std::round(readHz - readBackHz);
  if (std::abs(turn) < stepHz) return std::nullopt;
  return turn;
}

Sked MoveSked(Sked sked, double turnHz, bool inverting) {
  return {sked.DownHz + turnHz, sked.UpHz + (inverting ? -turnHz : turnHz)};
}

}  // namespace varnolt
