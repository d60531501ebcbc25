// Typing a locator fills its station's latitude and longitude boxes, whose
// own handlers then store the numbers.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "form_fixture.h"
#include "locator/locator.h"
#include "ui/stored_values.h"

namespace varnolt {
namespace {

using LocatorEntry = FormTest;

const QString kDeg = QStringLiteral("\u00B0");

struct Typed {
  const char* locator;
  const char* lat;  // what Edit1 and Edit2 show afterwards
  const char* lon;
};

class HomeLocator : public FormTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(HomeLocator, WritesTheHomeBoxesOnlyForALocatorThatConverts) {
  Type(form_->Edit1, "1");
  Type(form_->Edit2, "2");
  Type(form_->Edit4, GetParam().locator);
  EXPECT_EQ(form_->Edit1->Text(), GetParam().lat);
  EXPECT_EQ(form_->Edit2->Text(), GetParam().lon);
  // The boxes' own handlers stored what they show.
  EXPECT_DOUBLE_EQ(HomeLat, form_->Edit1->Text().toDouble());
  EXPECT_DOUBLE_EQ(HomeLon, form_->Edit2->Text().toDouble());
  EXPECT_EQ(RemoteLat, 0.0);
  EXPECT_EQ(form_->Edit5->Text(), "0.0");
  EXPECT_TRUE(messages_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Locators, HomeLocator,
    ::testing::Values(Typed{"JN56TR", "46.7292", "11.6250"}, Typed{"jn56tr", "46.7292", "11.6250"},
                      Typed{"AA00AA", "-89.9792", "180.0417"},
                      Typed{"II99XX", "-0.0208", "359.9583"},
                      Typed{"FN20XR", "40.7292", "285.9583"},  // west shown from 180 to 360
                      Typed{"RR99XX", "89.9792", "179.9583"},
                      Typed{"FN20XRX", "40.7292", "285.9583"},  // the seventh key changes nothing
                      // Every length converts, to the centre of its cell.
                      Typed{"JN", "45.0000", "10.0000"}, Typed{"AA", "-85.0000", "190.0000"},
                      Typed{"JN56", "46.5000", "11.0000"},
                      // Eight and ten characters keep their precision: the shortest text
                      // of the double nearest the centre, from 0 to 360 east.
                      Typed{"JN56tr55", "46.73125", "11.629166666666666"},
                      Typed{"jn56TR55AA", "46.729253472222226", "11.62517361111111"},
                      Typed{"II99xx55", "-0.01875", "359.9625"},
                      Typed{"II99xx99xx", "-8.680555555555556e-05", "359.9998263888889"},
                      Typed{"CN60aa00da", "40.000086805555554", "232.0012152777778"},
                      // The fifth key changes nothing: the boxes keep "JN56".
                      Typed{"JN56T", "46.5000", "11.0000"},
                      Typed{"JN56T\u00FC", "46.5000", "11.0000"},
                      // These convert nothing, so the boxes keep what was typed into them.
                      Typed{"56JNTR", "1", "2"}, Typed{"------", "1", "2"}, Typed{"", "1", "2"},
                      Typed{"JS56TR", "1", "2"}),
    [](const auto& info) {
      return info.param.locator[0] == '\0' ? std::string("empty") : TestName(info.param.locator);
    });

struct Pasted {
  const char* name;
  QString text;
  const char* lat;
  const char* lon;
  bool sixCharacters;  // converted by LocatorToLatLon, which sets LocatorLat and LocatorLon
};

class PastedLocator : public FormTest, public ::testing::WithParamInterface<Pasted> {};

// Blanks, tabs and line breaks around a locator are ignored, and six
// characters still go through the conversion the window always used.
TEST_P(PastedLocator, ConvertsWithBlanksAroundIt) {
  const Pasted& c = GetParam();
  Type(form_->Edit1, "1");
  Type(form_->Edit2, "2");
  LocatorLat = LocatorLon = -1;
  QApplication::clipboard()->setText(c.text);
  form_->Edit4->setFocus();
  form_->Edit4->selectAll();
  QTest::keyClick(form_->Edit4, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form_->Edit4->Text(), c.text);
  EXPECT_EQ(form_->Edit1->Text(), c.lat);
  EXPECT_EQ(form_->Edit2->Text(), c.lon);
  if (c.sixCharacters) {
    EXPECT_EQ(LocatorLat, 46.729166666666664);
    EXPECT_EQ(LocatorLon, 11.625);
  } else {
    EXPECT_EQ(LocatorLat, -1);
    EXPECT_EQ(LocatorLon, -1);
  }
  EXPECT_TRUE(messages_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PastedLocator,
    ::testing::Values(Pasted{"LineBreak", "JN56TR\n", "46.7292", "11.6250", true},
                      Pasted{"BlanksAndTab", "  jn56tr\t", "46.7292", "11.6250", true},
                      Pasted{"WindowsLineBreak", "JN56tr55\r\n", "46.73125", "11.629166666666666",
                             false},
                      Pasted{"BlankInside", "JN56 TR", "1", "2", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocatorEntry, RemoteLocatorFillsTheRemoteBoxesThroughTheirHandlers) {
  Type(form_->Edit8, "FN20XR");
  EXPECT_EQ(form_->Edit5->Text(), "40.7292");
  EXPECT_EQ(form_->Edit6->Text(), "285.9583");
  // The number stored is the one shown, not the locator's centre 40.72916...
  EXPECT_DOUBLE_EQ(RemoteLat, 40.7292);
  EXPECT_DOUBLE_EQ(RemoteLon, 285.9583);
  EXPECT_EQ(ValCode, 0);
  EXPECT_EQ(LocatorText, std::string_view("285.9583"));
  EXPECT_EQ(HomeLat, 0.0);
  EXPECT_EQ(form_->Edit1->Text(), "46.7292");
  EXPECT_EQ(Results(), kNoResults) << "a locator calculates nothing";

  ClickResultArea();
  EXPECT_EQ(Results(), (QStringList{"298.1" + kDeg, "-29.5" + kDeg, "6295.9km"}));
}

struct PrecisePair {
  const char* home;
  const char* remote;
  QStringList shown;  // varnolt-cli pair's az, el and dist at -p 1
};

class PreciseLocators : public FormTest, public ::testing::WithParamInterface<PrecisePair> {};

// Cut to 4 decimals, cells 10 m apart moved by up to 5 m each: JN56tr55aa to
// JN56tr55bb showed 64.1 degrees where varnolt-cli gives 54.0.
TEST_P(PreciseLocators, GiveTheNumbersOfTheCommandLine) {
  Type(form_->Edit4, GetParam().home);
  Type(form_->Edit8, GetParam().remote);
  ClickResultArea();
  EXPECT_EQ(Results(), GetParam().shown);
  EXPECT_TRUE(messages_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PreciseLocators,
    ::testing::Values(
        PrecisePair{"JN56tr55aa", "JN56tr55bb", {"54.0" + kDeg, "-0.0" + kDeg, "  0.0km"}},
        PrecisePair{"JN56tr55", "JN56tr66", {"54.0" + kDeg, "-0.0" + kDeg, "  0.8km"}},
        PrecisePair{"FN20xr55aa", "FN20xr56bb", {" 3.5" + kDeg, "-0.0" + kDeg, "  0.5km"}}),
    [](const auto& info) { return TestName(info.param.home); });

TEST_F(LocatorEntry, StartingToTypeALocatorKeepsTheStationsBoxes) {
  Type(form_->Edit4, "AA00AA");
  Type(form_->Edit8, "J");
  EXPECT_EQ(form_->Edit5->Text(), "0.0") << "not the home locator's position";
  EXPECT_EQ(form_->Edit6->Text(), "0.0");

  Type(form_->Edit1, "12.5");
  Type(form_->Edit4, "JS56TR");
  EXPECT_EQ(form_->Edit1->Text(), "12.5") << "a hand-typed latitude stays";
}

TEST_F(LocatorEntry, BoxesThatAlreadyShowTheTextRunNoHandler) {
  form_->Edit4->SetText("JN56TR");
  EXPECT_EQ(HomeLat, 0.0);
  EXPECT_EQ(HomeLon, 0.0);
  EXPECT_EQ(LocatorText, std::string_view("11.6250"));
}

TEST_F(LocatorEntry, AnAssignedLocatorHasFilledTheBoxesWhenTheAssignmentReturns) {
  form_->Edit4->SetText("AA00AA");
  EXPECT_DOUBLE_EQ(HomeLat, -89.9792);
  EXPECT_DOUBLE_EQ(HomeLon, 180.0417);
}

}  // namespace
}  // namespace varnolt
