// The list of element files the satellites are read from, kept in the
// settings; a widget any dialog can hold.
#pragma once

#include <QStringList>
#include <QWidget>

#include "ui_element_files_box.h"

namespace varnolt {

/// The element files in the settings ("satellites/elementFiles").
QStringList StoredElementFiles();

class ElementFilesBox : public QWidget, public Ui::ElementFilesBox {
  Q_OBJECT

 public:
  /// Shows the stored list.
  explicit ElementFilesBox(QWidget* parent = nullptr);

  /// The files listed, in order.
  QStringList Files() const;
  /// Lists `paths` after the files already listed, each once, and stores
  /// the list.
  void AddFiles(const QStringList& paths);
  /// Drops the selected files from the list and stores it.
  void RemoveSelected();

 signals:
  /// After the list was changed and stored.
  void FilesChanged();

 private:
  void Store();
};

}  // namespace varnolt
