#!/usr/bin/env python3
"""Writes a settings backup of product 0x3217 the way the keyed archiver of the
earlier macOS manager lays it out, with Python's plistlib (a writer independent
of ours), to the path given as the only argument:
  - a binary property list with "$archiver", "$version", "$top" and "$objects";
  - "$objects" begins with the "$null" entry, and absent values (the second and
    third speed dial) refer to it;
  - the device name holds characters outside ASCII, which plistlib (like the
    archiver) stores as a UTF-16 string;
  - the date is an NSDate object holding seconds since 2001-01-01 UTC.
"""
import plistlib
import sys
from pathlib import Path

# 2023-03-08 20:26:40 UTC.
ARCHIVED = 700000000.0
NAME = "Vostrelin Ström 30K ヘルメット"


def main():
    out = Path(sys.argv[1])
    out.parent.mkdir(parents=True, exist_ok=True)
    uid = plistlib.UID
    root = {
        "$class": uid(2),
        "keyManagerVersionMajor": 1,
        "keyManagerVersionMinor": 6,
        "keyDeviceRecognized": 0x3217,
        "keyDeviceName": uid(3),
        "keyDeviceVersionMajor": 1,
        "keyDeviceVersionMinor": 2,
        "keyDeviceSecondaryVersionType": 0,
        "keyDeviceSecondaryVersion": 0,
        "keyDateArchived": uid(4),
        "keyAudioBoost": 1,
        "keyHandsfreeVOX": 1,
        "keyIntercomVOX": 0,
        "keyBitpoolRate": 1,
        "keySidetone": 0,
        "keyHushwellControl": 0,
        "keyVoicePrompt": 0,
        "keyFMStationGuide": 1,
        "keyFMRadioRegion": 1,
        "keyFMRadioRDS": 0,
        "keySpeedDial01": uid(6),
        "keySpeedDial02": uid(0),
        "keySpeedDial03": uid(0),
    }
    presets = [8810, 10150, 0, 9470, 0, 0, 0, 0, 0, 0]
    for i, f in enumerate(presets):
        root["keyFMRadioPreset%02d" % (i + 1)] = f
    objects = [
        "$null",
        root,
        {"$classname": "KUVOBluetoothDeviceData", "$classes": ["KUVOBluetoothDeviceData", "NSObject"]},
        NAME,
        {"NS.time": ARCHIVED, "$class": uid(5)},
        {"$classname": "NSDate", "$classes": ["NSDate", "NSObject"]},
        "5551234",
    ]
    top = {"$archiver": "NSKeyedArchiver", "$version": 100000, "$top": {"root": uid(1)}, "$objects": objects}
    data = plistlib.dumps(top, fmt=plistlib.FMT_BINARY)
    # The name went in as UTF-16 (marker 0x6n of a binary property list).
    assert NAME.encode("utf-16-be") in data
    out.write_bytes(data)


if __name__ == "__main__":
    main()
