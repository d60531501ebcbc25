/*
 * Builds a new window for each test and turns test steps into Qt key and mouse events. Values
 * stored outside the form are reset before it is built, so no test starts with another's numbers.
 * Keys go straight to a box, while clicks go to the window in its own coordinates.
 */
#include "form_fixture.h"

#include <QApplication>
#include <QTest>

#include "locator/locator.h"
#include "ui/stored_values.h"

namespace varnolt {

std::string TestName(std::string_view text) {
  std::string name;
  // Works on bytes, so a character of two UTF-8 bytes becomes two underscores.
  for (const char c : text) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += alnum ? c : '_';
  }
  return name;
}

QPoint FreeSurfaceOfResultArea() { return {170, 32}; }

void FormTest::SetUp() {
  HomeLat = HomeLon = HomeHeight = 0;
  RemoteLat = RemoteLon = RemoteHeight = 0;
  ValCode = 0;
  LocatorText = {};
  LocatorLat = LocatorLon = 0;
  // Set before the form exists, so errors during its construction would be collected too.
  previousDisplay_ = SetErrorDisplay([this](const QString& caption, const QString& message) {
    captions_.append(caption);
    messages_.append(message);
  });
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
  form_->show();
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void FormTest::TearDown() {
  Form1 = nullptr;
  form_.reset();
  // The collecting handler captures this fixture, so it stays until the form is gone.
  SetErrorDisplay(previousDisplay_);
}

void FormTest::Type(TEdit* box, const QString& text) {
  box->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
    return;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() < 0x80) {
      QTest::keyClick(box, c.toLatin1());
      continue;
    }
    // A key of a keyboard layout that QTest does not know; a character
    // beyond 0xFFFF comes as its two UTF-16 halves in one key event.
    const qsizetype units = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
    i += units - 1;
  }
}

void FormTest::Click(QWidget* control, QPoint pos) {
  // QPoint(0, 0) counts as null, so that corner cannot be clicked.
  if (pos.isNull()) pos = control->rect().center();
  QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, control->mapTo(form_.get(), pos));
}

void FormTest::ClickResultArea() {
  // A failure here skips the click but does not stop the calling test.
  ASSERT_EQ(form_->GroupBox1->childAt(FreeSurfaceOfResultArea()), nullptr);
  Click(form_->GroupBox1, FreeSurfaceOfResultArea());
}

QStringList FormTest::Results() const {
  return {form_->Label12->Caption(), form_->Label13->Caption(), form_->Label14->Caption()};
}

}  // namespace varnolt
