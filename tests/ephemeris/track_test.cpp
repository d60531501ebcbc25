#include "ephemeris/track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "body_fixtures.h"
#include "ephemeris/ephemeris_error.h"
#include "ephemeris/radio_path.h"

namespace varnolt {
namespace {

const TGeoPosition kLondon{51.5, -0.1, 0};
const TGeoPosition kSydney{-33.9, 151.2, 50};

TEST(RadioPath, DelayLossAndDopplerSigns) {
  EXPECT_NEAR(EchoDelayS(kMoonPerigeeM), 2.3810005, 1e-7);
  EXPECT_DOUBLE_EQ(MoonPathLossDb(kMoonPerigeeM), 0.0);
  EXPECT_NEAR(MoonPathLossDb(2 * kMoonPerigeeM), 12.0412, 1e-4);
  // Receding lowers the frequency; the echo travels the change twice.
  EXPECT_DOUBLE_EQ(OneWayDopplerHz(144e6, kSpeedOfLight / 1e6), -144.0);
  EXPECT_DOUBLE_EQ(SelfEchoDopplerHz(144e6, kSpeedOfLight / 1e6), -288.0);
  EXPECT_DOUBLE_EQ(DxEchoDopplerHz(144e6, kSpeedOfLight / 1e6, -kSpeedOfLight / 2e6), -72.0);
}

// By hand at 1296 MHz: λ = 0.2313213 m, σ = 0.065·π·(1737.4 km)² = 6.16399e11 m²,
// (4π)³ = 1984.402, so (4π)³·(384,400 km)⁴ / (λ²·σ) = 1.3137e27, 271.185 dB.
TEST(RadioPath, EmeLossByTheRadarEquation) {
  EXPECT_NEAR(EmePathLossDb(1296e6, 384400e3, 384400e3), 271.185, 0.002);
  // Twice the frequency: a quarter of the wavelength squared, 6.02 dB more.
  EXPECT_NEAR(EmePathLossDb(2592e6, 384400e3, 384400e3) - EmePathLossDb(1296e6, 384400e3, 384400e3),
              6.0206, 1e-4);
  // Home to DX: d_home²·d_dx², the own echo at their geometric mean.
  EXPECT_NEAR(EmePathLossDb(144e6, 360000e3, 400000e3),
              EmePathLossDb(144e6, std::sqrt(360000e3 * 400000e3), std::sqrt(360000e3 * 400000e3)),
              1e-9);
}

// Worked by hand. At 2026-12-24T03:00:00Z astropy's chain over ERFA's
// series (make_fixtures.py's look()) gives the Moon's range rate as
// +168.2591 m/s from London and -90.3491 m/s from Sydney. At 1296 MHz f/c is
// 4.322991 Hz per m/s, so London hears its own signal shifted one way by
// -4.322991 x 168.2591 = -727.38 Hz, its echo by twice that, -1454.77 Hz, and
// Sydney hears London by -4.322991 x (168.2591 - 90.3491) = -336.80 Hz.
// The bounds are the range rates' 0.01 m/s.
TEST(TrackAt, DopplerWorkedByHand) {
  const TrackSetup setup{Body::Moon, kLondon, kSydney, 0.0, 1296e6};
  const TrackRecord r = TrackAt(setup, ParseInstant("2026-12-24T03:00:00Z"));
  ASSERT_TRUE(r.Dx && r.HomeDopplerHz && r.SelfDopplerHz && r.DxDopplerHz);
  EXPECT_NEAR(r.Home.RangeRateMS, 168.2591, 0.01);
  EXPECT_NEAR(r.Dx->RangeRateMS, -90.3491, 0.01);
  EXPECT_NEAR(*r.HomeDopplerHz, -727.38, 0.05);
  EXPECT_NEAR(*r.SelfDopplerHz, -1454.77, 0.1);
  EXPECT_NEAR(*r.DxDopplerHz, -336.80, 0.1);
  // London sees the Moon at 48.5 degrees, Sydney below its horizon.
  EXPECT_FALSE(*r.Common);
}

// The range rate is astropy's: the change of its distance over a second,
// from ERFA's series and from JPL's DE431.
TEST(TrackAt, RangeRateAsTheFixtures) {
  for (const fixtures::BodyFixture& f : fixtures::kBodies) {
    const TrackSetup setup{f.body, {f.lat, f.lon, f.height}, std::nullopt, 0.0, std::nullopt};
    const TrackRecord r = TrackAt(setup, ParseInstant(f.time));
    EXPECT_NEAR(r.Home.RangeRateMS, f.series.rangeRate, 0.01) << f.time;
    EXPECT_NEAR(r.Home.RangeRateMS, f.de431.rangeRate, 0.05) << f.time;
    EXPECT_NEAR(r.EchoDelayS, 2 * f.series.distance / kSpeedOfLight, 500 / kSpeedOfLight) << f.time;
  }
}

TEST(TrackAt, OnlyWhatWasAskedFor) {
  const TrackRecord r = TrackAt({Body::Sun, kLondon, std::nullopt, 0.0, std::nullopt},
                                ParseInstant("2026-06-21T00:00:00Z"));
  EXPECT_FALSE(r.PathLossDb || r.Dx || r.Common || r.HomeDopplerHz || r.SelfDopplerHz ||
               r.DxDopplerHz);
}

// The Moon's centre setting and rising in London, from DE431 by
// make_fixtures.py: the ends are whole seconds, and the series differs from
// DE431 by seconds of arc, a fraction of a second here.
TEST(FindWindows, MoonsetAndMoonriseInLondon) {
  struct Crossing {
    const char* kind;
    const char* time;
  };
  const Crossing crossings[] = {
#include "moon_crossings.inc"
  };
  ASSERT_EQ(std::size(crossings), 2u);
  ASSERT_EQ(std::string(crossings[0].kind) + crossings[1].kind, "setrise");
  const UtcInstant set = ParseInstant(crossings[0].time);
  const UtcInstant rise = ParseInstant(crossings[1].time);
  const TrackSetup setup{Body::Moon, kLondon, std::nullopt, 0.0, std::nullopt};
  const UtcInstant from = ParseInstant("2026-12-24T00:00:00Z");
  const UtcInstant to = ParseInstant("2026-12-25T00:00:00Z");
  const std::vector<TrackWindow> windows = FindWindows(setup, from, to, 600);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].Start, from);
  EXPECT_NEAR(windows[0].End.UnixSeconds, set.UnixSeconds, 1);
  EXPECT_NEAR(windows[1].Start.UnixSeconds, rise.UnixSeconds, 1);
  EXPECT_EQ(windows[1].End, to);
  for (const TrackWindow& w : windows) {
    EXPECT_EQ(w.DurationS, w.End.UnixSeconds - w.Start.UnixSeconds);
    EXPECT_GT(w.MaxElevationDeg, 0.0);
  }
  // The ends do not move with the step they were scanned at.
  const std::vector<TrackWindow> fine = FindWindows(setup, from, to, 47);
  ASSERT_EQ(fine.size(), 2u);
  EXPECT_NEAR(fine[0].End.UnixSeconds, windows[0].End.UnixSeconds, 1);
  EXPECT_NEAR(fine[1].Start.UnixSeconds, windows[1].Start.UnixSeconds, 1);
  // A day's step would see the Moon up at both ends and merge the two.
  const std::vector<TrackWindow> daily = FindWindows(setup, from, to, 86400);
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(daily[0].End, windows[0].End);
  EXPECT_EQ(daily[1].Start, windows[1].Start);
}

