// The element-file reader on any bytes.
//
// ReadElementText never throws. Every problem names a line of the text;
// every set it keeps has a catalogue number of 1 to 999,999,999, an
// eccentricity in [0, 1), an epoch inside its year, and a finite state at
// its epoch. NewestPerSatellite keeps one set per catalogue number.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string_view>

#include "fuzz/require.h"
#include "orbit/element_file.h"
#include "orbit/sgp4.h"

using varnolt::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varnolt::orbit;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ElementFile file = ReadElementText(text);
  const std::size_t lines =
      static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (const ElementProblem& problem : file.problems) {
    Require(problem.line >= 1 && static_cast<std::size_t>(problem.line) <= lines,
            "a problem on a line the text does not have", text);
    Require(!problem.reason.empty(), "a problem without a reason", text);
  }
  for (const ElementSet& set : file.sets) {
    Require(set.catalogNumber >= 1 && set.catalogNumber <= 999999999, "catalogue number", text);
    Require(set.eccentricity >= 0.0 && set.eccentricity < 1.0, "eccentricity", text);
    Require(set.epochDayOfYear >= 1 && set.epochDayOfYear <= 366, "epoch day", text);
    Require(set.epochDayFraction >= 0.0 && set.epochDayFraction < 1.0, "epoch fraction", text);
    const Sgp4Result at = PropagateSgp4(InitSgp4(set), 0.0);
    Require(at.error == Sgp4Error::None, "kept a set the model fails on at its epoch", text);
    const TemeKm& r = at.state.position;
    Require(std::isfinite(r.x + r.y + r.z), "kept a set with no finite position", text);
  }
  std::set<std::int64_t> numbers;
  for (const ElementSet& set : NewestPerSatellite(file.sets)) {
    Require(numbers.insert(set.catalogNumber).second, "two sets of one satellite kept", text);
  }
  return 0;
}
