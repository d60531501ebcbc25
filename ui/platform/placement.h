// Where a window goes so that the whole of it can be seen.
#pragma once

#include <QPoint>
#include <QRect>

namespace varnolt {

/// The top-left corner for `frame` (the window with its frame, in pixels)
/// moved as little as possible to lie wholly within `available` (the screen
/// without its panels). A frame that fits stays where it is; one wider or
/// taller than `available` starts at its left or top edge.
QPoint KeepWithin(const QRect& frame, const QRect& available);

}  // namespace varnolt
