// The satellites of the element files the window is given, read again
// whenever one of the files changes.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <span>
#include <vector>

#include "orbit/element_set.h"
#include "orbit/sgp4.h"

namespace varnolt {

class ElementCatalog : public QObject {
  Q_OBJECT

 public:
  explicit ElementCatalog(QObject* parent = nullptr);

  /// Reads `paths` whole, in order: of the sets of one catalogue number the
  /// newest epoch wins, on a tie the one read last. Then watches them.
  void SetFiles(const QStringList& paths);

  /// One set per catalogue number, in the order first read.
  std::span<const orbit::ElementSet> Sets() const { return sets_; }
  /// The model of Sets()[index].
  const orbit::Sgp4Model& Model(std::size_t index) const { return models_[index]; }
  /// What was not loaded, one line each: "FILE:LINE: why" for a bad set,
  /// "FILE: why" for a file that cannot be read.
  const QStringList& Problems() const { return problems_; }

 signals:
  /// After every reading of the files.
  void Reloaded();

 private:
  void Reload();
  /// Editors save by replacing the file, which ends its watch: the path is
  /// watched again once it exists.
  void WatchAgain();

  QStringList paths_;
  QFileSystemWatcher watcher_;
  std::vector<orbit::ElementSet> sets_;
  std::vector<orbit::Sgp4Model> models_;
  QStringList problems_;
};

}  // namespace varnolt
