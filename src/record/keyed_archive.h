#pragma once
// Keyed archives: the binary property-list form of one root object that the
// macOS keyed archiver writes. Both the settings backup archive and the
// configuration archive use it, and both must read backups written on macOS
// as well as our own files.
//
// Layout written (and expected on reading):
//   { "$archiver": "NSKeyedArchiver", "$version": 100000,
//     "$top": { "root": UID(1) },
//     "$objects": [ "$null", { key: value..., "$class": UID(n) }, strings...,
//                   { "$classname": "Cls", "$classes": ["Cls", ..., "NSObject"] } ] }
// Numbers and bools sit in the object's dictionary; strings and dates are
// objects of their own referenced by UID; UID 0 ("$null") stands for nil.
//
// The reader never follows references on its own: every step from one
// object to another is an explicit, bounds-checked lookup, so cyclic graphs
// cannot make it loop and no reference can reach past the object table.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

namespace vl::keyed {

using Bytes = std::vector<uint8_t>;
using Date = std::chrono::system_clock::time_point;

// Our archives are a few kilobytes; anything far larger is not one of them
// and is refused before parsing (it also bounds the nesting the property-list
// parser can be made to recurse through).
inline constexpr std::size_t kMaxArchiveBytes = 64 * 1024;

// Seconds from 1970-01-01 to the archive epoch 2001-01-01 (NSDate's NS.time).
inline constexpr int64_t kReferenceDateUnixSeconds = 978307200;

inline constexpr const char* kArchiverName = "NSKeyedArchiver";
inline constexpr int64_t kArchiverVersion = 100000;

// ---------------------------------------------------------------- writing

// Encodes one root object of the given class. Keys are written in the order
// they are encoded; encoding a key twice replaces its value in place.
class ArchiveWriter {
public:
    // classChain: the root's class and its superclasses, most derived first;
    // empty means { className, "NSObject" }.
    explicit ArchiveWriter(std::string className, std::vector<std::string> classChain = {});
    ~ArchiveWriter();
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    void encodeBool(const std::string& key, bool value);
    void encodeInt32(const std::string& key, int32_t value);
    void encodeInt64(const std::string& key, int64_t value);
    void encodeDouble(const std::string& key, double value);
    // An absent text is written as the null object.
    void encodeString(const std::string& key, const std::optional<std::string>& value);
    // NSDate: an object with NS.time; absent is written as the null object.
    void encodeDate(const std::string& key, const std::optional<Date>& value);

    // The archive as a binary property list; empty only when the property-list
    // library fails to serialise.
    Bytes finish() const;

private:
    struct Entry;
    template <typename V>
    void put(const std::string& key, V value);

    std::string className_;
    std::vector<std::string> classChain_;
    std::vector<Entry> entries_;
};

// ---------------------------------------------------------------- reading

// Why an archive as a whole was refused.
enum class ArchiveError {
    none,
    empty,            // no bytes
    tooLarge,         // more than kMaxArchiveBytes
    notPropertyList,  // not a binary property list, or truncated/damaged
    notKeyedArchive,  // no $objects/$top, wrong $archiver or $version
    badRoot,          // $top has no root, or it is not a reference to an object
    badReference,     // the root refers past the end of $objects
    wrongClass,       // the root is not an instance of the expected class
};
const char* describe(ArchiveError e);

// Outcome of reading one key.
enum class DecodeStatus {
    ok,
    missing,     // no such key: integers read 0, objects absent (as the platform does)
    wrongType,   // a value of another kind, or a reference that leads nowhere
    outOfRange,  // a number that does not fit the requested type
};

// A plain property-list scalar: what $objects holds for NSNumber and
// NSString values, and the root of a plain (non-archive) property list.
// Integers of every stored width come back as int64_t (negative ones are
// stored as 64-bit two's complement); 32-bit reals as double; ASCII and
// UTF-16 strings as UTF-8.
using ScalarValue = std::variant<bool, int64_t, double, std::string>;

// Parses a binary property list whose root is a scalar.
std::optional<ScalarValue> parseScalarPropertyList(std::span<const uint8_t> bytes);

class Archive;

// A view of one entry of $objects. Valid while its Archive lives.
class ArchivedObject {
public:
    ArchivedObject() = default;
    // Index in $objects (the UID that refers to it).
    uint64_t uid() const { return uid_; }
    bool valid() const { return node_ != nullptr; }
    // The "$null" entry (nil).
    bool isNull() const;

