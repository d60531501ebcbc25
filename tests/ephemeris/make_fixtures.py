#!/usr/bin/python3
"""Writes the ephemeris tests' reference values, next to this script:

body_fixtures.inc: the Moon and the Sun seen from stations at instants in
2000-2045, 1900-1959 and 2050-2100, each from two sources of geocentric,
geometric (no light time, aberration or deflection) positions in ICRS axes:

- JPL's DE431 as compressed in the Swiss Ephemeris (Debian swe-basic-data):
  the truth, against which ERFA's series hold only to their stated accuracy;
- ERFA's series by way of astropy's 'builtin' ephemeris, body minus Earth,
  barycentric: the same theory as the code under test, through an
  independent chain of time scales and frames, so it can be held tightly.

Both are turned earth-fixed by astropy's GCRS -> ITRS, offline, with UT1 =
UTC as the code under test assumes (and, before 1960, TAI = UTC as ERFA
takes it). Range rates are from the distances at t +- 0.5 s.

moon_crossings.inc: the instants the Moon's geometric centre crosses the
horizon (elevation 0 about the ellipsoid normal) seen from London (51.5 N,
0.1 W) on 2026-12-24, from DE431, bisected to a millisecond.

Needs the Debian packages python3-astropy, libswe2.0 and swe-basic-data
(tools/setup fixtures installs them). Run from anywhere:
    /usr/bin/python3 tests/ephemeris/make_fixtures.py
"""
import ctypes
import os
import random
import sys
import warnings

import numpy as np
from astropy import units as u
from astropy.coordinates import (GCRS, ITRS, CartesianRepresentation, EarthLocation,
                                 get_body_barycentric)
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False
iers.conf.auto_max_age = None
iers.conf.iers_degraded_accuracy = "ignore"
warnings.simplefilter("ignore")

SWE = ctypes.CDLL("libswe.so.2")
SWE.swe_set_ephe_path(b"/usr/share/libswe/ephe")
SWE.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int32,
                         ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]
SEFLG_SWIEPH, SEFLG_TRUEPOS, SEFLG_J2000, SEFLG_NONUT = 2, 16, 32, 64
SEFLG_NOGDEFL, SEFLG_NOABERR, SEFLG_EQUATORIAL = 512, 1024, 2048
SEFLG_XYZ, SEFLG_ICRS = 4096, 128 * 1024
FLAGS = (SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_J2000 | SEFLG_NONUT | SEFLG_NOGDEFL
         | SEFLG_NOABERR | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_ICRS)
SWE_BODIES = {"moon": 1, "sun": 0}
AU_M = 149597870700.0


def geocentric_icrs_m(body, t):
    """Geometric geocentric position (metres, ICRS axes) at astropy Time t."""
    xx = (ctypes.c_double * 6)()
    err = ctypes.create_string_buffer(256)
    flags = SWE.swe_calc(t.tt.jd1 + t.tt.jd2, SWE_BODIES[body], FLAGS, xx, err)
    if flags < 0 or not flags & SEFLG_SWIEPH:
        sys.exit("Swiss Ephemeris files not used: " + err.value.decode())
    return np.array(xx[:3]) * AU_M


def series_icrs_m(body, t):
    """ERFA's Moon98 and Epv00 through astropy (metres, ICRS axes)."""
    earth = get_body_barycentric("earth", t, ephemeris="builtin")
    return (get_body_barycentric(body, t, ephemeris="builtin") - earth).xyz.to_value(u.m)


def itrs_m(source, body, t):
    t.delta_ut1_utc = 0.0
    p = source(body, t)
    gcrs = GCRS(CartesianRepresentation(p * u.m), obstime=t)
    return gcrs.transform_to(ITRS(obstime=t)).cartesian.xyz.to_value(u.m)


