// A satellite of the element files in the remote locator box: named by its
// number or its name, refused like a bad locator when it is not loaded, and
// shown at the clock's instant as varnolt-cli pair shows it.
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "cli/bodies_at.h"
#include "cli/pair_record.h"
#include "cli/satellite_catalog.h"
#include "ephemeris/body_look.h"
#include "form_fixture.h"
#include "geodesy/az_el_chord.h"
#include "numtext/fixed_text.h"
#include "orbit/earth_fixed_at.h"
#include "ui/element_catalog.h"
#include "ui/element_files_box.h"
#include "ui/platform/latin1.h"
#include "ui/stored_values.h"

namespace varnolt {
namespace {

// Vanguard 1 and copies of it further along its orbit, one named like the
// Moon and one like a locator.
constexpr char kVanguards[] =
    "VANGUARD 1\n"
    "1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4753\n"
    "2 00005  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413667\n"
    "MOON\n"
    "1 00011U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4750\n"
    "2 00011  34.2682 348.7242 1859667 331.7664  29.3264 10.82419157413665\n"
    "JO97\n"
    "1 00012U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4751\n"
    "2 00012  34.2682 348.7242 1859667 331.7664  39.3264 10.82419157413667\n"
    "VANGUARD 2\n"
    "1 00013U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4752\n"
    "2 00013  34.2682 348.7242 1859667 331.7664  49.3264 10.82419157413669\n";

constexpr char kIss[] =
    "ISS (ZARYA)\r\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\r\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\r\n";

// The home boxes' start texts.
constexpr TGeoPosition kHome{46.7292, 11.6250, 0.0};

QString Fixed(long double value, int width, int decimals) {
  return FromSingleByte(FixedText(value, width, decimals).View());
}

void Write(const QString& path, const QByteArray& text) {
  // As editors save: a new file put in the old one's place.
  QSaveFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  ASSERT_TRUE(file.commit());
}

class SatelliteEntry : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    Write(vanguards_, kVanguards);
    Write(iss_, kIss);
    form_->Satellites()->SetFiles({vanguards_, iss_});
    ASSERT_EQ(form_->Satellites()->Sets().size(), 5u);
    form_->SetClock([this] { return now_; });
  }

  void TearDown() override {
    QSettings(QStringLiteral("varnolt"), QStringLiteral("varnolt"))
        .remove(QStringLiteral("satellites/elementFiles"));
    FormTest::TearDown();
  }

  /// The remote boxes' texts for catalogue number `number` at now_.
  QStringList RemoteBoxesFor(std::int64_t number) const {
    const ElementCatalog& catalog = *form_->Satellites();
    for (std::size_t i = 0; i < catalog.Sets().size(); ++i) {
      if (catalog.Sets()[i].catalogNumber != number) continue;
      const orbit::EarthFixedFix fix = orbit::EarthFixedAt(
          catalog.Sets()[i], catalog.Model(i), orbit::JulianDateFromUnix(now_.UnixSeconds));
      const orbit::EarthFixedM& at = fix.state.position;
      const TGeoPosition under = SubPoint({at.x, at.y, at.z, 0, 0, 0});
      return {Fixed(under.Lat, 3, 4), Fixed(under.Lon < 0 ? under.Lon + 360.0L : under.Lon, 3, 4),
              Fixed(under.Height, 1, 0)};
    }
    return {};
  }

  QStringList RemoteBoxes() const {
    return {form_->Edit5->Text(), form_->Edit6->Text(), form_->Edit7->Text()};
  }

  QTemporaryDir folder_;
  QString vanguards_ = folder_.filePath(QStringLiteral("vanguards.txt"));
  QString iss_ = folder_.filePath(QStringLiteral("iss.tle"));
  UtcInstant now_ = ParseInstant("2008-09-20T12:00:00Z");
};

struct Naming {
  const char* typed;
  std::int64_t number;
};

class SatelliteNames : public SatelliteEntry, public ::testing::WithParamInterface<Naming> {};

