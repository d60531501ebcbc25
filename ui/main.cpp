// Varnolt: azimuth, elevation and distance from a home to a remote position.

#include <QApplication>

#include "fpenv/fp_settings.h"
#include "ui/platform/tapplication.h"
#include "ui/unit1.h"
#include "ui/window_icon.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // After Qt's start-up, which loads libraries of its own.
  varnolt::SetUpFloatingPoint();
  varnolt::InitializeApplication();
  QApplication::setWindowIcon(varnolt::ProgramIcon());

  varnolt::TForm1 form;
  varnolt::Form1 = &form;
  form.show();
  const int exitCode = QApplication::exec();
  varnolt::Form1 = nullptr;
  return exitCode;
}
