/*
 * Draws a finished map scene on the device a QPainter is open on. PaintScene builds a short-lived
 * Painter, which fits the scene to the given size once; Paint then lays down paper, areas, lines,
 * markers, labels and legend in that order, so later layers cover earlier ones. Positions go
 * through the fitted frame in At, while pen widths, font sizes and marker radii are style values
 * multiplied by px_. The caller's painter comes back with its pen, font and render hint changed.
 */
#include "ui/map_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "map/map_style.h"

namespace varnolt {
namespace {

QColor ToColour(map::Rgba c) {
  return QColor::fromRgbF(float(c.R), float(c.G), float(c.B), float(c.A));
}

// The smallest text still readable on a screen.
constexpr double kSmallestFontPx = 9;

class Painter {
 public:
  // The shorter side sets the style scale: a side of twice kStyleSidePx gives px_ = 2 and doubles
  // the style sizes. The scene is held by reference and must outlive the painter.
  Painter(QPainter& painter, const map::Scene& scene, QSizeF size)
      : painter_(painter),
        scene_(scene),
        frame_(map::FitScene(scene, size.width(), size.height())),
        px_(std::min(size.width(), size.height()) / map::kStyleSidePx),
        size_(size) {}

  void Paint() {
    painter_.setRenderHint(QPainter::Antialiasing);
    // The fill covers the whole device, not only the map. MapWindow relies on it: its image starts
    // uninitialised and its widget is marked opaque.
    painter_.fillRect(QRectF(QPointF(0, 0), size_), ToColour(map::kPaper));
    for (const auto& area : scene_.Areas) Area(area);
    for (const auto& line : scene_.Lines) Line(line);
    for (const auto& marker : scene_.Markers) Marker(marker);
    for (const auto& label : scene_.Labels) Label(label);
    painter_.setFont(Font(map::kFontPx));
    painter_.setPen(ToColour(map::kText));
    const double side = std::min(size_.width(), size_.height());
    // The point is the left end of the text's baseline, 0.3 of the legend strip above the bottom
    // edge.
    painter_.drawText(QPointF(map::kFontPx * px_, size_.height() - side * map::kLegendStrip * 0.3),
                      QString::fromStdString(scene_.Legend));
  }

 private:
  QPointF At(map::MapPoint p) const {
    double x = 0, y = 0;
    frame_.ToDevice(p, x, y);
    return {x, y};
  }

  QFont Font(double sizePx) const {
    QFont font;
    // The floor also keeps the size valid, as Qt wants more than 0 pixels: a 12-pixel style size
    // at px_ = 0.5 would be 6 and becomes 9.
    font.setPixelSize(static_cast<int>(std::max(kSmallestFontPx, std::round(sizePx * px_))));
    return font;
  }

  void Area(const map::SceneArea& area) {
    QPainterPath path;
    // With the odd-even rule a ring inside another cuts a hole: a point within both is enclosed
    // twice and stays unpainted.
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& ring : area.Rings) {
      QPolygonF polygon;
      for (const auto& p : ring) polygon << At(p);
      path.addPolygon(polygon);
      path.closeSubpath();
    }
    painter_.fillPath(path, ToColour(map::FillOf(area.Kind)));
  }

  void Line(const map::SceneLine& line) {
    const map::LineStyle style = map::StyleOf(line.Kind);
    const double width = std::max(0.5, style.WidthPx * px_);
    QPen pen(ToColour(style.Colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (style.Dashed) {
      pen.setCapStyle(Qt::FlatCap);
      // Qt counts dash lengths in pen widths, hence the division: a 6-pixel dash drawn 2 pixels
      // wide is 3 units. Flat caps keep the gaps open, since round ones would lengthen each dash
      // by a whole pen width.
      pen.setDashPattern({map::kDashPx * px_ / width, map::kGapPx * px_ / width});
    }
    painter_.setPen(pen);
    QPolygonF polygon;
    for (const auto& p : line.Points) polygon << At(p);
    painter_.drawPolyline(polygon);
  }

  void Marker(const map::SceneMarker& marker) {
    const QPointF at = At(marker.At);
    // Below a scale of 0.75 markers stop shrinking.
    const double r = map::kMarkerPx * std::max(px_, 0.75);
    painter_.setPen(QPen(ToColour(map::kText), std::max(1.0, px_)));
    painter_.setBrush(ToColour(map::MarkerFill(marker.Kind)));
    switch (marker.Kind) {
      case map::MarkerKind::Home:
        painter_.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        break;
      case map::MarkerKind::Remote:
        painter_.drawEllipse(at, r, r);
        break;
      case map::MarkerKind::Sun:
        // Eight rays, 45 degrees apart, start at 1.5 r and so stay clear of the disc of 1.3 r.
        for (int i = 0; i < 8; ++i) {
          const double angle = i * M_PI / 4;
          const QPointF ray(std::cos(angle), std::sin(angle));
          painter_.drawLine(at + 1.5 * r * ray, at + 2.3 * r * ray);
        }
        painter_.drawEllipse(at, 1.3 * r, 1.3 * r);
        break;
      case map::MarkerKind::Moon:
        painter_.drawEllipse(at, 1.3 * r, 1.3 * r);
        break;
      case map::MarkerKind::Satellite: {
        // A body between two solar panels, above and below it.
        painter_.drawRect(QRectF(at.x() - 0.5 * r, at.y() - 2.6 * r, r, 1.5 * r));
        painter_.drawRect(QRectF(at.x() - 0.5 * r, at.y() + 1.1 * r, r, 1.5 * r));
        const QPointF body[] = {at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r),
                                at + QPointF(-r, 0)};
        painter_.drawPolygon(body, 4);
        break;
      }
    }
    painter_.setBrush(Qt::NoBrush);
  }

  void Label(const map::SceneLabel& label) {
    const bool field = label.Kind == map::LabelKind::Field;
    const QFont font = Font(field ? map::kFieldFontPx : map::kFontPx);
    painter_.setFont(font);
    painter_.setPen(ToColour(field ? map::kFieldText : map::kText));
    const QString text = QString::fromStdString(label.Text);
    const QFontMetricsF metrics(font);
    QPointF at = At(label.At);
    // drawText places the baseline, so the text moves down to centre it on the point: ascent 12
    // and descent 4 give 4, and the text spans 8 pixels either way.
    const double middle = (metrics.ascent() - metrics.descent()) / 2;
    if (label.Kind == map::LabelKind::Remote) {
      // The same 0.75 floor as in Marker, so the text starts beyond the marker's edge at small
      // sizes too.
      at += QPointF(1.6 * map::kMarkerPx * std::max(px_, 0.75), middle);
    } else {
      at += QPointF(-metrics.horizontalAdvance(text) / 2, middle);
    }
    painter_.drawText(at, text);
  }

  QPainter& painter_;
  const map::Scene& scene_;
  map::SceneFrame frame_;
  double px_;
  QSizeF size_;
};

}  // namespace

void PaintScene(QPainter& painter, const map::Scene& scene, QSizeF size) {
  Painter(painter, scene, size).Paint();
}

}  // namespace varnolt
