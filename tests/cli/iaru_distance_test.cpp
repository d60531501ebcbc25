#include "cli/iaru_distance.h"

#include <gtest/gtest.h>

#include "locator/maidenhead.h"

namespace varnolt::cli {
namespace {

int Between(const char* a, const char* b) {
  const LocatorCell p = ReadLocator(a).Cell;
  const LocatorCell q = ReadLocator(b).Cell;
  return IaruDistanceKm(p.LatDeg, p.LonDeg, q.LatDeg, q.LonDeg);
}

// The contest rules' example, and a contact within one square, which scores 1.
TEST(IaruDistanceKm, ContestExamples) {
  EXPECT_EQ(Between("JO55WW", "JO65FR"), 44);
  EXPECT_EQ(Between("JO65FR", "JO55WW"), 44);
  EXPECT_EQ(Between("JN56TR", "JN56TR"), 1);
}

}  // namespace
}  // namespace varnolt::cli
