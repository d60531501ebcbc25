// The Moon or the Sun in the remote locator box: each calculation places the
// remote under the body at the clock's instant and shows the body as seen
// from home.
#include <QTest>
#include <vector>

#include "ephemeris/body_look.h"
#include "ephemeris/body_position.h"
#include "form_fixture.h"
#include "geodesy/az_el_chord.h"
#include "numtext/fixed_text.h"
#include "ui/platform/latin1.h"
#include "ui/stored_values.h"

namespace varnolt {
namespace {

// The home boxes' start texts.
constexpr TGeoPosition kHome{46.7292, 11.6250, 0.0};

QString Fixed(long double value, int width, int decimals) {
  return FromSingleByte(FixedText(value, width, decimals).View());
}

class BodyEntry : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form_->SetClock([this] {
      ++clockReads_;
      return now_;
    });
  }

  UtcInstant now_ = ParseInstant("2026-12-24T03:00:00Z");
  int clockReads_ = 0;
};

struct Named {
  const char* name;
  const char* typed;
  Body body;
};

class BodyAsRemote : public BodyEntry, public ::testing::WithParamInterface<Named> {};

// Each calculation takes the time anew: a sub-point or a result kept from the
// first one would fail the second instant. At both instants the azimuth about
// home's geocentric radius would show 0.1 to 0.2 degrees off, for both bodies.
TEST_P(BodyAsRemote, EachCalculationShowsTheBodyAtTheClocksInstant) {
  Type(form_->Edit8, GetParam().typed);
  for (const char* instant : {"2026-12-24T03:00:00Z", "2031-06-01T17:45:00Z"}) {
    SCOPED_TRACE(instant);
    now_ = ParseInstant(instant);
    const BodyState state = BodyAt(GetParam().body, now_);
    const TGeoPosition under = SubPoint(state);
    const BodyLook look = LookAtBody(state, kHome);
    const QStringList fields =
        FromSingleByte(
            AzElDistText({true, look.AzimuthDeg, look.ElevationDeg, look.DistanceM}).View())
            .split(u';');

    QTest::keyClick(form_->Edit8, Qt::Key_Return);

    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    EXPECT_EQ(form_->Edit5->Text(), Fixed(under.Lat, 3, 4));
    EXPECT_EQ(form_->Edit6->Text(), Fixed(under.Lon < 0 ? under.Lon + 360.0L : under.Lon, 3, 4));
    EXPECT_EQ(form_->Edit7->Text(), Fixed(under.Height, 1, 0));
    // Written through the boxes' handlers.
    EXPECT_DOUBLE_EQ(RemoteLat, form_->Edit5->Text().toDouble());
    EXPECT_DOUBLE_EQ(RemoteLon, form_->Edit6->Text().toDouble());
    EXPECT_DOUBLE_EQ(RemoteHeight, form_->Edit7->Text().toDouble());
    EXPECT_EQ(Results(), (QStringList{fields[0] + u'\u00B0', fields[1] + u'\u00B0',
                                      fields[2] + QStringLiteral("km")}));
  }
  EXPECT_EQ(clockReads_, 2);
}

INSTANTIATE_TEST_SUITE_P(Names, BodyAsRemote,
                         ::testing::Values(Named{"Moon", "moon", Body::Moon},
                                           Named{"Sun", " Sun ", Body::Sun},
                                           Named{"MoonInCapitals", "MOON", Body::Moon}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Afterwards {
  const char* name;
  const char* heightBefore;   // typed into Edit7 before the body, if any
  const char* heightBetween;  // typed into Edit7 after the body's calculations, if any
  const char* remote;         // then typed into Edit8
  const char* height;         // what Edit7 shows and stores then
};

class AfterABody : public BodyEntry, public ::testing::WithParamInterface<Afterwards> {};

// The body's height of some 400,000 km stayed in Edit7 for the next remote.
TEST_P(AfterABody, TheRemoteHeightBoxGetsBackItsOwnText) {
  const Afterwards& c = GetParam();
  if (c.heightBefore != nullptr) Type(form_->Edit7, c.heightBefore);
  Type(form_->Edit8, "moon");
  for (const char* instant : {"2026-12-24T03:00:00Z", "2026-12-24T04:00:00Z"}) {
    now_ = ParseInstant(instant);
    ClickResultArea();
  }
  ASSERT_GT(RemoteHeight, 3e8) << "the body's height";
  if (c.heightBetween != nullptr) Type(form_->Edit7, c.heightBetween);

  Type(form_->Edit8, c.remote);

  EXPECT_EQ(form_->Edit7->Text(), c.height);
  EXPECT_EQ(RemoteHeight, QString(c.height).toDouble());
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AfterABody,
    ::testing::Values(Afterwards{"StartText", nullptr, nullptr, "FN30as", "0.0"},
                      Afterwards{"TypedBefore", "300", nullptr, "FN30as", "300"},
                      Afterwards{"EmptiedLocatorBox", "300", nullptr, "", "300"},
                      Afterwards{"PreciseLocator", "12.5", nullptr, "JN56tr55aa", "12.5"},
                      // The user's own height stays.
                      Afterwards{"TypedBetween", nullptr, "1000", "FN30as", "1000"}),
    [](const auto& info) { return std::string(info.param.name); });

// As a user met it: FN30as after the Moon showed el +30.2 degrees and
// 390858. km.
TEST_F(BodyEntry, ALocatorAfterABodyShowsTheLocatorsResults) {
  Type(form_->Edit8, "MOON");
  ClickResultArea();
  Type(form_->Edit8, "FN30as");
  ClickResultArea();
  EXPECT_EQ(Results(), (QStringList{"298.1\u00B0", "-29.5\u00B0", "6288.6km"}));
}

TEST_F(BodyEntry, TypingABodyNeitherReadsTheClockNorWritesTheRemoteBoxes) {
  Type(form_->Edit8, "Sun");
  EXPECT_EQ(clockReads_, 0);
  EXPECT_EQ((QStringList{form_->Edit5->Text(), form_->Edit6->Text(), form_->Edit7->Text()}),
            (QStringList{"0.0", "0.0", "0.0"}));
  EXPECT_EQ(Results(), kNoResults);
  EXPECT_TRUE(messages_.isEmpty());
}

// A clock set far off must not show a sky that was never computed.
TEST_F(BodyEntry, AnInstantTheBodiesAreNotComputedForStopsTheCalculation) {
  Type(form_->Edit8, "sun");
  now_ = ParseInstant("1899-12-31T23:59:59Z");
  ClickResultArea();
  EXPECT_EQ(messages_, QStringList{"the Moon and the Sun are computed for 1900 to 2100, not for "
                                   "1899-12-31T23:59:59Z."});
  EXPECT_EQ(Results(), kNoResults);
  EXPECT_EQ(form_->Edit5->Text(), "0.0");
}

}  // namespace
}  // namespace varnolt
