/*
 * Exercises a text type of fixed capacity and the free functions that search, copy, cut and extend
 * it. Most results are checked with the type's own equality against a literal, so the equality
 * test underpins the others. Positions count from 1, and input outside the text is cut, clamped or
 * ignored, with no error expected.
 */
#include "numtext/short_text.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstddef>
#include <string>

namespace varnolt {
namespace {

TEST(ShortText, StoringKeepsTheFirstCapacityCharacters) {
  EXPECT_EQ(ShortText<8>("123456789"), "12345678");
  EXPECT_EQ(ShortText<8>("1234"), "1234");
  EXPECT_EQ(ShortText<255>(std::string(300, 'x')).Length(), 255);
  // The source holds 8 characters, so storing it in a capacity of 7 drops the final 0 and keeps
  // the point.
  EXPECT_EQ(ShortText<7>(ShortText<20>("386517.0")), "386517.");
  EXPECT_EQ(ShortText<3>().Length(), 0);
}

// A text of 2^31 characters has no int length: cutting it through one would
// copy a negative length. Its pages are mapped, never written, and so take no
// memory.
TEST(ShortText, TextsBeyondTheIntRangeAreCutToo) {
  constexpr std::size_t kSize = std::size_t{1} << 31;
  void* pages = mmap(nullptr, kSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  const std::string_view huge(static_cast<const char*>(pages), kSize);

  // Untouched anonymous pages read as zeros, so the first 8 characters are NULs. The explicit
  // length is needed because a view built from the bare literal would end at the first NUL.
  EXPECT_EQ(ShortText<8>(huge), std::string_view("\0\0\0\0\0\0\0\0", 8));
  ShortText<8> appended("ab");
  AppendText(appended, huge);
  EXPECT_EQ(appended, std::string_view("ab\0\0\0\0\0\0", 8));
  EXPECT_EQ(CopyText(huge, 2, 3).Length(), 3);
  munmap(pages, kSize);
}

TEST(ShortText, EqualityComparesLengthAndEveryCodeExactly) {
  EXPECT_EQ(ShortText<8>("JN56"), ShortText<20>("JN56"));
  EXPECT_FALSE(ShortText<8>("jn56") == ShortText<8>("JN56"));
  EXPECT_FALSE(ShortText<8>("JN5") == ShortText<8>("JN56"));
}

TEST(ShortText, AppendCutsAtCapacity) {
  ShortText<9> text("46.7292");
  AppendText(text, "km");
  EXPECT_EQ(text, "46.7292km");

  ShortText<9> cut("46.7292");
  AppendText(cut, "xyz");
  EXPECT_EQ(cut, "46.7292xy");

  // Appending to a full text leaves it as it was.
  AppendText(cut, "more");
  EXPECT_EQ(cut, "46.7292xy");
}

TEST(ShortText, FindTextGivesOneBasedPositionOrZero) {
  struct Case {
    const char* sub;
    const char* text;
    int position;
  };
  // An empty search text gives 0 even in an empty text, unlike std::string::find, which would
  // match at the start.
  const Case cases[] = {
      {";", "12.3;45.6;", 5},
      {"6;", "12.3;45.6;", 9},
      {";", "12.3", 0},
      {"", "12.3", 0},
      {"", "", 0},
      {"12.34", "12.3", 0},
      {"12.3", "12.3", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindText(c.sub, c.text), c.position) << '"' << c.sub << "\" in \"" << c.text << '"';
  }
}

TEST(ShortText, CopyTextClampsIndexAndCount) {
  struct Case {
    const char* text;
    int index, count;
    const char* copy;
  };
  // An index below 1 moves to 1 and the count stays whole: index 0 with count 2 gives "12", not
  // "1".
  const Case cases[] = {
      {"12.3;45.6;", 1, 4, "12.3"}, {"12.3", 1, -1, ""}, {"12.3", 0, 2, "12"}, {"12.3", 5, 1, ""},
      {"12.3", 3, 100, ".3"},       {"", 1, 1, ""},      {"12.3", -7, 1, "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CopyText(c.text, c.index, c.count), c.copy)
        << '"' << c.text << "\" " << c.index << ' ' << c.count;
  }
}

TEST(ShortText, DeleteTextClosesTheGapOrDoesNothing) {
  struct Case {
    int index, count;
    const char* left;
  };
  // Unlike CopyText, index 0 is not moved to 1 but deletes nothing, as does 11, one past the 10
  // characters.
  const Case cases[] = {
      {1, 5, "45.6;"},      {0, 1, "12.3;45.6;"}, {11, 1, "12.3;45.6;"},
      {10, 5, "12.3;45.6"}, {3, 0, "12.3;45.6;"}, {5, 1, "12.345.6;"},
  };
  for (const Case& c : cases) {
    ShortText<20> text("12.3;45.6;");
    DeleteText(text, c.index, c.count);
    EXPECT_EQ(text, c.left) << c.index << ' ' << c.count;
  }
}

TEST(ShortText, UpperTextChangesOnlyAsciiSmallLetters) {
  EXPECT_EQ(UpperText(ShortText<8>("jn56tr")), "JN56TR");
  // The backquote and the brace sit just before a and just after z in ASCII, so a range wrong by
  // one would change them.
  EXPECT_EQ(UpperText(ShortText<8>("aZ-?`{")), "AZ-?`{");
  const ShortText<4> accented("\xE9\xB0\xFF");
  EXPECT_EQ(UpperText(accented), accented);
}

}  // namespace
}  // namespace varnolt
