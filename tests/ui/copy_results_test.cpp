// Copying the three shown results, for a spreadsheet: from the result area's
// context menu or with Ctrl+Shift+C anywhere in the window.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <utility>

#include "form_fixture.h"
#include "ui/platform/tlabel.h"

namespace varnolt {
namespace {

const QString kDeg = QStringLiteral("\u00B0");
const QString kStartResults = kNoResults.join(u'\t');
const QString kFirstResults = "195.8" + kDeg + "\t-23.9" + kDeg + "\t5147.4km";

class CopyResults : public FormTest {
 protected:
  /// Right-clicks `control` at `pos` and, in the menu that opens, chooses
  /// the entry named `entry`; gives the names of all entries, a greyed one
  /// followed by " (greyed)".
  QStringList ChooseFromContextMenu(QWidget* control, QPoint pos, const QString& entry) {
    QStringList entries;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) {
        entries.append(action->isEnabled() ? action->text()
                                           : action->text() + QStringLiteral(" (greyed)"));
        if (action->text() == entry) menu->setActiveAction(action);
      }
      QTest::keyClick(menu, Qt::Key_Return);
      // A greyed entry does not close the menu.
      menu->close();
    });
    QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, control->mapTo(form_.get(), pos));
    // The offscreen platform leaves no window active after a popup; a
    // desktop gives the activation back.
    QApplication::setActiveWindow(form_.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return entries;
  }
};

// The menu's entries after "Copy results".
const QStringList kOtherEntries = {QStringLiteral("Show map"), QStringLiteral("Station\u2026"),
                                   QStringLiteral("Point antenna"), QStringLiteral("Follow")};

TEST_F(CopyResults, CopiesTheShownResultsAsOneLineOfThreeCells) {
  QClipboard* clipboard = QApplication::clipboard();
  const QString entry = QStringLiteral("Copy results");

  clipboard->clear();
  EXPECT_EQ(ChooseFromContextMenu(form_->GroupBox1, FreeSurfaceOfResultArea(), entry),
            QStringList{entry} + kOtherEntries);
  EXPECT_EQ(clipboard->text(), kStartResults) << "what is shown, before any calculation";
  EXPECT_EQ(Results(), kNoResults) << "a right click does not calculate";

  ClickResultArea();
  ASSERT_EQ(Results().join(u'\t'), kFirstResults) << "a left click still calculates";

  const struct {
    const char* where;
    QWidget* control;
    QPoint pos;
  } places[] = {{"free surface", form_->GroupBox1, FreeSurfaceOfResultArea()},
                {"caption Result:", form_->GroupBox1, {12, 6}},
                {"a result", form_->Label14, {2, 2}}};
  for (const auto& place : places) {
    clipboard->clear();
    ChooseFromContextMenu(place.control, place.pos, entry);
    EXPECT_EQ(clipboard->text(), kFirstResults) << place.where;
  }

  for (QWidget* focused : std::initializer_list<QWidget*>{form_->Edit3, form_->Edit8}) {
    clipboard->clear();
    focused->setFocus();

    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), kFirstResults) << focused->objectName().toStdString();
  }
  EXPECT_TRUE(messages_.isEmpty());
}

struct Change {
  const char* name;
  const char* box;
  const char* text;       // typed into the box after a calculation
  bool calculate;         // then a click on the result area
  const char* textAfter;  // then typed into the box, if any
  bool calculateAfter;    // then another click
  bool stale;             // the results no longer belong to the boxes
};

class StaleResults : public CopyResults, public ::testing::WithParamInterface<Change> {};

// A refused calculation, or a box changed since the last one, kept numbers
// on screen that no longer belonged to the boxes, and copied them as if they
// did.
TEST_P(StaleResults, AreGreyedAndNotCopied) {
  const Change& c = GetParam();
  const QString entry = QStringLiteral("Copy results");
  const QString untouched = QStringLiteral("untouched");
  QClipboard* clipboard = QApplication::clipboard();
  auto* box = form_->findChild<TEdit*>(c.box);
  ASSERT_NE(box, nullptr);
  ClickResultArea();
  Type(box, c.text);
  if (c.calculate) ClickResultArea();
  if (c.textAfter != nullptr) Type(box, c.textAfter);
  if (c.calculateAfter) ClickResultArea();
  const QString shown = Results().join(u'\t');
  const QString copied = c.stale ? untouched : shown;
  if (c.stale) {
    EXPECT_EQ(shown, kFirstResults) << "kept";
  }

  for (const TLabel* label : {form_->Label12, form_->Label13, form_->Label14}) {
    EXPECT_EQ(label->isEnabled(), !c.stale) << label->objectName().toStdString();
  }
  // A greyed result hands its right click to the result area all the same.
  for (const auto& [control, pos] :
       {std::pair{static_cast<QWidget*>(form_->GroupBox1), FreeSurfaceOfResultArea()},
        std::pair{static_cast<QWidget*>(form_->Label14), QPoint(2, 2)}}) {
    clipboard->setText(untouched);
    EXPECT_EQ(ChooseFromContextMenu(control, pos, entry),
              QStringList{c.stale ? entry + QStringLiteral(" (greyed)") : entry} + kOtherEntries);
    EXPECT_EQ(clipboard->text(), copied)
        << "from the menu over " << control->objectName().toStdString();
  }

  clipboard->setText(untouched);
  const QString typed = box->Text();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard->text(), copied) << "with Ctrl+Shift+C";
  EXPECT_EQ(box->Text(), typed);

  const qsizetype shownMessages = messages_.size();
  Click(form_->Label13);
  EXPECT_EQ(form_->Label13->isEnabled(), !c.stale) << "a click on a result calculates nothing";
  EXPECT_EQ(messages_.size(), shownMessages);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleResults,
    ::testing::Values(Change{"TypedIntoABox", "Edit5", "1", false, nullptr, false, true},
                      Change{"TypedBack", "Edit5", "0.0", false, nullptr, false, false},
                      Change{"WrittenByALocator", "Edit8", "JN56tr", false, nullptr, false, true},
                      Change{"ALocatorBoxAlone", "Edit4", "JN5", false, nullptr, false, true},
                      Change{"Refused", "Edit1", "91", true, nullptr, false, true},
                      Change{"RefusedThenTypedBack", "Edit1", "91", true, "46.7292", false, true},
                      Change{"CalculatedAgain", "Edit5", "1", true, nullptr, false, false},
                      Change{"RefusedThenCalculated", "Edit1", "91", true, "46.7292", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyResults, ARightClickOutsideTheResultAreaOffersNothing) {
  QApplication::clipboard()->clear();
  EXPECT_EQ(ChooseFromContextMenu(form_.get(), {560, 60}, QStringLiteral("Copy results")),
            QStringList{});
  EXPECT_EQ(QApplication::clipboard()->text(), "");
}

}  // namespace
}  // namespace varnolt
