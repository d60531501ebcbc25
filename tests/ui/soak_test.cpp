// Thousands of random edits, pastes, locators, clicks and Returns on the real
// window from a fixed seed. After every one the window must still be
// consistent: no exception escaped, the result labels show their start
// captions or a well-formed result, and every stored coordinate follows its
// box.
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "fpenv/floating_point_error.h"
#include "geodesy/geodesy.h"
#include "locator/maidenhead.h"
#include "numtext/parse_number.h"
#include "numtext/whole_number.h"
#include "ui/platform/latin1.h"
#include "ui/platform/tapplication.h"
#include "ui/stored_values.h"

namespace varnolt {
namespace {

constexpr std::uint32_t kSeed = 20240611;
constexpr int kEvents = 3000;
// Events shown in a failure report, the failing one last.
constexpr std::size_t kReportedEvents = 15;

const QString kOverflow = QStringLiteral("Floating point overflow.");

/// What reading a box's text stores: a double, or the overflow that leaves
/// the stored value as it was.
struct Reading {
  bool overflow = false;
  double value = 0;
  int errorPos = 0;
};

Reading Read(const QString& text) {
  try {
    const ParsedNumber number = ParseNumber(ToSingleByte(text));
    return {false, StoreDouble(number.Value), number.ErrorPos};
  } catch (const FloatingPointError&) {
    return {true, 0, 0};
  }
}

/// What a calculation reads from a coordinate box: the number whole, or the
/// problem that stops it (and then what typing reads is stored).
struct WholeReading {
  bool overflow = false;
  double value = 0;
  NumberProblem problem = NumberProblem::kNone;
};

WholeReading ReadWhole(const QString& text) {
  try {
    const WholeNumber number = ReadWholeNumber(ToSingleByte(text));
    if (number.Problem == NumberProblem::kNone) {
      return {false, StoreDouble(number.Value), NumberProblem::kNone};
    }
  } catch (const FloatingPointError&) {
    return {true, 0, NumberProblem::kNone};
  }
  const Reading typed = Read(text);
  return {typed.overflow, typed.value, ReadWholeNumber(ToSingleByte(text)).Problem};
}

bool SameDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string Shown(const QString& text) {
  constexpr qsizetype kLongest = 60;
  std::string shown = '"' + text.left(kLongest).toStdString() + '"';
  if (text.size() > kLongest) shown += "... (" + std::to_string(text.size()) + " characters)";
  return shown;
}

/// Empty when `caption` is a well-formed result of its label (0: azimuth,
/// 1: elevation, 2: distance), else what is wrong with it.
std::string MalformedResult(int label, const QString& caption) {
  static const QRegularExpression kAngle(QStringLiteral("^ ?(-?\\d{1,3}\\.\\d)\u00B0$"));
  static const QRegularExpression kNoAzimuth(QStringLiteral("^---\\.-\u00B0$"));
  static const QRegularExpression kDistance(
      QStringLiteral("^ *(\\d+(\\.\\d?)?|\\d\\.\\d+E[+-]\\d+)km$"));
  if (label == 0 && kNoAzimuth.match(caption).hasMatch()) return {};
  if (label == 2) return kDistance.match(caption).hasMatch() ? "" : "not a distance";
  const QRegularExpressionMatch angle = kAngle.match(caption);
  if (!angle.hasMatch()) return "not an angle";
  const double value = angle.captured(1).toDouble();
  const bool inRange = label == 0 ? value >= 0 && value <= 360 : value >= -90 && value <= 90;
  return inRange ? "" : "out of range";
}

/// A message expected from one event: exact, or for a box the calculation
/// cannot use only its frame, the box's name and the complaint after its
/// quoted text (which is quoted as typed and cut).
struct Expected {
  QString text;
  QString complaint = QString();  // empty: `text` is the whole message

