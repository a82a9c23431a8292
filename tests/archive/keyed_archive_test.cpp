// The generic keyed-archive codec: samples written by another writer
// (plistlib, at build time), value kinds, refusal of malformed archives, and
// what the writer produces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "archive_test_support.h"
#include "record/keyed_archive.h"

namespace vl::keyed {
namespace {

// Reading files made by a different writer matters because a misunderstanding shared by
// ArchiveWriter and Archive would cancel out in a round trip.
const std::filesystem::path kSamples = VL_PLISTLIB_SAMPLES;

// An empty result fails the test by name. Without this, a sample that was not found would look
// like one the reader had rightly refused.
std::vector<uint8_t> sample(const char* name) {
    auto bytes = vl::test::readBytes(kSamples / name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// Returns the archive by value, and ASSERT works only in functions returning void, so a sample
// that does not parse is first recorded with its name and then ends the whole test program. Use it
// for samples that must parse; the refusal tests call Archive::parse themselves.
Archive parsed(const char* name) {
    auto a = Archive::parse(sample(name));
    EXPECT_TRUE(a) << name;
    if (!a) std::abort();
    return std::move(*a);
}

// ---- samples written by another writer

TEST(KeyedArchiveSamples, SimpleObjectGivesIntegerBoolAndString) {
    Archive a = parsed("simple_archive.plist");
    ArchivedObject root = a.root();
    // Number 0 in the object table is the null object, so the root comes out as 1.
    EXPECT_EQ(root.uid(), 1u);
    EXPECT_EQ(root.className(), "Sampler.Gadget");
    EXPECT_EQ(root.classChain(), (std::vector<std::string>{"Sampler.Gadget", "SamplerBase", "NSObject"}));
    EXPECT_TRUE(root.isKindOfClass("SamplerBase"));
    EXPECT_TRUE(root.isKindOfClass("NSObject"));
    EXPECT_FALSE(root.isKindOfClass("NSDate"));
    int32_t count = 0;
    EXPECT_EQ(root.decodeInt32("count", count), DecodeStatus::ok);
    EXPECT_EQ(count, 42);
    bool active = false;
    EXPECT_EQ(root.decodeBool("active", active), DecodeStatus::ok);
    EXPECT_TRUE(active);
    std::optional<std::string> title;
    EXPECT_EQ(root.decodeString("title", title), DecodeStatus::ok);
    EXPECT_EQ(title, "gadget");
    auto keys = root.keys();
    // Sorting frees the check from the key order chosen by the other writer. The tests of
    // ArchiveWriter compare unsorted, because there the order is part of the result.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"active", "count", "title"}));
}

TEST(KeyedArchiveSamples, NullReferenceReadsAbsent) {
    Archive a = parsed("null_archive.plist");
    // Starting from a text shows that a null reference clears the output and returns ok, rather
    // than leaving the variable alone.
    std::optional<std::string> empty = "sentinel";
    EXPECT_EQ(a.root().decodeString("empty", empty), DecodeStatus::ok);
    EXPECT_FALSE(empty);
    std::optional<ArchivedObject> obj;
    EXPECT_EQ(a.root().decodeObject("empty", obj), DecodeStatus::ok);
    EXPECT_FALSE(obj);
    std::optional<std::string> title;
    EXPECT_EQ(a.root().decodeString("title", title), DecodeStatus::ok);
    EXPECT_EQ(title, "gadget");
    // A missing key is not a null one.
    EXPECT_EQ(a.root().decodeString("nothing", title), DecodeStatus::missing);
    EXPECT_EQ(title, "gadget");
}

TEST(KeyedArchiveSamples, DateGivesSecondsSince2001) {
    Archive a = parsed("date_archive.plist");
    std::optional<Date> stamp;
    ASSERT_EQ(a.root().decodeDate("stamp", stamp), DecodeStatus::ok);
    ASSERT_TRUE(stamp);
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(stamp->time_since_epoch()).count();
    // With the 978307200 seconds between 1970 and 2001 added, the stamp is 1690652878.123456 Unix
    // seconds. A double cannot hold that fraction exactly, so the product is rounded to the
    // nearest microsecond; plain truncation could land one too low.
    EXPECT_EQ(us, std::llround((712345678.123456 + kReferenceDateUnixSeconds) * 1e6));
    // The title is a string, not a date.
    EXPECT_EQ(a.root().decodeDate("title", stamp), DecodeStatus::wrongType);
}

TEST(KeyedArchiveSamples, CyclicGraphIsFollowedOneStepAtATime) {
    Archive a = parsed("circular_archive.plist");
    ArchivedObject node = a.root();
    // A reference is resolved when decodeObject asks for it, so a cycle costs one step per call.
    // Code that walks a graph has to bound its own loop, as this one does, because the chain has
    // no end.
    for (int i = 0; i < 1000; ++i) {
        std::optional<ArchivedObject> next;
        ASSERT_EQ(node.decodeObject("recursive", next), DecodeStatus::ok);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->uid(), 1u);  // refers to itself
        node = *next;
    }
    std::optional<std::string> title;
    EXPECT_EQ(node.decodeString("title", title), DecodeStatus::ok);
    EXPECT_EQ(title, "hello");
    // The other instance ends the chain with nil.
    auto other = a.object(3);
    ASSERT_TRUE(other);
    std::optional<ArchivedObject> end;
    EXPECT_EQ(other->decodeObject("recursive", end), DecodeStatus::ok);
    EXPECT_FALSE(end);
}

TEST(KeyedArchiveSamples, ApplicationArchiveWithClassChainsAndAnArray) {
    Archive a = parsed("class_chains_archive.plist");
    ArchivedObject root = a.root();
    EXPECT_EQ(root.className(), "Shelf");
    int32_t rowCount = 0;
    EXPECT_EQ(root.decodeInt32("rowCount", rowCount), DecodeStatus::ok);
    EXPECT_EQ(rowCount, 2);
    std::optional<std::string> shelf;
    EXPECT_EQ(root.decodeString("shelfID", shelf), DecodeStatus::ok);
    EXPECT_EQ(shelf, "readingList");
    std::optional<ArchivedObject> spare;
    // The key is present but null, which gives ok and no object, as for texts.
    EXPECT_EQ(root.decodeObject("spareColumns", spare), DecodeStatus::ok);
    EXPECT_FALSE(spare);

    std::optional<ArchivedObject> columns;
    ASSERT_EQ(root.decodeObject("columns", columns), DecodeStatus::ok);
    ASSERT_TRUE(columns);
    EXPECT_TRUE(columns->isKindOfClass("NSArray"));
    // Elements come back as objects in array order. The result is empty for something that is not
    // an array, which the last check of this test relies on.
    auto elements = columns->arrayElements();
    ASSERT_TRUE(elements);
    std::vector<std::string> paths;
    for (const auto& column : *elements) {
        EXPECT_TRUE(column.isKindOfClass("ShelfColumn"));
        std::optional<std::string> path;
        EXPECT_EQ(column.decodeString("keyPath", path), DecodeStatus::ok);
        std::optional<ArchivedObject> stop;
        EXPECT_EQ(column.decodeObject("stopValue", stop), DecodeStatus::ok);
        EXPECT_FALSE(stop);
        // The placeholder keeps a failed decode in its position, so the comparison below shows
        // which column went wrong.
        paths.push_back(path.value_or("?"));
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"title", "author", "rating", "pages", "isbn", "notes"}));
    // Instances share their class object; a chain four long is read whole.
    ASSERT_EQ(elements->size(), 6u);
    EXPECT_EQ((*elements)[2].classChain(),
              (std::vector<std::string>{"ShelfRatingColumn", "ShelfNumberColumn", "ShelfColumn", "NSObject"}));
    EXPECT_EQ((*elements)[3].className(), "ShelfRatingColumn");
    // Sharing a class object must not blur the kinds: the first column is tested against its own
    // chain, which has no ShelfNumberColumn.
    EXPECT_FALSE((*elements)[0].isKindOfClass("ShelfNumberColumn"));
    // The last column refers to two objects outside the array.
    std::optional<ArchivedObject> value;
    ASSERT_EQ((*elements)[5].decodeObject("valueColumn", value), DecodeStatus::ok);
    ASSERT_TRUE(value);
    EXPECT_TRUE(value->isKindOfClass("ShelfNumberColumn"));
    std::optional<std::string> valuePath;
    EXPECT_EQ(value->decodeString("keyPath", valuePath), DecodeStatus::ok);
    EXPECT_EQ(valuePath, "value");
    // A string is not an array.
    EXPECT_FALSE(a.object(2)->arrayElements());
}

TEST(KeyedArchiveSamples, MalformedArchivesAreRefused) {
    struct Case {
        const char* file;
        ArchiveError error;
    };
    // The first file is an archive whose root reference points beyond its object table, while the
    // second does not name a root. The plain lists do parse as property lists, so they must give
    // notKeyedArchive and not notPropertyList.
    const Case cases[] = {
        {"top_past_end_archive.plist", ArchiveError::badReference},
        {"no_top_archive.plist", ArchiveError::notKeyedArchive},
        // Plain property lists are not archives.
        {"int64.plist", ArchiveError::notKeyedArchive},
        {"utf16_short.plist", ArchiveError::notKeyedArchive},
        {"real32.plist", ArchiveError::notKeyedArchive},
    };
    for (const auto& c : cases) {
        // Reset for each file, so an error left over from the previous case cannot satisfy the
        // check.
        ArchiveError err = ArchiveError::none;
        EXPECT_FALSE(Archive::parse(sample(c.file), &err)) << c.file;
        EXPECT_EQ(err, c.error) << c.file << ": " << describe(err);
    }
}

TEST(KeyedArchiveSamples, PlainValuesOfEveryWidthAndEncoding) {
    // ScalarValue compares the kind held as well as the number, which is why the literal is
    // spelled as int64_t. The value 5000000000 needs more than 32 bits.
    EXPECT_EQ(parseScalarPropertyList(sample("int64.plist")), ScalarValue(int64_t{5000000000}));
    EXPECT_EQ(parseScalarPropertyList(sample("negative1.plist")), ScalarValue(int64_t{-1}));
    // A 32-bit real widens to the double nearest the float, not to 3.141592.
    EXPECT_EQ(parseScalarPropertyList(sample("real32.plist")), ScalarValue(double{3.141592f}));
    EXPECT_EQ(parseScalarPropertyList(sample("real64.plist")), ScalarValue(3.141592));
    EXPECT_EQ(parseScalarPropertyList(sample("utf16_short.plist")), ScalarValue(std::string("\u2603")));
    auto text = parseScalarPropertyList(sample("utf16_long.plist"));
    // The kind is checked first, since std::get throws when the variant holds something else.
    ASSERT_TRUE(text && std::holds_alternative<std::string>(*text));
    const std::string unit = "\u2603\u2764\u2713\u2600\u2605\u2602\u265e\u262f\u2622\u260e\u2744\u266b";
    // The last character is a surrogate pair in UTF-16, four bytes in UTF-8.
    EXPECT_EQ(std::get<std::string>(*text), unit + unit + unit + unit + "\U0001F3CD");
}

// ---- damaged input in general

TEST(KeyedArchiveReader, RefusesEmptyOversizedAndGarbage) {
    ArchiveError err = ArchiveError::none;
    EXPECT_FALSE(Archive::parse({}, &err));
    EXPECT_EQ(err, ArchiveError::empty);
    // One byte over the limit. A block of zeros is not a property list either, so getting tooLarge
    // shows that the size is checked before the content.
    std::vector<uint8_t> big(kMaxArchiveBytes + 1, 0);
    EXPECT_FALSE(Archive::parse(big, &err));
    EXPECT_EQ(err, ArchiveError::tooLarge);
    // The text begins with the proper signature, so a reader that looked at nothing else would
    // accept it.
    const std::string junk = "bplist00 this is not really a property list at all, only text";
    EXPECT_FALSE(Archive::parse(std::vector<uint8_t>(junk.begin(), junk.end()), &err));
    EXPECT_EQ(err, ArchiveError::notPropertyList);
}

TEST(KeyedArchiveReader, EveryTruncationOfAnArchiveIsRefused) {
    ArchiveWriter w("Foo");
    w.encodeInt32("n", 7);
    w.encodeString("s", std::string("text"));
    const Bytes bytes = w.finish();
    // Without this check the loop would also pass if the complete archive were refused for some
    // other reason.
    ASSERT_TRUE(Archive::parse(bytes));
    // A binary property list is read from the 32-byte trailer at its end, so losing even the last
    // byte shifts the trailer and has to be noticed.
    for (std::size_t len = 0; len < bytes.size(); ++len)
        EXPECT_FALSE(Archive::parse(std::span(bytes.data(), len))) << len;
}

TEST(KeyedArchiveReader, RefusesStringsWithEmbeddedNul) {
    // The property-list library aborts on dictionary keys holding NUL, so the
    // reader must refuse them before parsing. Patch one key of a good archive.
    ArchiveWriter w("Foo");
    w.encodeInt32("keyEDR", 1);
    w.encodeString("title", std::string("ab"));
    Bytes bytes = w.finish();
    ASSERT_TRUE(Archive::parse(bytes));
    const std::string key = "keyEDR";
    auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
    ASSERT_NE(at, bytes.end());
    // Turns "keyEDR" into "key", a NUL and "DR". The length stays the same, so offsets and sizes
    // remain valid and the NUL is the one thing wrong with the archive.
    at[3] = 0;
    ArchiveError err = ArchiveError::none;
    EXPECT_FALSE(Archive::parse(bytes, &err));
    EXPECT_EQ(err, ArchiveError::notPropertyList);
}

// clang-format off
TEST(KeyedArchiveReader, DeeplyNestedInputEndsCleanly) {
    // As deep as the size limit allows: arrays of one element each, 12000
    // levels, two-byte references and offsets.
    const std::size_t n = 12000;
    Bytes b = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    // Start of each object counted from the beginning of the file, as the offset table needs it.
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < n; ++i) {
        offsets.push_back(b.size());
        if (i + 1 < n) {
            // Marker 0xA1 is an array of one element, followed by a big-endian reference to the
            // next object. For i = 255 the reference is 256, written as 01 00.
            b.insert(b.end(), {0xA1, static_cast<uint8_t>((i + 1) >> 8), static_cast<uint8_t>(i + 1)});
        } else {
            // An empty array ends the nest, so the input is deep but not cyclic.
            b.push_back(0xA0);
        }
    }
    // The objects take 11999 x 3 + 1 bytes after the 8-byte signature, so the table starts at
    // 36006. All offsets therefore fit in two bytes.
    const std::size_t table = b.size();
    for (std::size_t off : offsets) b.insert(b.end(), {static_cast<uint8_t>(off >> 8), static_cast<uint8_t>(off)});
    // The two 2s are the byte widths of offsets and references. Then come three big-endian 64-bit
    // numbers: the object count 12000 (2E E0), the top object 0 and the table position 36006 (8C
    // A6).
    const uint8_t trailer[32] = {0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, n >> 8, n & 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(table >> 8), static_cast<uint8_t>(table)};
    b.insert(b.end(), std::begin(trailer), std::end(trailer));
    // The file comes to 36006 + 24000 + 32 = 60038 bytes. Over the limit it would be refused for
    // its size, and the nesting would go untested.
    ASSERT_LE(b.size(), kMaxArchiveBytes);
    ArchiveError err = ArchiveError::none;
    EXPECT_FALSE(Archive::parse(b, &err));
    EXPECT_EQ(err, ArchiveError::notKeyedArchive);  // parsed whole: a nest of arrays, not an archive
}
// clang-format on

