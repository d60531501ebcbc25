/*
 * Sets the two hint timings by separate routes: the wait comes from the application's style, the
 * time on show is stored in each control.
 */
#include "ui/platform/hints.h"

#include <QWidget>

namespace varnolt {

HintStyle::HintStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return kHintPause;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ApplyHintTimings(QWidget* form) {
  QList<QWidget*> controls = form->findChildren<QWidget*>();
  // findChildren leaves out the form itself.
  controls.append(form);
  for (QWidget* control : controls) {
    if (!control->toolTip().isEmpty()) control->setToolTipDuration(kHintHidePause);
  }
}

}  // namespace varnolt
