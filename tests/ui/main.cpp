// The GUI tests share one QApplication, set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>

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
  // Settings the windows remember go to a folder of the run's own.
  const QString settings = QDir::tempPath() + QStringLiteral("/varnolt_ui_tests_") +
                           QString::number(QCoreApplication::applicationPid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
  const int status = RUN_ALL_TESTS();
  QDir(settings).removeRecursively();
  return status;
}
