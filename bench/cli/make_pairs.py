#!/usr/bin/env python3
"""Random position pairs, the same every run, as the three programs read them.

Each position is uniform over the globe (uniform on the sphere, so not in
latitude), at a height of 0 to 3,000 m; every number has six decimals.

make_pairs.py COUNT DIR writes DIR/pairs.txt (varnolt-cli batch lines),
DIR/geodsolve.txt (GeodSolve -i: lat1 lon1 lat2 lon2), DIR/pymap3d.txt
(lat1 lon1 h1 lat2 lon2 h2), DIR/remotes.txt (the remotes alone, for
varnolt-cli batch --home) and DIR/home.txt (that home, LAT,LON,HEIGHT).
"""
import math
import os
import random
import sys


def position(rng):
    lat = math.degrees(math.asin(rng.uniform(-1, 1)))
    return [f"{lat:.6f}", f"{rng.uniform(-180, 180):.6f}", f"{rng.uniform(0, 3000):.6f}"]


def main():
    count, folder = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(20240601)
    home = position(rng)
    with open(os.path.join(folder, "home.txt"), "w") as out:
        out.write(",".join(home) + "\n")
    with open(os.path.join(folder, "pairs.txt"), "w") as ours, \
            open(os.path.join(folder, "geodsolve.txt"), "w") as geod, \
            open(os.path.join(folder, "pymap3d.txt"), "w") as peer, \
            open(os.path.join(folder, "remotes.txt"), "w") as remotes:
        for _ in range(count):
            p = position(rng) + position(rng)
            ours.write(f"{p[0]},{p[1]},{p[2]} {p[3]},{p[4]},{p[5]}\n")
            geod.write(f"{p[0]} {p[1]} {p[3]} {p[4]}\n")
            peer.write(" ".join(p) + "\n")
            remotes.write(f"{p[3]},{p[4]},{p[5]}\n")


if __name__ == "__main__":
    main()
