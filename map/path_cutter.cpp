/*
 * Builds polylines out of path segments, one piece at a time. Geographic paths are projected and
 * halved until their steps are short, and map paths go straight to LineTo(), which clips at the
 * view's circle and grows piece_. Break() moves a finished piece to the output; both Add methods
 * call it first and last, so separate paths never join and the output is complete when they
 * return.
 */
#include "map/path_cutter.h"

#include <GeographicLib/Math.hpp>
#include <cmath>

namespace varnolt::map {
namespace {

using GeographicLib::Math;

constexpr double kStepsAcrossRadius = 256;
// Twelve halvings cut a segment into at most 4096 parts.
constexpr int kMaxHalvings = 12;

double Length(MapPoint p) { return std::hypot(p.X, p.Y); }
double Distance(MapPoint p, MapPoint q) { return std::hypot(q.X - p.X, q.Y - p.Y); }

}  // namespace

GeoPoint NormalMidpoint(GeoPoint a, GeoPoint b) {
  double sinA = 0, cosA = 0, sinB = 0, cosB = 0, sinLa = 0, cosLa = 0, sinLb = 0, cosLb = 0;
  Math::sincosd(a.Lat, sinA, cosA);
  Math::sincosd(b.Lat, sinB, cosB);
  Math::sincosd(a.Lon, sinLa, cosLa);
  Math::sincosd(b.Lon, sinLb, cosLb);
  // Adding the two unit normals avoids averaging angles: on the equator, longitudes 179 and -179
  // sum to y = 0 and a negative x, which gives 180, where a plain average would give 0.
  const double x = cosA * cosLa + cosB * cosLb;
  const double y = cosA * sinLa + cosB * sinLb;
  const double z = sinA + sinB;
  return {Math::atan2d(z, std::hypot(x, y)), Math::atan2d(y, x)};
}

PathCutter::PathCutter(const HomeProjection& projection, double viewRadiusM,
                       std::vector<std::vector<MapPoint>>& out)
    : projection_(projection),
      radius_(viewRadiusM),
      maxStep_(viewRadiusM / kStepsAcrossRadius),
      out_(out) {}

void PathCutter::AddGeoPath(std::span<const GeoPoint> points) {
  Break();
  if (points.empty()) return;
  MapPoint previous = projection_.Forward(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const MapPoint next = projection_.Forward(points[i]);
    Halve(points[i - 1], previous, points[i], next, 0);
    previous = next;
  }
  Break();
}

void PathCutter::AddMapPath(std::span<const MapPoint> points) {
  Break();
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i - 1], points[i]);
  Break();
}

void PathCutter::Halve(GeoPoint a, MapPoint pa, GeoPoint b, MapPoint pb, int depth) {
  const double length = Distance(pa, pb);
  // Far outside a zoomed map: nothing of it can show.
  if (std::min(Length(pa), Length(pb)) > radius_ + length) {
    // Ends the piece, so that the next visible stretch is not joined to the last one across the
    // gap.
    Break();
    return;
  }
  if (length <= maxStep_) {
    LineTo(pa, pb);
    return;
  }
  if (depth == kMaxHalvings) {
    Break();
    return;
  }
  const GeoPoint m = NormalMidpoint(a, b);
  const MapPoint pm = projection_.Forward(m);
  // The first half must go before the second, as LineTo() extends the piece in path order.
  Halve(a, pa, m, pm, depth + 1);
  Halve(m, pm, b, pb, depth + 1);
}

void PathCutter::LineTo(MapPoint p, MapPoint q) {
  const bool pIn = Length(p) <= radius_;
  const bool qIn = Length(q) <= radius_;
  if (pIn && qIn) {
    // Later segments add just q, relying on p being the point added last.
    if (piece_.empty()) piece_.push_back(p);
    piece_.push_back(q);
    return;
  }
  // Where p + t (q - p) meets the circle: a t^2 + b t + c = 0.
  const MapPoint d{q.X - p.X, q.Y - p.Y};
  const double a = d.X * d.X + d.Y * d.Y;
  const double b = 2 * (p.X * d.X + p.Y * d.Y);
  const double c = p.X * p.X + p.Y * p.Y - radius_ * radius_;
  const double discriminant = b * b - 4 * a * c;
  // a is 0 when p and q coincide outside the circle, and would be divided by below; a negative
  // discriminant means the line misses the circle.
  if (a == 0 || discriminant < 0) {
    Break();
    return;
  }
  const double root = std::sqrt(discriminant);
  // As a is positive, t1 is where the line enters and t2 where it leaves. With radius 10, from (0,
  // 0) to (20, 0), a = 400, b = 0 and c = -100, so t2 = 400 / 800 = 0.5, the point (10, 0).
  const double t1 = (-b - root) / (2 * a);
  const double t2 = (-b + root) / (2 * a);
  auto at = [&](double t) { return MapPoint{p.X + t * d.X, p.Y + t * d.Y}; };
  if (pIn) {
    if (piece_.empty()) piece_.push_back(p);
    piece_.push_back(at(t2));
    Break();
  } else if (qIn) {
    Break();
    piece_.push_back(at(t1));
    piece_.push_back(q);
  } else {
    Break();
    // Both ends are outside, so a chord shows just when both crossings fall between them.
    if (t1 > 0 && t2 < 1) {
      piece_.push_back(at(t1));
      piece_.push_back(at(t2));
      Break();
    }
  }
}

void PathCutter::Break() {
  // A lone point draws no line and is dropped; the clear() also makes the moved-from vector empty
  // for the next piece.
  if (piece_.size() >= 2) out_.push_back(std::move(piece_));
  piece_.clear();
}

}  // namespace varnolt::map
