// A fresh main window for each test, driven with real key and mouse events;
// shown errors are collected instead of opening a message box.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QStringList>
#include <memory>
#include <string>
#include <string_view>

#include "qt_printers.h"
#include "ui/platform/dispatch.h"
#include "ui/unit1.h"

namespace varnolt {

/// The captions of the three result labels before any calculation.
inline const QStringList kNoResults = {
    QStringLiteral("---.----\u00B0"), QStringLiteral("---.----\u00B0"), QStringLiteral("----.-km")};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Selects the whole text of `box` and types `text` over it, key by key;
  /// an empty `text` deletes the selection.
  void Type(TEdit* box, const QString& text);
  /// A left click at `pos` (default: the centre) of `control`, sent to the
  /// window as the window system would, so that Qt routes it to whatever
  /// lies there.
  void Click(QWidget* control, QPoint pos = {});
  /// A click on the result area's own surface, away from its labels.
  void ClickResultArea();
  /// The captions of Label12, Label13 and Label14.
  QStringList Results() const;

  std::unique_ptr<TForm1> form_;
  QStringList messages_;
  QStringList captions_;

 private:
  ErrorDisplay previousDisplay_;
};

/// `text` as a test name: every character other than a letter or digit
/// becomes "_".
std::string TestName(std::string_view text);

/// A point on GroupBox1 that lies on none of its labels.
QPoint FreeSurfaceOfResultArea();

}  // namespace varnolt
