#!/usr/bin/env python3
"""Makes the data service's NUTS table, the outlines of the NUTS regions that
warnings abroad name by code instead of drawing them (MeteoAlarm's French,
Belgian, Hungarian, Bulgarian and Romanian areas), from Eurostat GISCO's NUTS
files. Python 3's standard library only:

    tools/nuts_areas/make_nuts_areas.py \\
        --regions NUTS_RG_10M_2021_4326_LEVL_3.geojson \\
        --older NUTS_RG_60M_2013_4326_LEVL_3.geojson --older-names NUTS_AT_2013.csv \\
        --out nuts_areas.txt

--regions gives the outlines (level 3 of the newest classification at
1:10 million). Some services still file the codes of an older classification
(France's departments as FR718, not FRK28): --older and --older-names give
those (names from --older-names, else from the older file itself), and an
older code whose region kept its name and its outline points to the newer
region's outline; the others keep their own (coarser) outline.
Codes of levels 0 to 2 need no outline of their own: a region of level 2 is
the regions of level 3 whose codes begin with its code.

The outlines are simplified (Douglas-Peucker, 0.01 degree, about a kilometre)
and rounded to a hundredth of a degree. See README.md beside this script for
where to get the files, the source's licence, the format, and how the service
finds the table; the table is not for shipping with Pelu.
"""

import argparse
import csv
import json
import sys
import unicodedata

TOLERANCE = 0.01  # degrees
SCALE = 100  # coordinates are written in hundredths of a degree

HEADER = """\
# pelu NUTS areas 1
# The outlines of the NUTS regions of level 3, for placing warnings that name
# their areas by NUTS code. Made by tools/nuts_areas/make_nuts_areas.py from
# Eurostat GISCO's {sources}.
# © EuroGeographics for the administrative boundaries.
# Source: Eurostat GISCO (European Commission); simplified to about 1 km.
# Licence: non-commercial use only; see tools/nuts_areas/README.md in Pelu's
# source.
# A line is CODE RING|RING...; a ring is x y dx dy dx dy ... in hundredths of
# a degree (longitude, latitude), each point after the first as the step from
# the point before, closed back to its first point. CODE =OTHER: an older
# code of the same region.
"""


def rings_of(geometry):
    """The rings of a Polygon or MultiPolygon, holes included."""
    if geometry["type"] == "Polygon":
        return list(geometry["coordinates"])
    if geometry["type"] == "MultiPolygon":
        return [ring for polygon in geometry["coordinates"] for ring in polygon]
    return []


def douglas_peucker(points, tolerance):
    """The points of an open line that keep it within `tolerance` of itself."""
    if len(points) < 3:
        return list(points)
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        (x1, y1), (x2, y2) = points[first], points[last]
        dx, dy = x2 - x1, y2 - y1
        length2 = dx * dx + dy * dy
        worst, index = 0.0, None
        for i in range(first + 1, last):
            x, y = points[i]
            if length2 == 0:
                d2 = (x - x1) ** 2 + (y - y1) ** 2
            else:
                t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
                d2 = (x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2
            if d2 > worst:
                worst, index = d2, i
        if index is not None and worst > tolerance * tolerance:
            keep[index] = True
            stack += [(first, index), (index, last)]
    return [p for p, k in zip(points, keep) if k]


def simplified(ring):
    """A ring simplified and rounded, without its closing point; None when
    too little of it is left to enclose anything."""
    points = [(float(x), float(y)) for x, y, *_ in ring]
    if len(points) > 1 and points[0] == points[-1]:
        points.pop()
    if len(points) < 3:
        return None
    # Split the closed ring at its farthest point from the first, so that
    # both halves are open lines with fixed ends.
    far = max(range(len(points)),
              key=lambda i: (points[i][0] - points[0][0]) ** 2 + (points[i][1] - points[0][1]) ** 2)
    half1 = douglas_peucker(points[: far + 1], TOLERANCE)
    half2 = douglas_peucker(points[far:] + [points[0]], TOLERANCE)
    out = []
    for x, y in half1 + half2[1:-1]:
        p = (round(x * SCALE), round(y * SCALE))
        if not out or out[-1] != p:
            out.append(p)
    while len(out) > 1 and out[0] == out[-1]:
        out.pop()
    return out if len(set(out)) >= 3 else None


def outline(geometry):
    return [r for r in (simplified(ring) for ring in rings_of(geometry)) if r]


def encoded(rings):
    parts = []
    for ring in rings:
        numbers = [ring[0][0], ring[0][1]]
        for (x0, y0), (x1, y1) in zip(ring, ring[1:]):
            numbers += [x1 - x0, y1 - y0]
        parts.append(" ".join(str(n) for n in numbers))
    return "|".join(parts)


def ring_area(ring):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1])) / 2