def topocentric(source, body, t, lat, lon, height):
    """Distance vector (metres, earth-fixed) and east, north, up from a station."""
    station = EarthLocation.from_geodetic(lon * u.deg, lat * u.deg, height * u.m,
                                          ellipsoid="WGS84")
    s = station.get_itrs().cartesian.xyz.to_value(u.m)
    d = itrs_m(source, body, t) - s
    phi, lam = np.radians(lat), np.radians(lon)
    east = -np.sin(lam) * d[0] + np.cos(lam) * d[1]
    north = (-np.sin(phi) * (np.cos(lam) * d[0] + np.sin(lam) * d[1])
             + np.cos(phi) * d[2])
    up = np.cos(phi) * (np.cos(lam) * d[0] + np.sin(lam) * d[1]) + np.sin(phi) * d[2]
    return d, east, north, up


def look(source, body, iso, lat, lon, height):
    t = Time(iso, scale="utc")
    d, east, north, up = topocentric(source, body, t, lat, lon, height)
    dist = [np.linalg.norm(topocentric(source, body, t + k * u.s, lat, lon, height)[0])
            for k in (-0.5, 0.5)]
    az = np.degrees(np.arctan2(east, north)) % 360
    el = np.degrees(np.arctan2(up, np.hypot(east, north)))
    return f"{{{az:.6f}, {el:.6f}, {np.linalg.norm(d):.1f}, {dist[1] - dist[0]:.4f}}}"


def fixtures(rng, count, first, last):
    """`count` fixture rows at instants between unix seconds first and last."""
    rows = []
    for i in range(count):
        body = "moon" if i % 2 == 0 else "sun"
        seconds = rng.randrange(first, last)
        iso = Time(seconds, format="unix", scale="utc").strftime("%Y-%m-%dT%H:%M:%SZ")
        lat = round(rng.uniform(-75, 75), 4)
        lon = round(rng.uniform(-180, 180), 4)
        height = float(rng.choice([0, 0, 150, 1200, 4000]))
        de431 = look(geocentric_icrs_m, body, iso, lat, lon, height)
        series = look(series_icrs_m, body, iso, lat, lon, height)
        rows.append(f'{{Body::{body.capitalize()}, "{iso}", {lat!r}, {lon!r}, {height!r},\n'
                    f' {de431},\n {series}}},')
    return rows


def moon_up(unix_seconds, lat, lon):
    t = Time(unix_seconds, format="unix", scale="utc")
    return topocentric(geocentric_icrs_m, "moon", t, lat, lon, 0.0)[3] >= 0


def crossings(day_start, lat, lon):
    """Unix seconds (to the millisecond) of the Moon's centre crossing the horizon."""
    found = []
    step = 600
    for k in range(0, 86400, step):
        lo, hi = day_start + k, day_start + k + step
        up_lo = moon_up(lo, lat, lon)
        if up_lo == moon_up(hi, lat, lon):
            continue
        while hi - lo > 0.001:
            mid = (lo + hi) / 2
            if moon_up(mid, lat, lon) == up_lo:
                lo = mid
            else:
                hi = mid
        found.append(("set" if up_lo else "rise", hi))
    return found


def write(name, lines):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), "w") as out:
        out.write("\n".join(lines) + "\n")


def main():
    header = ["// Generated by tests/ephemeris/make_fixtures.py; do not edit."]
    write("body_fixtures.inc", header + [
        "// body, instant, station latitude, longitude (degrees), height (metres),",
        "// then from DE431 and from ERFA's series: azimuth, elevation (degrees),",
        "// distance (metres), range rate (m/s)",
    ] + fixtures(random.Random(10), 48, 946684800, 2398377600)  # 2000-01-01 to 2046-01-01
      + fixtures(random.Random(1900), 16, -2208988800, -315619200)  # 1900 to 1960
      + fixtures(random.Random(2050), 16, 2524608000, 4133980800))  # 2050 to 2101
    day = Time("2026-12-24T00:00:00", scale="utc").unix
    rows = []
    for kind, seconds in crossings(day, 51.5, -0.1):
        iso = Time(round(seconds, 3), format="unix", scale="utc").strftime("%Y-%m-%dT%H:%M:%S.%fZ")
        rows.append(f'{{"{kind}", "{iso[:23]}Z"}},')
    write("moon_crossings.inc", header + [
        "// The Moon's centre crossing the horizon of London (51.5, -0.1, 0 m) on",
        "// 2026-12-24, from DE431: rise or set, instant (UTC)",
    ] + rows)


main()
