/*
 * Fits the label to its caption and turns a left press and release into Click by way of click_.
 */
#include "ui/platform/tlabel.h"

namespace varnolt {

// Plain text keeps Qt from reading a caption such as "<b>" as markup.
TLabel::TLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  adjustSize();
}

bool TLabel::event(QEvent* event) {
  // Qt hands a disabled control's mouse events on to the control beneath it.
  if (!isEnabled()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        event->accept();
        // Returning here skips the handlers below, so a disabled label swallows the event without
        // emitting Click.
        return true;
      default:
        break;
    }
  }
  return QLabel::event(event);
}

void TLabel::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(event, this)) emit Click();
}

void TLabel::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace varnolt