// A name read as a locator, a number taken for a name, or a prefix match
// winning over a whole name would place another satellite.
TEST_P(SatelliteNames, TheBoxNamesOneSatellite) {
  Type(form_->Edit8, GetParam().typed);
  QTest::keyClick(form_->Edit8, Qt::Key_Return);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  EXPECT_EQ(RemoteBoxes(), RemoteBoxesFor(GetParam().number));
  EXPECT_DOUBLE_EQ(RemoteHeight, form_->Edit7->Text().toDouble());
}

INSTANTIATE_TEST_SUITE_P(Texts, SatelliteNames,
                         ::testing::Values(Naming{"SAT:5", 5}, Naming{"sat:00005", 5},
                                           Naming{" SAT:25544 ", 25544},
                                           Naming{"iss (zarya)", 25544}, Naming{"ISS", 25544},
                                           Naming{"Sat:ISS_(ZARYA)", 25544},
                                           Naming{"vanguard 2", 13}, Naming{"SAT:moon", 11},
                                           Naming{"SAT:JO97", 12}),
                         [](const auto& info) { return TestName(info.param.typed); });

struct Refusal {
  const char* name;
  TEdit* TForm1::*box;
  const char* typed;
  const char* message;
};

class SatelliteRefusals : public SatelliteEntry, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SatelliteRefusals, StopTheCalculationAtTheBox) {
  const Refusal& c = GetParam();
  TEdit* box = form_.get()->*c.box;
  Type(box, c.typed);
  ClickResultArea();
  EXPECT_EQ(messages_, QStringList{c.message});
  EXPECT_EQ(Results(), kNoResults);
  EXPECT_TRUE(box->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SatelliteRefusals,
    ::testing::Values(
        Refusal{"UnknownNumber", &TForm1::Edit8, "SAT:99999",
                "Remote Locator: \"SAT:99999\" is not a locator: satellite 99999 is in no "
                "element file."},
        Refusal{"UnknownAlpha5", &TForm1::Edit8, "sat:a0005",
                "Remote Locator: \"sat:a0005\" is not a locator: satellite 100005 is in no "
                "element file."},
        Refusal{"UnknownName", &TForm1::Edit8, "sat:Sputnik",
                "Remote Locator: \"sat:Sputnik\" is not a locator: satellite \"Sputnik\" is in "
                "no element file."},
        Refusal{"NoName", &TForm1::Edit8, "SAT:",
                "Remote Locator: \"SAT:\" is not a locator: no catalogue number or name follows "
                "SAT:."},
        Refusal{"TenDigits", &TForm1::Edit8, "SAT:1234567890",
                "Remote Locator: \"SAT:1234567890\" is not a locator: a catalogue number has 1 "
                "to 9 digits and is not 0."},
        Refusal{"SeveralNames", &TForm1::Edit8, "vanguard",
                "Remote Locator: \"vanguard\" is not a locator: satellite \"vanguard\" fits 2 "
                "satellites: VANGUARD 1 (5), VANGUARD 2 (13)."},
        // A word that is no satellite's name is a bad locator, as before.
        Refusal{"NoSatellitesName", &TForm1::Edit8, "Sputnik",
                "Remote Locator: \"Sputnik\" is not a locator: character 1 \"S\" must be a "
                "letter A to R."},
        Refusal{"AtHome", &TForm1::Edit4, "SAT:5",
                "Home Locator: \"SAT:5\" is not a locator: the home station must be on the "
                "earth."}),
    [](const auto& info) { return std::string(info.param.name); });

// Satellites named JO97 and MOON are loaded: the locator and the body win.
TEST_F(SatelliteEntry, ALocatorOrABodyKeepsItsMeaning) {
  Type(form_->Edit8, "JO97");
  EXPECT_EQ(RemoteBoxes(), (QStringList{"57.5000", "19.0000", "0.0"}));
  ClickResultArea();
  EXPECT_EQ(RemoteBoxes(), (QStringList{"57.5000", "19.0000", "0.0"}));

  Type(form_->Edit8, "moon");
  ClickResultArea();
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  EXPECT_GT(RemoteHeight, 3e8) << "the Moon's height";
}

// The satellite moves: each calculation places it anew, and the height it
// wrote goes back to the user's once the box names a place again.
TEST_F(SatelliteEntry, EachCalculationMovesTheSatelliteAndAPlaceGetsItsHeightBack) {
  Type(form_->Edit7, "300");
  Type(form_->Edit8, "SAT:25544");
  for (const char* instant : {"2008-09-20T12:00:00Z", "2008-09-20T12:05:00Z"}) {
    SCOPED_TRACE(instant);
    now_ = ParseInstant(instant);
    ClickResultArea();
    EXPECT_EQ(RemoteBoxes(), RemoteBoxesFor(25544));
  }
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  Type(form_->Edit8, "FN30as");
  EXPECT_EQ(form_->Edit7->Text(), "300");
  EXPECT_EQ(RemoteHeight, 300);
}

// A model that fails at the instant must not leave the last place shown.
TEST_F(SatelliteEntry, ASatelliteTheModelFailsForStopsTheCalculation) {
  const QString decaying = folder_.filePath(QStringLiteral("decaying.tle"));
  Write(decaying,
        "1 99001U 98067A   08260.51782528 -.00002182  00000-0  50000-1 0  2929\n"
        "2 99001  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563536\n");
  form_->Satellites()->SetFiles({decaying});
  Type(form_->Edit8, "SAT:99001");
  now_ = ParseInstant("2008-09-21T12:00:00Z");
  ClickResultArea();
  EXPECT_EQ(messages_, QStringList{"Satellite 99001: the model fails at 2008-09-21T12:00:00Z: "
                                   "decayed (error 6)."});
  EXPECT_EQ(Results(), kNoResults);
  EXPECT_EQ(form_->Edit5->Text(), "0.0");
}

// The window's labels are the command line's record rendered as the window
// renders them.
TEST_F(SatelliteEntry, OneNumberWithTheCommandLine) {
  cli::SatelliteCatalog catalog;
  std::string messages, error;
  const std::vector<std::string> paths{iss_.toStdString()};
  ASSERT_TRUE(catalog.Load(paths, messages, error)) << error;
  const cli::BodiesAt bodies(now_);
  cli::Record record;
  cli::ComputePair({true, "46.7292,11.625,0", "sat:25544", {}, {}},
                   {nullptr, ~0u, &bodies, &catalog}, record);
  ASSERT_EQ(record.Error, "");
  const QStringList fields = FromSingleByte(AzElDistText(record.Numbers).View()).split(u';');

  Type(form_->Edit8, "SAT:25544");
  QTest::keyClick(form_->Edit8, Qt::Key_Return);

  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  EXPECT_EQ(Results(), (QStringList{fields[0] + u'\u00B0', fields[1] + u'\u00B0',
                                    fields[2] + QStringLiteral("km")}));
}

// Editors replace the file they save, which ends its watch; the second
// change must be seen too.
TEST_F(SatelliteEntry, AChangedFileIsReadAgain) {
  Write(iss_, QByteArray());
  QTRY_COMPARE(form_->Satellites()->Sets().size(), 4u);
  Write(iss_, kIss);
  QTRY_COMPARE(form_->Satellites()->Sets().size(), 5u);
  Write(vanguards_, kIss);
  QTRY_COMPARE(form_->Satellites()->Sets().size(), 1u);
  Type(form_->Edit8, "SAT:5");
  ClickResultArea();
  EXPECT_EQ(messages_.size(), 1);
}

// The list is kept in the settings: the Station dialog's box stores it, and
// the next box and the next window read it.
TEST_F(SatelliteEntry, TheElementFilesListIsKept) {
  form_->StationClick(nullptr);
  auto* box = form_->findChild<ElementFilesBox*>();
  ASSERT_NE(box, nullptr);
  box->AddFiles({iss_, iss_});
  EXPECT_EQ(form_->Satellites()->Sets().size(), 1u);
  box->AddFiles({vanguards_});
  EXPECT_EQ(box->Files(), (QStringList{iss_, vanguards_}));
  box->fileList->item(0)->setSelected(true);
  box->RemoveSelected();
  EXPECT_EQ(form_->Satellites()->Sets().size(), 4u);

  EXPECT_EQ(ElementFilesBox().Files(), QStringList{vanguards_});
  const TForm1 next;
  EXPECT_EQ(next.Satellites()->Sets().size(), 4u);
}

}  // namespace
}  // namespace varnolt
