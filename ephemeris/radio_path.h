// The radio path by way of a body: echo delay, Moon path losses and Doppler
// shifts from distances and range rates.
#pragma once

namespace varnolt {

/// The speed of light in vacuum (metres per second).
inline constexpr double kSpeedOfLight = 299792458.0;

/// The Moon's distance at a mean perigee, the path loss reference (metres).
inline constexpr double kMoonPerigeeM = 356903e3;

/// The Moon's mean radius (metres) and the share of the power falling on it
/// that it sends back as a mirror ball of its size would: the usual figures
/// for the Moon as a radar target.
inline constexpr double kMoonRadiusM = 1737.4e3;
inline constexpr double kMoonReflectivity = 0.065;

/// Time for a signal to reach a body at `distanceM` (metres) and return (seconds).
double EchoDelayS(double distanceM);

/// Extra two-way path loss against the Moon at perigee, 40·log10(d / 356 903 km)
/// (decibels), for the Moon at `distanceM` (metres).
double MoonPathLossDb(double distanceM);

/// Isotropic path loss of a signal of `freqHz` (hertz) sent from a station
/// `sendM` (metres) from the Moon's centre, reflected by it, and received by
/// one `receiveM` from it, by the radar equation:
/// (4π)³·d_send²·d_receive² / (λ²·σ), σ = 0.065·π·(1737.4 km)² (decibels).
/// About 271.2 dB for an own echo at 1296 MHz and 384,400 km.
double EmePathLossDb(double freqHz, double sendM, double receiveM);

/// Shift of a signal of `freqHz` (hertz) on the one-way path to a body whose
/// distance changes at `rangeRateMS` (m/s, positive receding): −f·ṙ/c (hertz).
double OneWayDopplerHz(double freqHz, double rangeRateMS);

/// Shift of a station's own echo: −2f·ṙ/c (hertz).
double SelfEchoDopplerHz(double freqHz, double rangeRateMS);

/// Shift of a signal sent by one station and heard by the other by way of the
/// body: −f·(ṙ_home + ṙ_dx)/c (hertz).
double DxEchoDopplerHz(double freqHz, double homeRangeRateMS, double dxRangeRateMS);

}  // namespace varnolt