  bool Matches(const QString& seen) const {
    if (complaint.isEmpty()) return seen == text;
    return seen.startsWith(text + QStringLiteral(": \"")) && seen.endsWith(u'"' + complaint);
  }
  std::string Describe() const {
    return complaint.isEmpty() ? text.toStdString()
                               : text.toStdString() + ": \"...\"" + complaint.toStdString();
  }
};

class WindowSoak : public FormTest {
 protected:
  struct Coordinate {
    TEdit* box;
    double* stored;
    double expected;  // the value the last reading that did not overflow stored
  };

  void SetUp() override {
    FormTest::SetUp();
    coordinates_ = {{{form_->Edit1, &HomeLat, 0},
                     {form_->Edit2, &HomeLon, 0},
                     {form_->Edit3, &HomeHeight, 0},
                     {form_->Edit5, &RemoteLat, 0},
                     {form_->Edit6, &RemoteLon, 0},
                     {form_->Edit7, &RemoteHeight, 0}}};
    boxes_ = {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4,
              form_->Edit5, form_->Edit6, form_->Edit7, form_->Edit8};
    labels_ = {form_->Label1,  form_->Label2,  form_->Label3,  form_->Label4, form_->Label5,
               form_->Label6,  form_->Label7,  form_->Label8,  form_->Label9, form_->Label10,
               form_->Label11, form_->Label12, form_->Label13, form_->Label14};
    // Connected after the window's own handlers, so this sees each change of
    // a coordinate box, nested ones included, once its handler has run.
    for (Coordinate& c : coordinates_) {
      QObject::connect(c.box, &QLineEdit::textChanged, form_.get(), [this, &c](const QString& t) {
        const Reading reading = Read(t);
        if (reading.overflow) {
          expected_.push_back({kOverflow});
        } else {
          c.expected = reading.value;
        }
      });
    }
    previousHandler_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
          if (type != QtDebugMsg && type != QtInfoMsg) qtWarnings().append(message);
        });
  }

  void TearDown() override {
    qInstallMessageHandler(previousHandler_);
    qtWarnings().clear();
    FormTest::TearDown();
  }

  static QStringList& qtWarnings() {
    static QStringList warnings;
    return warnings;
  }

  std::uint32_t Pick(std::uint32_t n) { return rng_() % n; }
  bool Chance(std::uint32_t percent) { return Pick(100) < percent; }
  template <class T, std::size_t N>
  T PickOf(const std::array<T, N>& items) {
    return items[Pick(N)];
  }
  QString Digits(int count) {
    QString digits;
    for (int i = 0; i < count; ++i) digits += QChar(u'0' + Pick(10));
    return digits;
  }

  /// Anything a hand may type: signs, points, commas, blanks, letters, a
  /// degree sign and a character outside Latin-1.
  QChar RandomKey() {
    static const QString kKeys = QStringLiteral("0123456789.-+eE ,x$J\u00B0\u20AC");
    return kKeys[Pick(kKeys.size())];
  }
  QString RandomText(int longest) {
    QString text;
    const int length = static_cast<int>(Pick(longest + 1));
    for (int i = 0; i < length; ++i) text += RandomKey();
    return text;
  }

  QString WellFormedNumber() {
    static const std::array<const char*, 24> kEdges = {
        "1e400",    "-1e400",   "1e5120",   "-1e5120",
        "1e-5120",  "1e-400",   "1e4932",   "1e4933",
        "-0",       "-E5",      ".",        "384400000",
        "6378137",  "-6378137", "1e150",    "1e154",
        "1e300",    "4.9e-324", "2.5e-324", "1.7976931348623157e308",
        "-790.687", "90",       "-90",      "1.7976931348623159e308"};
    QString sign = Chance(30) ? QStringLiteral("-") : Chance(10) ? QStringLiteral("+") : QString();
    switch (Pick(6)) {
      case 0:  // a coordinate as people write it
        return sign + QString::number(Pick(181)) + '.' + Digits(static_cast<int>(Pick(5)));
      case 1:  // a height
        return sign + QString::number(Pick(100000));
      case 2:
        return sign + Digits(static_cast<int>(Pick(4))) + '.' + Digits(static_cast<int>(Pick(7)));
      case 3:
        return sign + Digits(1 + static_cast<int>(Pick(3))) + (Chance(50) ? 'e' : 'E') +
               (Chance(50) ? QStringLiteral("-") : QString()) + QString::number(Pick(420));
      case 4:  // more digits than a double holds
        return sign + Digits(1 + static_cast<int>(Pick(20))) + '.' +
               Digits(static_cast<int>(Pick(20)));
      default:
        return QString::fromLatin1(PickOf(kEdges));
    }
  }