// ---- writer

TEST(KeyedArchiveWriter, EnvelopeAndObjectTableAsThePlatformWritesThem) {
    ArchiveWriter w("Cls", {"Cls", "Base", "NSObject"});
    w.encodeInt32("i", -5);
    w.encodeString("s", std::string("abc"));
    w.encodeDate("d", vl::test::sampleDate());
    w.encodeString("none", std::nullopt);
    w.encodeDate("noDate", std::nullopt);
    w.encodeBool("b", true);
    w.encodeDouble("r", 2.5);
    w.encodeInt64("wide", int64_t{1} << 40);
    auto a = Archive::parse(w.finish());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->object(0)->isNull(), true);
    ArchivedObject root = a->root();
    EXPECT_EQ(root.uid(), 1u);
    EXPECT_EQ(root.classChain(), (std::vector<std::string>{"Cls", "Base", "NSObject"}));
    // Not sorted: the writer keeps encoding order, and keys with null values are listed too.
    EXPECT_EQ(root.keys(), (std::vector<std::string>{"i", "s", "d", "none", "noDate", "b", "r", "wide"}));
    // Objects are numbered in encoding order: the string, the date and its
    // class, then the root's class.
    EXPECT_EQ(a->object(2)->stringValue(), "abc");
    EXPECT_EQ(a->object(3)->className(), "NSDate");
    // Object 4 is the description of the date's class, so it has no scalar value.
    EXPECT_EQ(a->object(4)->scalarValue(), std::nullopt);
    // Null, root, string, date, date class and root class make six. The two null values share
    // object 0, and the numbers and the bool sit in the root itself, so none of them adds an
    // object.
    EXPECT_EQ(a->objectCount(), 6u);

    int32_t i = 0;
    EXPECT_EQ(root.decodeInt32("i", i), DecodeStatus::ok);
    EXPECT_EQ(i, -5);
    std::optional<Date> d;
    EXPECT_EQ(root.decodeDate("d", d), DecodeStatus::ok);
    EXPECT_EQ(d, vl::test::sampleDate());
    // Here d still holds the sample date, so the check after it shows that a null date clears it.
    EXPECT_EQ(root.decodeDate("noDate", d), DecodeStatus::ok);
    EXPECT_FALSE(d);
    double r = 0;
    EXPECT_EQ(root.decodeDouble("r", r), DecodeStatus::ok);
    EXPECT_EQ(r, 2.5);
}

