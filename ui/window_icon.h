// The program's icon, from pixels compiled into it.
#pragma once

#include <QIcon>
#include <cstdint>

namespace varnolt {

/// One image of the icon: premultiplied ARGB, one 0xAARRGGBB value a pixel,
/// row by row.
struct IconImage {
  int Width;
  int Height;
  const std::uint32_t* Pixels;
};

/// Written by varnolt_icon_pixels from ui/icons at build time.
extern const IconImage kIconImages[];
extern const int kIconImageCount;

/// The icon with every image of it.
QIcon ProgramIcon();

}  // namespace varnolt
