// ReadPosition on any bytes, two ways.
//
// The whole input as a word: a position that reads has finite doubles and a
// latitude from -90 to 90. Written back with 17 significant digits
// ("LAT,LON,HEIGHT") it reads to the very same doubles; written as the
// shortest texts of its doubles, to the same doubles or their neighbours. The
// reader scales by powers of ten in the wide format and then stores, rounding
// twice, so a shortest text within a hair of the midpoint between two doubles
// may land on the other one; 17 digits keep it 0.45 ulp away at most.
//
// A number's text kept from the word is the one std::to_chars writes for
// its double.
//
// The first 8 bytes as a latitude, written as its shortest text and then in
// full, with ",REST" after it: a finite latitude beyond ±90 is always an
// error, about the latitude whenever the word has two or three parts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/position.h"
#include "fpenv/fp_settings.h"
#include "fuzz/require.h"
#include "numtext/shortest_text.h"

using varnolt::fuzz::Require;

namespace {

void AppendShortest(double value, std::string& out) {
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void AppendSeventeenDigits(double value, std::string& out) {
  char text[32];
  out.append(text,
             std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16).ptr);
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckKeptText(const varnolt::cli::NumberAsRead& asRead, double value, std::string_view word) {
  const std::string_view kept = varnolt::ShortestTextAsRead(asRead.Text, asRead.Read);
  if (kept.empty()) return;
  std::string written;
  AppendShortest(value, written);
  Require(kept == written, "a kept text is not to_chars' own", word);
}

bool SameOrNeighbour(double a, double b) {
  return SameDouble(a, b) || a == std::nextafter(b, -INFINITY) || a == std::nextafter(b, INFINITY);
}

// The position written by `append`, read again.
varnolt::TGeoPosition ReadWritten(const varnolt::TGeoPosition& p,
                                  void (*append)(double, std::string&)) {
  std::string written;
  append(p.Lat, written);
  written += ',';
  append(p.Lon, written);
  written += ',';
  append(p.Height, written);
  const varnolt::cli::PositionReading again = varnolt::cli::ReadPosition(written, "home");
  Require(again.Ok, "the written position does not read", written);
  return again.Position;
}

void CheckRoundTrip(std::string_view word) {
  const varnolt::cli::PositionReading r = varnolt::cli::ReadPosition(word, "home");
  Require(r.Ok == r.Error.empty(), "Ok and the message disagree", word);
  if (!r.Ok) return;
  const varnolt::TGeoPosition& p = r.Position;
  Require(std::isfinite(p.Lat) && std::isfinite(p.Lon) && std::isfinite(p.Height),
          "a number that is not finite", word);
  Require(p.Lat >= -90 && p.Lat <= 90, "a latitude beyond 90 degrees", word);
  CheckKeptText(r.AsRead.Lat, p.Lat, word);
  CheckKeptText(r.AsRead.Lon, p.Lon, word);
  CheckKeptText(r.AsRead.Height, p.Height, word);

  const varnolt::TGeoPosition full = ReadWritten(p, AppendSeventeenDigits);
  Require(SameDouble(full.Lat, p.Lat) && SameDouble(full.Lon, p.Lon) &&
              SameDouble(full.Height, p.Height),
          "17 digits read to other doubles", word);
  const varnolt::TGeoPosition shortest = ReadWritten(p, AppendShortest);
  Require(SameOrNeighbour(shortest.Lat, p.Lat) && SameOrNeighbour(shortest.Lon, p.Lon) &&
              SameOrNeighbour(shortest.Height, p.Height),
          "the shortest texts read beyond the neighbouring doubles", word);
}

void CheckLatitudeBeyond90(std::string_view bytes) {
  double lat = 0;
  if (bytes.size() < sizeof lat) return;
  std::memcpy(&lat, bytes.data(), sizeof lat);
  if (!std::isfinite(lat) || std::fabs(lat) <= 90) return;
  const std::string_view rest = bytes.substr(sizeof lat);
  const bool shapeFits = std::count(rest.begin(), rest.end(), ',') <= 1;
  for (const std::chars_format format : {std::chars_format::general, std::chars_format::fixed}) {
    char text[400];
    std::string word(text, std::to_chars(text, text + sizeof text, lat, format).ptr);
    word += ',';
    word += rest;
    const varnolt::cli::PositionReading r = varnolt::cli::ReadPosition(word, "home");
    Require(!r.Ok, "a latitude beyond 90 degrees was read", word);
    Require(!shapeFits || r.Error.find("home latitude ") == 0, "the message misses the latitude",
            word);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  varnolt::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(bytes);
  CheckLatitudeBeyond90(bytes);
  return 0;
}
