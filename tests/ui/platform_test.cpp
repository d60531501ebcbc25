// The layer over Qt: change events, the text-assignment rule and the way an
// error that ends a handler is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "fpenv/floating_point_error.h"
#include "qt_printers.h"
#include "ui/platform/dispatch.h"
#include "ui/platform/tapplication.h"
#include "ui/platform/tedit.h"
#include "ui/platform/tlabel.h"

namespace varnolt {
namespace {

TEST(ErrorMessageText, ReadsUtf8AndAddsAPeriodWhenTheLastCharacterSortsAfterIt) {
  // Each message is paired with the text the user sees. The rule compares only the last character
  // with ".", so "Over (1)" stays as it is, and an empty message, having no last character, gets
  // no period.
  const struct {
    const char* message;
    QString shown;
  } cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"Done.", "Done."},
      {"", ""},
      {"Why?", "Why?."},            // "?" sorts after "."
      {"Stop!", "Stop!"},           // "!" sorts before "."
      {"Over (1)", "Over (1)"},     // ")" too
      {"45\xC2\xB0", "45\u00B0."},  // UTF-8: bytes above 0x7F sort after "."
      {"\xEF\xBC\x94\xF0\x9F\x98\x80", "\uFF14\U0001F600."},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorMessageText(c.message), c.shown) << c.message;
}

// Swaps the error display for one that records captions and messages, so an error shown by a
// handler opens no box that would block the test.
class ErrorCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetErrorDisplay([this](const QString& caption, const QString& message) {
      captions_.append(caption);
      messages_.append(message);
    });
  }
  // The recording lambda holds this fixture's address, so it must be replaced before the fixture
  // is destroyed.
  void TearDown() override { SetErrorDisplay(previous_); }

  QStringList captions_;
  QStringList messages_;

 private:
  ErrorDisplay previous_;
};

// The key press runs the outer handler, whose SetText runs the inner one. The inner Dispatch
// passes the error on through SetText, which skips the assignment to outerFinished, and the
// outermost Dispatch shows it. The inner box keeps "1e400" because its text changed before the
// event was raised.
TEST_F(ErrorCapture, AnErrorInANestedHandlerEndsTheOuterOneAndIsShownOnce) {
  TEdit outer;
  TEdit inner;
  bool outerFinished = false;
  QObject::connect(&inner, &TEdit::Change,
                   [] { Dispatch([] { throw FloatingPointError(kOverflowMessage); }); });
  QObject::connect(&outer, &TEdit::Change, [&] {
    Dispatch([&] {
      inner.SetText(QStringLiteral("1e400"));
      outerFinished = true;
    });
  });

  QTest::keyClick(&outer, Qt::Key_1);

  EXPECT_FALSE(outerFinished);
  EXPECT_EQ(messages_, QStringList{"Floating point overflow."});
  EXPECT_EQ(captions_, QStringList{ApplicationTitle()});
  EXPECT_EQ(inner.Text(), "1e400");
}

// With no handler around the assignment, the box's own Dispatch is the outermost, so it shows the
// error and SetText returns normally.
TEST_F(ErrorCapture, AnAssignmentOutsideAnyHandlerShowsTheErrorItself) {
  TEdit box;
  QObject::connect(&box, &TEdit::Change,
                   [] { Dispatch([] { throw std::runtime_error("Broken"); }); });

  EXPECT_NO_THROW(box.SetText(QStringLiteral("x")));
  EXPECT_EQ(messages_, QStringList{"Broken."});
}

TEST(ErrorBox, HasTheTitleAnErrorIconAndOneOkButton) {
  const ErrorDisplay previous = SetErrorDisplay(ShowErrorBox);
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QAbstractButton*> buttons;
  QMessageBox::StandardButton button = QMessageBox::NoButton;
  // Looks at the box while it waits for OK, then presses OK.
  QTimer inspector;
  QObject::connect(&inspector, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The timer may fire before the box is up; the next tick, 10 ms later, tries again.
    if (box == nullptr) return;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    // Everything is read before the click, since the box may be gone afterwards. Later only the
    // number of buttons is used, not the pointers.
    buttons = box->buttons();
    button = box->standardButton(buttons.value(0));
    QTest::mouseClick(buttons.value(0), Qt::LeftButton);
  });
  inspector.start(10);

  // Blocks in the box's own event loop, where the inspector's timer still fires, and returns once
  // OK is pressed.
  Dispatch([] { throw FloatingPointError(kOverflowMessage); });
  SetErrorDisplay(previous);

  EXPECT_EQ(title, ApplicationTitle());
  EXPECT_EQ(text, "Floating point overflow.");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons.size(), 1);
  EXPECT_EQ(button, QMessageBox::Ok);
}

// Counts the Change events of a box.
class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before connecting, so the start text is not counted.
    box_.setText(QStringLiteral("46.7292"));
    QObject::connect(&box_, &TEdit::Change, [this] { ++changes_; });
  }
  TEdit box_;
  int changes_ = 0;
};

// The counts add up from step to step. Typing 5 and deleting it leaves "12", which the cut puts on
// the clipboard for the paste.
TEST_F(EditTest, EveryChangeOfTheTextRaisesOneChangeEvent) {
  box_.SetText(QStringLiteral("12"));
  EXPECT_EQ(changes_, 1) << "assignment";
  QTest::keyClick(&box_, Qt::Key_5);
  EXPECT_EQ(changes_, 2) << "typing";
  QTest::keyClick(&box_, Qt::Key_Backspace);
  EXPECT_EQ(changes_, 3) << "deleting";
  box_.selectAll();
  QTest::keyClick(&box_, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(changes_, 4) << "cut";
  EXPECT_EQ(box_.Text(), "");
  QTest::keyClick(&box_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(changes_, 5) << "paste";
  EXPECT_EQ(box_.Text(), "12");
}

// The cursor shows that the assignment was skipped: QLineEdit's setText would have moved it from 2
// to the end.
TEST_F(EditTest, AssigningTheTextItShowsDoesNothing) {
  box_.setCursorPosition(2);
  box_.SetText(QStringLiteral("46.7292"));
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(box_.cursorPosition(), 2);
}

// A QLineEdit cuts text at 32767 characters unless its limit is raised.
TEST_F(EditTest, TakesTextOfAnyLength) {
  const QString longText(100000, u'7');
  box_.SetText(longText);
  EXPECT_EQ(box_.Text(), longText);
}

TEST(Label, SizesItselfToItsCaption) {
  TLabel label;
  label.SetCaption(QStringLiteral("12345.6km"));
  const int width = label.width();
  EXPECT_GE(width, label.fontMetrics().horizontalAdvance("12345.6km"));
  label.SetCaption(QStringLiteral("1.0km"));
  // A shorter caption must shrink the label too, at once and without a layout or event loop
  // running.
  EXPECT_LT(label.width(), width);
}

}  // namespace
}  // namespace varnolt
