#!/usr/bin/python3
"""Writes sgp4_fixtures.inc: the 2006 verification set of SGP4 (SGP4-VER.TLE,
as Debian's python3-sgp4 ships it) run through python3-sgp4 in its improved
mode with WGS-72, by minutes from each set's epoch, at the instants the set
lists, as the verification program of that revision walks them: the epoch,
then start, start + step, ... up to stop, ending at the first error.

For each object the fixture holds its two lines (cut to 69 columns), every
state python3-sgp4 gives (its own doubles, written so that they read back
exactly), and the first error code and its time (0 for none). Several error
cases of the set carry wrong checksums; the test reads them without the
checksum.

Run with Debian's python3-sgp4 installed:
    /usr/bin/python3 tests/orbit/make_fixtures.py > tests/orbit/sgp4_fixtures.inc
"""
import math
import os

import sgp4
from sgp4.api import WGS72, Satrec

VERIFICATION_SET = os.path.join(os.path.dirname(sgp4.__file__), "SGP4-VER.TLE")


def instants(start, stop, step):
    """The minutes the verification program propagates to, summed as it sums them."""
    times = [0.0]
    t = start
    if abs(t) > 1.0e-8:
        t = t - step
    while t < stop:
        t = t + step
        if t > stop:
            t = stop
        times.append(t)
    return times


def objects():
    line1 = None
    for line in open(VERIFICATION_SET):
        if line.startswith("1 "):
            line1 = line.rstrip("\n")[:69]
        elif line.startswith("2 "):
            start, stop, step = (float(x) for x in line[69:].split())
            yield line1, line[:69], start, stop, step


def main():
    print("// Written by tests/orbit/make_fixtures.py from python3-sgp4 over SGP4-VER.TLE;")
    print("// do not edit. Rows: object, minutes, x, y, z (km), vx, vy, vz (km/s).")
    rows = []
    sets = []
    for index, (line1, line2, start, stop, step) in enumerate(objects()):
        sat = Satrec.twoline2rv(line1, line2, WGS72)
        error, error_minutes = 0, 0.0
        for t in instants(start, stop, step):
            e, r, v = sat.sgp4_tsince(t)
            if e != 0:
                error, error_minutes = e, t
                break
            rows.append((index, t) + tuple(r) + tuple(v))
        sets.append((line1, line2, error, error_minutes))
    print("const VerificationSet kVerificationSets[] = {")
    for line1, line2, error, minutes in sets:
        print(f'    {{"{line1}",\n     "{line2}", {error}, {minutes!r}}},')
    print("};")
    print("const VerificationState kVerificationStates[] = {")
    for row in rows:
        assert all(math.isfinite(x) for x in row[1:])
        print("    {" + ", ".join(repr(x) for x in row) + "},")
    print("};")


main()
