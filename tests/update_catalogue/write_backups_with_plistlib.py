#!/usr/bin/env python3
"""Writes settings backup archives with Python's plistlib, a writer independent
of ours, into the folder given as the only argument:
    record.tavkarch       a keyed archive whose root is a KUVOBluetoothDeviceData
    other_class.tavkarch  the same keys under another class
    no_manager.tavkarch   a record without any manager version key
"""
import plistlib
import sys
from pathlib import Path

# Seconds since 2001-01-01 00:00:00 UTC, as NSDate keeps them.
ARCHIVED = 700000000.0


def archive(class_name, keys):
    root = {"$class": plistlib.UID(2)}
    root.update(keys)
    root["keyDateArchived"] = plistlib.UID(3)
    objects = [
        "$null",
        root,
        {"$classname": class_name, "$classes": [class_name, "NSObject"]},
        {"NS.time": ARCHIVED, "$class": plistlib.UID(4)},
        {"$classname": "NSDate", "$classes": ["NSDate", "NSObject"]},
    ]
    top = {"$archiver": "NSKeyedArchiver", "$version": 100000, "$top": {"root": plistlib.UID(1)},
           "$objects": objects}
    return plistlib.dumps(top, fmt=plistlib.FMT_BINARY)


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    versions = {"keyDeviceRecognized": 0x4D10, "keyDeviceVersionMajor": 3, "keyDeviceVersionMinor": 2,
                "keyDeviceSecondaryVersionType": 0, "keyDeviceSecondaryVersion": 4}
    manager = {"keyManagerVersionMajor": 1, "keyManagerVersionMinor": 6}
    (out / "record.tavkarch").write_bytes(archive("KUVOBluetoothDeviceData", {**manager, **versions}))
    (out / "other_class.tavkarch").write_bytes(archive("VIDADedozurezEreraraAppController", {**manager, **versions}))
    (out / "no_manager.tavkarch").write_bytes(archive("KUVOBluetoothDeviceData", versions))


if __name__ == "__main__":
    main()