// With DX the lower elevation rules: every common window lies inside one of
// home's own, and its highest point is no higher than home's.
TEST(FindWindows, CommonWindowsLieInsideHomes) {
  const UtcInstant from = ParseInstant("2026-12-24T00:00:00Z");
  const UtcInstant to = ParseInstant("2026-12-27T00:00:00Z");
  const TrackSetup alone{Body::Moon, kLondon, std::nullopt, 5.0, std::nullopt};
  const TrackSetup both{Body::Moon, kLondon, TGeoPosition{40.7, -74.0, 10}, 5.0, std::nullopt};
  const std::vector<TrackWindow> own = FindWindows(alone, from, to, 600);
  const std::vector<TrackWindow> common = FindWindows(both, from, to, 600);
  ASSERT_FALSE(common.empty());
  for (const TrackWindow& c : common) {
    bool inside = false;
    for (const TrackWindow& w : own) {
      if (w.Start <= c.Start && c.End <= w.End) {
        inside = true;
        EXPECT_LE(c.MaxElevationDeg, w.MaxElevationDeg + 1e-9);
      }
    }
    EXPECT_TRUE(inside) << FormatInstant(c.Start).View();
    const TrackRecord mid = TrackAt(both, {(c.Start.UnixSeconds + c.End.UnixSeconds) / 2});
    EXPECT_TRUE(*mid.Common);
  }
}

TEST(FindWindows, RejectsABackwardSpanAndAZeroStep) {
  const TrackSetup setup{Body::Sun, kLondon, std::nullopt, 0.0, std::nullopt};
  const UtcInstant t = ParseInstant("2026-12-24T00:00:00Z");
  EXPECT_THROW(FindWindows(setup, t, {t.UnixSeconds - 1}, 600), EphemerisError);
  EXPECT_THROW(FindWindows(setup, t, t, 0), EphemerisError);
}

// A closed output ends a scan over centuries at the window that found it closed.
TEST(ForEachWindow, StopsWhenTold) {
  const TrackSetup setup{Body::Moon, kLondon, std::nullopt, 0.0, std::nullopt};
  int calls = 0;
  ForEachWindow(setup, ParseInstant("2026-12-24T00:00:00Z"), ParseInstant("2026-12-27T00:00:00Z"),
                600, [&](const TrackWindow&) { return ++calls < 2; });
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace varnolt
