// What happens before the window opens: the command line, and a display to
// open it on. Neither needs a display itself.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>
#include <optional>

namespace varnolt {

/// The program's exit statuses.
enum ExitStatus : int {
  kExitOk = 0,
  kExitNoDisplay = 1,  ///< no display to open the window on
  kExitUsage = 2,      ///< an option or argument the program does not know
};

/// Reads the command line. --help and
/// --version print to stdout, an unknown option or an argument prints the
/// usage to stderr, and each gives the status to exit with. Otherwise gives
/// nothing: the window may start. Qt's own options, such as -platform,
/// -display and -style, are accepted and left for QApplication.
std::optional<int> ReadCommandLine(int argc, char** argv);

/// Where Qt looks for a display.
struct DisplaySettings {
  QString Platform;        ///< -platform, else QT_QPA_PLATFORM; empty: Qt's default
  QString X11Display;      ///< -display, else DISPLAY
  QString WaylandDisplay;  ///< WAYLAND_DISPLAY
};

/// The command line and the environment as Qt will read them.
DisplaySettings CurrentDisplaySettings(int argc, char** argv);

/// Why the window cannot open with `settings`, such as "DISPLAY is not set";
/// empty when Qt can try. Platforms that need no display (offscreen, vnc ...)
/// always can.
QString MissingDisplay(const DisplaySettings& settings);

/// Prints "varnolt: no display to open the window on (<reason>)" to stderr.
void ReportNoDisplay(const QString& reason);

/// Constructs the QApplication. When Qt's platform plugin fails to start, as
/// on a display that cannot be connected to, this reports it with
/// ReportNoDisplay and ends the program with kExitNoDisplay instead of Qt's
/// abort. Qt's messages meanwhile are held back and go out afterwards.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

}  // namespace varnolt
