#include "ui/platform/tform.h"

#include <QFontDatabase>
#include <QScreen>

#include "ui/platform/hints.h"
#include "ui/platform/placement.h"
#include "ui/platform/tlabel.h"

namespace varnolt {

QFont FormFont() {
  // families() lists installed fonts only; hasFamily() would accept a
  // fontconfig substitute.
  const QString preferred = QStringLiteral("MS Sans Serif");
  QFont font(QFontDatabase::families().contains(preferred, Qt::CaseInsensitive)
                 ? preferred
                 : QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  return font;
}

// The font comes before the controls: each is created in it and lays out its
// text once, instead of again when a font set later reaches it.
TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) { setFont(FormFont()); }

void TForm::Loaded(const QPoint& position) {
  for (TLabel* label : findChildren<TLabel*>()) label->adjustSize();
  ApplyHintTimings(this);
  move(position);
}

void TForm::DoCreate() { emit Create(); }

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placed_ = true;
  const QScreen* shownOn = screen();
  if (shownOn == nullptr) return;
  // Only a move that is needed: a frame Qt learns of during the show must not
  // shift a window that fits.
  const QRect frame = frameGeometry();
  const QPoint visible = KeepWithin(frame, shownOn->availableGeometry());
  if (visible != frame.topLeft()) move(visible);
}

}  // namespace varnolt
