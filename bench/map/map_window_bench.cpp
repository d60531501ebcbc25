// The map window after a calculation: the click's handler, which rebuilds
// the map's scene, and the repaint, timed over many calculations with the
// remote moving; and the memory the open map takes (resident set before and
// after it opens).
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fpenv/fp_settings.h"
#include "ui/map_window.h"
#include "ui/platform/tapplication.h"
#include "ui/unit1.h"

namespace {

// Finds a line such as "VmRSS:   51200 kB" and skips the six characters of the label; stol passes
// over the blanks and stops at the unit, giving 51200. Returns 0 when there is no such line.
long ResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// to_chars writes no terminator, so the digits go out by length with fwrite rather than fputs.
void Print(const char* label, double value, const char* unit) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  std::fputs(label, stdout);
  std::fwrite(text, 1, end.ptr - text, stdout);
  std::fputs(unit, stdout);
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; for 40 values this
// takes index 20, the upper of the two middle ones.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  varnolt::SetUpFloatingPoint();
  varnolt::InitializeApplication();
  varnolt::TForm1 form;
  // The global points at a local object, so it is reset to null before main returns and the form
  // is destroyed.
  varnolt::Form1 = &form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  form.Edit4->setText(QStringLiteral("JN56tr"));
  QCoreApplication::processEvents();

  // Read once the main window is up and its events are handled, so that the difference leaves out
  // the form's own memory.
  const long before = ResidentKib();
  // Ctrl+M opens the map, which is then looked up among the form's children.
  QTest::keyClick(&form, Qt::Key_M, Qt::ControlModifier);
  auto* map = form.findChild<varnolt::MapWindow*>();
  if (map == nullptr || !QTest::qWaitForWindowExposed(map)) return 1;
  map->resize(800, 800);
  QCoreApplication::processEvents();
  const long after = ResidentKib();

  constexpr int kRounds = 40;
  std::vector<double> handler, repaint;
  for (int i = 0; i < kRounds; ++i) {
    // Over the 40 rounds the latitude runs from -60 to 57 and the longitude from -170 to 142, so
    // no two rounds calculate the same remote.
    form.Edit5->SetText(QString::number(-60 + 3 * i));
    form.Edit6->SetText(QString::number(-170 + 8 * i));
    const auto start = std::chrono::steady_clock::now();
    form.GroupBox1Click(nullptr);
    const auto calculated = std::chrono::steady_clock::now();
    // repaint() paints before it returns, whereas update() would only queue the work and leave it
    // outside the measured span.
    map->repaint();
    const auto painted = std::chrono::steady_clock::now();
    handler.push_back(std::chrono::duration<double, std::milli>(calculated - start).count());
    repaint.push_back(std::chrono::duration<double, std::milli>(painted - calculated).count());
  }
  Print("window: calculation with the map open, median ", Median(handler), " ms\n");
  Print("window: map repaint (800 x 800), median ", Median(repaint), " ms\n");
  Print("window: the open map's memory ", (after - before) / 1024.0, " MiB resident\n");
  varnolt::Form1 = nullptr;
  return 0;
}
