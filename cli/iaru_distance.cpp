#include "cli/iaru_distance.h"

#include <algorithm>
#include <cmath>

namespace varnolt::cli {
namespace {

constexpr double kKmPerDegree = 111.2;
constexpr double kRadian = 3.14159265358979323846 / 180;

}  // namespace

int IaruDistanceKm(double lat1, double lon1, double lat2, double lon2) {
  // The contest rules' own formula, the spherical law of cosines.
  const double cosAngle =
      std::sin(lat1 * kRadian) * std::sin(lat2 * kRadian) +
      std::cos(lat1 * kRadian) * std::cos(lat2 * kRadian) * std::cos((lon2 - lon1) * kRadian);
  const double angleDeg = std::acos(std::clamp(cosAngle, -1.0, 1.0)) / kRadian;
  return static_cast<int>(kKmPerDegree * angleDeg) + 1;
}

}  // namespace varnolt::cli
