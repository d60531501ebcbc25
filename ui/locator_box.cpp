#include "ui/locator_box.h"

#include <QByteArray>
#include <string_view>

#include "locator/locator.h"
#include "locator/maidenhead.h"
#include "ui/platform/latin1.h"

namespace varnolt {
namespace {

constexpr int kSixCharacters = 6;

LocatorReading Read(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return ReadLocator(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace

QString LocatorBoxProblem(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed == QStringLiteral("------")) return {};
  const LocatorReading reading = Read(text);
  if (reading.Ok) return {};
  const std::string_view reason = reading.Error.View();
  return QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
}

std::optional<StationPosition> LocatorBoxPosition(const QString& text) {
  const LocatorReading reading = Read(text);
  if (!reading.Ok) return std::nullopt;
  // Six characters: the conversion the window has always used. Around the
  // locator ReadLocator found only blanks, tabs and line breaks, which
  // trimmed() removes.
  if (reading.Length == kSixCharacters && LocatorToLatLon(ToSingleByte(text.trimmed()))) {
    return StationPosition{LocatorLat, LocatorLon};
  }
  const long double lon = reading.Cell.LonDeg;
  return StationPosition{reading.Cell.LatDeg, lon < 0 ? lon + 360 : lon};
}

}  // namespace varnolt
