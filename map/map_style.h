// How each part of a scene looks, shared by both painters so that the window
// and the command line draw the same map. Sizes are pixels on a map 1024
// pixels across; painters scale them with the map.
#pragma once

#include "map/scene.h"

namespace varnolt::map {

struct Rgba {
  double R, G, B, A;  ///< each 0 to 1
};

struct LineStyle {
  Rgba Colour;
  double WidthPx;
  bool Dashed;
};

/// The side, in pixels, that the sizes below are given for.
inline constexpr double kStyleSidePx = 1024;
/// Dashes and gaps of a dashed line (pixels).
inline constexpr double kDashPx = 9, kGapPx = 6;
inline constexpr double kFontPx = 13;
inline constexpr double kFieldFontPx = 10;
inline constexpr double kMarkerPx = 5;

inline constexpr Rgba kPaper{1, 1, 1, 1};
inline constexpr Rgba kText{0.1, 0.1, 0.15, 1};
inline constexpr Rgba kFieldText{0.45, 0.45, 0.55, 1};

inline constexpr Rgba FillOf(AreaKind kind) {
  return kind == AreaKind::Earth ? Rgba{0.86, 0.92, 0.97, 1} : Rgba{0.05, 0.1, 0.3, 0.22};
}

inline constexpr LineStyle StyleOf(LineKind kind) {
  switch (kind) {
    case LineKind::Grid:
      return {{0.55, 0.6, 0.7, 0.7}, 0.6, false};
    case LineKind::Ring:
      return {{0.45, 0.5, 0.6, 0.8}, 0.7, false};
    case LineKind::Coast:
      return {{0.12, 0.35, 0.12, 1}, 1.0, false};
    case LineKind::Rim:
      return {{0.2, 0.2, 0.3, 1}, 1.4, false};
    case LineKind::Tick:
      return {{0.2, 0.2, 0.3, 1}, 1.2, false};
    case LineKind::Terminator:
      return {{0.55, 0.35, 0.0, 1}, 1.6, false};
    case LineKind::LongPath:
      return {{0.75, 0.1, 0.1, 1}, 1.8, true};
    case LineKind::ShortPath:
      return {{0.75, 0.1, 0.1, 1}, 2.2, false};
    case LineKind::Footprint:
      return {{0.1, 0.45, 0.55, 1}, 1.4, false};
    case LineKind::GroundTrack:
      return {{0.1, 0.45, 0.55, 1}, 1.4, true};
  }
  return {kText, 1, false};
}

inline constexpr Rgba MarkerFill(MarkerKind kind) {
  switch (kind) {
    case MarkerKind::Home:
      return {0.1, 0.1, 0.1, 1};
    case MarkerKind::Remote:
      return {0.75, 0.1, 0.1, 1};
    case MarkerKind::Sun:
      return {1.0, 0.8, 0.1, 1};
    case MarkerKind::Moon:
      return {0.75, 0.75, 0.8, 1};
    case MarkerKind::Satellite:
      return {0.1, 0.6, 0.7, 1};
  }
  return kText;
}

}  // namespace varnolt::map
