/*
 * Shows the list of element files and saves it when it changes. The list widget itself holds the
 * paths, and Files reads them from there. AddFiles and RemoveSelected end in Store, which saves
 * before it emits FilesChanged, so a listener calling StoredElementFiles gets the new list.
 */
#include "ui/element_files_box.h"

#include <QFileDialog>
#include <QSettings>

namespace varnolt {
namespace {

QSettings Settings() { return QSettings(QStringLiteral("varnolt"), QStringLiteral("varnolt")); }

QString Key() { return QStringLiteral("satellites/elementFiles"); }

}  // namespace

QStringList StoredElementFiles() { return Settings().value(Key()).toStringList(); }

ElementFilesBox::ElementFilesBox(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  fileList->addItems(StoredElementFiles());
  connect(addButton, &QPushButton::clicked, this, [this] {
    AddFiles(QFileDialog::getOpenFileNames(this, tr("Element files"), {},
                                           tr("Element sets (*.txt *.tle *.csv);;All files (*)")));
  });
  connect(removeButton, &QPushButton::clicked, this, &ElementFilesBox::RemoveSelected);
}

QStringList ElementFilesBox::Files() const {
  QStringList files;
  for (int i = 0; i < fileList->count(); ++i) files.append(fileList->item(i)->text());
  return files;
}

void ElementFilesBox::AddFiles(const QStringList& paths) {
  QStringList listed = Files();
  const qsizetype before = listed.size();
  for (const QString& path : paths) {
    // The list grows with each path added, so a, a, b given to an empty box lists a, b.
    if (listed.contains(path) || path.isEmpty()) continue;
    fileList->addItem(path);
    listed.append(path);
  }
  if (listed.size() != before) Store();
}

void ElementFilesBox::RemoveSelected() {
  const QList<QListWidgetItem*> selected = fileList->selectedItems();
  if (selected.isEmpty()) return;
  // Deleting a QListWidgetItem takes it out of its widget, so Files no longer returns it in Store.
  qDeleteAll(selected);
  Store();
}

void ElementFilesBox::Store() {
  Settings().setValue(Key(), Files());
  emit FilesChanged();
}

}  // namespace varnolt
