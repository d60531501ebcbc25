// The map window: opened with Ctrl+M, following calculations, telling what
// lies under the mouse, handing a double-clicked point back as the remote,
// zooming and remembering its place.
#include "ui/map_window.h"

#include <GeographicLib/Geodesic.hpp>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <charconv>

#include "form_fixture.h"
#include "locator/maidenhead.h"
#include "ui/element_catalog.h"

namespace varnolt {
namespace {

class MapWindowTest : public FormTest {
 protected:
  /// Opens the map with Ctrl+M after calculating home JN56tr to FN30as.
  MapWindow* OpenMap() {
    Type(form_->Edit4, QStringLiteral("JN56tr"));
    Type(form_->Edit8, QStringLiteral("FN30as"));
    ClickResultArea();
    QTest::keyClick(form_.get(), Qt::Key_M, Qt::ControlModifier);
    auto* map = form_->findChild<MapWindow*>();
    if (map != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(map));
    }
    return map;
  }

  /// The window pixel of the point `distanceM` from home at `azimuthDeg`.
  static QPointF PixelAt(const MapWindow& map, double azimuthDeg, double distanceM) {
    const map::Scene scene{
        map.RadiusM(), map.RadiusM() * map::kExtentPerRadius, {}, {}, {}, {}, {}};
    const map::SceneFrame frame = map::FitScene(scene, map.width(), map.height());
    double x = 0, y = 0;
    frame.ToDevice(map::HomeProjection::Polar(azimuthDeg, distanceM), x, y);
    return {x, y};
  }
};

TEST_F(MapWindowTest, CtrlMOpensTheMapOfTheLastCalculation) {
  EXPECT_EQ(form_->findChild<MapWindow*>(), nullptr);
  MapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isVisible());
  EXPECT_TRUE(map->isWindow());
  EXPECT_NEAR(map->RadiusM(), 20003931.46, 1);
  // The home box's position is the centre.
  EXPECT_EQ(map->PointText(PixelAt(*map, 0, 0)), QStringLiteral("0.0\u00b0  0.0 km  JN56tr"));
}

struct TipCase {
  double AzimuthDeg, DistanceM;
};

// The text under the mouse is the bearing and distance from home and the
// locator of the point there; off the map there is none.
TEST_F(MapWindowTest, TheTextUnderTheMouseNamesBearingDistanceAndLocator) {
  MapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  const TipCase cases[] = {{0, 1e6}, {90, 5e6}, {298.1, 6574.8e3}, {200, 15e6}};
  for (const TipCase& c : cases) {
    double lat = 0, lon = 0;
    GeographicLib::Geodesic::WGS84().Direct(46.7292, 11.625, c.AzimuthDeg, c.DistanceM, lat, lon);
    char bearing[16] = {}, distance[24] = {};
    std::to_chars(bearing, bearing + sizeof bearing - 1, c.AzimuthDeg, std::chars_format::fixed, 1);
    std::to_chars(distance, distance + sizeof distance - 1, c.DistanceM / 1000,
                  std::chars_format::fixed, 1);
    EXPECT_EQ(map->PointText(PixelAt(*map, c.AzimuthDeg, c.DistanceM)),
              QStringLiteral("%1\u00b0  %2 km  %3")
                  .arg(bearing, distance, WriteLocator(lat, lon, 6).Locator.View().data()));
  }
  EXPECT_EQ(map->PointText({1, 1}), QString());
}

