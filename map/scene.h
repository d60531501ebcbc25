// A map as plain data in map units (metres on the azimuthal-equidistant
// plane about home, X east, Y north): what the painters draw, in this order.
#pragma once

#include <string>
#include <vector>

#include "map/geo_point.h"

namespace varnolt::map {

enum class AreaKind {
  Earth,  ///< the disc of the map
  Night,  ///< the night side
};

/// A filled area: rings filled by the even-odd rule.
struct SceneArea {
  AreaKind Kind;
  std::vector<std::vector<MapPoint>> Rings;
};

enum class LineKind {
  Grid,
  Ring,
  Coast,
  Rim,
  Tick,
  Terminator,
  LongPath,
  ShortPath,
  Footprint,    ///< where a satellite stands on the horizon
  GroundTrack,  ///< the points under a satellite, dashed by the painters
};

struct SceneLine {
  LineKind Kind;
  std::vector<MapPoint> Points;
};

enum class MarkerKind { Home, Remote, Sun, Moon, Satellite };

struct SceneMarker {
  MarkerKind Kind;
  MapPoint At;
};

enum class LabelKind {
  Ring,     ///< a distance ring's, centred on its point
  Bearing,  ///< a bearing around the rim, centred
  Field,    ///< a locator field's, centred
  Remote,   ///< a remote's or a satellite's, to the right of its marker
};

struct SceneLabel {
  LabelKind Kind;
  MapPoint At;
  std::string Text;  ///< UTF-8
};

struct Scene {
  double RadiusM;  ///< the map's edge, metres from home
  double ExtentM;  ///< half the side of the square that holds the map and its labels
  std::vector<SceneArea> Areas;
  std::vector<SceneLine> Lines;
  std::vector<SceneMarker> Markers;
  std::vector<SceneLabel> Labels;
  std::string Legend;  ///< one line for under the map, UTF-8
};

/// How a scene sits on a device: the square of the scene's extent as large
/// as fits above a strip for the legend, centred, Y downwards.
struct SceneFrame {
  double Scale;             ///< device units per metre
  double CentreX, CentreY;  ///< where home is on the device

  /// A map point on the device.
  void ToDevice(MapPoint p, double& x, double& y) const {
    x = CentreX + p.X * Scale;
    y = CentreY - p.Y * Scale;
  }

  /// The map point at device point (`x`, `y`).
  MapPoint ToMap(double x, double y) const {
    return {(x - CentreX) / Scale, (CentreY - y) / Scale};
  }
};

/// The legend's strip at the bottom, as a part of the device's smaller side.
inline constexpr double kLegendStrip = 0.04;

/// The frame that fits `scene` into a device `width` by `height`.
inline SceneFrame FitScene(const Scene& scene, double width, double height) {
  const double strip = kLegendStrip * (width < height ? width : height);
  const double side = width < height - strip ? width : height - strip;
  return {side / (2 * scene.ExtentM), width / 2, (height - strip) / 2};
}

}  // namespace varnolt::map
