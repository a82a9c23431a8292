#!/usr/bin/env python3
"""Writes keyed archives and plain binary property lists with Python's plistlib,
a writer other than ours, into the folder given as the only argument. The
build runs it; the archive and backup tests and the fuzz seeds read its files.

    simple_archive.plist        root of a custom class (a class chain of three)
                                with an integer, a bool and a string
    null_archive.plist          as above, with a key whose value is the $null object
    date_archive.plist          as above, with an NSDate (NS.time, seconds since 2001)
    circular_archive.plist      an object that refers to itself, and another
                                instance of its class that ends with $null
    class_chains_archive.plist  an application's table: custom classes with
                                chains of three and four, shared class objects,
                                an NSArray of objects, many $null references
    top_past_end_archive.plist  $top's root refers past the end of $objects
    no_top_archive.plist        no $top at all
    utf16_short.plist           root a one-character non-ASCII string (UTF-16)
    utf16_long.plist            root a long non-ASCII string, with a character
                                outside the basic plane (a surrogate pair)
    int64.plist                 root the integer 5000000000 (eight bytes)
    negative1.plist             root the integer -1
    real32.plist                root the 32-bit real 3.141592
    real64.plist                root the 64-bit real 3.141592

plistlib writes every real with eight bytes, so real32.plist is laid out here
byte by byte and then read back with plistlib's reader, like every other file.
"""
import math
import plistlib
import struct
import sys
from pathlib import Path

UID = plistlib.UID

# The Unicode text of the long string: 12 characters four times, then a
# motorcycle (U+1F3CD), which UTF-16 stores as a surrogate pair.
LONG_UNIT = "\u2603\u2764\u2713\u2600\u2605\u2602\u265e\u262f\u2622\u260e\u2744\u266b"
LONG_TEXT = LONG_UNIT * 4 + "\U0001F3CD"
# Seconds since 2001-01-01 00:00:00 UTC, with a fraction of microseconds.
DATE_SECONDS = 712345678.123456
GADGET = {"$classname": "Sampler.Gadget", "$classes": ["Sampler.Gadget", "SamplerBase", "NSObject"]}


def keyed(objects, top=None):
    archive = {"$archiver": "NSKeyedArchiver", "$version": 100000, "$objects": objects}
    if top is not None:
        archive["$top"] = top
    return plistlib.dumps(archive, fmt=plistlib.FMT_BINARY, sort_keys=False)


def root_top():
    return {"root": UID(1)}


def simple():
    return keyed(["$null", {"$class": UID(3), "count": 42, "active": True, "title": UID(2)}, "gadget", GADGET],
                 root_top())


def null_value():
    return keyed(["$null", {"$class": UID(3), "empty": UID(0), "title": UID(2)}, "gadget", GADGET], root_top())


def date():
    return keyed([
        "$null",
        {"$class": UID(5), "title": UID(2), "stamp": UID(3)},
        "gadget",
        {"$class": UID(4), "NS.time": DATE_SECONDS},
        {"$classname": "NSDate", "$classes": ["NSDate", "NSObject"]},
        GADGET,
    ], root_top())


def circular():
    return keyed([
        "$null",
        {"$class": UID(5), "title": UID(2), "recursive": UID(1)},
        "hello",
        {"$class": UID(5), "title": UID(4), "recursive": UID(0)},
        "yo",
        GADGET,
    ], root_top())


def class_chains():
    objects = ["$null", None, "readingList", None]  # the root and the array are filled in below

    def add(value):
        objects.append(value)
        return UID(len(objects) - 1)

    column = "ShelfColumn"
    title_class = add({"$classname": "ShelfTitleColumn", "$classes": ["ShelfTitleColumn", column, "NSObject"]})
    number_class = add({"$classname": "ShelfRatingColumn",
                        "$classes": ["ShelfRatingColumn", "ShelfNumberColumn", column, "NSObject"]})
    pair_class = add({"$classname": "ShelfPairColumn", "$classes": ["ShelfPairColumn", column, "NSObject"]})

    def col(cls, key_path, **more):
        entry = {"$class": cls, "keyPath": add(key_path), "stopValue": UID(0)}
        entry.update(more)
        return add(entry)

    key = col(title_class, "key")
    value = col(number_class, "value")
    columns = [col(title_class, "title"), col(title_class, "author"), col(number_class, "rating"),
               col(number_class, "pages"), col(title_class, "isbn"),
               col(pair_class, "notes", keyColumn=key, valueColumn=value)]
    array_class = add({"$classname": "NSArray", "$classes": ["NSArray", "NSObject"]})
    shelf_class = add({"$classname": "Shelf", "$classes": ["Shelf", "NSObject"]})
    objects[1] = {"$class": shelf_class, "rowCount": 2, "spareColumns": UID(0), "shelfID": UID(2),
                  "columns": UID(3), "headerRows": 0}
    objects[3] = {"$class": array_class, "NS.objects": columns}
    return keyed(objects, root_top())


def bad_top():
    return keyed(["$null", {"$class": UID(2)}, GADGET], {"root": UID(10)})


def no_top():
    return keyed(["$null", {"$class": UID(2)}, GADGET])


def real32(value):
    """A binary property list whose only object is a 4-byte real (marker 0x22)."""
    body = b"bplist00" + struct.pack(">Bf", 0x22, value)
    offset_table = len(body)
    body += bytes([8])  # the one object stands right after the header
    # Trailer: 6 unused bytes, offset size 1, reference size 1, one object,
    # top object 0, where the offset table starts.
    return body + bytes(6) + struct.pack(">BBQQQ", 1, 1, 1, 0, offset_table)


def plain(value):
    return plistlib.dumps(value, fmt=plistlib.FMT_BINARY)


SAMPLES = {
    "simple_archive.plist": simple,
    "null_archive.plist": null_value,
    "date_archive.plist": date,
    "circular_archive.plist": circular,
    "class_chains_archive.plist": class_chains,
    "top_past_end_archive.plist": bad_top,
    "no_top_archive.plist": no_top,
    "utf16_short.plist": lambda: plain("\u2603"),
    "utf16_long.plist": lambda: plain(LONG_TEXT),
    "int64.plist": lambda: plain(5000000000),
    "negative1.plist": lambda: plain(-1),
    "real32.plist": lambda: real32(3.141592),
    "real64.plist": lambda: plain(3.141592),
}


def check(name, data):
    """plistlib reads back what was written, in the form the tests expect."""
    value = plistlib.loads(data)
    if name == "real32.plist":
        assert data[8] == 0x22 and math.isclose(value, 3.141592, abs_tol=1e-6), value
    elif name == "utf16_long.plist":
        assert value == LONG_TEXT and data[8] == 0x6F, data[:12]
    elif name == "utf16_short.plist":
        assert data[8] == 0x61, data[:12]
    elif name.endswith("_archive.plist"):
        assert value["$archiver"] == "NSKeyedArchiver"
        assert ("$top" in value) == (name != "no_top_archive.plist")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: write_plistlib_samples.py OUTPUT_FOLDER")
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, write in SAMPLES.items():
        data = write()
        check(name, data)
        (out / name).write_bytes(data)


if __name__ == "__main__":
    main()
