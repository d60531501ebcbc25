/*
 * Turns the text of the remote locator box into an index into the element sets, or into a message
 * saying why there is none. ReadSatelliteBox first gives up whatever LocatorBoxProblem accepts, so
 * a locator wins over a satellite of the same name. Text without "SAT:" is then tried as a name;
 * after "SAT:" a catalogue number is tried before a name.
 */
#include "ui/satellite_box.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "orbit/satellite_match.h"
#include "orbit/two_line_set.h"
#include "ui/locator_box.h"

namespace varnolt {
namespace {

constexpr qsizetype kMostDigits = 9;
constexpr qsizetype kAlpha5Length = 5;
constexpr std::size_t kMostCandidates = 10;

QString Tr(const char* text) { return QCoreApplication::translate("SatelliteBox", text); }

bool IsDigits(const QString& word) {
  return !word.isEmpty() &&
         std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// The catalogue number of a word of digits or Alpha-5; nothing otherwise.
std::optional<std::int64_t> Number(const QString& word) {
  if (IsDigits(word)) {
    // Nine digits fit a 64-bit integer, so the conversion below cannot overflow.
    if (word.size() > kMostDigits) return std::nullopt;
    return word.toLongLong();
  }
  // The second character must be a digit, so a five-letter name is left to the name search, as is
  // a word that CatalogNumber refuses.
  if (word.size() == kAlpha5Length && word[1].isDigit()) {
    if (const std::optional<long> number = orbit::CatalogNumber(word.toUpper().toStdString())) {
      return *number;
    }
  }
  return std::nullopt;
}

/// "NAME (NUMBER), ..." for up to kMostCandidates of `matches`.
QString Candidates(std::span<const orbit::ElementSet> sets,
                   const std::vector<std::size_t>& matches) {
  QStringList list;
  for (std::size_t i = 0; i < matches.size() && i < kMostCandidates; ++i) {
    const orbit::ElementSet& set = sets[matches[i]];
    list.append(
        QStringLiteral("%1 (%2)").arg(QString::fromStdString(set.name)).arg(set.catalogNumber));
  }
  QString text = list.join(QStringLiteral(", "));
  if (matches.size() > kMostCandidates) {
    // With 12 matches, ten are listed and " and 2 more" follows.
    text += Tr(" and %1 more").arg(matches.size() - kMostCandidates);
  }
  return text;
}

SatelliteBoxReading ByName(const QString& name, std::span<const orbit::ElementSet> sets,
                           bool named) {
  const std::vector<std::size_t> matches = orbit::MatchSatelliteName(sets, name.toStdString());
  // Without "SAT:", text that fits no satellite comes back with Named false and no problem; with
  // it, the same miss is reported.
  SatelliteBoxReading reading{named || !matches.empty(), std::nullopt, {}};
  if (matches.size() == 1) {
    reading.Index = matches.front();
  } else if (!matches.empty()) {
    reading.Problem = Tr("satellite \"%1\" fits %2 satellites: %3")
                          .arg(name)
                          .arg(matches.size())
                          .arg(Candidates(sets, matches));
  } else if (named) {
    reading.Problem = Tr("satellite \"%1\" is in no element file").arg(name);
  }
  return reading;
}

}  // namespace

SatelliteBoxReading ReadSatelliteBox(const QString& text, std::span<const orbit::ElementSet> sets) {
  const QString trimmed = text.trimmed();
  // A locator, a body, a blank box or the start text.
  if (LocatorBoxProblem(trimmed, Station::kRemote).isEmpty()) return {};
  if (!trimmed.startsWith(QStringLiteral("SAT:"), Qt::CaseInsensitive)) {
    return ByName(trimmed, sets, false);
  }
  const QString word = trimmed.mid(4).trimmed();
  if (word.isEmpty()) return {true, std::nullopt, Tr("no catalogue number or name follows SAT:")};
  // Checked before Number, whose empty result for ten digits would send the word on to the name
  // search. "000" is refused here too.
  if (IsDigits(word) && (word.size() > kMostDigits || word.toLongLong() == 0)) {
    return {true, std::nullopt, Tr("a catalogue number has 1 to 9 digits and is not 0")};
  }
  if (const std::optional<std::int64_t> number = Number(word)) {
    const std::size_t index = orbit::FindCatalogNumber(sets, *number);
    // An index not below the size means that no set has the number.
    if (index < sets.size()) return {true, index, {}};
    return {true, std::nullopt, Tr("satellite %1 is in no element file").arg(*number)};
  }
  // "SAT:ISS_(ZARYA)" searches for "ISS (ZARYA)".
  return ByName(QString(word).replace(u'_', u' '), sets, true);
}

}  // namespace varnolt
