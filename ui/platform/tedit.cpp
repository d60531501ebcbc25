#include "ui/platform/tedit.h"

#include <climits>

#include "ui/platform/dispatch.h"

namespace varnolt {
namespace {

constexpr int kQtTextMargin = 2;

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(INT_MAX);
  // Qt keeps 2 pixels free on each side inside the frame. The boxes are laid
  // out for text that runs up to the frame: without this a 49-pixel box cuts
  // the first digit off "359.9583".
  setTextMargins(-kQtTextMargin, 0, -kQtTextMargin, 0);
  connect(this, &QLineEdit::textChanged, this, &TEdit::Change);
}

void TEdit::SetText(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  RethrowNestedError();
}

}  // namespace varnolt
