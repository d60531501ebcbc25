/*
 * Turns a finished scene into an image file: the extension picks the format, PaintMapFile makes a
 * cairo surface for it, and Painter draws the scene on that surface from back to front, so that
 * later layers cover earlier ones. The drawing methods share one cairo context, whose path,
 * colour, line width and dash carry over from call to call, so each method sets what it depends
 * on. Cairo keeps its first error in the object, which lets PaintMapFile check once after all the
 * drawing.
 */
#include "cli/map_cairo.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "map/map_style.h"

namespace varnolt::cli {
namespace {

using map::MapPoint;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// The smallest text still readable on a small map.
constexpr double kSmallestFontPx = 9;

void SetColour(cairo_t* cairo, map::Rgba colour) {
  cairo_set_source_rgba(cairo, colour.R, colour.G, colour.B, colour.A);
}

// Borrows the context and the scene, so both must outlive it.
class Painter {
 public:
  // px_ scales the style's sizes to this map: a side twice kStyleSidePx gives 2, and every style
  // width doubles.
  Painter(cairo_t* cairo, const map::Scene& scene, double side)
      : cairo_(cairo),
        scene_(scene),
        frame_(map::FitScene(scene, side, side)),
        px_(side / map::kStyleSidePx),
        side_(side) {}

  void Paint() {
    SetColour(cairo_, map::kPaper);
    cairo_paint(cairo_);
    // Joins and caps stay set for every stroke that follows, dashes and sun rays included.
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    for (const auto& area : scene_.Areas) Area(area);
    for (const auto& line : scene_.Lines) Line(line);
    for (const auto& marker : scene_.Markers) Marker(marker);
    cairo_select_font_face(cairo_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const auto& label : scene_.Labels) Label(label);
    // The labels leave their own size and colour behind, so the legend sets both again. Its
    // baseline lies 0.3 of the legend strip above the bottom edge.
    cairo_set_font_size(cairo_, FontPx(map::kFontPx));
    SetColour(cairo_, map::kText);
    cairo_move_to(cairo_, FontPx(map::kFontPx), side_ * (1 - map::kLegendStrip * 0.3));
    cairo_show_text(cairo_, scene_.Legend.c_str());
  }

 private:
  // Scales a style size but never goes below the floor: size 12 at px_ 0.5 would be 6 and becomes
  // 9.
  double FontPx(double size) const { return std::max(kSmallestFontPx, size * px_); }

  // Adds to the context's current path without drawing it. The first point starts a new subpath,
  // so successive calls collect separate rings; an empty list adds nothing.
  void Path(const std::vector<MapPoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      double x = 0, y = 0;
      frame_.ToDevice(points[i], x, y);
      (i == 0 ? cairo_move_to : cairo_line_to)(cairo_, x, y);
    }
  }

  // Puts all rings into one path before the single fill, so that under the even-odd rule a ring
  // inside another cuts a hole, whichever way either one runs. Filling ring by ring would paint
  // the holes over.
  void Area(const map::SceneArea& area) {
    for (const auto& ring : area.Rings) {
      Path(ring);
      cairo_close_path(cairo_);
    }
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cairo_, map::FillOf(area.Kind));
    cairo_fill(cairo_);
  }

  void Line(const map::SceneLine& line) {
    const map::LineStyle style = map::StyleOf(line.Kind);
    Path(line.Points);
    SetColour(cairo_, style.Colour);
    // Keeps thin lines visible on small maps: a width of 1 at px_ 0.25 is drawn 0.5 wide.
    cairo_set_line_width(cairo_, std::max(0.5, style.WidthPx * px_));
    const double dashes[] = {map::kDashPx * px_, map::kGapPx * px_};
    // A count of 0 turns dashing off, which a solid line needs after a dashed one.
    cairo_set_dash(cairo_, dashes, style.Dashed ? 2 : 0, 0);
    cairo_stroke(cairo_);
  }

