#include "station/doppler.h"

#include <cmath>

namespace varnolt {
namespace {

struct ModeName {
  DopplerMode Mode;
  std::string_view Name;
};

constexpr ModeName kNames[] = {{DopplerMode::kNone, "none"},
                               {DopplerMode::kFullDx, "full-dx"},
                               {DopplerMode::kConstantMoon, "constant-moon"},
                               {DopplerMode::kOwnEcho, "own-echo"}};

}  // namespace

std::optional<DopplerMode> DopplerModeFromName(std::string_view name) {
  for (const ModeName& mode : kNames) {
    if (mode.Name == name) return mode.Mode;
  }
  return std::nullopt;
}

bool NeedsDx(DopplerMode mode) { return mode == DopplerMode::kFullDx; }

Dials DopplerDials(DopplerMode mode, double skedHz, double dxHz, double echoHz, double stepHz) {
  double rx = 0, tx = 0;
  switch (mode) {
    case DopplerMode::kNone:
      break;
    case DopplerMode::kFullDx:
      rx = dxHz;
      tx = -dxHz;
      break;
    case DopplerMode::kConstantMoon:
      rx = echoHz / 2;
      tx = -echoHz / 2;
      break;
    case DopplerMode::kOwnEcho:
      rx = echoHz;
      break;
  }
  auto dial = [&](double correction) { return skedHz + std::round(correction / stepHz) * stepHz; };
  return {dial(rx), dial(tx)};
}

}  // namespace varnolt
