#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// Guards the two runs of the GUI tests: without the locale installed the
// decimal-comma run would pass in the C locale and prove nothing.
TEST(Locale, TheRequestedDecimalPointIsActive) {
  const char* variable = std::getenv("LC_ALL");
  const std::string requested = variable == nullptr ? "" : variable;
  if (requested.rfind("de_DE", 0) == 0) {
    EXPECT_STREQ(std::localeconv()->decimal_point, ",")
        << "the locale " << requested << " is not installed (tools/setup generates it)";
  } else if (requested.rfind("C", 0) == 0) {
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  } else {
    GTEST_SKIP() << "LC_ALL names no locale these tests know";
  }
}

}  // namespace
