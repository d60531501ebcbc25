// Invariant checks for the fuzz targets: a broken one prints what broke and
// aborts, which libFuzzer records as a crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace varnolt::fuzz {

inline void Require(bool holds, const char* what, std::string_view text = {}) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s [%.*s]\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace varnolt::fuzz
