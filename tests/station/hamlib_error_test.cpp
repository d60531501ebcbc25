// Hamlib's status codes in our words, whichever sign they come with.
#include "station/hamlib_error.h"

#include <gtest/gtest.h>
#include <hamlib/rig.h>

#include <climits>

namespace varnolt {
namespace {

TEST(HamlibErrorText, EveryCodeHasItsOwnWords) {
  for (int code = RIG_OK; code < RIG_EEND; ++code) {
    EXPECT_EQ(HamlibErrorText(code), HamlibErrorText(-code)) << code;
    EXPECT_NE(HamlibErrorText(code), HamlibErrorText(RIG_EEND)) << code;
    for (int other = RIG_OK; other < code; ++other) {
      EXPECT_NE(HamlibErrorText(code), HamlibErrorText(other)) << code << ' ' << other;
    }
  }
  EXPECT_EQ(HamlibErrorText(-RIG_ETIMEOUT), "no answer in time");
  EXPECT_EQ(HamlibErrorText(INT_MIN), HamlibErrorText(RIG_EEND));
}

}  // namespace
}  // namespace varnolt
