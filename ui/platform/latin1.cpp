/*
 * Wraps Qt's Latin-1 conversions; the view's length is passed on, so it needs no closing null.
 */
#include "ui/platform/latin1.h"

#include <QByteArray>

namespace varnolt {

std::string ToSingleByte(const QString& text) { return text.toLatin1().toStdString(); }

QString FromSingleByte(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace varnolt
