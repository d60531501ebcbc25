#include <gtest/gtest.h>

#include "qt_printers.h"
#include "ui/platform/tapplication.h"

namespace varnolt {
namespace {

TEST(ApplicationTitle, ComesFromTheExecutablesFileName) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/bin/varnolt", "Varnolt"},         {"varnolt", "Varnolt"},
      {"/opt/VARNOLT.EXE", "Varnolt"},          // everything from the first "." goes
      {"/home/a.b/vArNoLt.tar.gz", "Varnolt"},  // a "." in the folder does not count
      {"/usr/bin/ui_tests", "Ui_tests"},       {"/usr/bin/.hidden", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TitleFromExecutable(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
  }
}

}  // namespace
}  // namespace varnolt
