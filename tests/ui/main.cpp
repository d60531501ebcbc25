// The GUI tests share one QApplication, set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "fpenv/fp_settings.h"
#include "ui/platform/tapplication.h"

int main(int argc, char* argv[]) {
  // Headless wherever the tests run, test discovery included: a desktop of
  // Xvfb's size, and below it a screen too small for the window.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VARNOLT_OFFSCREEN_SCREENS);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  varnolt::SetUpFloatingPoint();
  varnolt::InitializeApplication();
  return RUN_ALL_TESTS();
}
