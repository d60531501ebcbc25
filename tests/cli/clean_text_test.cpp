#include "cli/clean_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace varnolt::cli {
namespace {

using namespace std::string_view_literals;

struct Case {
  std::string_view text;
  std::string_view utf8;
  std::string_view printable;
};

// A label or a quoted argument must neither break UTF-8 nor drive a terminal:
// ESC, CSI as C1 (U+009B), DEL and the C0 controls NUL included are escaped;
// other characters, whatever their length, pass as they are.
TEST(CleanText, ReplacesBadBytesAndEscapesControls) {
  constexpr std::string_view kBad = "\xEF\xBF\xBD";
  const std::string bad = "bad " + std::string(kBad) + std::string(kBad) + " " + std::string(kBad) +
                          std::string(kBad) + std::string(kBad);
  const Case cases[] = {
      {"W1AW Newington", "W1AW Newington", "W1AW Newington"},
      {"Zoë 東京 🙂", "Zoë 東京 🙂", "Zoë 東京 🙂"},
      {"\x1b[2J", "\x1b[2J", "\\x1b[2J"},
      {"a\tb\r\n\x7f", "a\tb\r\n\x7f", "a\\x09b\\x0d\\x0a\\x7f"},
      {"x\xc2\x9b"
       "31m \xc2\xa0",
       "x\xc2\x9b"
       "31m \xc2\xa0",
       "x\\x9b31m \xc2\xa0"},
      {"nul \0 end"sv, "nul \0 end"sv, "nul \\x00 end"},
      // A stray byte, a cut sequence and an encoded surrogate.
      {"bad \xff\xc3 \xed\xa0\x80", bad, bad},
  };
  for (const Case& c : cases) {
    std::string utf8;
    AppendUtf8(c.text, utf8);
    EXPECT_EQ(utf8, c.utf8);
    EXPECT_EQ(Printable(c.text), c.printable);
  }
}

}  // namespace
}  // namespace varnolt::cli
