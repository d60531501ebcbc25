// One whole calculation click on the window, as the offscreen platform
// delivers it: press and release routed by Qt to the result area, the six
// boxes read, the calculation, the three result labels set, sized and
// repainted. The handler alone is timed too, to tell our work from Qt's.
#include <QApplication>
#include <QTest>

#include "bench/pairs.h"
#include "ui/platform/dispatch.h"
#include "ui/platform/tapplication.h"
#include "ui/unit1.h"

namespace varnolt::bench {
namespace {

const QString kStartCaptions[] = {QStringLiteral("---.----\u00B0"),
                                  QStringLiteral("---.----\u00B0"), QStringLiteral("----.-km")};

// A point of the result area that no label covers.
constexpr QPoint kResultArea{170, 32};

/// The window as the program shows it. Before each timed click its results go
/// back to their start captions, painted, so that every click changes and
/// repaints all three labels, as the first click after typing does.
class ShownWindow {
 public:
  ShownWindow() {
    previousDisplay_ = SetErrorDisplay([this](const QString&, const QString&) { ++errors_; });
    Form1 = &form_;
    form_.show();
    exposed_ = QTest::qWaitForWindowExposed(&form_);
  }
  ~ShownWindow() {
    Form1 = nullptr;
    SetErrorDisplay(previousDisplay_);
  }

  /// Null when the window is ready to be clicked, else what is wrong.
  const char* Problem() const {
    if (!exposed_) return "the window was never exposed";
    if (form_.GroupBox1->childAt(kResultArea) != nullptr) return "a label covers the click point";
    return nullptr;
  }

  void ShowStartCaptions() {
    form_.Label12->SetCaption(kStartCaptions[0]);
    form_.Label13->SetCaption(kStartCaptions[1]);
    form_.Label14->SetCaption(kStartCaptions[2]);
    QCoreApplication::processEvents();
  }

  /// Null when the last click calculated without a message, else what went
  /// wrong.
  const char* Outcome() const {
    if (errors_ != 0) return "the calculation showed a message";
    if (form_.Label14->Caption() == kStartCaptions[2]) return "the click calculated nothing";
    return nullptr;
  }

  TForm1& form() { return form_; }

 private:
  TForm1 form_;
  bool exposed_ = false;
  int errors_ = 0;
  ErrorDisplay previousDisplay_;
};

template <class Click>
void TimeClicks(benchmark::State& state, Click click) {
  ShownWindow window;
  if (const char* problem = window.Problem()) {
    state.SkipWithError(problem);
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    window.ShowStartCaptions();
    state.ResumeTiming();
    click(window.form());
  }
  if (const char* problem = window.Outcome()) state.SkipWithError(problem);
}

void WindowClick(benchmark::State& state) {
  TimeClicks(state, [](TForm1& form) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      form.GroupBox1->mapTo(&form, kResultArea));
  });
}

void HandlerAlone(benchmark::State& state) {
  TimeClicks(state,
             [](TForm1& form) { Dispatch([&form] { form.GroupBox1Click(form.GroupBox1); }); });
}

// PauseTiming and ResumeTiming around nothing: what they add to each timed
// click above.
void PauseOverhead(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    state.ResumeTiming();
  }
}

}  // namespace
}  // namespace varnolt::bench

int main(int argc, char** argv) {
  // Headless unless a platform is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  varnolt::InitializeApplication();
  varnolt::bench::AddSingle("window click", varnolt::bench::WindowClick, 1);
  varnolt::bench::AddSingle("GroupBox1Click alone", varnolt::bench::HandlerAlone, 1);
  varnolt::bench::AddSingle("pause and resume timing", varnolt::bench::PauseOverhead, 1);
  return varnolt::bench::RunPairs(argc, argv);
}
