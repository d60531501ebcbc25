// The tests run under the settings the programs set up at start, with
// Hamlib's debug text off.
#include <gtest/gtest.h>

#include "fpenv/fp_settings.h"
#include "station/hamlib_handle.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  varnolt::SetUpFloatingPoint();
  varnolt::SetHamlibVerbose(false);
  return RUN_ALL_TESTS();
}
