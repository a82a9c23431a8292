#!/usr/bin/env python3
"""Reads the archives written by vl_archive_sample_writer with Python's
plistlib, an implementation independent of ours, and checks the keyed
archiver structure and every key with its kind and (for the samples whose
values are known) its value."""
import datetime
import plistlib
import sys
from pathlib import Path

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


def load(path):
    with open(path, "rb") as f:
        data = f.read()
    check(data.startswith(b"bplist00"), f"{path.name}: not a binary property list")
    return plistlib.loads(data, fmt=plistlib.FMT_BINARY)


def envelope(path, class_name):
    """The archive's root object, after checking the archiver's frame."""
    top = load(path)
    name = path.name
    check(top.get("$archiver") == "NSKeyedArchiver", f"{name}: $archiver")
    check(top.get("$version") == 100000 and type(top.get("$version")) is int, f"{name}: $version")
    objects = top.get("$objects")
    check(isinstance(objects, list) and objects and objects[0] == "$null", f"{name}: $objects[0] is not $null")
    check(top.get("$top") == {"root": plistlib.UID(1)}, f"{name}: $top")
    root = objects[1]
    check(isinstance(root, dict), f"{name}: root is not an object")
    cls = objects[root["$class"].data]
    check(cls.get("$classname") == class_name, f"{name}: $classname {cls.get('$classname')}")
    check(cls.get("$classes") == [class_name, "NSObject"], f"{name}: $classes {cls.get('$classes')}")
    return objects, root


def deref(objects, value):
    check(isinstance(value, plistlib.UID), f"expected a reference, got {value!r}")
    return objects[value.data] if isinstance(value, plistlib.UID) else None


def text(objects, value):
    """A text key: a reference to a string, or to $null for absent."""
    obj = deref(objects, value)
    if value == plistlib.UID(0):
        return None
    check(isinstance(obj, str), f"text key refers to {obj!r}")
    return obj


def integer(value, key):
    check(type(value) is int, f"{key}: {value!r} is not an integer")
    return value


def record_keys():
    keys = ["keyManagerVersionMajor", "keyManagerVersionMinor", "keyDeviceRecognized", "keyDeviceName",
            "keyDeviceVersionMajor", "keyDeviceVersionMinor", "keyDeviceSecondaryVersionType",
            "keyDeviceSecondaryVersion", "keyDateArchived", "keyIntercomVOX", "keyHandsfreeVOX", "keyEDR",
            "keyVoicePrompt", "keyPLC", "keyBitpoolRate", "keyMicrophoneBoost", "keySidetone",
            "keyHushwellControl", "keyAutoGainControl", "keyAudioBoost", "keyHDIntercom", "keyFMStationGuide",
            "keyHDVoice", "keyAudioSourcePriority", "keyAudioVelunde", "keyAutoOnOff", "keyAutoStartRecording",
            "keySmartNaviSystem", "keySmartNaviSystem2", "keyAutoOff", "keySimpleUI", "keyRadioTransmitGain",
            "keyAudioChannelTimeout"]
    keys += [f"keyBasicSetting82T{i:02d}" for i in range(1, 11)]
    keys += [f"keyBasicSetting46VVOXSensitivity{i:02d}" for i in (1, 2)]
    keys += [f"keyBasicSettingVK1SmartVolumeControl{i:02d}" for i in (1, 2)]
    keys += [f"keyBasicSetting46QCamera{i:02d}" for i in (1, 2)]
    keys += ["keyFMRadioRegion", "keyFMRadioMagicCode", "keyFMRadioCurrentFrequency", "keyFMRadioCurrentPreset"]
    keys += [f"keyFMRadioPreset{i:02d}" for i in range(1, 11)]
    keys += ["keyFMRadioRDS"] + [f"keySpeedDial{i:02d}" for i in (1, 2, 3)]
    assert len(keys) == 67
    return keys


TEXT_KEYS = {"keyDeviceName", "keySpeedDial01", "keySpeedDial02", "keySpeedDial03"}


