// A click: the left button pressed over a control and released inside it.
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace varnolt {

class ClickTracker {
 public:
  void Press(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
  }
  /// True when this release completes a click on `control`.
  bool Release(QMouseEvent* event, const QWidget* control) {
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_) return false;
    pressed_ = false;
    return control->rect().contains(event->position().toPoint());
  }

 private:
  bool pressed_ = false;
};

}  // namespace varnolt
