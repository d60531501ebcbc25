// A top-level window built from a stored layout. Its Create event runs once
// the window and all its controls exist.
#pragma once

#include <QFont>
#include <QPoint>
#include <QShowEvent>
#include <QWidget>

namespace varnolt {

/// "MS Sans Serif" at 11 pixels where it is installed, otherwise Liberation
/// Sans at 11 pixels: its widths are close enough that every caption fits in
/// front of its box, which the usual fallback's are not.
QFont FormFont();

class TForm : public QWidget {
  Q_OBJECT

 public:
  /// The window has the form's font from the start, and every control later
  /// created on it takes that font.
  explicit TForm(QWidget* parent = nullptr);

 signals:
  void Create();

 protected:
  /// What follows reading the stored layout: labels fitted to their
  /// captions, hint timings and the window's screen position.
  void Loaded(const QPoint& position);
  void DoCreate();
  /// The first show moves the window just enough to be wholly on its
  /// screen: at display scales of 1.5 and 2 the stored position can leave it
  /// half off a small one. Frame margins a window manager adds only after
  /// mapping are not counted.
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace varnolt
