/*
 * Keeps a map scene for the current view and lets the mouse read, zoom and pick points on it.
 * Follow and wheelEvent change the view or the zoom and then call Rebuild, which makes the
 * projection and the scene afresh; painting, pointing and saving only read them. Before the first
 * Follow there is no projection, so the mouse code checks view_ first. Pointer positions turn into
 * map metres through FitScene with the window's size, the same fit the painter uses.
 */
#include "ui/map_window.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QSvgGenerator>
#include <QToolTip>
#include <QWheelEvent>
#include <charconv>
#include <cmath>

#include "locator/maidenhead.h"
#include "map/map_error.h"
#include "surface/surface_path.h"
#include "ui/map_painter.h"
#include "ui/platform/dispatch.h"

namespace varnolt {
namespace {

constexpr int kStartSidePx = 640;
// One wheel notch zooms by this factor.
constexpr double kZoomPerNotch = 1.25;
// Qt reports wheel turns in eighths of a degree, and a common notch is 15 degrees.
constexpr double kWheelNotch = 120;
// In metres: a zoom of 5e6 shows the field grid, 9e6 does not. Zoom 0 is below this too but means
// the whole earth, so Rebuild tests for it separately.
constexpr double kFieldGridBelowM = 8e6;

QSettings Settings() { return QSettings(QStringLiteral("varnolt"), QStringLiteral("varnolt")); }

// to_chars ignores the locale, so the decimal sign is a point everywhere. Adding 0.0 turns a
// negative zero into a plain one, which keeps "-0.0" from showing for it.
QString Number(double value, int decimals) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value + 0.0, std::chars_format::fixed, decimals);
  return QString::fromLatin1(text, end.ptr - text);
}

}  // namespace

MapWindow::MapWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Varnolt map"));
  // Without tracking, moves would arrive only while a button is held, and the hint would not
  // follow a free pointer.
  setMouseTracking(true);
  // Qt no longer clears the background, so paintEvent must fill the whole window in both of its
  // branches.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // With nothing stored yet, restoreGeometry gets an empty array and returns false, and the start
  // size applies.
  if (!restoreGeometry(Settings().value(QStringLiteral("MapWindow/geometry")).toByteArray())) {
    resize(kStartSidePx, kStartSidePx);
  }
}

MapWindow::~MapWindow() {
  // Once this destructor ends, hideEvent of this class can no longer run, so a window still
  // showing saves here. A hidden one has already saved.
  if (isVisible()) SaveGeometry();
}

void MapWindow::SaveGeometry() const {
  Settings().setValue(QStringLiteral("MapWindow/geometry"), saveGeometry());
}

void MapWindow::hideEvent(QHideEvent* event) {
  SaveGeometry();
  QWidget::hideEvent(event);
}

const map::Shorelines* MapWindow::CoastFor(double radiusM) {
  const std::string file = map::ShorelineFileFor(radiusM, map::kShorelineFolder);
  if (file.empty()) {
    coastProblem_ = tr("No GSHHG shoreline file in %1: install gmt-gshhg-low.")
                        .arg(QString::fromUtf8(map::kShorelineFolder));
    return nullptr;
  }
  auto found = coasts_.find(file);
  if (found == coasts_.end()) {
    std::unique_ptr<map::Shorelines> lines;
    try {
      lines = std::make_unique<map::Shorelines>(map::ReadShorelines(file));
    } catch (const map::MapError& error) {
      coastProblem_ = QString::fromUtf8(error.what());
    }
    // A failed read is stored as a null entry, so the file is not read again at each zoom step.
    // The map owns the shorelines, and the pointer handed out stays good while the entry exists.
    found = coasts_.emplace(file, std::move(lines)).first;
  }
  if (found->second != nullptr) coastProblem_.clear();
  return found->second.get();
}

// Both arguments are kept because a wheel turn rebuilds from them without the caller. The zoom is
// left as it was.
void MapWindow::Follow(const MapView& view, std::vector<map::MapSatellite> satellites) {
  view_ = view;
  satellites_ = std::move(satellites);
  Rebuild();
}

void MapWindow::Rebuild() {
  if (!view_) return;
  const map::GeoPoint home = view_->Home;
  projection_.emplace(home.Lat, home.Lon);
  // The field grid only zoomed in: on the whole earth its names crowd the map.
  const map::MapGrid grid =
      zoomM_ > 0 && zoomM_ < kFieldGridBelowM ? map::MapGrid::Fields : map::MapGrid::None;
  // The fields are filled by position, so their order must match MapRequest. The coast stays null
  // until the radius is known below.
  map::MapRequest request{home, {}, view_->Time, zoomM_, grid, true, nullptr, satellites_};
  if (view_->Remote) {
    const map::GeoPoint remote = *view_->Remote;
    const SurfacePath path = FindSurfacePath(home.Lat, home.Lon, remote.Lat, remote.Lon, true);
    request.Remotes.push_back(
        {remote, view_->RemoteLabel.toStdString(), path.LpAzDeg, path.LpDistM});
  }
  // Needs the projection made above. The radius comes from ViewRadiusM because zoomM_ may be 0.
  request.Coast = CoastFor(map::ViewRadiusM(*projection_, zoomM_));
  scene_ = map::BuildScene(request);
  update();
}

void MapWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!view_) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  PaintScene(painter, scene_, size());
  // Drawn after the scene, whose paper would cover it otherwise, and in the pen and font
  // PaintScene leaves behind. Saved images do not carry this message.
  if (!coastProblem_.isEmpty()) painter.drawText(QPointF(8, 16), coastProblem_);
}

QString MapWindow::PointText(QPointF pos) const {
  if (!view_) return {};
  const map::SceneFrame frame = map::FitScene(scene_, width(), height());
  const map::MapPoint at = frame.ToMap(pos.x(), pos.y());
  // Home lies at (0, 0), so this is the distance from it: 3000 km across and 4000 km up is 5000
  // km, off a map of 4500 km radius.
  if (std::hypot(at.X, at.Y) > scene_.RadiusM) return {};
  const map::PointInfo info = map::DescribePoint(*projection_, at);
  const LocatorWriting locator = WriteLocator(info.At.Lat, info.At.Lon, 6);
  return Number(info.BearingDeg, 1) + QStringLiteral("\u00b0  ") +
         Number(info.DistanceM / 1000, 1) + QStringLiteral(" km  ") +
         QString::fromLatin1(locator.Locator.View().data(),
                             static_cast<qsizetype>(locator.Locator.View().size()));
}

void MapWindow::mouseMoveEvent(QMouseEvent* event) {
  const QString text = PointText(event->position());
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(event->globalPosition().toPoint(), text, this);
  }
}

void MapWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!view_ || event->button() != Qt::LeftButton) return;
  const map::SceneFrame frame = map::FitScene(scene_, width(), height());
  const map::MapPoint at = frame.ToMap(event->position().x(), event->position().y());
  if (std::hypot(at.X, at.Y) > scene_.RadiusM) return;
  // Stored before the signal, since its receivers read ChosenPoint().
  chosen_ = map::DescribePoint(*projection_, at).At;
  emit PointChosen();
}

void MapWindow::wheelEvent(QWheelEvent* event) {
  if (!view_) return;
  // Fine-grained wheels send parts of a notch: a delta of 60 is 0.5 and scales the radius by about
  // 0.89.
  const double notches = event->angleDelta().y() / kWheelNotch;
  // The step starts from the radius on show, as zoomM_ may be 0: one notch in takes 10000 km to
  // 8000 km. Reaching the whole earth stores 0 again.
  const double whole = projection_->AntipodeDistanceM();
  const double radius =
      std::clamp(scene_.RadiusM * std::pow(kZoomPerNotch, -notches), kNearestRadiusM, whole);
  zoomM_ = radius >= whole ? 0 : radius;
  Rebuild();
}

void MapWindow::SaveWithDialog(const QString& filter, const QString& suffix) {
  QString path = QFileDialog::getSaveFileName(this, tr("Save map"), QString(), filter);
  if (path.isEmpty()) return;
  // SaveImage picks the format by the ending, so the chosen filter's suffix must be there: "map"
  // becomes "map.png".
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  if (!SaveImage(path)) ShowErrorBox(tr("Save map"), tr("Cannot write %1.").arg(path));
}

void MapWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (!view_) return;
  QMenu menu(this);
  menu.addAction(tr("Save as PNG..."), this,
                 [this] { SaveWithDialog(tr("PNG images (*.png)"), QStringLiteral(".png")); });
  menu.addAction(tr("Save as SVG..."), this,
                 [this] { SaveWithDialog(tr("SVG images (*.svg)"), QStringLiteral(".svg")); });
  menu.exec(event->globalPos());
}

bool MapWindow::SaveImage(const QString& path) const {
  // Any other ending is written as PNG.
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size());
    svg.setViewBox(rect());
    svg.setTitle(QString::fromStdString(scene_.Legend));
    QPainter painter;
    // Begun explicitly, so that a file that cannot be opened is reported as false.
    if (!painter.begin(&svg)) return false;
    PaintScene(painter, scene_, size());
    return painter.end();
  }
  QImage image(size(), QImage::Format_RGB32);
  {
    // The inner block ends this painter before the image is saved.
    QPainter painter(&image);
    PaintScene(painter, scene_, size());
  }
  return image.save(path, "PNG");
}

}  // namespace varnolt
