// The radio's dials for an EME sked: the RX and TX frequencies around the
// sked frequency for each of the field's common Doppler modes.
#pragma once

#include <optional>
#include <string_view>

#include "station/dial_turn.h"

namespace varnolt {

/// With D the DX Doppler and S the own-echo Doppler, as track computes them:
enum class DopplerMode {
  kNone,          ///< RX 0, TX 0
  kFullDx,        ///< RX +D, TX -D: the DX is heard on the sked frequency
  kConstantMoon,  ///< RX +S/2, TX -S/2: the sked frequency at the Moon
  kOwnEcho,       ///< RX +S, TX 0: one's own echoes
  kSatellite,     ///< a satellite's transponder: SatelliteDials
};

/// "none", "full-dx", "constant-moon", "own-echo" or "sat"; nothing for
/// another text.
std::optional<DopplerMode> DopplerModeFromName(std::string_view name);

/// Whether the mode needs D, and so a DX station.
bool NeedsDx(DopplerMode mode);

/// RX and TX dials (hertz).
struct Dials {
  double RxHz, TxHz;
  bool operator==(const Dials&) const = default;
};

/// The dials for `mode` around `skedHz` (whole hertz), with `dxHz` (D) and
/// `echoHz` (S), each correction rounded to a whole number of `stepHz`.
Dials DopplerDials(DopplerMode mode, double skedHz, double dxHz, double echoHz, double stepHz);

/// The dials for a satellite whose distance changes at `rangeRateMS`
/// (positive receding) around `sked`: RX = down·(1 − ṙ/c) and
/// TX = up·(1 + ṙ/c), each correction rounded to a whole number of `stepHz`.
Dials SatelliteDials(Sked sked, double rangeRateMS, double stepHz);

}  // namespace varnolt