TEST(KeyedArchiveReader, NumberConversionsBetweenKinds) {
    ArchiveWriter w("Foo");
    w.encodeInt64("wide", int64_t{5000000000});
    w.encodeInt64("negWide", -int64_t{5000000000});
    w.encodeDouble("integral", 12.0);
    w.encodeDouble("fraction", 1.5);
    w.encodeDouble("huge", 1e30);
    w.encodeBool("yes", true);
    w.encodeInt32("one", 1);
    w.encodeString("text", std::string("1"));
    auto a = Archive::parse(w.finish());
    ASSERT_TRUE(a);
    ArchivedObject o = a->root();

    struct Case {
        const char* key;
        DecodeStatus status;
        int32_t value;
    };
    // Integers have to fit: 5000000000 is above 2147483647 and is refused, not cut. A real is
    // accepted when it is whole, so 12.0 reads 12 and 1.5 has the wrong type, while 1e30 is whole
    // but out of range. A bool reads as 1, but the text "1" is not converted.
    const Case int32Cases[] = {
        {"wide", DecodeStatus::outOfRange, 99}, {"negWide", DecodeStatus::outOfRange, 99},
        {"integral", DecodeStatus::ok, 12},     {"fraction", DecodeStatus::wrongType, 99},
        {"huge", DecodeStatus::outOfRange, 99}, {"yes", DecodeStatus::ok, 1},
        {"one", DecodeStatus::ok, 1},           {"text", DecodeStatus::wrongType, 99},
        {"absent", DecodeStatus::missing, 99},
    };
    for (const auto& c : int32Cases) {
        int32_t v = 99;
        EXPECT_EQ(o.decodeInt32(c.key, v), c.status) << c.key;
        EXPECT_EQ(v, c.value) << c.key;  // untouched unless ok
    }
    int64_t wide = 0;
    EXPECT_EQ(o.decodeInt64("wide", wide), DecodeStatus::ok);
    EXPECT_EQ(wide, 5000000000);
    EXPECT_EQ(o.decodeInt64("negWide", wide), DecodeStatus::ok);
    EXPECT_EQ(wide, -5000000000);
    double d = 0;
    EXPECT_EQ(o.decodeDouble("one", d), DecodeStatus::ok);
    EXPECT_EQ(d, 1.0);
    // Conversion is not symmetric: a bool may be read as an integer but not as a double.
    EXPECT_EQ(o.decodeDouble("yes", d), DecodeStatus::wrongType);
    bool b = false;
    EXPECT_EQ(o.decodeBool("one", b), DecodeStatus::ok);
    EXPECT_TRUE(b);
    EXPECT_EQ(o.decodeBool("fraction", b), DecodeStatus::wrongType);
    // Scalars are not references.
    std::optional<std::string> s;
    EXPECT_EQ(o.decodeString("one", s), DecodeStatus::wrongType);
}

