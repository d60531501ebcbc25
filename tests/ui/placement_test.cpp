// Where the window opens: at its stored place when it fits on the screen,
// otherwise moved just enough to be wholly visible.
#include "ui/platform/placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "qt_printers.h"
#include "ui/unit1.h"

namespace varnolt {
namespace {

TEST(KeepWithin, MovesAFrameJustEnoughToLieOnTheScreen) {
  // The window with a 4-pixel frame and a 23-pixel title bar.
  const QSize frame(633, 143);
  const struct {
    const char* screen;
    QRect available;
    QPoint from;
    QPoint to;
  } cases[] = {
      {"1024x768", {0, 0, 1024, 768}, {368, 111}, {368, 111}},
      {"1366x768 at 2, panel", {0, 0, 683, 354}, {368, 111}, {50, 111}},
      {"1280x720 at 1.5", {0, 0, 853, 480}, {368, 111}, {220, 111}},
      {"just fits", {0, 0, 1001, 254}, {368, 111}, {368, 111}},
      {"one pixel short", {0, 0, 1000, 253}, {368, 111}, {367, 110}},
      {"panel at the top", {0, 200, 1024, 568}, {368, 111}, {368, 200}},
      {"second screen", {1024, 0, 800, 600}, {368, 111}, {1024, 111}},
      {"off the left", {0, 0, 1024, 768}, {-50, 111}, {0, 111}},
      {"narrower than the frame", {0, 0, 600, 100}, {368, 111}, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeepWithin({c.from, frame}, c.available), c.to) << c.screen;
  }
}

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  return nullptr;
}

// The test platform has a 1024x768 desktop and below it an 800x600 screen.
// There the stored place, x 368, would end the window at x 993.
TEST(Placement, OnAScreenTooSmallForTheStoredPlaceTheWindowIsWhollyVisible) {
  QScreen* small = ScreenNamed(QStringLiteral("Small"));
  ASSERT_NE(small, nullptr);
  TForm1 form;
  form.move(small->geometry().topLeft() + form.pos());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.screen(), small);
  EXPECT_TRUE(small->availableGeometry().contains(form.frameGeometry()));
  // Just enough: to the screen's right edge, and not down.
  EXPECT_EQ(form.frameGeometry().right(), small->availableGeometry().right());
  EXPECT_EQ(form.geometry().y(), 768 + 111);
}

}  // namespace
}  // namespace varnolt
