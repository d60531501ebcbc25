/*
 * Turns a left press and release within the box into Click by way of click_, and accepts the mouse
 * events so that none reaches the parent.
 */
#include "ui/platform/tgroupbox.h"

namespace varnolt {

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

void TGroupBox::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void TGroupBox::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(event, this)) emit Click();
}

void TGroupBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void TGroupBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace varnolt
