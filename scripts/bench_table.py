"""Reads "key value" lines, prints them as a table and writes them as JSON to the file named."""

import json
import sys

figures = {key: float(value) for key, value in map(str.split, sys.stdin)}
for key, value in figures.items():
    print(f"{key:<26}{value:>12,.3f}")
with open(sys.argv[1], "w") as file:
    json.dump(figures, file, indent=2)