def check_record(path, absent):
    objects, root = envelope(path, "KUVOBluetoothDeviceData")
    keys = [k for k in root if k != "$class"]
    check(keys == record_keys(), f"{path.name}: keys or their order differ: {keys}")
    values = {}
    for key in keys:
        if key in TEXT_KEYS:
            values[key] = text(objects, root[key])
        elif key == "keyDateArchived":
            ref = root[key]
            if ref == plistlib.UID(0):
                values[key] = None
            else:
                date = deref(objects, ref)
                check(isinstance(date, dict) and type(date.get("NS.time")) is float, f"{path.name}: date object")
                dcls = objects[date["$class"].data]
                check(dcls == {"$classname": "NSDate", "$classes": ["NSDate", "NSObject"]}, f"date class {dcls}")
                values[key] = date["NS.time"]
        else:
            values[key] = integer(root[key], key)
    check(values["keyManagerVersionMajor"] == 1 and values["keyManagerVersionMinor"] == 6, "manager version")
    check(values["keyDeviceRecognized"] == 0x5622, "product code")
    check(values["keyAudioVelunde"] == -1, "-1 survives")
    check(values["keyAutoOnOff"] == -2**31, "INT32_MIN survives")
    check(values["keySmartNaviSystem"] == 2**31 - 1, "INT32_MAX survives")
    check(values["keyFMRadioRegion"] == 5 and values["keyFMRadioMagicCode"] == 0x66E9, "FM head")
    check([values[f"keyFMRadioPreset{i:02d}"] for i in range(1, 11)] == [8750 + 100 * i for i in range(10)],
          "ten presets")
    check(values["keyBasicSetting82T10"] == 0xFFFF, "word 10")
    if absent:
        for key in TEXT_KEYS | {"keyDateArchived"}:
            check(values[key] is None, f"{path.name}: {key} should be $null")
    else:
        check(values["keyDeviceName"] == "Vostrelin Q7 \u00e9t\u00e9", f"name {values['keyDeviceName']!r}")
        check([values[k] for k in ("keySpeedDial01", "keySpeedDial02", "keySpeedDial03")] ==
              ["+420123456789", "112", ""], "speed dials")
        expected = datetime.datetime(2026, 12, 19, 3, 14, 15, 123456, tzinfo=datetime.timezone.utc)
        epoch = datetime.datetime(2001, 1, 1, tzinfo=datetime.timezone.utc)
        check(abs(values["keyDateArchived"] - (expected - epoch).total_seconds()) < 1e-6, "date value")


def check_configuration(path, restart):
    objects, root = envelope(path, "VIDADedozurezEreraraAppController")
    first = [("keyEncrypted", bool), ("keyStrManagerVersion", str), ("keyStrLanguageManager", str),
             ("keyApplyToLanguageFirmware", bool), ("keyDeviceTarget", int), ("keyRestartToRecover", bool),
             ("keyModeRestartToRecover", int), ("keyStrLanguageFirmware", str)]
    six = [("keyStrRestartDFUFirmwareFile", str), ("keyIndexRestartDFUFirmwareLanguage", int),
           ("keyDeviceVersionMajorRestartDFU", int), ("keyDeviceVersionMinorRestartDFU", int),
           ("keyDeviceSecondaryVersionTypeRestartDFU", int), ("keyDeviceSecondaryVersionRestartDFU", int)]
    expected = first + (six if restart else [])
    keys = [k for k in root if k != "$class"]
    check(keys == [k for k, _ in expected], f"{path.name}: keys {keys}")
    values = {}
    for key, kind in expected:
        value = root.get(key)
        if kind is str:
            values[key] = text(objects, value)
        else:
            check(type(value) is kind, f"{path.name}: {key} is {type(value).__name__}, not {kind.__name__}")
            values[key] = value
    check(values["keyEncrypted"] is True, "keyEncrypted YES")
    check(values["keyStrManagerVersion"] == "v1.6" and values["keyStrLanguageManager"] == "Czech", "texts")
    check(values["keyApplyToLanguageFirmware"] is False and values["keyDeviceTarget"] == 0x5622, "flags")
    check(values["keyStrLanguageFirmware"] == "Sichuanese", "firmware language")
    if restart:
        check(values["keyRestartToRecover"] is True and values["keyModeRestartToRecover"] == 6, "restart")
        check(values["keyStrRestartDFUFirmwareFile"] == "/tmp/\u00fa\u010dty/Q7_v1.2.img", "restart file")
        check([values[k] for k, _ in six[1:]] == [34, 1, 2, 1, 0], "restart version")


def main():
    folder = Path(sys.argv[1])
    check_record(folder / "record.tavkarch", absent=False)
    check_record(folder / "record_absent.tavkarch", absent=True)
    check_configuration(folder / "config.tavkconf", restart=False)
    check_configuration(folder / "config_restart.tavkconf", restart=True)
    for f in failures:
        print("FAIL:", f)
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
