/*
 * Works out azimuth, elevation and chord between two positions and renders them as text. Both
 * CalcAzElChord overloads turn positions into earth-centred points, check them and hand them to
 * FromPoints; one starts from raw home coordinates, the other from the HomeShare that ShareOfHome
 * prepared. Fault flags are cleared before the arithmetic and checked after its stages, so that
 * order has to stay. AzElDistText does the formatting, and CalcAzElDist chains the two.
 */
#include <algorithm>
#include <cmath>

#include "geodesy/az_el_chord.h"
#include "geodesy/geodesy.h"
#include "geodesy/latitude_terms.h"
#include "geodesy/wide_constants.h"
#include "numtext/fixed_text.h"

namespace varnolt {
namespace {

constexpr int kAngleWidth = 4;
constexpr int kDistanceWidth = 5;
constexpr int kShortField = 7;
constexpr const char* kNoAzimuth = "---.-";

// Cut to 7 characters where that removes only fraction digits or the point;
// an integer part or a scientific form is never shortened.
std::string_view DistanceField(std::string_view rendered) {
  // Returns a view into the caller's text, so that text must outlive it. "123456.7" has its point
  // at index 6 and is cut to "123456."; "12345678.9" has it at index 8 and keeps all eight integer
  // digits.
  if (rendered.find('E') != std::string_view::npos) return rendered;
  const int integerPart = static_cast<int>(rendered.find('.'));
  return rendered.substr(0, static_cast<std::size_t>(std::max(kShortField, integerPart)));
}

// The rest once both points and home's turn are known.
AzElChord FromPoints(const TEarthPoint& home, double homeLon, const HomeTurn& turn,
                     const LatitudeTerms& remoteTerms, const TEarthPoint& remote, double remoteLon,
                     double remoteHeight) {
  const double chord = PointDistance(home, remote);
  CheckFloatingPoint(chord);

  // The turned vector still starts at the earth's centre. Its Y (east) and Z (north) serve as
  // offsets from home because the turn lays home's surface point on the X axis.
  const TEarthVector turned =
      RotateToHomeFrame(remoteTerms, remoteLon, remoteHeight, homeLon, turn, remote.Radius);
  CheckFloatingPoint(turned);

  bool hasAzimuth = false;
  double azimuth = 0.0;
  const Wide turnedY = turned.Y, turnedZ = turned.Z;
  // The limit is on the squared offset, so 1e-6 means one millimetre from the X axis. Nearer than
  // that no direction is given, and azimuth stays 0 with the flag false.
  if (turnedZ * turnedZ + turnedY * turnedY > 1e-6L) {
    // theta runs counter-clockwise from east, so 90 - theta runs clockwise from north. Y = -1, Z =
    // 1 gives theta 135 and azimuth -45, which becomes 315.
    const double theta = std::atan2(turnedZ, turnedY) * 180 / kPi;
    azimuth = 90 - static_cast<Wide>(theta);
    if (azimuth < 0) azimuth = static_cast<Wide>(azimuth) + 360;
    hasAzimuth = true;
  }
  CheckFloatingPoint(azimuth);

  const TEarthVector direction = UnitDifference(remote, home);
  CheckFloatingPoint(direction);

  // The zenith cosine stays wide. Rounding can push it a hair past ±1 for a
  // remote straight above or below home, where the arc cosine must still be
  // ±90 degrees.
  Wide cz = static_cast<Wide>(direction.X) * home.NX + static_cast<Wide>(direction.Y) * home.NY +
            static_cast<Wide>(direction.Z) * home.NZ;
  cz = std::clamp(cz, -1.0L, 1.0L);
  // cz is the cosine of the angle from home's ellipsoid normal: 0.5 means 60 degrees from the
  // zenith, an elevation of 30. Coincident points have a zero direction, so cz is 0 and the
  // elevation 0.
  const double elevation = 90 - std::atan2(std::sqrt(1 - cz * cz), cz) * kDegreesPerRadian;
  CheckFloatingPoint(elevation);

  return {hasAzimuth, azimuth, elevation, chord};
}

}  // namespace

AzElChord CalcAzElChord(double homeLat, double homeLon, double homeHeight, double remoteLat,
                        double remoteLon, double remoteHeight) {
  // Drops faults left by earlier arithmetic, which the checks below would otherwise report as this
  // call's.
  ClearFloatingPointFaults(homeLat, homeLon, homeHeight, remoteLat, remoteLon, remoteHeight);

  const LatitudeTerms homeTerms = TermsOfLatitude(homeLat);
  const TEarthPoint home = EarthPointAt(homeTerms, homeLon, homeHeight);
  const LatitudeTerms remoteTerms = TermsOfLatitude(remoteLat);
  const TEarthPoint remote = EarthPointAt(remoteTerms, remoteLon, remoteHeight);
  CheckFloatingPoint(home, remote);
  return FromPoints(home, homeLon, TurnOf(homeTerms), remoteTerms, remote, remoteLon, remoteHeight);
}

HomeShare ShareOfHome(double homeLat, double homeLon, double homeHeight) {
  HomeShare share{{homeLat, homeLon, homeHeight}, false, {0, 0, 0, 0, 0, 0, 0}, 0, 0};
  ClearFloatingPointFaults(homeLat, homeLon, homeHeight);
  share.Point = GeoToEarthPoint({homeLat, homeLon, homeHeight});
  const HomeTurn turn = TurnOfHome(homeLat);
  share.CosG = turn.CosG;
  share.SinG = turn.SinG;
  // The fault is only noted here. A share that is not ready sends each later call through the full
  // calculation, which meets the same fault and throws it to that caller.
  try {
    CheckFloatingPoint(share.Point, turn);
    share.Ready = true;
  } catch (const FloatingPointError&) {
    share.Ready = false;
  }
  return share;
}

AzElChord CalcAzElChord(const HomeShare& home, double remoteLat, double remoteLon,
                        double remoteHeight) {
  const TGeoPosition& at = home.Home;
  if (!home.Ready) {
    return CalcAzElChord(at.Lat, at.Lon, at.Height, remoteLat, remoteLon, remoteHeight);
  }
  ClearFloatingPointFaults(remoteLat, remoteLon, remoteHeight);

  const LatitudeTerms remoteTerms = TermsOfLatitude(remoteLat);
  const TEarthPoint remote = EarthPointAt(remoteTerms, remoteLon, remoteHeight);
  CheckFloatingPoint(home.Point, remote);
  // Must equal what TurnOf gives in the full calculation, or the two overloads would drift apart
  // in the last bits.
  const HomeTurn turn{home.CosG, home.SinG};
  return FromPoints(home.Point, at.Lon, turn, remoteTerms, remote, remoteLon, remoteHeight);
}

ResultText AzElDistText(const AzElChord& numbers) {
  // Multiplied in the wide format and only then stored, as the window always has.
  const double distanceKm = numbers.ChordM * 0.001L;

  ResultText result;
  // Each of the three fields ends with ";", the last one too. Angles from CalcAzElChord need at
  // most five characters at one decimal, such as "359.9" or "-89.9", so the limit of seven does
  // not cut them.
  if (numbers.HasAzimuth) {
    AppendText(result,
               ShortText<kShortField>(FixedText(numbers.AzimuthDeg, kAngleWidth, 1)).View());
  } else {
    AppendText(result, kNoAzimuth);
  }
  AppendText(result, ";");
  AppendText(result,
             ShortText<kShortField>(FixedText(numbers.ElevationDeg, kAngleWidth, 1)).View());
  AppendText(result, ";");
  const ShortText<255> distanceText = FixedText(distanceKm, kDistanceWidth, 1);
  AppendText(result, DistanceField(distanceText.View()));
  AppendText(result, ";");
  return result;
}

ResultText CalcAzElDist(double homeLat, double homeLon, double homeHeight, double remoteLat,
                        double remoteLon, double remoteHeight) {
  return AzElDistText(
      CalcAzElChord(homeLat, homeLon, homeHeight, remoteLat, remoteLon, remoteHeight));
}

}  // namespace varnolt
