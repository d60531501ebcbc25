// ReadPosition on any bytes, two ways.
//
// The whole input as a word: a position that reads has finite doubles and a
// latitude from -90 to 90, and written back as the shortest texts of its
// doubles ("LAT,LON,HEIGHT") it reads to the very same doubles.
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

using varnolt::fuzz::Require;

namespace {

void AppendShortest(double value, std::string& out) {
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckRoundTrip(std::string_view word) {
  const varnolt::cli::PositionReading r = varnolt::cli::ReadPosition(word, "home");
  Require(r.Ok == r.Error.empty(), "Ok and the message disagree", word);
  if (!r.Ok) return;
  const varnolt::TGeoPosition& p = r.Position;
  Require(std::isfinite(p.Lat) && std::isfinite(p.Lon) && std::isfinite(p.Height),
          "a number that is not finite", word);
  Require(p.Lat >= -90 && p.Lat <= 90, "a latitude beyond 90 degrees", word);

  std::string written;
  AppendShortest(p.Lat, written);
  written += ',';
  AppendShortest(p.Lon, written);
  written += ',';
  AppendShortest(p.Height, written);
  const varnolt::cli::PositionReading again = varnolt::cli::ReadPosition(written, "home");
  Require(again.Ok, "the written position does not read", written);
  Require(SameDouble(again.Position.Lat, p.Lat) && SameDouble(again.Position.Lon, p.Lon) &&
              SameDouble(again.Position.Height, p.Height),
          "the written position reads to other doubles", written);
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
