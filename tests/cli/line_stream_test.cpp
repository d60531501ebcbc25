// The batch stream on real files, pipes and terminals: which lines the work
// is given, in which order, and what reaches standard output and error.
#include "cli/line_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "captured_output.h"

namespace varnolt::cli {
namespace {

// Gives each line it is given as the record "NUMBER:TEXT", and "!PROBLEM"
// after it for a line too long. The first line takes a while, so that the
// other worker finishes later chunks before the first one is written.
class Recorder : public LineWork {
 public:
  std::string_view Process(std::string_view line, long long number, std::string_view problem,
                           std::string& out) override {
    if (number == 1) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    out += std::to_string(number);
    out += ':';
    out += line;
    if (!problem.empty()) {
      out += '!';
      out += problem;
    }
    out += '\n';
    return problem;
  }
};

std::string Record(long long number, const std::string& text) {
  return std::to_string(number) + ':' + text + '\n';
}

// What a run of the stream wrote, and its exit status.
struct Outcome {
  std::string Out, Err;
  int Status;
};

// Runs the stream on `fd`, named "in", with standard output and error sent
// to files for the time of the call.
Outcome RunStream(int fd, bool regular) {
  const StreamSource source{fd, "in", regular, false, 0, ""};
  int status = 0;
  const CapturedOutput output = CaptureOutput(
      [&] { status = RunLineStream(source, [] { return std::make_unique<Recorder>(); }); });
  return {output.Out, output.Err, status};
}

// The stream on `input` as a regular file: reads of kStreamReadBytes each.
Outcome RunOnFile(const std::string& input) {
  std::FILE* file = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), file);
  std::fflush(file);
  lseek(fileno(file), 0, SEEK_SET);
  const Outcome outcome = RunStream(fileno(file), true);
  std::fclose(file);
  return outcome;
}

// The stream on a pipe that gets `pieces` one by one, `pause` apart.
Outcome RunOnPipe(const std::vector<std::string>& pieces,
                  std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    for (const std::string& piece : pieces) {
      std::this_thread::sleep_for(pause);
      for (std::size_t done = 0; done < piece.size();) {
        const ssize_t written = write(ends[1], piece.data() + done, piece.size() - done);
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
      }
    }
    close(ends[1]);
  });
  const Outcome outcome = RunStream(ends[0], false);
  writer.join();
  close(ends[0]);
  return outcome;
}

struct SequenceCase {
  const char* what;
  int lines;
  std::vector<std::size_t> lengths;  // of line i: lengths[i % size]
  std::vector<const char*> ends;     // of line i: ends[i % size]
};

// Every line exactly once, in input order, with chunks handed on by the line
// cap, by the byte cap or both at once, through every slot, whichever worker
// finishes first; from a file and from a pipe whose reads split anywhere.
TEST(LineStream, EveryLineOnceInOrder) {
  constexpr int kLines = static_cast<int>(kStreamChunkLines);
  const SequenceCase cases[] = {
      {"empty lines, one short of a chunk", kLines - 1, {0}, {"\n"}},
      {"empty lines, a chunk", kLines, {0}, {"\n"}},
      {"empty lines, a chunk and one", kLines + 1, {0}, {"\n"}},
      {"empty lines, every slot twice and more", 20 * kLines + 1, {0}, {"\n"}},
      {"both caps at once", 3 * kLines, {kStreamChunkBytes / kStreamChunkLines}, {"\n"}},
      {"the byte cap", 3 * kLines + 1, {128}, {"\n"}},
      {"many short lengths", 5 * kLines + 3, {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144}, {"\n"}},
      {"lengths around the limits",
       40,
       {0, 1, 63, 64, 65, 999, 4096, 20000, kMaxLineBytes - 1, kMaxLineBytes},
       {"\n"}},
      {"CRLF", 3 * kLines + 7, {0, 1, 7, 30, 100, 400}, {"\r\n"}},
      {"lone carriage returns", 3 * kLines + 7, {0, 1, 7, 30, 100, 400}, {"\r"}},
      {"all three ends", 3 * kLines + 7, {1, 7, 30, 100, 400}, {"\n", "\r\n", "\r"}},
  };
  for (const SequenceCase& c : cases) {
    std::string input, expected;
    for (int i = 0; i < c.lines; ++i) {
      const std::string text(c.lengths[i % c.lengths.size()], static_cast<char>('a' + i % 26));
      input += text;
      input += c.ends[i % c.ends.size()];
      expected += Record(i + 1, text);
    }
    for (const Outcome& outcome : {RunOnFile(input), RunOnPipe({input})}) {
      ExpectSameText(outcome.Out, expected, c.what);
      EXPECT_EQ(outcome.Err, "") << c.what;
      EXPECT_EQ(outcome.Status, 0) << c.what;
    }
  }
}

struct EndsCase {
  std::vector<std::string> pieces;  // written to a pipe one by one
  const char* records;
};