  QString Locator() {
    if (Chance(35)) {  // anything of about a locator's length
      static const QString kKeys = QStringLiteral("ABRSXYZabrx0159-");
      QString text;
      const int length = static_cast<int>(Pick(8));
      for (int i = 0; i < length; ++i) text += kKeys[Pick(kKeys.size())];
      return text;
    }
    // Pairs: field, square, subsquare, extended square, fifth pair.
    static constexpr std::array<std::pair<char16_t, int>, 5> kPairs = {
        {{u'A', 18}, {u'0', 10}, {u'A', 24}, {u'0', 10}, {u'A', 24}}};
    static constexpr std::array<int, 7> kPairCounts = {1, 2, 3, 3, 3, 4, 5};
    QString locator;
    const int pairs = PickOf(kPairCounts);
    for (int i = 0; i < pairs; ++i) {
      const auto [first, count] = kPairs[static_cast<std::size_t>(i)];
      locator += QChar(first + Pick(static_cast<std::uint32_t>(count)));
      locator += QChar(first + Pick(static_cast<std::uint32_t>(count)));
    }
    if (Chance(40)) locator = locator.toLower();
    if (Chance(10)) locator += QChar(u'A' + Pick(26));
    return locator;
  }

  /// Pasted texts may be long, and hold line breaks and tabs.
  QString PasteText() {
    switch (Pick(6)) {
      case 0:
        return RandomText(12) + (Chance(30) ? QStringLiteral("\n2") : QStringLiteral("\t"));
      case 1:  // beyond the double range when stored
        return QStringLiteral("1") + QString(310 + Pick(20), u'0');
      case 2:  // beyond the wide format while parsing
        return QString(5000, u'9');
      case 3:  // as copied from a log, maybe with its line break
        return Locator() + (Chance(30) ? QStringLiteral("\n") : QString());
      default:
        return WellFormedNumber();
    }
  }

  TEdit* RandomBox() { return boxes_[Pick(boxes_.size())]; }
  TEdit* RandomCoordinateBox() { return coordinates_[Pick(coordinates_.size())].box; }

  /// The box with the focus; a click gives one to a random box first.
  TEdit* FocusedBox() {
    if (auto* box = qobject_cast<TEdit*>(QApplication::focusWidget())) return box;
    TEdit* box = RandomBox();
    Click(box);
    return box;
  }

  /// Whether the calculation may go on past a locator box.
  bool ExpectLocatorBox(const TEdit* box) {
    const QString text = box->Text().trimmed();
    if (text.isEmpty() || text == QStringLiteral("------")) return true;
    const LocatorReading reading = ReadLocator(box->Text().toStdString());
    if (reading.Ok) return true;
    expected_.push_back({box->accessibleName(),
                         QStringLiteral(" is not a locator: ") +
                             QString::fromStdString(std::string(reading.Error.View())) + u'.'});
    ++counts_.notALocator;
    return false;
  }

