// A framed, captioned area that can be clicked anywhere on its surface, frame
// or caption; a label on it keeps its own clicks. It never takes the focus.
#pragma once

#include <QGroupBox>

#include "ui/platform/click_tracker.h"

namespace varnolt {

class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit TGroupBox(QWidget* parent = nullptr);

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ClickTracker click_;
};

}  // namespace varnolt