    // The entry when it is a plain scalar (not "$null", not a reference).
    std::optional<ScalarValue> scalarValue() const;
    // Plain string entries, or instances holding NS.string (mutable strings).
    std::optional<std::string> stringValue() const;
    // NSDate instances (NS.time seconds since 2001-01-01).
    std::optional<Date> dateValue() const;

    // Instances (dictionaries with $class): the class name and the class chain.
    std::optional<std::string> className() const;
    std::vector<std::string> classChain() const;
    // True when className or any entry of the chain equals name: the platform
    // decodes an instance as the first class of its chain that it knows.
    bool isKindOfClass(const std::string& name) const;

    // Keys of an instance, without "$class", in stored order.
    std::vector<std::string> keys() const;
    bool containsValueForKey(const std::string& key) const;

    // Scalars. On anything but ok the output is left untouched.
    // Integers accept integer values (any stored width), bools and integral
    // reals in range; reals accept integers and reals; bools accept bools and
    // integers (non-zero is true).
    DecodeStatus decodeInt64(const std::string& key, int64_t& out) const;
    DecodeStatus decodeInt32(const std::string& key, int32_t& out) const;
    DecodeStatus decodeDouble(const std::string& key, double& out) const;
    DecodeStatus decodeBool(const std::string& key, bool& out) const;

    // Object references. A reference to "$null" is ok with an absent value.
    DecodeStatus decodeObject(const std::string& key, std::optional<ArchivedObject>& out) const;
    DecodeStatus decodeString(const std::string& key, std::optional<std::string>& out) const;
    DecodeStatus decodeDate(const std::string& key, std::optional<Date>& out) const;

    // Elements of an NSArray/NSSet instance (NS.objects), each resolved one
    // step; nullopt when this is not such an instance or an element reference
    // is out of range.
    std::optional<std::vector<ArchivedObject>> arrayElements() const;

private:
    friend class Archive;
    ArchivedObject(const Archive* archive, void* node, uint64_t uid) : archive_(archive), node_(node), uid_(uid) {}
    // The raw value under key (nullptr when missing or not an instance).
    void* valueForKey(const std::string& key) const;
    DecodeStatus resolve(void* value, std::optional<ArchivedObject>& out) const;

    const Archive* archive_ = nullptr;
    void* node_ = nullptr;
    uint64_t uid_ = 0;
};

// A parsed keyed archive; owns the property-list tree.
class Archive {
public:
    // Parses and checks the envelope ($archiver, $version, $objects, $top with a
    // root reference inside the table). On failure returns nullopt and sets err.
    static std::optional<Archive> parse(std::span<const uint8_t> bytes, ArchiveError* err = nullptr);

    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    std::size_t objectCount() const { return objectCount_; }
    // The entry with that UID, or nullopt past the end of the table.
    std::optional<ArchivedObject> object(uint64_t uid) const;
    // The object under $top "root" (checked by parse).
    ArchivedObject root() const;
    // The root when it is an instance of expectedClass (isKindOfClass), else
    // wrongClass.
    std::optional<ArchivedObject> rootOfClass(const std::string& expectedClass, ArchiveError* err = nullptr) const;

private:
    Archive() = default;
    friend class ArchivedObject;
    void* plist_ = nullptr;    // whole property list (owned)
    void* objects_ = nullptr;  // its $objects array
    std::size_t objectCount_ = 0;
    uint64_t rootUid_ = 0;
};

// ---------------------------------------------------------------- files

enum class FileReadStatus { ok, missing, tooLarge, ioError };
// Reads a whole file of at most maxBytes.
FileReadStatus readFileBounded(const std::filesystem::path& path, std::size_t maxBytes, Bytes& out);

// Writes bytes to a new file beside path, flushes it to disk, then renames it
// over path (and flushes the folder), so path always holds either the old
// complete file or the new complete file. The temporary file is removed on
// failure. Returns false with ec set on failure.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::error_code& ec);
// writeFileAtomically for a whole archive from ArchiveWriter::finish: creates
// the folder when missing; an empty archive (a serialiser failure) is an error.
bool writeArchiveFile(const std::filesystem::path& path, const Bytes& bytes, std::error_code& ec);

}  // namespace vl::keyed
