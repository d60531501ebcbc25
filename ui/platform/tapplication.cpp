#include "ui/platform/tapplication.h"

#include <QApplication>
#include <QFileInfo>

#include "ui/platform/hints.h"

namespace varnolt {

QString TitleFromExecutable(const QString& path) {
  QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ApplicationTitle() { return TitleFromExecutable(QCoreApplication::applicationFilePath()); }

void InitializeApplication() {
  // The layout is laid out in pixels for narrow frames and margins; desktop
  // styles with wider ones would hide the ends of the numbers, so every
  // desktop gets the same style.
  QApplication::setStyle(new HintStyle(QStringLiteral("Fusion")));
}

}  // namespace varnolt