def area(rings):
    # Holes run the other way round: their areas take themselves off.
    return abs(sum(ring_area(r) for r in rings))


def centroid(ring):
    a = ring_area(ring)
    cx = sum((x0 + x1) * (x0 * y1 - x1 * y0) for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]))
    cy = sum((y0 + y1) * (x0 * y1 - x1 * y0) for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]))
    return cx / (6 * a), cy / (6 * a)


def inside(rings, x, y):
    crossings = 0
    for ring in rings:
        for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                crossings += 1
    return crossings % 2 == 1


def same_region(old, new):
    """Whether an older outline is the newer one drawn coarser: each one's
    largest part has its centre in the other, and the areas agree."""
    if not old or not new:
        return False
    big_old = max(old, key=lambda r: abs(ring_area(r)))
    big_new = max(new, key=lambda r: abs(ring_area(r)))
    ratio = area(old) / area(new) if area(new) else 0
    return (inside(new, *centroid(big_old)) and inside(old, *centroid(big_new))
            and 0.8 < ratio < 1.25)


def comparable(name):
    """A name without accents, case and punctuation ("Côte-d’Or": "cote d or")."""
    letters = (c if c.isalnum() else " " for c in unicodedata.normalize("NFKD", name.lower())
               if not unicodedata.combining(c))
    return " ".join("".join(letters).split())


def features(path):
    with open(path, encoding="utf-8") as f:
        return [f for f in json.load(f)["features"] if f.get("geometry")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--regions", required=True, help="GISCO NUTS_RG_*_LEVL_3 GeoJSON")
    parser.add_argument("--older", help="an older classification's NUTS_RG_*_LEVL_3 GeoJSON")
    parser.add_argument("--older-names", help="that classification's NUTS_AT_*.csv")
    parser.add_argument("--sources", default="NUTS 2021 (1:10 million) and NUTS 2013 (1:60 million)",
                        help="the source files as the header names them")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    regions = {}  # code -> (name, rings)
    for f in features(args.regions):
        p = f["properties"]
        rings = outline(f["geometry"])
        if rings:
            regions[p["NUTS_ID"]] = (comparable(p.get("NAME_LATN", "")), rings)
    lines = {code: encoded(rings) for code, (_, rings) in regions.items()}

    aliases = own = 0
    if args.older:
        names = {}
        if args.older_names:
            with open(args.older_names, encoding="utf-8") as f:
                names = {row["NUTS_ID"]: comparable(row["NAME_LATN"]) for row in csv.DictReader(f)}
        by_name = {}
        for code, (name, _) in regions.items():
            by_name.setdefault((code[:2], name), []).append(code)
        for f in features(args.older):
            code = f["properties"]["NUTS_ID"]
            if code in regions or len(code) != 5:
                continue
            rings = outline(f["geometry"])
            name = names.get(code) or comparable(f["properties"].get("NAME_LATN", ""))
            match = by_name.get((code[:2], name), [])
            if len(match) == 1 and same_region(rings, regions[match[0]][1]):
                lines[code] = "=" + match[0]
                aliases += 1
            elif rings:
                lines[code] = encoded(rings)
                own += 1

    with open(args.out, "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER.format(sources=args.sources))
        for code in sorted(lines):
            out.write(f"{code} {lines[code]}\n")
    print(f"{args.out}: {len(regions)} regions, {aliases} older codes of the same regions, "
          f"{own} older codes with their own outline", file=sys.stderr)


if __name__ == "__main__":
    main()
