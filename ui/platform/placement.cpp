#include "ui/platform/placement.h"

#include <algorithm>

namespace varnolt {
namespace {

// std::clamp would need low <= high, which a frame wider than the screen breaks.
int KeepWithin(int start, int length, int availableStart, int availableLength) {
  return std::max(availableStart, std::min(start, availableStart + availableLength - length));
}

}  // namespace

QPoint KeepWithin(const QRect& frame, const QRect& available) {
  return {KeepWithin(frame.x(), frame.width(), available.x(), available.width()),
          KeepWithin(frame.y(), frame.height(), available.y(), available.height())};
}

}  // namespace varnolt