// A line ends at LF, CR or CRLF, also when the CR and the LF, or the bytes
// of a byte-order mark, arrive in different reads; only a whole mark at the
// very start is skipped.
TEST(LineStream, LineEndsAndByteOrderMark) {
  const EndsCase cases[] = {
      {{""}, ""},
      {{"\n"}, "1:\n"},
      {{"a\nb"}, "1:a\n2:b\n"},
      {{"a\r\nb\r\n"}, "1:a\n2:b\n"},
      {{"a\rb\r"}, "1:a\n2:b\n"},
      {{"a\r\rb"}, "1:a\n2:\n3:b\n"},
      {{"a\n\rb"}, "1:a\n2:\n3:b\n"},
      {{"a\r\n\nb"}, "1:a\n2:\n3:b\n"},
      {{"a\r", "\n", "b\r", "\r\n", "c"}, "1:a\n2:b\n3:\n4:c\n"},
      {{"\xEF\xBB\xBF"
        "a\n"},
       "1:a\n"},
      {{"\xEF", "\xBB", "\xBF", "a\r", "\nb\n"}, "1:a\n2:b\n"},
      {{"\xEF\xBB\xBF"}, ""},
      {{"\xEF\xBB\xBF\xEF\xBB\xBF"
        "a"},
       "1:\xEF\xBB\xBF"
       "a\n"},
      {{"\xEF\xBB", "a\n"},
       "1:\xEF\xBB"
       "a\n"},
      {{"\xEF\xBB"}, "1:\xEF\xBB\n"},
      {{"\xEF\n"}, "1:\xEF\n"},
      {{"a\n\xEF\xBB\xBF"
        "b"},
       "1:a\n2:\xEF\xBB\xBF"
       "b\n"},
  };
  for (const EndsCase& c : cases) {
    std::string whole;
    for (const std::string& piece : c.pieces) whole += piece;
    for (const Outcome& outcome :
         {RunOnFile(whole), RunOnPipe(c.pieces, std::chrono::milliseconds(5))}) {
      EXPECT_EQ(outcome.Out, c.records) << whole;
      EXPECT_EQ(outcome.Status, 0) << whole;
    }
  }
}

// A regular file is read kStreamReadBytes at a time, so these CRs and LFs
// come in different reads.
TEST(LineStream, CrlfSplitBetweenFileReads) {
  const std::string first(kStreamReadBytes - 1, 'x');
  const std::string second(kStreamReadBytes - 2, 'y');
  const Outcome outcome = RunOnFile(first + "\r\n" + second + "\r\r\nz");
  ExpectSameText(outcome.Out, Record(1, first) + Record(2, second) + Record(3, "") + Record(4, "z"),
                 "records");
  EXPECT_EQ(outcome.Status, 0);
}

struct LongCase {
  const char* what;
  std::size_t length;
  const char* end;
  bool tooLong;
};

// A line beyond the limit keeps its first kMaxLineBytes and gives an error
// record; the lines after it are cut as before.
TEST(LineStream, OverLongLineBetweenShortOnes) {
  const LongCase cases[] = {
      {"at the limit", kMaxLineBytes, "\n", false},
      {"one byte over", kMaxLineBytes + 1, "\n", true},
      {"over three reads, CRLF", 3 * kStreamReadBytes - 1, "\r\n", true},
      {"over two reads, CR", 2 * kStreamReadBytes, "\r", true},
  };
  const std::string message = "line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
  for (const LongCase& c : cases) {
    const std::string input = "a\n" + std::string(c.length, 'z') + c.end + "b\nc\n";
    std::string expected = "1:a\n2:" + std::string(std::min(c.length, kMaxLineBytes), 'z');
    if (c.tooLong) expected += "!" + message;
    expected += "\n3:b\n4:c\n";
    for (const Outcome& outcome : {RunOnFile(input), RunOnPipe({input})}) {
      ExpectSameText(outcome.Out, expected, c.what);
      EXPECT_EQ(outcome.Err, c.tooLong ? "varnolt-cli:in:2: " + message + "\n" : "") << c.what;
      EXPECT_EQ(outcome.Status, c.tooLong ? 1 : 0) << c.what;
    }
  }
}

// The reading side of a terminal whose other side was closed after writing
// `text`: it gives the text, then fails with EIO.
int HungUpTerminal(const std::string& text) {
  const int primary = posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(primary, 0);
  EXPECT_EQ(grantpt(primary), 0);
  EXPECT_EQ(unlockpt(primary), 0);
  const int secondary = open(ptsname(primary), O_RDWR | O_NOCTTY);
  EXPECT_GE(secondary, 0);
  termios raw{};
  tcgetattr(secondary, &raw);
  cfmakeraw(&raw);
  tcsetattr(secondary, TCSANOW, &raw);
  EXPECT_EQ(write(secondary, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(secondary);
  return primary;
}

// A directory opens, but reading it fails at once.
int Directory(const std::string&) { return open(testing::TempDir().c_str(), O_RDONLY); }

struct ReadErrorCase {
  const char* what;
  int (*open)(const std::string& text);
  const char* text;
  const char* records;
  const char* message;
};

// The records up to the error, then the message; the line the error cut
// short gives none, and the status is 2.
TEST(LineStream, ReadErrorEndsTheInput) {
  const ReadErrorCase cases[] = {
      {"hung-up terminal", HungUpTerminal, "a\nb\r\nc", "1:a\n2:b\n",
       "varnolt-cli: cannot read in: Input/output error\n"},
      {"directory", Directory, "", "", "varnolt-cli: cannot read in: Is a directory\n"},
  };
  for (const ReadErrorCase& c : cases) {
    const int fd = c.open(c.text);
    ASSERT_GE(fd, 0) << c.what;
    const Outcome outcome = RunStream(fd, false);
    close(fd);
    EXPECT_EQ(outcome.Out, c.records) << c.what;
    EXPECT_EQ(outcome.Err, c.message) << c.what;
    EXPECT_EQ(outcome.Status, 2) << c.what;
  }
}

}  // namespace
}  // namespace varnolt::cli
