/*
 * Gathers the compiled-in images into one icon, which stays null if there are none.
 */
#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>

namespace varnolt {

QIcon ProgramIcon() {
  QIcon icon;
  for (int i = 0; i < kIconImageCount; ++i) {
    const IconImage& image = kIconImages[i];
    // QImage reads the array in place; 32-bit pixels need no row padding, so no stride is passed.
    icon.addPixmap(
        QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.Pixels), image.Width,
                                  image.Height, QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

}  // namespace varnolt