// A double click makes the point the remote through the remote boxes and
// calculates; a body named in the remote locator box gives way first.
TEST_F(MapWindowTest, ADoubleClickFillsTheRemoteBoxesAndCalculates) {
  MapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  for (const QString& remote : {QStringLiteral("FN30as"), QStringLiteral("MOON")}) {
    Type(form_->Edit8, remote);
    ClickResultArea();
    QTest::mouseDClick(map, Qt::LeftButton, {}, PixelAt(*map, 90, 1e6).toPoint());
    EXPECT_EQ(form_->Edit8->Text(), remote == "MOON" ? QString() : remote);
    // The boxes hold the point to 4 decimals; one pixel is some 70 km.
    EXPECT_NEAR(form_->Edit5->Text().toDouble(), map->ChosenPoint().Lat, 1e-4);
    EXPECT_NEAR(form_->Edit6->Text().toDouble(), map->ChosenPoint().Lon, 1e-4);
    EXPECT_NEAR(map->ChosenPoint().Lat, 45.6, 0.7);
    EXPECT_NEAR(map->ChosenPoint().Lon, 24.7, 1.0);
    // On the ground again after the Moon: the straight line is a little
    // shorter than the geodesic.
    const QString distance = form_->Label14->Caption();
    EXPECT_NEAR(distance.left(distance.size() - 2).toDouble(), 1e3, 80) << distance.toStdString();
    EXPECT_EQ(form_->Edit7->Text().toDouble(), 0.0);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
  }
}

TEST_F(MapWindowTest, TheWheelZoomsBetween500KmAndTheWholeEarth) {
  MapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  auto turn = [map](int notches) {
    const QPointF centre = PixelAt(*map, 0, 0);
    QWheelEvent event(centre, map->mapToGlobal(centre), {}, {0, 120 * notches}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(map, &event);
  };
  turn(1);
  EXPECT_NEAR(map->RadiusM(), 20003931.46 / 1.25, 1);
  turn(40);
  EXPECT_EQ(map->RadiusM(), MapWindow::kNearestRadiusM);
  turn(-60);
  EXPECT_NEAR(map->RadiusM(), 20003931.46, 1);
}

// A satellite in the map's colours, as the SVG of SaveImage names them:
// its marker's fill and its footprint's and track's stroke.
class MapSatelliteTest : public MapWindowTest {
 protected:
  bool Drawn(const MapWindow& map) {
    EXPECT_TRUE(map.SaveImage(path_));
    QFile file(path_);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    const bool marker = svg.contains("fill=\"#1a99b3\"");
    EXPECT_EQ(marker, svg.contains("stroke=\"#1a738c\""));
    return marker;
  }

  QTemporaryDir folder_;
  QString path_ = folder_.filePath(QStringLiteral("map.svg"));
};

// Satellites handed over with a view are drawn, marker, footprint and
// track; a view without them has none.
TEST_F(MapSatelliteTest, DrawsTheSatellitesItIsGiven) {
  MapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  map::MapSatellite satellite{{}, 400e3, "ISS", {}};
  GeographicLib::Geodesic::WGS84().Direct(46.7292, 11.625, 90, 3e6, satellite.At.Lat,
                                          satellite.At.Lon);
  for (int lat = -50; lat <= 50; ++lat) satellite.Track.push_back({double(lat), satellite.At.Lon});
  const MapView view{{46.7292, 11.625}, std::nullopt, QString(), {1797404640}};
  EXPECT_FALSE(Drawn(*map));
  map->Follow(view, {satellite});
  EXPECT_TRUE(Drawn(*map));
  map->Follow(view);
  EXPECT_FALSE(Drawn(*map));
}

// A satellite in the remote locator box is on the map with its footprint
// and track at the calculation's instant; a locator there takes it off.
TEST_F(MapSatelliteTest, TheRemoteBoxsSatelliteIsOnTheMap) {
  const QString elements = folder_.filePath(QStringLiteral("iss.tle"));
  {
    QFile file(elements);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "ISS (ZARYA)\n"
        "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997\n"
        "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\n");
  }
  form_->Satellites()->SetFiles({elements});
  form_->SetClock([] { return UtcInstant{1797404640}; });
  MapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(Drawn(*map));
  Type(form_->Edit8, QStringLiteral("SAT:25544"));
  ClickResultArea();
  EXPECT_TRUE(Drawn(*map));
  Type(form_->Edit8, QStringLiteral("FN30as"));
  ClickResultArea();
  EXPECT_FALSE(Drawn(*map));
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
}

TEST_F(MapWindowTest, TheMapRemembersItsSize) {
  MapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  map->resize(500, 420);
  map->close();
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
  form_->show();
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->size(), QSize(500, 420));
}

}  // namespace
}  // namespace varnolt
