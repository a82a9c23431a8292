#!/usr/bin/env python3
"""Writes settings backups of our own design with Python's plistlib (a writer
independent of ours), laid out as the keyed archiver does it:

    write_odd_backup_with_plistlib.py <out.tavkarch> '<JSON object>'
    write_odd_backup_with_plistlib.py --batch <folder> <cases.json>

The JSON object gives the record's keys. Integers go in as they are (any
value below 2^64, so that a test can store what no headset sends; from 2^63
plistlib writes a 16-byte integer), texts as string objects referred to by
UID, null as a reference to "$null", and "keyDateArchived" as an NSDate
holding the given seconds since 2001-01-01 (a number, or "nan" / "inf").
With --batch, cases.json holds one such object per file name; each is written
as <folder>/<name>.tavkarch.
"""
import json
import math
import plistlib
import sys
from pathlib import Path


def write_backup(out, keys):
    out.parent.mkdir(parents=True, exist_ok=True)
    uid = plistlib.UID
    objects = ["$null", None,
               {"$classname": "KUVOBluetoothDeviceData", "$classes": ["KUVOBluetoothDeviceData", "NSObject"]},
               {"$classname": "NSDate", "$classes": ["NSDate", "NSObject"]}]
    root = {"$class": uid(2)}
    for key, value in keys.items():
        if key == "keyDateArchived":
            seconds = float(value)
            assert math.isfinite(seconds) or value in ("nan", "inf", "-inf")
            objects.append({"NS.time": seconds, "$class": uid(3)})
            root[key] = uid(len(objects) - 1)
        elif value is None:
            root[key] = uid(0)
        elif isinstance(value, str):
            objects.append(value)
            root[key] = uid(len(objects) - 1)
        else:
            root[key] = int(value)
    objects[1] = root
    top = {"$archiver": "NSKeyedArchiver", "$version": 100000, "$top": {"root": uid(1)}, "$objects": objects}
    out.write_bytes(plistlib.dumps(top, fmt=plistlib.FMT_BINARY))
    # Read back with plistlib: the file is what was asked for.
    back = plistlib.loads(out.read_bytes())
    assert back["$objects"][1].keys() == root.keys()
    for key, value in keys.items():
        if key != "keyDateArchived" and isinstance(value, int):
            assert back["$objects"][1][key] == value


def main():
    if sys.argv[1] == "--batch":
        folder = Path(sys.argv[2])
        cases = json.loads(Path(sys.argv[3]).read_text(encoding="utf-8"))
        for name, keys in cases.items():
            write_backup(folder / (name + ".tavkarch"), keys)
        return
    write_backup(Path(sys.argv[1]), json.loads(sys.argv[2]))


if __name__ == "__main__":
    main()
