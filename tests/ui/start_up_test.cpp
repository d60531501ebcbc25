// Whether there is a display to open the window on, judged before Qt tries.
#include "ui/start_up.h"

#include <gtest/gtest.h>

#include "qt_printers.h"

namespace varnolt {
namespace {

TEST(MissingDisplay, NamesWhatIsNotSetOnlyWhereQtNeedsADisplay) {
  const struct {
    DisplaySettings settings;
    QString missing;
  } cases[] = {
      {{"", "", ""}, "DISPLAY is not set"},
      {{"xcb", "", ""}, "DISPLAY is not set"},
      {{"xcb", "", "wayland-0"}, "DISPLAY is not set"},
      {{"wayland", "", ""}, "WAYLAND_DISPLAY is not set"},
      {{"wayland-egl", ":0", ""}, "WAYLAND_DISPLAY is not set"},
      {{"wayland;xcb", "", ""}, "DISPLAY is not set"},
      {{"", ":0", ""}, ""},
      {{"", "", "wayland-0"}, ""},
      {{"xcb:nograb", ":1", ""}, ""},
      {{"wayland;xcb", ":0", ""}, ""},
      {{"offscreen", "", ""}, ""},
      {{"vnc:size=800x600", "", ""}, ""},
      {{"no-such-plugin", "", ""}, ""},  // Qt itself reports that one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MissingDisplay(c.settings), c.missing) << c.settings.Platform.toStdString();
  }
}

}  // namespace
}  // namespace varnolt
