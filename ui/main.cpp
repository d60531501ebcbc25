// Varnolt: azimuth, elevation and distance from a home to a remote position.

#include <QApplication>
#include <memory>
#include <optional>

#include "fpenv/fp_settings.h"
#include "ui/platform/tapplication.h"
#include "ui/start_up.h"
#include "ui/unit1.h"
#include "ui/window_icon.h"

int main(int argc, char* argv[]) {
  // Before Qt looks for a display: --help needs none.
  if (const std::optional<int> status = varnolt::ReadCommandLine(argc, argv)) return *status;
  const QString missing = varnolt::MissingDisplay(varnolt::CurrentDisplaySettings(argc, argv));
  if (!missing.isEmpty()) {
    varnolt::ReportNoDisplay(missing);
    return varnolt::kExitNoDisplay;
  }

  const std::unique_ptr<QApplication> app = varnolt::OpenApplication(argc, argv);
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
