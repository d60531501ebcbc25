/*
 * Handles the command line and the search for a display before a window exists, and constructs the
 * QApplication. ReadCommandLine parses with a short-lived QCoreApplication, which must be gone
 * before OpenApplication makes the real one. CurrentDisplaySettings and MissingDisplay judge from
 * the arguments and the environment alone whether Qt has a display to try. During OpenApplication,
 * HoldMessage collects Qt's messages in the list behind HeldMessages, and a fatal one ends the
 * process.
 */
#include "ui/start_up.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace varnolt {
namespace {

// Qt's own options, left in the arguments for QApplication.
constexpr const char* kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                               "platformtheme", "plugin",
                                               "display",       "style",
                                               "stylesheet",    "qwindowgeometry",
                                               "geometry",      "qwindowtitle",
                                               "title",         "qwindowicon",
                                               "icon",          "session",
                                               "name"};
// These take no value. In the list above, they would make the parser swallow the argument that
// follows them.
constexpr const char* kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

QString Translate(const char* text) { return QCoreApplication::translate("varnolt", text); }

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  // Flushed at once because HoldMessage leaves through std::_Exit, which need not flush stdio
  // buffers.
  std::fflush(stream);
}

/// The value after Qt's option `name` ("-name value" or "--name value").
QString QtOptionValue(int argc, char** argv, std::string_view name) {
  // Stops one short of the end so that argv[i + 1] is a value; an option given as the last word
  // counts as absent. The first occurrence wins.
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view argument = argv[i];
    // "--display" becomes "-display", so one comparison serves both spellings.
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument.starts_with('-') && argument.substr(1) == name) {
      return QString::fromLocal8Bit(argv[i + 1]);
    }
  }
  return {};
}

/// A message Qt gave while its platform plugin started.
struct HeldMessage {
  QtMsgType type;
  // Byte arrays hold copies of the strings, since the context's pointers need not stay valid after
  // the handler returns.
  QByteArray category;
  QByteArray file;
  QByteArray function;
  int line;
  QString text;
};

// A message handler is a plain function without state of its own, so HoldMessage and
// OpenApplication share this list.
std::vector<HeldMessage>& HeldMessages() {
  static std::vector<HeldMessage> held;
  return held;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // The platform's first complaint says what went wrong, such as "could not
    // connect to display :1"; Qt's own last words only that it gives up.
    QString reason = text.section(u'\n', 0, 0);
    // The first held message of a "qt.qpa" category replaces the fatal text; without one, the
    // first line of the fatal text stands.
    for (const HeldMessage& held : HeldMessages()) {
      if (held.category.startsWith("qt.qpa")) {
        reason = held.text;
        break;
      }
    }
    ReportNoDisplay(reason);
    // Returning from a fatal message would let Qt abort. std::_Exit ends the process without
    // running destructors on the half-built QApplication.
    std::_Exit(kExitNoDisplay);
  }
  HeldMessages().push_back(
      {type, context.category, context.file, context.function, context.line, text});
}

// constData() of a null array is an empty string, not a null pointer; this gives back the null
// that the context held.
const char* OrNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  // Only for the program's name in the usage, and gone before QApplication;
  // it may remove arguments it consumes, so it gets a copy.
  std::vector<char*> copy(argv, argv + argc);
  // QCoreApplication keeps a reference to the count, so it is a local that outlives the object,
  // and argc stays as it was.
  int count = argc;
  const QCoreApplication application(count, copy.data());
  QCommandLineParser parser;
  // As Qt reads its own options: "-platform" is one option, not eight.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      Translate("Azimuth, elevation and distance from a home to a remote position,\n"
                "given as latitude, longitude and height or as a grid locator."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Registered so that parse() does not reject them. Their values are not used here; QtOptionValue
  // looks in argv itself.
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  QString error;
  // parse() only reports a failure, where process() would print and exit by itself; the exit
  // status stays with the caller.
  if (!parser.parse(QCoreApplication::arguments())) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = Translate("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  }
  // Errors come before help and version: "--help" beside an unknown option prints the usage to
  // stderr and gives kExitUsage.
  if (!error.isEmpty()) {
    Print(stderr, QStringLiteral("varnolt: ") + error + u'\n' + parser.helpText());
    return kExitUsage;
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    Print(stdout, parser.helpText());
    return kExitOk;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("varnolt " VARNOLT_VERSION "\n"));
    return kExitOk;
  }
  return std::nullopt;
}

DisplaySettings CurrentDisplaySettings(int argc, char** argv) {
  // The command line goes before the environment, and an option with an empty value falls back to
  // the variable.
  QString platform = QtOptionValue(argc, argv, "platform");
  if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  QString x11Display = QtOptionValue(argc, argv, "display");
  if (x11Display.isEmpty()) x11Display = qEnvironmentVariable("DISPLAY");
  return {platform, x11Display, qEnvironmentVariable("WAYLAND_DISPLAY")};
}

// For "wayland;xcb" one of the two displays is enough. For "xcb" with just WAYLAND_DISPLAY set,
// the answer is "DISPLAY is not set".
QString MissingDisplay(const DisplaySettings& settings) {
  bool tryX11 = false;
  bool tryWayland = false;
  // A list such as "wayland;xcb" is tried in order; an entry may carry
  // options after a ":".
  for (const QString& entry : settings.Platform.split(u';')) {
    const QString name = entry.section(u':', 0, 0);
    // Splitting an empty platform gives one empty entry, so Qt's default arrives here as well.
    if (name.isEmpty()) {  // Qt's default takes whichever display is there
      tryX11 = tryWayland = true;
    } else if (name == u"xcb") {
      tryX11 = true;
    } else if (name.startsWith(u"wayland")) {
      tryWayland = true;
    } else {
      // One entry that needs neither display lets the whole list pass, whatever the other entries
      // need.
      return {};
    }
  }
  if ((tryX11 && !settings.X11Display.isEmpty()) ||
      (tryWayland && !settings.WaylandDisplay.isEmpty())) {
    return {};
  }
  // When both kinds were tried, DISPLAY is the one named.
  return tryX11 ? Translate("DISPLAY is not set") : Translate("WAYLAND_DISPLAY is not set");
}

void ReportNoDisplay(const QString& reason) {
  Print(stderr, QStringLiteral("varnolt: ") +
                    Translate("no display to open the window on (%1)").arg(reason) + u'\n');
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  // Put back before the replay; otherwise the messages would land in the held list again while it
  // is being walked.
  qInstallMessageHandler(previous);
  for (const HeldMessage& held : HeldMessages()) {
    const QMessageLogContext context(OrNull(held.file), held.line, OrNull(held.function),
                                     OrNull(held.category));
    previous(held.type, context, held.text);
  }
  HeldMessages().clear();
  return application;
}

}  // namespace varnolt
