// The window as it opens: layout, start texts, hints and focus.
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "form_fixture.h"
#include "ui/platform/hints.h"
#include "ui/platform/tform.h"
#include "ui/stored_values.h"

namespace varnolt {
namespace {

using StartState = FormTest;

// QSize and QPoint are the form's own area and its place on screen. The caption and the font go to
// two different readers: the objectName check pins the name used for lookups, the windowTitle
// check pins what the user sees.
TEST_F(StartState, WindowHasItsCaptionSizePositionAndFont) {
  EXPECT_EQ(form_->objectName(), "Form1");
  EXPECT_EQ(form_->windowTitle(), "Varnolt");
  EXPECT_EQ(form_->size(), QSize(625, 116));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize()) << "the size is fixed";
  EXPECT_EQ(form_->pos(), QPoint(368, 111));

  // QFontInfo describes the font Qt really matched, while font() only returns the one asked for. A
  // missing font that Qt quietly replaced therefore shows up here.
  const QFontInfo font(form_->Label5->font());
  EXPECT_EQ(font.family(), FormFont().family()) << "the font is not installed";
  EXPECT_EQ(font.pixelSize(), 11);
  EXPECT_EQ(form_->Edit1->font(), form_->font());
  // Label12 sits inside GroupBox1, so this also proves that the form's font passes through a
  // nested parent.
  EXPECT_EQ(form_->Label12->font(), form_->font());
}

TEST_F(StartState, ControlsAreWhereTheLayoutPutsThemWithTheirStartTexts) {
  const QString degrees = QStringLiteral("---.----\u00B0");
  const struct {
    QWidget* control;
    const char* name;
    // Positions are relative to this parent: Label9 at 16, 24 inside GroupBox1 at 0, 67 lies at
    // 16, 91 in the form. A control moved to another parent needs new numbers here.
    QWidget* parent;
    QRect geometry;  // labels: width and height follow the caption
    QString text;
  } cases[] = {
      {form_->Label1, "Label1", form_.get(), {0, 3, 0, 0}, "Home Latitude:"},
      {form_->Label2, "Label2", form_.get(), {160, 3, 0, 0}, "Home Longitude:"},
      {form_->Label3, "Label3", form_.get(), {328, 3, 0, 0}, "Home Hight:"},
      {form_->Label4, "Label4", form_.get(), {0, 35, 0, 0}, "Remote Latitude:"},
      {form_->Label5, "Label5", form_.get(), {160, 35, 0, 0}, "Remote Longitude:"},
      {form_->Label6, "Label6", form_.get(), {328, 35, 0, 0}, "Remote Hight:"},
      {form_->Label8, "Label8", form_.get(), {488, 35, 0, 0}, "Remote Locator:"},
      {form_->Label7, "Label7", form_.get(), {488, 3, 0, 0}, "Home Locator:"},
      {form_->Edit1, "Edit1", form_.get(), {88, 0, 49, 21}, "46.7292"},
      {form_->Edit2, "Edit2", form_.get(), {256, 0, 49, 21}, "11.6250"},
      {form_->Edit3, "Edit3", form_.get(), {400, 0, 65, 21}, "0.0"},
      {form_->Edit4, "Edit4", form_.get(), {576, 0, 49, 21}, "------"},
      {form_->Edit5, "Edit5", form_.get(), {88, 33, 49, 21}, "0.0"},
      {form_->Edit6, "Edit6", form_.get(), {256, 33, 49, 21}, "0.0"},
      {form_->Edit7, "Edit7", form_.get(), {400, 33, 65, 21}, "0.0"},
      {form_->Edit8, "Edit8", form_.get(), {576, 33, 49, 21}, "------"},
      {form_->GroupBox1, "GroupBox1", form_.get(), {0, 67, 625, 49}, "Result:"},
      {form_->Label9, "Label9", form_->GroupBox1, {16, 24, 0, 0}, "Azimuth:"},
      {form_->Label10, "Label10", form_->GroupBox1, {232, 24, 0, 0}, "Elevation:"},
      {form_->Label11, "Label11", form_->GroupBox1, {472, 24, 0, 0}, "Distanze:"},
      {form_->Label12, "Label12", form_->GroupBox1, {64, 24, 0, 0}, degrees},
      {form_->Label13, "Label13", form_->GroupBox1, {288, 24, 0, 0}, degrees},
      {form_->Label14, "Label14", form_->GroupBox1, {528, 24, 0, 0}, "----.-km"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.control->objectName(), c.name);
    EXPECT_EQ(c.control->parentWidget(), c.parent);
    EXPECT_EQ(c.control->pos(), c.geometry.topLeft());
    // The type picks the check: labels are measured against their size hint, boxes against the
    // table. The last branch reads GroupBox1 directly, so it holds only while that is the one row
    // that is neither label nor box.
    if (auto* label = qobject_cast<TLabel*>(c.control)) {
      EXPECT_EQ(label->Caption(), c.text);
      EXPECT_EQ(label->size(), label->sizeHint()) << "a label fits its caption";
    } else if (auto* box = qobject_cast<TEdit*>(c.control)) {
      EXPECT_EQ(box->Text(), c.text);
      EXPECT_EQ(box->size(), c.geometry.size());
    } else {
      EXPECT_EQ(form_->GroupBox1->title(), c.text);
      EXPECT_EQ(c.control->size(), c.geometry.size());
    }
  }
}

// The start texts are only display: Edit1 shows 46.7292 while HomeLat is still 0.0. Values are
// stored by handlers, so a nonzero one here means that building or showing the form set one off.
TEST_F(StartState, NoHandlerHasRun) {
  for (const double stored : {HomeLat, HomeLon, HomeHeight, RemoteLat, RemoteLon, RemoteHeight}) {
    EXPECT_EQ(stored, 0.0);
  }
  EXPECT_EQ(ValCode, 0);
  EXPECT_TRUE(LocatorText.Empty());
  EXPECT_EQ(Results(), kNoResults);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(StartState, EveryCaptionFitsInFrontOfWhatFollowsIt) {
  const std::pair<QWidget*, QWidget*> pairs[] = {
      {form_->Label1, form_->Edit1},   {form_->Label2, form_->Edit2},
      {form_->Label3, form_->Edit3},   {form_->Label7, form_->Edit4},
      {form_->Label4, form_->Edit5},   {form_->Label5, form_->Edit6},
      {form_->Label6, form_->Edit7},   {form_->Label8, form_->Edit8},
      {form_->Label9, form_->Label12}, {form_->Label10, form_->Label13},
      {form_->Label11, form_->Label14}};
  for (const auto& [caption, next] : pairs) {
    // Both x values count from the same parent within a pair, so they compare directly.
    // QRect::right() is x + width - 1, so touching is allowed: Label1 at 0 may be 88 pixels wide,
    // ending at 87, before Edit1 at 88.
    EXPECT_LT(caption->geometry().right(), next->x()) << caption->objectName().toStdString();
  }
}

// Qt scrolls a text that does not fit so that the cursor at its end stays in
// view; a text that fits starts where a one-character text starts.
bool ShowsWhole(TEdit* box, const QString& text) {
  // Replaces the box's text and does not restore it, so callers must not rely on the old text
  // afterwards.
  const auto firstCharacterX = [box](const QString& shown) {
    box->setText(shown);
    // The cursor has to be at the end when the box is painted; with it at the start, a text that
    // is too long would not scroll and would seem to fit.
    box->end(false);
    box->grab();  // painting decides the scrolling
    // No painting happens between this move and the query, so the rectangle still carries the
    // scroll offset of the grab. A scrolled text puts its first character further left than "0"
    // does.
    box->home(false);
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  };
  return firstCharacterX(text) == firstCharacterX(QStringLiteral("0"));
}

TEST_F(StartState, TheLongestLocatorTextsShowWholeInTheNarrowBoxes) {
  for (TEdit* box : {form_->Edit1, form_->Edit2, form_->Edit5, form_->Edit6}) {
    for (const QString text : {"-89.9792", "359.9583"}) {
      EXPECT_TRUE(ShowsWhole(box, text))
          << box->objectName().toStdString() << " " << text.toStdString();
    }
  }
  // A control with ten characters instead of eight: if ShowsWhole returned true for everything,
  // the loop above would pass and prove nothing.
  EXPECT_FALSE(ShowsWhole(form_->Edit1, QStringLiteral("359.958333"))) << "the check itself";
}

TEST_F(StartState, HintsShowOnTheLocatorCaptionsAndTheWholeResultArea) {
  const struct {
    QWidget* control;
    QString hint;  // empty: none shows
  } cases[] = {
      {form_->Label7, "Onclick= Locator"},       {form_->Label8, "onclick = Locator"},
      {form_->GroupBox1, "onclick = calculate"}, {form_->Label1, ""},
      {form_->Label9, "onclick = calculate"},    {form_->Edit1, ""},
      {form_->Label10, "onclick = calculate"},   {form_->Edit4, ""},
      {form_->Label11, "onclick = calculate"},   {form_->Label6, ""},
      {form_->Label12, "onclick = calculate"},   {form_->Label13, "onclick = calculate"},
      {form_->Label14, "onclick = calculate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    const QPoint at = c.control->rect().center();
    QHelpEvent request(QEvent::ToolTip, at, c.control->mapToGlobal(at));
    // Sending through QApplication matters: a tooltip request that a widget ignores goes on to its
    // parent. A label in GroupBox1 can thus answer with the box's hint, while Label1's request
    // must stay unaccepted even after reaching the form.
    QApplication::sendEvent(c.control, &request);
    EXPECT_EQ(request.isAccepted(), !c.hint.isEmpty());
    // Without a hint the text is not compared, because the tip of an earlier row may still be up.
    if (!c.hint.isEmpty()) {
      EXPECT_EQ(QToolTip::text(), c.hint);
    }
  }
  // The tooltip belongs to the whole application; left open, it could satisfy the next test's wait
  // for a visible one at once.
  QToolTip::hideText();
}

TEST_F(StartState, AHintShowsAfterThePointerRestsAndGoesAwayByItself) {
  EXPECT_EQ(form_->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), kHintPause);
  // The move goes to the native window in form coordinates, so Qt's own hover timing runs, unlike
  // the request sent directly in the test above.
  QTest::mouseMove(form_->windowHandle(),
                   form_->Label9->mapTo(form_.get(), form_->Label9->rect().center()));
  // Must stop the test on failure: a tip that never appeared would pass the wait for its
  // disappearance.
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), "onclick = calculate");
  // Qt's own default keeps it ten seconds.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, kHintHidePause + 2000));
}