  /// What a calculation on the boxes as they are now must do: its one message,
  /// or the captions it shows. Boxes it reads store their numbers.
  void ExpectCalculation() {
    std::array<double, 6> values{};
    for (std::size_t i = 0; i < coordinates_.size(); ++i) {
      Coordinate& c = coordinates_[i];
      // The locator boxes come after each station's height in tab order.
      if (c.box == form_->Edit5 && !ExpectLocatorBox(form_->Edit4)) return;
      const WholeReading reading = ReadWhole(c.box->Text());
      if (reading.overflow) {
        expected_.push_back({kOverflow});
        return;
      }
      c.expected = reading.value;
      if (reading.problem != NumberProblem::kNone) {
        expected_.push_back(
            {c.box->accessibleName(),
             reading.problem == NumberProblem::kDecimalComma
                 ? QStringLiteral(" is not a number. Use \".\" as the decimal point.")
                 : QStringLiteral(" is not a number.")});
        ++counts_.notANumber;
        return;
      }
      if ((c.box == form_->Edit1 || c.box == form_->Edit5) &&
          !(reading.value >= -90 && reading.value <= 90)) {
        expected_.push_back(
            {c.box->accessibleName(), QStringLiteral(" is not a latitude (-90 to 90).")});
        ++counts_.notALatitude;
        return;
      }
      values[i] = reading.value;
    }
    if (!ExpectLocatorBox(form_->Edit8)) return;
    try {
      const ResultText result =
          CalcAzElDist(values[0], values[1], values[2], values[3], values[4], values[5]);
      const QStringList fields = FromSingleByte(result.View()).split(u';');
      shows_ = QStringList{fields[0] + u'\u00B0', fields[1] + u'\u00B0', fields[2] + "km"};
    } catch (const FloatingPointError& e) {
      expected_.push_back({QString::fromLatin1(e.what()) + u'.'});
      ++counts_.faults;
    }
  }

  /// A locator caption re-reads its station's latitude, then longitude box,
  /// as typing reads them.
  void ExpectRereading(TEdit* lat, TEdit* lon) {
    for (TEdit* box : {lat, lon}) {
      const Reading reading = Read(box->Text());
      if (reading.overflow) {
        expected_.push_back({kOverflow});
        return;
      }
      for (Coordinate& c : coordinates_) {
        if (c.box == box) c.expected = reading.value;
      }
    }
  }

