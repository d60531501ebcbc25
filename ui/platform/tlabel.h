// A caption. It sizes itself to its text, and a click on it is its own: it
// never reaches the control the label lies on, even while it is disabled.
#pragma once

#include <QLabel>

#include "ui/platform/click_tracker.h"

namespace varnolt {

class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  /// Assigning the caption the label already shows does nothing.
  void SetCaption(const QString& caption);

 signals:
  void Click();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // A double click is one click: the second press must not start another.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ClickTracker click_;
};

}  // namespace varnolt
