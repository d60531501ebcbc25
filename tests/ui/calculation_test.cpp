// The coordinate boxes, the click on the result area and what it shows.
#include <QApplication>
#include <QTest>

#include "form_fixture.h"
#include "ui/platform/tapplication.h"
#include "ui/stored_values.h"

namespace varnolt {
namespace {

using CoordinateEntry = FormTest;

// One remote station and the three texts the result area must show for it. No row sets the home
// boxes, so each result holds only for the start texts there.
struct Calculation {
  // Becomes the last part of the test's name. GoogleTest takes only letters, digits and
  // underscores here, and no name twice.
  const char* name;
  const char* remoteLat;
  const char* remoteLon;
  // In metres, while the distance is shown in km: 384400000 is a remote 384400 km up.
  const char* remoteHeight;
  // Azimuth, elevation and distance in that order, compared character for character, so the
  // padding blanks count: " 0.8", not "0.8".
  QStringList shown;
};

class CalculationTable : public FormTest, public ::testing::WithParamInterface<Calculation> {};

TEST_P(CalculationTable, AClickShowsTheResultsForTheBoxesFromHome) {
  const Calculation& c = GetParam();
  Type(form_->Edit5, c.remoteLat);
  Type(form_->Edit6, c.remoteLon);
  Type(form_->Edit7, c.remoteHeight);
  // Also makes sure that what is compared after the click was put there by the click.
  EXPECT_EQ(Results(), kNoResults) << "typing calculates nothing";

  ClickResultArea();

  EXPECT_EQ(Results(), c.shown);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

// A QString, so that "195.8" + kDeg joins text; two plain literals could not be added.
const QString kDeg = QStringLiteral("\u00B0");

// NearlyNorth can be checked by hand: 47 - 46.7292 is 0.2708 degrees due north, about 30.1 km, and
// the straight line to it dips by half that angle, 0.135, shown as -0.1. The distance is that
// straight line and not the way along the ground: Equator is some 47.8 degrees off, about 5300 km
// over the surface, but shows 5147.4. With six digits before the point, as in BeyondTheMoon, no
// decimal is shown, yet the point stays.
INSTANTIATE_TEST_SUITE_P(
    FromTheStartTextsOfHome, CalculationTable,
    ::testing::Values(
        Calculation{"Equator", "0.0", "0.0", "0.0", {"195.8" + kDeg, "-23.9" + kDeg, "5147.4km"}},
        Calculation{"North60", "60", "12", "0", {" 0.8" + kDeg, "-6.6" + kDeg, "1473.8km"}},
        Calculation{"NearlyNorth", "47", "11.6250", "0", {" 0.0" + kDeg, "-0.1" + kDeg, " 30.1km"}},
        Calculation{
            "SouthAmerica", "-40", "-100", "0", {"251.8" + kDeg, "-65.7" + kDeg, "11601.3km"}},
        Calculation{"BeyondTheMoon",
                    "-30",
                    "-150",
                    "384400000",
                    {"312.8" + kDeg, "-68.4" + kDeg, "396689.km"}},
        // Remote on home: there is no direction to show.
        Calculation{
            "SamePlace", "46.7292", "11.6250", "0", {"---.-" + kDeg, " 0.0" + kDeg, "  0.0km"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The six values all differ, and the boxes are all filled before the first check, so a handler
// that writes to another box's variable shows up as a wrong value. Each value is exact in binary,
// which allows EXPECT_EQ.
TEST_F(CoordinateEntry, EachCoordinateBoxKeepsItsOwnStoredValue) {
  const struct {
    TEdit* box;
    const char* text;
    const double* stored;
    double value;
  } cases[] = {
      {form_->Edit1, "1.5", &HomeLat, 1.5},    {form_->Edit2, "-2.25", &HomeLon, -2.25},
      {form_->Edit3, "300", &HomeHeight, 300}, {form_->Edit5, "4e1", &RemoteLat, 40},
      {form_->Edit6, "+5.", &RemoteLon, 5},    {form_->Edit7, "25E-2", &RemoteHeight, 0.25}};
  for (const auto& c : cases) Type(c.box, c.text);
  for (const auto& c : cases) EXPECT_EQ(*c.stored, c.value) << c.text;
  // Tells of the last box typed into only, as each reading sets the code anew.
  EXPECT_EQ(ValCode, 0);
  EXPECT_EQ(Results(), kNoResults);
}

// While typing, ValCode is 0 for a number read whole, else the place, counted from 1, where
// reading stopped: 3 for the comma in "46,7292", 8 for the x in "46.7292x", 1 for an empty box.
// The stored value then need not resemble the number: a comma leaves the 46 before it, but a bad
// character after decimals leaves the digits without their point, 467292.
TEST_F(CoordinateEntry, ABoxThatIsNotANumberStoresWhatCanBeReadWithoutAMessage) {
  Type(form_->Edit1, "46,7292");
  EXPECT_EQ(HomeLat, 46.0);
  EXPECT_EQ(ValCode, 3);
  Type(form_->Edit5, "46.7292x");
  EXPECT_EQ(RemoteLat, 467292.0);
  EXPECT_EQ(ValCode, 8);
  Type(form_->Edit7, "");
  EXPECT_EQ(RemoteHeight, 0.0);
  EXPECT_EQ(ValCode, 1);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(CoordinateEntry, TheLocatorCaptionsRereadTheirBoxesAndChangeNothingOnScreen) {
  // No box holds -1, so a variable that still has it afterwards was not reread.
  HomeLat = HomeLon = RemoteLat = RemoteLon = -1;
  Click(form_->Label7);
  // 46.7292 has no exact binary form, so a few units in the last place are allowed; 11.625 is
  // exact and compared as such.
  EXPECT_DOUBLE_EQ(HomeLat, 46.7292);
  EXPECT_EQ(HomeLon, 11.625);
  // The home caption rereads only the home boxes; the remote ones wait for Label8.
  EXPECT_EQ(RemoteLat, -1);

  Click(form_->Label8);
  EXPECT_EQ(RemoteLat, 0.0);
  EXPECT_EQ(RemoteLon, 0.0);
  EXPECT_EQ(Results(), kNoResults);
  EXPECT_EQ(form_->Edit1->Text(), "46.7292");
  EXPECT_EQ(form_->Edit5->Text(), "0.0");
}

struct ClickPlace {
  // Free text with blanks and colons, which GoogleTest refuses in a test name; TestName turns it
  // into one. Two places must not come out with the same name.
  const char* what;
  // The object name by which findChild looks the control up.
  const char* control;
  QPoint at;  // in the control; null: its centre
  bool calculates;
};

class ClickRouting : public FormTest, public ::testing::WithParamInterface<ClickPlace> {};

TEST_P(ClickRouting, OnlyTheResultAreaItselfCalculates) {
  QWidget* control = form_->findChild<QWidget*>(GetParam().control);
  ASSERT_NE(control, nullptr);
  Click(control, GetParam().at);
  // The start texts of the boxes give a real result, so a calculation cannot leave the area
  // looking like kNoResults.
  EXPECT_EQ(Results() != kNoResults, GetParam().calculates) << GetParam().what;
}

// Caption and frame belong to the group box and calculate. The labels lying on it do not pass
// their clicks on to it, and the two locator captions, which have a click action of their own,
// only reread their boxes.
INSTANTIATE_TEST_SUITE_P(
    Places, ClickRouting,
    ::testing::Values(ClickPlace{"free surface", "GroupBox1", FreeSurfaceOfResultArea(), true},
                      ClickPlace{"caption Result:", "GroupBox1", {12, 6}, true},
                      ClickPlace{"bottom frame", "GroupBox1", {300, 48}, true},
                      ClickPlace{"left frame", "GroupBox1", {0, 30}, true},
                      ClickPlace{"Azimuth:", "Label9", {}, false},
                      ClickPlace{"azimuth", "Label12", {}, false},
                      ClickPlace{"Elevation:", "Label10", {}, false},
                      ClickPlace{"elevation", "Label13", {}, false},
                      ClickPlace{"Distanze:", "Label11", {}, false},
                      ClickPlace{"distance", "Label14", {}, false},
                      ClickPlace{"Home Locator:", "Label7", {}, false},
                      ClickPlace{"Remote Locator:", "Label8", {}, false},
                      ClickPlace{"Home Latitude:", "Label1", {}, false}),
    [](const auto& info) { return TestName(info.param.what); });

// Press and release go to the window in its own coordinates, hence mapTo, and Qt finds the control
// under them. The release is straight above the press, 10 pixels below the window's top edge and
// outside the result area.
TEST_F(CoordinateEntry, APressThatEndsOutsideIsNoClick) {
  const QPoint from = form_->GroupBox1->mapTo(form_.get(), FreeSurfaceOfResultArea());
  QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, from);
  QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, {from.x(), 10});
  EXPECT_EQ(Results(), kNoResults);
}

// An overflowing box makes every calculation show one message, which counts
// the calculations.
TEST_F(CoordinateEntry, ADoubleClickCalculatesOnce) {
  Type(form_->Edit7, "1e400");
  // Typing an overflowing number shows the message too; only those from the double click are to be
  // counted.
  messages_.clear();
  QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {},
                     form_->GroupBox1->mapTo(form_.get(), FreeSurfaceOfResultArea()));
  EXPECT_EQ(messages_.size(), 1);
}

TEST_F(CoordinateEntry, AnOverflowIsShownOnceAndTheWindowGoesOnWorking) {
  Type(form_->Edit7, "1e40");
  // 1e40 fits a double and is stored; 1e400 lies beyond the largest, about 1.8e308. The first
  // entry leaves a known value that the second must not replace.
  Type(form_->Edit7, "1e400");
  EXPECT_EQ(messages_, QStringList{"Floating point overflow."});
  EXPECT_EQ(RemoteHeight, 1e40) << "the overflowing number is not stored";

  messages_.clear();
  // Marks the boxes that come before Edit7, so that the checks below can tell how far the
  // calculation read before it stopped.
  HomeLat = HomeLon = RemoteLat = -1;
  ClickResultArea();
  EXPECT_EQ(messages_, QStringList{"Floating point overflow."});
  EXPECT_EQ(Results(), kNoResults);
  EXPECT_DOUBLE_EQ(HomeLat, 46.7292) << "boxes before the faulty one were read";
  EXPECT_EQ(HomeLon, 11.625);
  EXPECT_EQ(RemoteLat, 0.0);

  // A usable number is all it takes to recover: the same window then gives the result of the
  // Equator row.
  Type(form_->Edit7, "0");
  ClickResultArea();
  EXPECT_EQ(Results(), (QStringList{"195.8" + kDeg, "-23.9" + kDeg, "5147.4km"}));
  // Still the one message from the click on the overflowing box; correcting it and calculating
  // again added none.
  EXPECT_EQ(messages_.size(), 1);
  for (const QString& caption : captions_) EXPECT_EQ(caption, ApplicationTitle());
}

// A box, a text it cannot use, and the whole message expected: the box's accessible name, the text
// in quotes, and what is wrong with it.
struct Unreadable {
  const char* name;
  const char* box;
  QString text;
  QString message;
};

class UnreadableBox : public FormTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableBox, StopsTheCalculationWithAMessageAndSelectsTheBox) {
  auto* box = form_->findChild<TEdit*>(GetParam().box);
  ASSERT_NE(box, nullptr);
  Type(box, GetParam().text);
  // Holds for the texts of this table. A number that overflows is different: it shows its message
  // as soon as it is typed.
  ASSERT_TRUE(messages_.isEmpty()) << "typing never complains";

  ClickResultArea();

  EXPECT_EQ(messages_, QStringList{GetParam().message});
  EXPECT_EQ(Results(), kNoResults);
  // The focus goes to the faulty box and its whole text is selected, so the next key typed
  // replaces it.
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(box->selectedText(), box->Text());
}

// Exactly as long as a text may be and still be quoted whole; one character more and the message
// shows the first forty and "...".
const QString k40 = QStringLiteral("Forty characters and none of them digits");

// Every box the calculation cannot use stops it the same way. Before, "." and
// "E5" counted as 0, and latitude 180 gave a result.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableBox,
    ::testing::Values(
        Unreadable{"TrailingLetter", "Edit5", "46.7292x",
                   "Remote Latitude: \"46.7292x\" is not a number."},
        Unreadable{"BlankInside", "Edit2", "11 625", "Home Longitude: \"11 625\" is not a number."},
        Unreadable{"Empty", "Edit3", "", "Home Hight: \"\" is not a number."},
        Unreadable{"DegreeSign", "Edit6", "12\u00B0",
                   "Remote Longitude: \"12\u00B0\" is not a number."},
        Unreadable{"Forty", "Edit7", k40, "Remote Hight: \"" + k40 + "\" is not a number."},
        Unreadable{"FortyOne", "Edit7", k40 + "x",
                   "Remote Hight: \"" + k40 + "...\" is not a number."},
        Unreadable{"Point", "Edit1", ".", "Home Latitude: \".\" is not a number."},
        Unreadable{"OnlyAnExponent", "Edit2", "E5", "Home Longitude: \"E5\" is not a number."},
        Unreadable{"SignedExponent", "Edit6", "-E5", "Remote Longitude: \"-E5\" is not a number."},
        Unreadable{"Sign", "Edit7", "+", "Remote Hight: \"+\" is not a number."},
        Unreadable{"DecimalComma", "Edit1", "46,5",
                   "Home Latitude: \"46,5\" is not a number. Use \".\" as the decimal point."},
        Unreadable{"DecimalCommaAndExponent", "Edit7", "1,5e3",
                   "Remote Hight: \"1,5e3\" is not a number. Use \".\" as the decimal point."},
        Unreadable{"TwoCommas", "Edit3", "1,000,5", "Home Hight: \"1,000,5\" is not a number."},
        Unreadable{"NorthOfThePole", "Edit1", "91",
                   "Home Latitude: \"91\" is not a latitude (-90 to 90)."},
        Unreadable{"HalfTurn", "Edit5", "180",
                   "Remote Latitude: \"180\" is not a latitude (-90 to 90)."},
        Unreadable{"SouthOfThePole", "Edit5", "-90.0001",
                   "Remote Latitude: \"-90.0001\" is not a latitude (-90 to 90)."},
        Unreadable{"FiveCharacterLocator", "Edit4", "JN56T",
                   "Home Locator: \"JN56T\" is not a locator: a locator has 2, 4, 6, 8 or 10 "
                   "characters, not 5."},
        Unreadable{"BodyAtHome", "Edit4", "MOON",
                   "Home Locator: \"MOON\" is not a locator: the home station must be on the "
                   "earth."},
        Unreadable{"WrongLetter", "Edit8", "JN56TY",
                   "Remote Locator: \"JN56TY\" is not a locator: character 6 \"Y\" must be a "
                   "letter A to X."},
        Unreadable{"StartTextShortened", "Edit8", "-----",
                   "Remote Locator: \"-----\" is not a locator: character 1 \"-\" must be a "
                   "letter A to R."}),
    [](const auto& info) { return std::string(info.param.name); });

// A box and a text that must not stop the calculation; the other boxes keep their start texts.
struct Usable {
  const char* name;
  const char* box;
  QString text;
};

class UsableBox : public FormTest, public ::testing::WithParamInterface<Usable> {};

// These stop nothing: a number with blanks, tabs or line breaks after it is
// read whole, latitudes -90 and 90 and any longitude or height are fine, and
// a locator box may hold its start text, nothing or a locator, and the
// remote one a body.
TEST_P(UsableBox, TheCalculationGoesOn) {
  auto* box = form_->findChild<TEdit*>(GetParam().box);
  ASSERT_NE(box, nullptr);
  // SetText puts tabs and line breaks in as characters; pressed as a key, Return would start the
  // calculation instead.
  box->SetText(GetParam().text);
  ClickResultArea();
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  // Only that a result appears is checked, since the Moon's row gives a different one at each run.
  EXPECT_NE(Results(), kNoResults);
  // The calculation reads the boxes anew and leaves 0, even where the handler, run by the
  // assignment, stopped at a trailing line break.
  EXPECT_EQ(ValCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UsableBox,
    ::testing::Values(Usable{"LineBreak", "Edit1", "46.5\n"}, Usable{"Blanks", "Edit2", " 11.625 "},
                      Usable{"TabAndWindowsLineBreak", "Edit7", "300\t\r\n"},
                      Usable{"NorthPole", "Edit5", "90"}, Usable{"SouthPole", "Edit1", "-90"},
                      Usable{"BeyondAMeridian", "Edit6", "371.625"},
                      Usable{"DeepBelow", "Edit3", "-6378137"},
                      Usable{"LocatorStart", "Edit4", "------"},
                      Usable{"LocatorEmpty", "Edit8", ""}, Usable{"LocatorBlank", "Edit8", " \t"},
                      Usable{"Locator", "Edit8", "JN56tr55aa\n"},
                      // Where the Moon is now, by the system clock.
                      Usable{"Body", "Edit8", " moon\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A box, the text typed into it, and the message that must repeat that text, cut after forty
// characters if it is longer.
struct Quoted {
  const char* name;
  const char* box;
  QString text;
  QString message;
};

class QuotedText : public FormTest, public ::testing::WithParamInterface<Quoted> {};

// Before, every character outside Latin-1 became "?", and the cut counted
// UTF-16 units, so it could split a character in two.
TEST_P(QuotedText, TheMessageQuotesTheBoxAsTyped) {
  auto* box = form_->findChild<TEdit*>(GetParam().box);
  ASSERT_NE(box, nullptr);
  Type(box, GetParam().text);
  // Without this, a character lost on the way into the box would look like a fault in the message.
  ASSERT_EQ(box->Text(), GetParam().text);
  ClickResultArea();
  EXPECT_EQ(messages_, QStringList{GetParam().message});
}

// One character but two UTF-16 units, so its QString has size 2 and k40Smiles has size 80.
const QString kSmile = QStringLiteral("\U0001F600");
const QString k40Smiles = kSmile.repeated(40);
// With kSmile after it, 40 characters in 41 units: a cut after 40 units would fall inside the
// emoji.
const QString k39 = QString(39, u'a');

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedText,
    ::testing::Values(
        Quoted{"FullWidthDigitsAndEmoji", "Edit1", QStringLiteral("\uFF14\uFF16") + kSmile,
               QStringLiteral("Home Latitude: \"\uFF14\uFF16") + kSmile + "\" is not a number."},
        Quoted{"Euro", "Edit6", "1\u20AC", "Remote Longitude: \"1\u20AC\" is not a number."},
        Quoted{"Cyrillic", "Edit3", QStringLiteral("\u0432\u044B\u0441\u043E\u0442\u0430"),
               QStringLiteral("Home Hight: \"\u0432\u044B\u0441\u043E\u0442\u0430\" is not a "
                              "number.")},
        Quoted{"LocatorLetter", "Edit4", "JN56t\u00FC",
               "Home Locator: \"JN56t\u00FC\" is not a locator: character 6 \"\u00FC\" must be a "
               "letter A to X."},
        Quoted{"FortyEmoji", "Edit7", k40Smiles,
               "Remote Hight: \"" + k40Smiles + "\" is not a number."},
        Quoted{"FortyOneEmoji", "Edit7", k40Smiles + kSmile,
               "Remote Hight: \"" + k40Smiles + "...\" is not a number."},
        Quoted{"CutAfterAnEmoji", "Edit7", k39 + kSmile + "b",
               "Remote Hight: \"" + k39 + kSmile + "...\" is not a number."}),
    [](const auto& info) { return std::string(info.param.name); });

// The same text is read in two ways: the handler stops at the line break and stores 465, while the
// calculation accepts blanks after a number and stores 46.5 over it.
TEST_F(CoordinateEntry, ANumberReadWholeIsStoredAsTheNumber) {
  Type(form_->Edit5, "");
  form_->Edit5->SetText("46.5\n");
  EXPECT_EQ(RemoteLat, 465.0) << "typing stores what ParseNumber reads";
  ClickResultArea();
  EXPECT_EQ(RemoteLat, 46.5);
  EXPECT_TRUE(messages_.isEmpty());
}

// Tab order: Edit1 to Edit8, the locator boxes between the stations.
TEST_F(CoordinateEntry, TheFirstUnreadableBoxInTabOrderIsReported) {
  const struct {
    const char* first;
    const char* firstText;
    const char* later;
    const char* laterText;
  } cases[] = {{"Edit2", "y", "Edit7", "x"},
               {"Edit4", "JN5", "Edit5", "x"},
               {"Edit3", "x", "Edit4", "JN5"},
               {"Edit7", "x", "Edit8", "JN5"},
               {"Edit1", "91", "Edit2", "y"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    auto* first = form_->findChild<TEdit*>(c.first);
    auto* later = form_->findChild<TEdit*>(c.later);
    // The later box is filled first, so reporting whichever box went wrong first would fail.
    later->SetText(c.laterText);
    first->SetText(c.firstText);
    messages_.clear();
    ClickResultArea();
    ASSERT_EQ(messages_.size(), 1);
    // Messages begin with the box's accessible name, which tells the two boxes apart.
    EXPECT_TRUE(messages_[0].startsWith(first->accessibleName())) << messages_[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), first);
    // All cases share one form, so both boxes get usable texts back; one left faulty could be
    // reported in the next case.
    for (TEdit* box : {first, later}) {
      box->SetText(box == form_->Edit4 || box == form_->Edit8 ? "------" : "0");
    }
  }
}

TEST_F(CoordinateEntry, LaterBoxesAreNotReadAfterAnUnreadableOne) {
  Type(form_->Edit2, "y");
  // Set after the typing, as a mark: Edit5 comes after Edit2 in tab order, so its variable must
  // still hold -1 after the click.
  RemoteLat = -1;
  ClickResultArea();
  EXPECT_EQ(RemoteLat, -1);
}

TEST_F(CoordinateEntry, ReturnOrEnterInAnyBoxCalculates) {
  // The result for the start texts of all boxes, the same as in the Equator row.
  const QStringList expected = {"195.8" + kDeg, "-23.9" + kDeg, "5147.4km"};
  for (TEdit* box : {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5,
                     form_->Edit6, form_->Edit7, form_->Edit8}) {
    // Qt has two keys for this: Key_Return on the main block and Key_Enter on the number pad,
    // which comes with the keypad modifier.
    for (const auto& [key, modifier] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                        std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
      // Each of the sixteen key presses gives the same result, so one label is reset first;
      // otherwise a key that does nothing would pass on the result before it.
      form_->Label12->SetCaption(kNoResults[0]);
      box->setFocus();
      QTest::keyClick(box, key, modifier);
      EXPECT_EQ(Results(), expected) << box->objectName().toStdString() << " key " << key;
    }
  }
}

// Edit1 starts with this very text, so the first assignment changes nothing and HomeLat keeps its
// 0. Code that needs the stored values to match the boxes cannot rely on assigning the same text
// again; it has to reread them, as the calculation does.
TEST_F(CoordinateEntry, AssigningABoxItsOwnTextRunsNoHandler) {
  form_->Edit1->SetText("46.7292");
  EXPECT_EQ(HomeLat, 0.0);
  form_->Edit1->SetText("46.5x");
  EXPECT_EQ(HomeLat, 465.0) << "the handler has run before the assignment returns";
  EXPECT_EQ(ValCode, 5);
}

}  // namespace
}  // namespace varnolt