  /// A click at `pos` in the window, with what the control there does.
  void ClickAt(QPoint pos, bool twice) {
    QWidget* target = form_->childAt(pos);
    if (target == form_->GroupBox1) ExpectCalculation();
    if (target == form_->Label7) ExpectRereading(form_->Edit1, form_->Edit2);
    if (target == form_->Label8) ExpectRereading(form_->Edit5, form_->Edit6);
    Note(std::string(twice ? "double click " : "click ") +
         (target ? target->objectName().toStdString() : "window surface") + " at (" +
         std::to_string(pos.x()) + "," + std::to_string(pos.y()) + ")");
    if (twice) {
      QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {}, pos);
    } else {
      QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, pos);
    }
  }

  QPoint ClickPoint() {
    if (Chance(40)) return {static_cast<int>(Pick(625)), static_cast<int>(Pick(116))};
    const QPoint inGroupBox[] = {FreeSurfaceOfResultArea(), {12, 6}, {300, 48}, {0, 30}};
    switch (Pick(3)) {
      case 0:
        return form_->GroupBox1->mapTo(form_.get(), inGroupBox[Pick(4)]);
      case 1: {  // a long result runs past the window's edge
        const TLabel* label = labels_[Pick(labels_.size())];
        const QRect shown(label->mapTo(form_.get(), QPoint()), label->size());
        return (shown & form_->rect()).center();
      }
      default: {
        TEdit* box = RandomBox();
        return box->mapTo(form_.get(), box->rect().center());
      }
    }
  }

  void Note(std::string event) {
    if (history_.size() == kReportedEvents) history_.pop_front();
    history_.push_back("#" + std::to_string(event_) + " " + std::move(event));
  }

  void TypeInto(TEdit* box, const QString& text) {
    Note("type " + Shown(text) + " over " + box->objectName().toStdString());
    Type(box, text);
  }

  void KeyInto(TEdit* box, Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name) {
    Note(std::string(name) + " in " + box->objectName().toStdString() + " at " +
         std::to_string(box->cursorPosition()) + " (text " + Shown(box->Text()) + ", selected " +
         Shown(box->selectedText()) + ")");
    QTest::keyClick(box, key, modifiers);
  }

  void RandomEvent() {
    const std::uint32_t kind = Pick(100);
    if (kind < 22) {
      // Half the time into the box with the focus: a rejected box is
      // corrected where the calculation left the focus.
      auto* focused = qobject_cast<TEdit*>(QApplication::focusWidget());
      const bool coordinate =
          focused != nullptr && focused != form_->Edit4 && focused != form_->Edit8;
      TypeInto(coordinate && Chance(50) ? focused : RandomCoordinateBox(), WellFormedNumber());
    } else if (kind < 27) {
      TypeInto(RandomBox(), RandomText(10));
    } else if (kind < 36) {
      const bool home = Chance(50);
      TEdit* lat = home ? form_->Edit1 : form_->Edit5;
      const QString latBefore = lat->Text();
      TypeInto(home ? form_->Edit4 : form_->Edit8, Locator());
      if (lat->Text() != latBefore) ++counts_.locatorsEntered;
    } else if (kind < 43) {
      TEdit* box = FocusedBox();
      const QChar key = RandomKey();
      Note("key " + Shown(key) + " in " + box->objectName().toStdString() + " at " +
           std::to_string(box->cursorPosition()));
      if (key.unicode() < 0x80) {
        QTest::keyClick(box, key.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
      }
    } else if (kind < 50) {
      static constexpr std::array<Qt::Key, 4> kMoves = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                                        Qt::Key_End};
      KeyInto(FocusedBox(), PickOf(kMoves), Chance(50) ? Qt::ShiftModifier : Qt::NoModifier,
              "cursor key");
    } else if (kind < 57) {
      KeyInto(FocusedBox(), Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete, Qt::NoModifier,
              "backspace or delete");
    } else if (kind < 59) {
      KeyInto(FocusedBox(), Qt::Key_A, Qt::ControlModifier, "select all");
    } else if (kind < 66) {
      const QString text = PasteText();
      QApplication::clipboard()->setText(text);
      KeyInto(FocusedBox(), Qt::Key_V, Qt::ControlModifier, ("paste " + Shown(text)).c_str());
    } else if (kind < 70) {
      static constexpr std::array<Qt::Key, 4> kEditing = {Qt::Key_X, Qt::Key_C, Qt::Key_Z,
                                                          Qt::Key_Y};
      KeyInto(FocusedBox(), PickOf(kEditing), Qt::ControlModifier, "cut, copy, undo or redo");
    } else if (kind < 88) {
      ClickAt(ClickPoint(), Chance(10));
    } else if (kind < 97) {
      TEdit* box = FocusedBox();
      ExpectCalculation();
      if (Chance(50)) {
        KeyInto(box, Qt::Key_Return, Qt::NoModifier, "Return");
      } else {
        KeyInto(box, Qt::Key_Enter, Qt::KeypadModifier, "Enter");
      }
    } else {
      KeyInto(FocusedBox(), Qt::Key_Tab, Chance(30) ? Qt::ShiftModifier : Qt::NoModifier, "Tab");
    }
  }

  /// Runs one random event and checks the window after it; false when a
  /// check failed.
  bool Step() {
    const QStringList before = Results();
    expected_.clear();
    shows_.reset();
    messages_.clear();
    try {
      RandomEvent();
      QCoreApplication::processEvents();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "an exception left the event loop: " << e.what() << Report();
      return false;
    } catch (...) {
      ADD_FAILURE() << "an exception of unknown type left the event loop" << Report();
      return false;
    }
    Check(before);
    return !HasFailure();
  }

  void Check(const QStringList& before) {
    bool messagesMatch = messages_.size() == static_cast<qsizetype>(expected_.size());
    for (qsizetype i = 0; messagesMatch && i < messages_.size(); ++i) {
      messagesMatch = expected_[static_cast<std::size_t>(i)].Matches(messages_[i]);
    }
    if (!messagesMatch) {
      std::string wanted;
      for (const Expected& e : expected_) wanted += "\n  " + e.Describe();
      ADD_FAILURE() << "messages: " << ::testing::PrintToString(messages_)
                    << "\nexpected:" << (wanted.empty() ? " none" : wanted) << Report();
    }
    for (const QString& caption : captions_) EXPECT_EQ(caption, ApplicationTitle()) << Report();
    captions_.clear();

    const QStringList results = Results();
    if (shows_) {
      EXPECT_EQ(results, *shows_) << "the calculation of the boxes' numbers" << Report();
    } else {
      EXPECT_EQ(results, before) << "only a calculation changes the results" << Report();
    }
    if (results != kNoResults) {
      for (int i = 0; i < 3; ++i) {
        const std::string fault = MalformedResult(i, results[i]);
        EXPECT_EQ(fault, "") << Shown(results[i]) << Report();
      }
    }

    for (const Coordinate& c : coordinates_) {
      // Typing and the calculation differ only on blanks after a number.
      const Reading typed = Read(c.box->Text());
      const WholeReading whole = ReadWhole(c.box->Text());
      if (!typed.overflow && !whole.overflow) {
        EXPECT_TRUE(SameDouble(*c.stored, typed.value) || SameDouble(*c.stored, whole.value))
            << c.box->objectName().toStdString() << " shows " << Shown(c.box->Text())
            << " and stores " << *c.stored << ", not " << typed.value << " or " << whole.value
            << Report();
      }
      EXPECT_TRUE(SameDouble(*c.stored, c.expected))
          << c.box->objectName().toStdString() << " shows " << Shown(c.box->Text())
          << " and stores " << *c.stored << ", not " << c.expected << Report();
    }

    EXPECT_TRUE(qtWarnings().isEmpty())
        << "Qt: " << qtWarnings().join('\n').toStdString() << Report();
    qtWarnings().clear();

    if (shows_) ++counts_.shown;
    if (messages_.contains(kOverflow)) ++counts_.overflows;
  }

  std::string Report() const {
    std::ostringstream report;
    report << "\nseed " << kSeed << ", event " << event_ << "; the last events:";
    for (const std::string& e : history_) report << "\n  " << e;
    return report.str();
  }

  std::mt19937 rng_{kSeed};
  int event_ = 0;
  std::deque<std::string> history_;
  std::array<Coordinate, 6> coordinates_{};
  std::array<TEdit*, 8> boxes_{};
  std::array<TLabel*, 14> labels_{};
  std::vector<Expected> expected_;
  std::optional<QStringList> shows_;
  struct {
    int shown = 0;
    int overflows = 0;
    int notANumber = 0;
    int notALocator = 0;
    int notALatitude = 0;
    int faults = 0;
    int locatorsEntered = 0;
  } counts_;
  QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(WindowSoak, StaysConsistentThroughThousandsOfRandomEvents) {
  // Reading every box first makes each stored value that of its box.
  ClickResultArea();
  ASSERT_TRUE(messages_.isEmpty());
  for (Coordinate& c : coordinates_) c.expected = *c.stored;
  // Pasting must reach the boxes, or most of the soak proves nothing.
  QApplication::clipboard()->setText(QStringLiteral("12.5"));
  Type(form_->Edit3, "");
  QTest::keyClick(form_->Edit3, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form_->Edit3->Text(), "12.5");
  ASSERT_EQ(HomeHeight, 12.5);

  for (event_ = 1; event_ <= kEvents; ++event_) {
    if (!Step()) break;
  }

  if (HasFailure()) return;
  // Each kind of outcome happened, so none of the checks was vacuous.
  EXPECT_GT(counts_.shown, 0);
  EXPECT_GT(counts_.notANumber, 0);
  EXPECT_GT(counts_.notALocator, 0);
  EXPECT_GT(counts_.notALatitude, 0);
  EXPECT_GT(counts_.faults, 0);
  EXPECT_GT(counts_.overflows, 0);
  EXPECT_GT(counts_.locatorsEntered, 0);
}

}  // namespace
}  // namespace varnolt
