// The core tests run under the settings the program sets up at start: a test
// that depends on them then fails when they are missing or wrong.
#include <gtest/gtest.h>

#include "fpenv/fp_settings.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  varnolt::SetUpFloatingPoint();
  return RUN_ALL_TESTS();
}
