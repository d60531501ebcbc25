// The station's numbers as the window shows them, the same under any locale.
#pragma once

#include <QString>

namespace varnolt {

/// An angle (degrees) with one decimal, such as "123.4".
QString DegreesText(double deg);

/// A frequency (hertz) in MHz with six decimals, such as "144.100000".
QString MhzText(double hz);

}  // namespace varnolt
