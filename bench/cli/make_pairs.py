#!/usr/bin/env python3
"""Random position pairs, the same every run, as the three programs read them.

make_pairs.py COUNT DIR writes DIR/pairs.txt (varnolt-cli batch lines),
DIR/geodsolve.txt (GeodSolve -i: lat1 lon1 lat2 lon2) and DIR/pymap3d.txt
(lat1 lon1 h1 lat2 lon2 h2).
"""
import os
import random
import sys


def main():
    count, folder = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(20240601)
    with open(os.path.join(folder, "pairs.txt"), "w") as ours, \
            open(os.path.join(folder, "geodsolve.txt"), "w") as geod, \
            open(os.path.join(folder, "pymap3d.txt"), "w") as peer:
        for _ in range(count):
            p = [f"{rng.uniform(-89, 89):.6f}", f"{rng.uniform(-180, 180):.6f}",
                 f"{rng.uniform(0, 3000):.1f}",
                 f"{rng.uniform(-89, 89):.6f}", f"{rng.uniform(-180, 180):.6f}",
                 f"{rng.uniform(0, 3000):.1f}"]
            ours.write(f"{p[0]},{p[1]},{p[2]} {p[3]},{p[4]},{p[5]}\n")
            geod.write(f"{p[0]} {p[1]} {p[3]} {p[4]}\n")
            peer.write(" ".join(p) + "\n")


if __name__ == "__main__":
    main()