TEST_F(StartState, TabWalksTheEightBoxesAndWrapsAround) {
  ASSERT_EQ(QApplication::focusWidget(), form_->Edit1) << "focus on activation";
  // Starts at Edit2 because Edit1 already has the focus; the closing Edit1 is the wrap from Edit8.
  const TEdit* order[] = {form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5,
                          form_->Edit6, form_->Edit7, form_->Edit8, form_->Edit1};
  for (const TEdit* expected : order) {
    // The focus widget is looked up anew for each key, so every Tab leaves from where the last one
    // arrived. One wrong stop would spoil the rest, hence the ASSERT below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), expected);
    EXPECT_EQ(expected->selectedText(), expected->text()) << "whole text selected";
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), form_->Edit8);
}

TEST_F(StartState, TheResultAreaNeverTakesTheFocus) {
  EXPECT_EQ(form_->GroupBox1->focusPolicy(), Qt::NoFocus);
  // Edit3 rather than Edit1, which has the focus at the start, so a focus reset by the click would
  // be noticed.
  form_->Edit3->setFocus();
  ClickResultArea();
  EXPECT_EQ(QApplication::focusWidget(), form_->Edit3);
}

// The expected names are the captions without their colon, "Home Latitude:" giving "Home
// Latitude". This is what a screen reader announces for a box.
TEST_F(StartState, EachBoxIsNamedAfterItsCaption) {
  const std::pair<TEdit*, const char*> cases[] = {
      {form_->Edit1, "Home Latitude"},   {form_->Edit2, "Home Longitude"},
      {form_->Edit3, "Home Hight"},      {form_->Edit4, "Home Locator"},
      {form_->Edit5, "Remote Latitude"}, {form_->Edit6, "Remote Longitude"},
      {form_->Edit7, "Remote Hight"},    {form_->Edit8, "Remote Locator"}};
  for (const auto& [box, name] : cases) {
    // Qt keeps ownership of the returned interface, so it is not deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), name);
  }
}

}  // namespace
}  // namespace varnolt
