/*
 * Keeps satellite element sets and their SGP4 models in step with a list of files on disk.
 * SetFiles and the two watcher signals lead to Reload, which rebuilds sets, models and problems
 * from nothing and then emits Reloaded. Files are watched for edits, their folders for files that
 * come back after being gone.
 */
#include "ui/element_catalog.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "orbit/element_file.h"

namespace varnolt {

ElementCatalog::ElementCatalog(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
    // A replaced file may still be listed, watching the old one.
    watcher_.removePath(path);
    // Watching before reading means that a write during the read signals again. If the path is
    // gone for the moment, Reload lists it as a problem and the folder watch picks it up later.
    WatchAgain();
    Reload();
  });
  // A file replaced while its watch had lapsed shows only in its folder.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
    const QStringList watched = watcher_.files();
    WatchAgain();
    // Changes to other files in the folder end here, as they leave the watched list the same.
    if (watcher_.files() != watched) Reload();
  });
}

void ElementCatalog::SetFiles(const QStringList& paths) {
  paths_ = paths;
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  QStringList folders;
  for (const QString& path : paths_) folders.append(QFileInfo(path).absolutePath());
  folders.removeDuplicates();
  if (!folders.isEmpty()) watcher_.addPaths(folders);
  WatchAgain();
  Reload();
}

void ElementCatalog::WatchAgain() {
  for (const QString& path : paths_) {
    if (!watcher_.files().contains(path) && QFileInfo::exists(path)) watcher_.addPath(path);
  }
}

void ElementCatalog::Reload() {
  std::vector<orbit::ElementSet> all;
  problems_.clear();
  for (const QString& path : paths_) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      problems_.append(QStringLiteral("%1: %2").arg(path, file.errorString()));
      continue;
    }
    const QByteArray text = file.readAll();
    orbit::ElementFile read = orbit::ReadElementText(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    for (const orbit::ElementProblem& problem : read.problems) {
      problems_.append(QStringLiteral("%1:%2: %3")
                           .arg(path)
                           .arg(problem.line)
                           .arg(QString::fromStdString(problem.reason)));
    }
    for (orbit::ElementSet& set : read.sets) all.push_back(std::move(set));
  }
  sets_ = orbit::NewestPerSatellite(all);
  models_.clear();
  models_.reserve(sets_.size());
  // Built in the order of sets_, so one index serves both.
  for (const orbit::ElementSet& set : sets_) models_.push_back(orbit::InitSgp4(set));
  emit Reloaded();
}

}  // namespace varnolt
