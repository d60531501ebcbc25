// An edit box. Its Change event fires after every change of its text: typing,
// deleting, pasting, cutting and a program's assignment.
#pragma once

#include <QLineEdit>

namespace varnolt {

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  /// Assigning the text the box already shows does nothing. Any other text
  /// replaces it, and the Change handler runs to completion before SetText
  /// returns; an error in that handler comes out of SetText.
  void SetText(const QString& text);

 signals:
  void Change();
};

}  // namespace varnolt
