#include "ui/locator_box.h"

#include <QByteArray>
#include <QCoreApplication>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "locator/locator.h"
#include "locator/maidenhead.h"
#include "numtext/fixed_text.h"
#include "ui/platform/latin1.h"

namespace varnolt {
namespace {

constexpr int kSixCharacters = 6;

std::string_view View(const QByteArray& utf8) {
  return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

LocatorReading Read(const QString& text) { return ReadLocator(View(text.toUtf8())); }

/// West of Greenwich the window counts on from 180 to 360.
long double WindowLongitude(long double lon) { return lon < 0 ? lon + 360 : lon; }

/// The shortest text that reads back as `value`.
CoordinateText Shortest(double value) {
  char digits[CoordinateText::kCapacity];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string_view(digits, static_cast<std::size_t>(end - digits));
}

QString Fixed(long double value, int width, int decimals) {
  return FromSingleByte(FixedText(value, width, decimals).View());
}

}  // namespace

QString LocatorBoxProblem(const QString& text, Station station) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed == QStringLiteral("------")) return {};
  if (LocatorBoxBody(text)) {
    if (station == Station::kRemote) return {};
    return QCoreApplication::translate("LocatorBox", "the home station must be on the earth");
  }
  const LocatorReading reading = Read(text);
  if (reading.Ok) return {};
  const std::string_view reason = reading.Error.View();
  return QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
}

std::optional<Body> LocatorBoxBody(const QString& text) {
  // Line breaks too, as around a pasted locator.
  return BodyFromName(View(text.trimmed().toUtf8()));
}

std::optional<CentreTexts> LocatorBoxCentre(const QString& text) {
  const LocatorReading reading = Read(text);
  if (!reading.Ok) return std::nullopt;
  if (reading.Length > kSixCharacters) {
    return CentreTexts{Shortest(reading.Cell.LatDeg), Shortest(EastLongitudeDeg(reading.Cell))};
  }
  // Six characters: the conversion the window has always used. Around the
  // locator ReadLocator found only blanks, tabs and line breaks, which
  // trimmed() removes.
  if (reading.Length == kSixCharacters && LocatorToLatLon(ToSingleByte(text.trimmed()))) {
    return CentreTexts{FixedText(LocatorLat, 3, 4), FixedText(LocatorLon, 3, 4)};
  }
  return CentreTexts{FixedText(reading.Cell.LatDeg, 3, 4),
                     FixedText(WindowLongitude(reading.Cell.LonDeg), 3, 4)};
}

SubPointTexts BodySubPointTexts(const BodyState& state) {
  const TGeoPosition point = SubPoint(state);
  return {Fixed(point.Lat, 3, 4), Fixed(WindowLongitude(point.Lon), 3, 4),
          Fixed(point.Height, 1, 0)};
}

}  // namespace varnolt
