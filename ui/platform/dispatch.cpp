/*
 * Runs handlers so that an exception stops here and is shown as one message. Nested calls share
 * two variables without a lock, so they belong on one thread: depth counts the handlers running,
 * and nestedError holds an inner failure until RethrowNestedError raises it in the outer handler
 * or the outermost Dispatch shows it.
 */
#include "ui/platform/dispatch.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <utility>

#include "fpenv/fp_settings.h"
#include "ui/platform/tapplication.h"

namespace varnolt {
namespace {

int depth = 0;
std::exception_ptr nestedError;

ErrorDisplay& CurrentDisplay() {
  static ErrorDisplay display = ShowErrorBox;
  return display;
}

QString MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ErrorMessageText(e.what());
  } catch (...) {
    return ErrorMessageText("Unknown error");
  }
}

void Show(const std::exception_ptr& error) {
  // Copied first: the display may replace itself.
  const ErrorDisplay display = CurrentDisplay();
  display(ApplicationTitle(), MessageOf(error));
  // Masked faults change no settings, but the box's toolkit code may have.
  SetUpFloatingPoint();
}

}  // namespace

ErrorDisplay SetErrorDisplay(ErrorDisplay display) {
  return std::exchange(CurrentDisplay(), std::move(display));
}

void ShowErrorBox(const QString& caption, const QString& message) {
  QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

QString ErrorMessageText(std::string_view message) {
  QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  // The cast matters where char is signed: bytes from 0x80 up would be negative and sort before
  // ".".
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += u'.';
  return text;
}

void Dispatch(const std::function<void()>& handler) {
  std::exception_ptr error;
  ++depth;
  try {
    handler();
  } catch (...) {
    error = std::current_exception();
  }
  // Lowered before Show, so a handler that runs while the message box is open counts as outermost.
  --depth;
  if (depth > 0) {
    if (error) nestedError = error;
    return;
  }
  // A nested error that no assignment passed on still gets shown.
  if (!error) error = std::exchange(nestedError, nullptr);
  // The handler's own error wins; a leftover nested one must not surface in a later, unrelated
  // dispatch.
  nestedError = nullptr;
  if (error) Show(error);
}

void RethrowNestedError() {
  if (nestedError) std::rethrow_exception(std::exchange(nestedError, nullptr));
}

}  // namespace varnolt