// ---- files

class AtomicWrite : public ::testing::Test {
protected:
    // Each test gets a folder named after itself and emptied first, so filesInFolder counts
    // nothing from another test or an earlier run.
    void SetUp() override {
        dir_ = std::filesystem::path(VL_TEST_ARTIFACTS) / "atomic-write" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    // Counts direct entries, folders included, without going deeper. A temporary file left beside
    // the target would raise the count above 1.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }
    std::filesystem::path dir_;
};

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    const auto path = dir_ / "file.bin";
    std::error_code ec;
    // The second content is shorter, so writing over the first in place would leave a stray third
    // byte and fail the comparison.
    const Bytes first = {1, 2, 3}, second = {4, 5};
    ASSERT_TRUE(writeFileAtomically(path, first, ec)) << ec.message();
    ASSERT_TRUE(writeFileAtomically(path, second, ec)) << ec.message();
    EXPECT_EQ(vl::test::readBytes(path), second);
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(AtomicWrite, FailureKeepsWhatWasThereAndCleansUp) {
    // The target is a folder: the final rename fails after the data was written.
    const auto path = dir_ / "occupied";
    // The entry inside serves as a witness: it must still be there after the failed write.
    std::filesystem::create_directories(path / "inside");
    std::error_code ec;
    const Bytes data = {9, 9, 9};
    EXPECT_FALSE(writeFileAtomically(path, data, ec));
    EXPECT_TRUE(ec);
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    // The occupied folder is the one entry counted, so the temporary file was removed even though
    // the rename failed.
    EXPECT_EQ(filesInFolder(), 1u);
    // A folder that does not exist.
    EXPECT_FALSE(writeFileAtomically(dir_ / "no" / "such" / "file", data, ec));
    EXPECT_TRUE(ec);
}

TEST_F(AtomicWrite, BoundedReadRefusesOversizedFiles) {
    const auto path = dir_ / "big";
    std::error_code ec;
    ASSERT_TRUE(writeFileAtomically(path, Bytes(kMaxArchiveBytes + 1, 7), ec));
    Bytes out;
    // The limit is inclusive: this file is refused at kMaxArchiveBytes and read whole when the
    // limit is one byte higher. A refusal leaves the output empty, not partly filled.
    EXPECT_EQ(readFileBounded(path, kMaxArchiveBytes, out), FileReadStatus::tooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(readFileBounded(path, kMaxArchiveBytes + 1, out), FileReadStatus::ok);
    EXPECT_EQ(out.size(), kMaxArchiveBytes + 1);
    EXPECT_EQ(readFileBounded(dir_ / "absent", 10, out), FileReadStatus::missing);
}

}  // namespace
}  // namespace vl::keyed
