// What the application object does for every form: its title and the
// process-wide look and hint timings.
#pragma once

#include <QString>

namespace varnolt {

/// The title a program gets from its executable: the file name without its
/// folder and without everything from its first ".", the first character in
/// upper case and the rest in lower case ("/usr/bin/varnolt" gives "Varnolt").
QString TitleFromExecutable(const QString& path);

/// The title of the running program, captioning its error messages.
QString ApplicationTitle();

/// Sets up the running QApplication for our forms. Call once, after the
/// QApplication exists and before the first form is created.
void InitializeApplication();

}  // namespace varnolt
