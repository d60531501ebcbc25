// Every event handler runs through Dispatch. An error that escapes a handler
// never reaches Qt's event loop or its signal code: the outermost dispatch
// shows it, and the window goes on working as the handler left it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>

namespace varnolt {

/// Shows the message of an error that ended a handler, under `caption`.
using ErrorDisplay = std::function<void(const QString& caption, const QString& message)>;

/// Replaces the way errors are shown (tests capture them); returns the one in
/// use before.
ErrorDisplay SetErrorDisplay(ErrorDisplay display);

/// The message box with an error icon and one OK button.
void ShowErrorBox(const QString& caption, const QString& message);

/// `message` (UTF-8) as shown: a "." is added when its last byte sorts after
/// ".", so after any character outside ASCII too.
QString ErrorMessageText(std::string_view message);

/// Runs one handler. A handler that runs nested inside another's text
/// assignment hands its error to that assignment (see RethrowNestedError), so
/// the outer handler stops too and the error is shown once.
void Dispatch(const std::function<void()>& handler);

/// Called right after a text assignment returns: rethrows the error of a
/// handler that ran inside it.
void RethrowNestedError();

/// Connects `signal` of `sender` to the form's handler, run through Dispatch
/// with the sender as its argument.
template <class Sender, class Signal, class Form>
void Bind(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject*)) {
  QObject::connect(sender, signal, form,
                   [sender, form, handler] { Dispatch([&] { (form->*handler)(sender); }); });
}

}  // namespace varnolt
