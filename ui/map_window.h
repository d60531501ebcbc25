// The map centred on home in a window of its own: it follows the main
// window's calculations with the satellites it is given, tells the
// bearing, distance and locator under the mouse, zooms with the wheel, hands
// a double-clicked point back as the remote, and saves itself as PNG or SVG.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/utc_instant.h"
#include "map/build_scene.h"

namespace varnolt {

/// What the map shows: home, the remote (if any) and the instant of the Sun
/// and the Moon.
struct MapView {
  map::GeoPoint Home;
  std::optional<map::GeoPoint> Remote;
  QString RemoteLabel;
  UtcInstant Time;
};

class MapWindow : public QWidget {
  Q_OBJECT

 public:
  /// The nearest the wheel zooms in (metres from home to the edge).
  static constexpr double kNearestRadiusM = 500e3;

  explicit MapWindow(QWidget* parent = nullptr);
  ~MapWindow() override;

  /// Draws `view` at the present zoom with `satellites`, each worked out by
  /// the caller for the view's instant: the point under it, its height and
  /// its ground track, as orbit::FindGroundTrack gives them.
  void Follow(const MapView& view, std::vector<map::MapSatellite> satellites = {});

  /// The map's radius (metres); the whole earth when not zoomed.
  double RadiusM() const { return scene_.RadiusM; }

  /// The bearing, distance and 6-character locator of the point under
  /// `pos` (the window's own pixels), such as "298.1°  6574.8 km  FN30as";
  /// empty off the map or before the first view.
  QString PointText(QPointF pos) const;

  /// The point last double-clicked.
  map::GeoPoint ChosenPoint() const { return chosen_; }

  /// Writes the map as `path` says, .png or .svg, at the window's size.
  /// False when it cannot be written.
  bool SaveImage(const QString& path) const;

 signals:
  /// A double click chose ChosenPoint() as the new remote.
  void PointChosen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Rebuild();
  /// The shorelines for a map of `radiusM`, read once per file; nullptr,
  /// with coastProblem_ set, when there are none.
  const map::Shorelines* CoastFor(double radiusM);
  void SaveGeometry() const;
  void SaveWithDialog(const QString& filter, const QString& suffix);

  std::optional<MapView> view_;
  std::vector<map::MapSatellite> satellites_;
  std::optional<map::HomeProjection> projection_;
  double zoomM_ = 0;  // 0: the whole earth
  map::Scene scene_{};
  std::map<std::string, std::unique_ptr<map::Shorelines>> coasts_;
  QString coastProblem_;
  map::GeoPoint chosen_{};
};

}  // namespace varnolt