  void Marker(const map::SceneMarker& marker) {
    double x = 0, y = 0;
    frame_.ToDevice(marker.At, x, y);
    // The scale stops falling at 0.75, so at px_ 0.5 a marker is still 0.75 of kMarkerPx. Label
    // uses the same floor to keep its distance.
    const double r = map::kMarkerPx * std::max(px_, 0.75);
    // The last line drawn may have left a dash pattern, which would break up the outlines.
    cairo_set_dash(cairo_, nullptr, 0, 0);
    // Each case leaves a closed or round shape in the path for the shared fill and outline after
    // the switch.
    switch (marker.Kind) {
      case map::MarkerKind::Home:
        cairo_rectangle(cairo_, x - r, y - r, 2 * r, 2 * r);
        break;
      case map::MarkerKind::Remote:
        cairo_arc(cairo_, x, y, r, 0, 2 * M_PI);
        break;
      case map::MarkerKind::Sun:
        // Eight rays, 45 degrees apart, run from 1.5 r to 2.3 r, clear of the disc's 1.3 r. They
        // are stroked here because the stroke empties the path, leaving only the disc for the
        // shared fill.
        for (int i = 0; i < 8; ++i) {
          const double angle = i * M_PI / 4;
          cairo_move_to(cairo_, x + 1.5 * r * std::cos(angle), y + 1.5 * r * std::sin(angle));
          cairo_line_to(cairo_, x + 2.3 * r * std::cos(angle), y + 2.3 * r * std::sin(angle));
        }
        SetColour(cairo_, map::kText);
        cairo_set_line_width(cairo_, px_ * 1.2);
        cairo_stroke(cairo_);
        cairo_arc(cairo_, x, y, 1.3 * r, 0, 2 * M_PI);
        break;
      case map::MarkerKind::Moon:
        cairo_arc(cairo_, x, y, 1.3 * r, 0, 2 * M_PI);
        break;
      case map::MarkerKind::Satellite:
        // A body between two solar panels, above and below it.
        cairo_rectangle(cairo_, x - 0.5 * r, y - 2.6 * r, r, 1.5 * r);
        // Mirrors the upper panel: it spans 1.1 r to 2.6 r below the centre, a gap of 0.1 r from
        // the body's tip at r.
        cairo_rectangle(cairo_, x - 0.5 * r, y + 1.1 * r, r, 1.5 * r);
        cairo_move_to(cairo_, x, y - r);
        cairo_line_to(cairo_, x + r, y);
        cairo_line_to(cairo_, x, y + r);
        cairo_line_to(cairo_, x - r, y);
        cairo_close_path(cairo_);
        break;
    }
    SetColour(cairo_, map::MarkerFill(marker.Kind));
    // Preserving the path lets the stroke below outline the same shape; that stroke then clears it
    // for the next marker.
    cairo_fill_preserve(cairo_);
    SetColour(cairo_, map::kText);
    cairo_set_line_width(cairo_, px_);
    cairo_stroke(cairo_);
  }

  void Label(const map::SceneLabel& label) {
    const bool field = label.Kind == map::LabelKind::Field;
    // The size must be set before the text is measured, since the extents depend on it.
    cairo_set_font_size(cairo_, FontPx(field ? map::kFieldFontPx : map::kFontPx));
    SetColour(cairo_, field ? map::kFieldText : map::kText);
    cairo_text_extents_t extents{};
    cairo_text_extents(cairo_, label.Text.c_str(), &extents);
    double x = 0, y = 0;
    frame_.ToDevice(label.At, x, y);
    if (label.Kind == map::LabelKind::Remote) {
      // Starts the text 1.6 marker radii right of the centre, 0.6 beyond the circle's edge.
      x += 1.6 * map::kMarkerPx * std::max(px_, 0.75);
    } else {
      // Centres the ink, not the pen position: at x 100 with width 40 and bearing 2 the pen starts
      // at 78 and the ink covers 80 to 120.
      x -= extents.width / 2 + extents.x_bearing;
    }
    // y_bearing is negative for ink above the baseline: at y 50 with height 10 and bearing -8 the
    // baseline is 53 and the ink covers 45 to 55.
    cairo_move_to(cairo_, x, y - extents.height / 2 - extents.y_bearing);
    cairo_show_text(cairo_, label.Text.c_str());
  }

  cairo_t* cairo_;
  const map::Scene& scene_;
  map::SceneFrame frame_;
  double px_;
  double side_;
};

// Changes ASCII letters only, whatever the locale; other bytes, UTF-8 among them, pass through.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower;
}

}  // namespace

std::optional<ImageFormat> ImageFormatOf(std::string_view path) {
  // Takes the last dot of the whole path: "a.b.PNG" gives ".png", while "maps.v2/out" gives
  // ".v2/out", which matches no format.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string extension = Lower(path.substr(dot));
  if (extension == ".svg") return ImageFormat::kSvg;
  if (extension == ".png") return ImageFormat::kPng;
  if (extension == ".pdf") return ImageFormat::kPdf;
  return std::nullopt;
}

bool PaintMapFile(const map::Scene& scene, ImageFormat format, const std::string& path, int sidePx,
                  std::string& error) {
  const double side = sidePx;
  // SVG and PDF surfaces are tied to the path from the start; the PNG is drawn in memory and
  // reaches the file only after painting.
  Surface surface(format == ImageFormat::kSvg ? cairo_svg_surface_create(path.c_str(), side, side)
                  : format == ImageFormat::kPdf
                      ? cairo_pdf_surface_create(path.c_str(), side, side)
                      : cairo_image_surface_create(CAIRO_FORMAT_RGB24, sidePx, sidePx));
  // Cairo reports a failed creation through an error object rather than a null pointer, so the
  // status has to be asked for.
  cairo_status_t status = cairo_surface_status(surface.get());
  if (status == CAIRO_STATUS_SUCCESS) {
    // The context lives only in this block, so its status is read before it is destroyed, and it
    // is gone before the surface is finished.
    const Context cairo(cairo_create(surface.get()));
    Painter(cairo.get(), scene, side).Paint();
    status = cairo_status(cairo.get());
  }
  if (status == CAIRO_STATUS_SUCCESS) {
    if (format == ImageFormat::kPng) {
      status = cairo_surface_write_to_png(surface.get(), path.c_str());
    } else {
      // Finishing writes out what is still pending, so a write error may show only now; the status
      // must be read afterwards.
      cairo_surface_finish(surface.get());
      status = cairo_surface_status(surface.get());
    }
  }
  if (status == CAIRO_STATUS_SUCCESS) return true;
  error = "cannot write " + path + ": " + cairo_status_to_string(status);
  return false;
}

}  // namespace varnolt::cli
