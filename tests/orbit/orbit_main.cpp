// The tests run under the settings the programs set up at start.
#include <gtest/gtest.h>

#include "fpenv/fp_settings.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  varnolt::SetUpFloatingPoint();
  return RUN_ALL_TESTS();
}
