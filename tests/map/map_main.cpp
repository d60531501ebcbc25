// The units run under the settings each of the program's threads sets up.
#include <gtest/gtest.h>

#include "fpenv/fp_settings.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  varnolt::SetUpFloatingPoint();
  return RUN_ALL_TESTS();
}
