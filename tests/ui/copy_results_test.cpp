// Copying the three shown results, for a spreadsheet: from the result area's
// context menu or with Ctrl+Shift+C anywhere in the window.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"

namespace varnolt {
namespace {

const QString kDeg = QStringLiteral("\u00B0");
const QString kStartResults = kNoResults.join(u'\t');
const QString kFirstResults = "195.8" + kDeg + "\t-23.9" + kDeg + "\t5147.4km";

class CopyResults : public FormTest {
 protected:
  /// Right-clicks `control` at `pos` and, in the menu that opens, chooses
  /// the entry named `entry`; gives the names of all entries.
  QStringList ChooseFromContextMenu(QWidget* control, QPoint pos, const QString& entry) {
    QStringList entries;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) {
        entries.append(action->text());
        if (action->text() == entry) menu->setActiveAction(action);
      }
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, control->mapTo(form_.get(), pos));
    // The offscreen platform leaves no window active after a popup; a
    // desktop gives the activation back.
    QApplication::setActiveWindow(form_.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return entries;
  }
};

TEST_F(CopyResults, CopiesTheShownResultsAsOneLineOfThreeCells) {
  QClipboard* clipboard = QApplication::clipboard();
  const QString entry = QStringLiteral("Copy results");

  clipboard->clear();
  EXPECT_EQ(ChooseFromContextMenu(form_->GroupBox1, FreeSurfaceOfResultArea(), entry),
            (QStringList{entry, QStringLiteral("Show map")}));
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

TEST_F(CopyResults, ARightClickOutsideTheResultAreaOffersNothing) {
  QApplication::clipboard()->clear();
  EXPECT_EQ(ChooseFromContextMenu(form_.get(), {560, 60}, QStringLiteral("Copy results")),
            QStringList{});
  EXPECT_EQ(QApplication::clipboard()->text(), "");
}

}  // namespace
}  // namespace varnolt
