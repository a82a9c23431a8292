/*
 * Turns one object's keyed values into a binary property list and reads such lists back through
 * libplist. Writing is two-phase: the encode calls only collect entries, and finish then lays out
 * the object table and serialises it. Reading screens the raw bytes first, lets the library build
 * a tree, checks the envelope, and leaves the tree owned by an Archive. ArchivedObject views
 * borrow nodes of that tree plus a pointer to their Archive, so the Archive must outlive them and
 * stay in place. Scalars are converted straight from the instance's dictionary, while strings,
 * dates and other objects take one lookup through the object table.
 */
#include "record/keyed_archive.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <variant>

namespace vl::keyed {

// ================================================================ writing

struct ArchiveWriter::Entry {
    // Keys are unique within entries_, because put is the one place that adds to it.
    std::string key;
    // The alternative held decides the form finish writes. Strings and dates are optional so that
    // an encoded nil is still an entry with its key, distinct from a key that was never encoded.
    std::variant<bool, int64_t, double, std::optional<std::string>, std::optional<Date>> value;
};

ArchiveWriter::ArchiveWriter(std::string className, std::vector<std::string> classChain)
    : className_(std::move(className)), classChain_(std::move(classChain)) {
    // After this the chain has at least one name, which classEntry relies on when it calls
    // front().
    if (classChain_.empty()) classChain_ = {className_, "NSObject"};
}

// Defined here rather than in the header because destroying the vector of Entry needs the complete
// type, which the header only declares.
ArchiveWriter::~ArchiveWriter() = default;

namespace {

// Owning handle for a plist node.
struct PlistDeleter {
    // Freeing a node frees its whole subtree, so only a root may be held by this handle; a node
    // already placed in a dictionary or array belongs to that container.
    void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Expects a non-empty chain, most derived class first; the first name is written twice, as
// $classname and as the first item of $classes. The caller takes over the returned node.
plist_t classEntry(const std::vector<std::string>& chain) {
    plist_t d = plist_new_dict();
    plist_dict_set_item(d, "$classname", plist_new_string(chain.front().c_str()));
    plist_t classes = plist_new_array();
    for (const auto& c : chain) plist_array_append_item(classes, plist_new_string(c.c_str()));
    plist_dict_set_item(d, "$classes", classes);
    return d;
}

double toReferenceSeconds(Date d) {
    using namespace std::chrono;
    // The epoch is subtracted while the value is still a whole number of microseconds, so no
    // digits are lost to a large floating-point value. For 1.5 s after the epoch, 978307201500000
    // - 978307200000000 = 1500000, which gives 1.5. Anything finer than a microsecond is cut off.
    const auto us = duration_cast<microseconds>(d.time_since_epoch()).count();
    return static_cast<double>(us - kReferenceDateUnixSeconds * 1000000) / 1e6;
}

}  // namespace

template <typename V>
void ArchiveWriter::put(const std::string& key, V value) {
    // A linear search keeps the entries in encoding order, which finish depends on for numbering.
    // Replacing a value can also change its type, since the variant is assigned as a whole, but
    // the key keeps its first position.
    for (auto& e : entries_) {
        if (e.key == key) {
            e.value = std::move(value);
            return;
        }
    }
    entries_.push_back({key, std::move(value)});
}

void ArchiveWriter::encodeBool(const std::string& key, bool value) { put(key, value); }
// Widened so that both integer widths share the one int64_t alternative; the archive does not
// record which call was used.
void ArchiveWriter::encodeInt32(const std::string& key, int32_t value) { put(key, static_cast<int64_t>(value)); }
void ArchiveWriter::encodeInt64(const std::string& key, int64_t value) { put(key, value); }
void ArchiveWriter::encodeDouble(const std::string& key, double value) { put(key, value); }
void ArchiveWriter::encodeString(const std::string& key, const std::optional<std::string>& value) { put(key, value); }
void ArchiveWriter::encodeDate(const std::string& key, const std::optional<Date>& value) { put(key, value); }

// For a string "A" and then a date, the table becomes 0 "$null", 1 root, 2 "A", 3 the date, 4 the
// NSDate description, 5 the root's class. A second date would take slot 5, reuse description 4 and
// move the root's class to 6. Nothing in the writer changes, so finish can be called again.
Bytes ArchiveWriter::finish() const {
    // Objects are numbered as the platform's archiver numbers them: the root
    // takes slot 1, each object value is appended when its key is encoded, and
    // a class description is appended once, after the first object using it.
    PlistPtr top(plist_new_dict());
    plist_t objects = plist_new_array();
    plist_array_append_item(objects, plist_new_string("$null"));
    plist_t rootDict = plist_new_dict();
    // The root is appended while still empty to claim slot 1, the UID that $top names below. The
    // array keeps this same node, so keys set on it later still land in the table.
    plist_array_append_item(objects, rootDict);

    // 0 means that no NSDate description has been written yet; it cannot be a real class UID
    // because slot 0 is "$null".
    uint64_t dateClassUid = 0;
    for (const auto& e : entries_) {
        plist_t v = nullptr;
        if (const bool* b = std::get_if<bool>(&e.value)) {
            v = plist_new_bool(*b ? 1 : 0);
        } else if (const int64_t* i = std::get_if<int64_t>(&e.value)) {
            // Negative numbers are stored as their 64-bit two's complement.
            v = plist_new_uint(static_cast<uint64_t>(*i));
        } else if (const double* d = std::get_if<double>(&e.value)) {
            v = plist_new_real(*d);
        } else if (const auto* s = std::get_if<std::optional<std::string>>(&e.value)) {
            if (!*s) {
                // Slot 0 is "$null", so nil adds no object to the table.
                v = plist_new_uid(0);
            } else {
                // The current size is the index the next append will get, so the UID has to be
                // taken before the string is appended.
                v = plist_new_uid(plist_array_get_size(objects));
                plist_array_append_item(objects, plist_new_string((*s)->c_str()));
            }
        } else if (const auto* dt = std::get_if<std::optional<Date>>(&e.value)) {
            if (!*dt) {
                v = plist_new_uid(0);
            } else {
                const uint64_t uid = plist_array_get_size(objects);
                plist_t date = plist_new_dict();
                // The date must enter the table before its class description, otherwise the uid
                // taken above would point at the description. Its fields are filled in afterwards
                // through the same node.
                plist_array_append_item(objects, date);
                if (dateClassUid == 0) {
                    dateClassUid = plist_array_get_size(objects);
                    plist_array_append_item(objects, classEntry({"NSDate", "NSObject"}));
                }
                plist_dict_set_item(date, "NS.time", plist_new_real(toReferenceSeconds(**dt)));
                plist_dict_set_item(date, "$class", plist_new_uid(dateClassUid));
                v = plist_new_uid(uid);
            }
        }
        plist_dict_set_item(rootDict, e.key.c_str(), v);
    }
    // Again the size is read before the append, so this UID names the class description added by
    // the next statement. Coming after the loop puts the root's class behind every value object.
    plist_dict_set_item(rootDict, "$class", plist_new_uid(plist_array_get_size(objects)));
    plist_array_append_item(objects, classEntry(classChain_));

    plist_dict_set_item(top.get(), "$version", plist_new_uint(kArchiverVersion));
    plist_dict_set_item(top.get(), "$archiver", plist_new_string(kArchiverName));
    plist_t topRef = plist_new_dict();
    plist_dict_set_item(topRef, "root", plist_new_uid(1));
    plist_dict_set_item(top.get(), "$top", topRef);
    plist_dict_set_item(top.get(), "$objects", objects);

    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(static_cast<plist_t>(top.get()), &bin, &length);
    if (!bin) return {};
    // The bytes are copied out because the buffer belongs to the library and has to go back
    // through its own release function.
    Bytes out(reinterpret_cast<uint8_t*>(bin), reinterpret_cast<uint8_t*>(bin) + length);
    plist_to_bin_free(bin);
    return out;
}

// ================================================================ reading

const char* describe(ArchiveError e) {
    switch (e) {
    case ArchiveError::none: return "no error";
    case ArchiveError::empty: return "empty file";
    case ArchiveError::tooLarge: return "file too large for an archive";
    case ArchiveError::notPropertyList: return "not a binary property list";
    case ArchiveError::notKeyedArchive: return "not a keyed archive";
    case ArchiveError::badRoot: return "archive has no root object";
    case ArchiveError::badReference: return "archive root refers outside the object table";
    case ArchiveError::wrongClass: return "archive root is of another class";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "unknown error";
}

namespace {

plist_t asNode(void* p) { return static_cast<plist_t>(p); }

bool isType(plist_t n, plist_type t) { return n && plist_get_node_type(n) == t; }

// Copies the text by its stored length, so the result does not depend on the tree. Absent means
// the node is null or not a string; a string node without a text pointer reads as an empty string.
std::optional<std::string> stringOf(plist_t n) {
    if (!isType(n, PLIST_STRING)) return std::nullopt;
    uint64_t len = 0;
    const char* p = plist_get_string_ptr(n, &len);
    if (!p) return std::string();
    return std::string(p, len);
}

// References have a node type of their own, so a plain integer is never taken for one. A null node
// is accepted and gives no value, which lets callers pass a lookup result directly.
std::optional<uint64_t> uidOf(plist_t n) {
    if (!isType(n, PLIST_UID)) return std::nullopt;
    uint64_t v = 0;
    plist_get_uid_val(n, &v);
    return v;
}

// A number as the platform's coder sees it.
struct Number {
    // Says which field counts: d for real, i for the other two, with a boolean held as 0 or 1.
    // Keeping boolean apart from integer lets each decoder choose whether to accept it.
    enum Kind { integer, real, boolean } kind;
    int64_t i = 0;
    double d = 0;
};

std::optional<Number> numberOf(plist_t n) {
    if (!n) return std::nullopt;
    switch (plist_get_node_type(n)) {
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(n, &v);
        // Binary property lists store negative integers as 64-bit two's
        // complement; the library hands them back as that bit pattern.
        return Number{Number::integer, static_cast<int64_t>(v), 0};
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(n, &v);
        return Number{Number::real, 0, v};
    }
    case PLIST_BOOLEAN: {
        uint8_t v = 0;
        plist_get_bool_val(n, &v);
        return Number{Number::boolean, v ? 1 : 0, 0};
    }
    default: return std::nullopt;
    }
}

// A real that holds an integer, as that integer.
DecodeStatus realToInt64(double d, int64_t& out) {
    // NaN and infinities are rejected first, then fractions: 3.0 passes and 3.5 is a wrong type.
    // Range is a separate outcome, so 1e19 is whole but out of range.
    if (!std::isfinite(d) || d != std::trunc(d)) return DecodeStatus::wrongType;
    // Must come before the cast, which is undefined for values outside int64_t. The lower bound is
    // inclusive because -2^63 fits; the upper is exclusive because 2^63 is one more than the
    // largest int64_t.
    if (d < -0x1p63 || d >= 0x1p63) return DecodeStatus::outOfRange;
    out = static_cast<int64_t>(d);
    return DecodeStatus::ok;
}

std::optional<Date> dateFromReferenceSeconds(double t) {
    if (!std::isfinite(t)) return std::nullopt;
    // Keep within what a microsecond count and the system clock can hold
    // (about +-292 years around 1970 for a nanosecond clock).
    constexpr double kLimit = 9.0e9;
    const double unix = t + static_cast<double>(kReferenceDateUnixSeconds);
    // Checked before scaling: 9.0e9 seconds is 9e18 nanoseconds, just under the int64_t maximum of
    // about 9.22e18, so neither the rounding nor the duration_cast can overflow.
    if (unix > kLimit || unix < -kLimit) return std::nullopt;
    // Rounds to the nearest microsecond instead of truncating, so a value stored a hair below a
    // whole microsecond does not drop to the one before.
    const auto us = std::llround(unix * 1e6);
    return Date(std::chrono::duration_cast<Date::duration>(std::chrono::microseconds(us)));
}

// Dictionaries, arrays and references give no value. The text "$null" comes back as an ordinary
// string here, so callers that treat it as nil must test for it themselves.
std::optional<ScalarValue> scalarOf(plist_t n) {
    if (auto s = stringOf(n)) return ScalarValue(*s);
    auto num = numberOf(n);
    if (!num) return std::nullopt;
    switch (num->kind) {
    case Number::boolean: return ScalarValue(num->i != 0);
    case Number::integer: return ScalarValue(num->i);
    case Number::real: return ScalarValue(num->d);
    }
    return std::nullopt;
}

// The caller guarantees n readable bytes and n of at most 8; with more, the leading bytes would be
// shifted out. The bytes 01 2C give 1 * 256 + 44 = 300.
uint64_t readBigEndian(const uint8_t* p, std::size_t n) {
    uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// The offsets of a binary property list's objects, from its offset table;
// none when the trailer does not fit (the library's own checks then refuse
// the list). Offsets past the end are left out.
std::vector<uint64_t> objectOffsets(std::span<const uint8_t> b) {
    constexpr std::size_t kHeader = 8, kTrailer = 32;
    if (b.size() < kHeader + kTrailer) return {};
    const uint8_t* t = b.data() + b.size() - kTrailer;
    const std::size_t offsetSize = t[6];
    const uint64_t count = readBigEndian(t + 8, 8);
    const uint64_t table = readBigEndian(t + 24, 8);
    // These limits make the next check sound: table below the size keeps the subtraction from
    // wrapping, and count below or equal to the size with at most 8 bytes per offset keeps the
    // product from overflowing.
    if (offsetSize < 1 || offsetSize > 8 || table >= b.size() || count > b.size()) return {};
    // With 100 bytes and the table at 60, 5 one-byte offsets fit in the remaining 40, while 30
    // two-byte offsets need 60 and are refused. It also bounds the reserve and every read in the
    // loop.
    if (count * offsetSize > b.size() - table) return {};
    std::vector<uint64_t> out;
    out.reserve(static_cast<std::size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t off = readBigEndian(b.data() + table + i * offsetSize, offsetSize);
        // Both scans below index the buffer with these offsets without a check of their own, so
        // this filter is what keeps them in range. A dropped offset shifts later ones, so a
        // position here is not an object number.
        if (off < b.size()) out.push_back(off);
    }
    return out;
}

// True when some string object of the binary property list holds a NUL
// character. The property-list library aborts (an assertion) when asked for
// a dictionary key with an embedded NUL, and no archive of ours has one, so
// such input is refused before it is parsed.
bool hasStringWithNul(std::span<const uint8_t> b, const std::vector<uint64_t>& offsets) {
    for (const uint64_t off : offsets) {
        const uint8_t marker = b[off];
        // The high half of the marker byte is the object kind and the low half its length or size
        // code. Kinds 5, 6 and 7 are the string forms, and kind 6 has two bytes per character
        // unit.
        const unsigned kind = marker >> 4;
        if (kind != 0x5 && kind != 0x6 && kind != 0x7) continue;
        uint64_t length = marker & 0x0F;
        uint64_t start = off + 1;
        if (length == 0x0F) {  // the length follows as an integer object
            if (start >= b.size() || (b[start] >> 4) != 0x1) continue;
            // The low half of the integer marker is a power of two. For 5F 10 14 the marker 10
            // means one byte, so the length is 20 and the characters start 3 bytes after off.
            const std::size_t width = std::size_t{1} << (b[start] & 0x0F);
            if (width > 8 || width > b.size() - start - 1) continue;
            length = readBigEndian(b.data() + start + 1, width);
            start += 1 + width;
        }
        const uint64_t unit = kind == 0x6 ? 2 : 1;
        // Dividing the remaining space avoids multiplying an unchecked length, which could wrap. A
        // string that does not fit is skipped here, not reported as a match.
        if (start > b.size() || length > (b.size() - start) / unit) continue;
        for (uint64_t j = 0; j < length; ++j) {
            const uint8_t* c = b.data() + start + j * unit;
            // A two-byte unit is NUL only when both bytes are zero; the letter A is 00 41, so a
            // single zero byte proves nothing there.
            if (c[0] == 0 && (unit == 1 || c[1] == 0)) return true;
        }
    }
    return false;
}

// True when some integer object is a 16-byte (128-bit, two's complement)
// integer beyond what 64 bits hold. The library keeps only its low 64 bits,
// so 2^64 - 4 would read as -4, a value the archive never held; like any
// other integer too large for its key, such an archive is refused.
bool hasIntegerBeyond64Bits(std::span<const uint8_t> b, const std::vector<uint64_t>& offsets) {
    constexpr uint8_t kSixteenByteInteger = 0x14;
    for (const uint64_t off : offsets) {
        // One marker byte and 16 value bytes make the 17 required. The subtraction cannot wrap,
        // since objectOffsets keeps only offsets inside the buffer.
        if (b[off] != kSixteenByteInteger || b.size() - off < 17) continue;
        const uint64_t high = readBigEndian(b.data() + off + 1, 8);
        const uint64_t low = readBigEndian(b.data() + off + 9, 8);
        // The number fits 64 bits exactly when the high half repeats the sign bit of the low half.
        // For -4 the high half is all ones and matches; for 2^64 - 4 the low half is the same but
        // the high half is 0, so it is refused.
        const uint64_t sign = (low >> 63) != 0 ? ~uint64_t{0} : 0;
        if (high != sign) return true;
    }
    return false;
}

// Size and magic checks shared by every parse; the library's binary parser
// then checks every offset and count against the buffer.
plist_t parseBinary(std::span<const uint8_t> bytes, ArchiveError& err) {
    // On success the caller owns the returned root and must free it. On failure the result is null
    // and err gives the reason.
    err = ArchiveError::none;
    if (bytes.empty()) {
        err = ArchiveError::empty;
        return nullptr;
    }
    if (bytes.size() > kMaxArchiveBytes) {
        err = ArchiveError::tooLarge;
        return nullptr;
    }
    static constexpr char kMagic[] = "bplist00";
    plist_t root = nullptr;
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kMagic, 8) == 0) {
        const std::vector<uint64_t> offsets = objectOffsets(bytes);
        // Both scans have to run before the library sees the bytes. A hit leaves root null, so it
        // is reported as notPropertyList, just like a parse failure. The size fits uint32_t
        // because of the kMaxArchiveBytes check.
        if (!hasStringWithNul(bytes, offsets) && !hasIntegerBeyond64Bits(bytes, offsets))
            plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &root);
    }
    if (!root) err = ArchiveError::notPropertyList;
    return root;
}

}  // namespace

std::optional<ScalarValue> parseScalarPropertyList(std::span<const uint8_t> bytes) {
    ArchiveError err;
    // The handle frees the tree on return; the result stays valid because scalarOf copies the
    // value out. The reason for a failure is not passed on.
    PlistPtr root(parseBinary(bytes, err));
    if (!root) return std::nullopt;
    return scalarOf(asNode(root.get()));
}

// ---------------------------------------------------------------- Archive

Archive::Archive(Archive&& o) noexcept
    : plist_(o.plist_), objects_(o.objects_), objectCount_(o.objectCount_), rootUid_(o.rootUid_) {
    // Clearing the source leaves one owner, so the tree is freed once. objects_ can simply be
    // copied, as the nodes themselves do not move. Views taken earlier still point at the source
    // Archive, whose lookups now find nothing, so take them after the move.
    o.plist_ = nullptr;
    o.objects_ = nullptr;
    o.objectCount_ = 0;
}

Archive& Archive::operator=(Archive&& o) noexcept {
    // Without this test a self-move would free the tree and then keep pointing at it.
    if (this != &o) {
        if (plist_) plist_free(asNode(plist_));
        plist_ = o.plist_;
        objects_ = o.objects_;
        objectCount_ = o.objectCount_;
        rootUid_ = o.rootUid_;
        o.plist_ = nullptr;
        o.objects_ = nullptr;
        o.objectCount_ = 0;
    }
    return *this;
}

Archive::~Archive() {
    if (plist_) plist_free(asNode(plist_));
}

std::optional<Archive> Archive::parse(std::span<const uint8_t> bytes, ArchiveError* err) {
    auto fail = [err](ArchiveError e) -> std::optional<Archive> {
        if (err) *err = e;
        return std::nullopt;
    };
    if (err) *err = ArchiveError::none;
    // Only the binary form: it is what the archiver writes.
    ArchiveError parseErr = ArchiveError::none;
    plist_t root = parseBinary(bytes, parseErr);
    if (!root) return fail(parseErr);
    Archive a;
    // Handing the tree over before the first check means each failing return below frees it
    // through the destructor.
    a.plist_ = root;  // owned from here on
    if (!isType(root, PLIST_DICT)) return fail(ArchiveError::notKeyedArchive);

    // A missing $archiver is accepted, but one that is present must be a string with the expected
    // name. $version is treated the same way: it may be absent, otherwise it must be an integer
    // from 1 to kArchiverVersion.
    if (plist_t archiver = plist_dict_get_item(root, "$archiver")) {
        auto name = stringOf(archiver);
        if (!name || *name != kArchiverName) return fail(ArchiveError::notKeyedArchive);
    }
    if (plist_t version = plist_dict_get_item(root, "$version")) {
        auto n = numberOf(version);
        if (!n || n->kind != Number::integer || n->i > kArchiverVersion || n->i <= 0)
            return fail(ArchiveError::notKeyedArchive);
    }
    plist_t objects = plist_dict_get_item(root, "$objects");
    plist_t topDict = plist_dict_get_item(root, "$top");
    if (!isType(objects, PLIST_ARRAY) || !isType(topDict, PLIST_DICT)) return fail(ArchiveError::notKeyedArchive);
    auto rootUid = uidOf(plist_dict_get_item(topDict, "root"));
    if (!rootUid) return fail(ArchiveError::badRoot);
    const std::size_t count = plist_array_get_size(objects);
    // With 3 objects, root 2 is accepted, 3 is badReference and 0 is badRoot. The range is tested
    // first, so root 0 in an empty table counts as badReference.
    if (*rootUid >= count) return fail(ArchiveError::badReference);
    if (*rootUid == 0) return fail(ArchiveError::badRoot);  // a nil root

    a.objects_ = objects;
    a.objectCount_ = count;
    a.rootUid_ = *rootUid;
    return a;
}

std::optional<ArchivedObject> Archive::object(uint64_t uid) const {
    if (uid >= objectCount_) return std::nullopt;
    // The narrowing loses nothing, because uid is below a count that the library itself gives as a
    // 32-bit number.
    plist_t n = plist_array_get_item(asNode(objects_), static_cast<uint32_t>(uid));
    if (!n) return std::nullopt;
    return ArchivedObject(this, n, uid);
}

// The dereference relies on parse having checked rootUid_ against the table; a moved-from Archive
// has no root to return.
ArchivedObject Archive::root() const { return *object(rootUid_); }

std::optional<ArchivedObject> Archive::rootOfClass(const std::string& expectedClass, ArchiveError* err) const {
    ArchivedObject r = root();
    if (!r.isKindOfClass(expectedClass)) {
        if (err) *err = ArchiveError::wrongClass;
        return std::nullopt;
    }
    if (err) *err = ArchiveError::none;
    return r;
}

// ---------------------------------------------------------------- ArchivedObject

std::optional<ScalarValue> ArchivedObject::scalarValue() const {
    // Needed because scalarOf would otherwise return the nil marker as the text "$null".
    if (isNull()) return std::nullopt;
    return scalarOf(asNode(node_));
}

// Decided by content, not by index: a string entry reading "$null" counts as nil even when its uid
// is not 0.
bool ArchivedObject::isNull() const {
    auto s = stringOf(asNode(node_));
    return s && *s == "$null";
}

void* ArchivedObject::valueForKey(const std::string& key) const {
    plist_t n = asNode(node_);
    // The class reference is hidden from the decoders, so "$class" reads as a missing key;
    // classChain fetches it directly. The returned node is borrowed from the tree.
    if (!isType(n, PLIST_DICT) || key == "$class") return nullptr;
    return plist_dict_get_item(n, key.c_str());
}

// Takes exactly one step and needs a reference; a string stored inline is a wrong type. A nil
// target is a success with an absent value, and out is written only on ok.
DecodeStatus ArchivedObject::resolve(void* value, std::optional<ArchivedObject>& out) const {
    auto uid = uidOf(asNode(value));
    if (!uid || !archive_) return DecodeStatus::wrongType;
    auto target = archive_->object(*uid);
    if (!target) return DecodeStatus::wrongType;  // past the object table
    if (target->isNull()) {
        out = std::nullopt;
    } else {
        out = *target;
    }
    return DecodeStatus::ok;
}

std::optional<std::string> ArchivedObject::stringValue() const {
    plist_t n = asNode(node_);
    if (isType(n, PLIST_STRING)) {
        if (isNull()) return std::nullopt;
        return stringOf(n);
    }
    if (isType(n, PLIST_DICT) && (isKindOfClass("NSString") || isKindOfClass("NSMutableString"))) {
        // NS.string holds the characters inline.
        return stringOf(plist_dict_get_item(n, "NS.string"));
    }
    return std::nullopt;
}

std::optional<Date> ArchivedObject::dateValue() const {
    plist_t n = asNode(node_);
    if (!isType(n, PLIST_DICT) || !isKindOfClass("NSDate")) return std::nullopt;
    auto t = numberOf(plist_dict_get_item(n, "NS.time"));
    // A whole-number NS.time is accepted as well as a real, but a boolean is not, although it
    // would convert to 0 or 1.
    if (!t || t->kind == Number::boolean) return std::nullopt;
    return dateFromReferenceSeconds(t->kind == Number::real ? t->d : static_cast<double>(t->i));
}

std::optional<std::string> ArchivedObject::className() const {
    auto chain = classChain();
    if (chain.empty()) return std::nullopt;
    return chain.front();
}

std::vector<std::string> ArchivedObject::classChain() const {
    std::vector<std::string> chain;
    plist_t n = asNode(node_);
    if (!isType(n, PLIST_DICT) || !archive_) return chain;
    auto uid = uidOf(plist_dict_get_item(n, "$class"));
    if (!uid) return chain;
    auto cls = archive_->object(*uid);
    if (!cls) return chain;
    plist_t c = asNode(cls->node_);
    if (!isType(c, PLIST_DICT)) return chain;
    auto name = stringOf(plist_dict_get_item(c, "$classname"));
    if (!name) return chain;
    // The name from $classname always leads, and the loop below skips repeats of it. With
    // $classname "A" and $classes A, B, NSObject the chain is A, B, NSObject. Without a usable
    // $classes array the name stands alone, and items that are not strings are skipped.
    chain.push_back(*name);
    plist_t classes = plist_dict_get_item(c, "$classes");
    if (isType(classes, PLIST_ARRAY)) {
        const uint32_t size = plist_array_get_size(classes);
        for (uint32_t i = 0; i < size; ++i) {
            auto s = stringOf(plist_array_get_item(classes, i));
            if (s && *s != chain.front()) chain.push_back(*s);
        }
    }
    return chain;
}

bool ArchivedObject::isKindOfClass(const std::string& name) const {
    // The chain is rebuilt from the tree on each call, and an entry that is not an instance has an
    // empty chain and matches nothing.
    for (const auto& c : classChain())
        if (c == name) return true;
    return false;
}

std::vector<std::string> ArchivedObject::keys() const {
    std::vector<std::string> out;
    plist_t n = asNode(node_);
    if (!isType(n, PLIST_DICT)) return out;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(n, &it);
    if (!it) return out;
    for (;;) {
        char* key = nullptr;
        plist_t v = nullptr;
        plist_dict_next_item(n, it, &key, &v);
        // A null value marks the end of the iteration. Each key is an allocated copy that must be
        // freed on both paths, while the values stay with the tree.
        if (!v) {
            free(key);
            break;
        }
        if (key && std::strcmp(key, "$class") != 0) out.emplace_back(key);
        free(key);
    }
    free(it);
    return out;
}

bool ArchivedObject::containsValueForKey(const std::string& key) const { return valueForKey(key) != nullptr; }

DecodeStatus ArchivedObject::decodeInt64(const std::string& key, int64_t& out) const {
    plist_t v = asNode(valueForKey(key));
    if (!v) return DecodeStatus::missing;
    auto n = numberOf(v);
    if (!n) return DecodeStatus::wrongType;
    // Only reals need conversion: 3.0 gives 3, 3.5 is a wrong type. Integers and booleans are both
    // already in i, so true decodes as 1.
    if (n->kind == Number::real) {
        int64_t i = 0;
        const DecodeStatus st = realToInt64(n->d, i);
        if (st == DecodeStatus::ok) out = i;
        return st;
    }
    out = n->i;
    return DecodeStatus::ok;
}

DecodeStatus ArchivedObject::decodeInt32(const std::string& key, int32_t& out) const {
    // Decoding into a local keeps out untouched when the number turns out too wide: 3000000000
    // decodes as 64 bits and then returns outOfRange.
    int64_t wide = 0;
    DecodeStatus st = decodeInt64(key, wide);
    if (st != DecodeStatus::ok) return st;
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return DecodeStatus::outOfRange;
    out = static_cast<int32_t>(wide);
    return DecodeStatus::ok;
}

DecodeStatus ArchivedObject::decodeDouble(const std::string& key, double& out) const {
    plist_t v = asNode(valueForKey(key));
    if (!v) return DecodeStatus::missing;
    auto n = numberOf(v);
    if (!n || n->kind == Number::boolean) return DecodeStatus::wrongType;
    // Integers beyond 2^53 in magnitude may be rounded to the nearest double.
    out = n->kind == Number::real ? n->d : static_cast<double>(n->i);
    return DecodeStatus::ok;
}

DecodeStatus ArchivedObject::decodeBool(const std::string& key, bool& out) const {
    plist_t v = asNode(valueForKey(key));
    if (!v) return DecodeStatus::missing;
    auto n = numberOf(v);
    // Reals are refused even when whole, so 1.0 is a wrong type while the integer 2 reads as true.
    if (!n || n->kind == Number::real) return DecodeStatus::wrongType;
    out = n->i != 0;
    return DecodeStatus::ok;
}

DecodeStatus ArchivedObject::decodeObject(const std::string& key, std::optional<ArchivedObject>& out) const {
    void* v = valueForKey(key);
    if (!v) return DecodeStatus::missing;
    // A separate result lets the caller tell three cases apart: missing when the key is absent, ok
    // with no value for a reference to nil, and ok with a view otherwise.
    std::optional<ArchivedObject> r;
    DecodeStatus st = resolve(v, r);
    if (st == DecodeStatus::ok) out = r;
    return st;
}

namespace {

// A reference to an object converted by get; null reads absent.
template <typename T, typename Get>
DecodeStatus decodeReferenced(const ArchivedObject& self, const std::string& key, std::optional<T>& out, Get get) {
    std::optional<ArchivedObject> obj;
    const DecodeStatus st = self.decodeObject(key, obj);
    if (st != DecodeStatus::ok) return st;
    if (!obj) {
        out = std::nullopt;
        return DecodeStatus::ok;
    }
    std::optional<T> v = get(*obj);
    // The object exists but get could not convert it, for instance a number under a string key or
    // a date outside the supported range. This must not look like nil, so it is an error and out
    // keeps its value.
    if (!v) return DecodeStatus::wrongType;
    out = std::move(v);
    return DecodeStatus::ok;
}

}  // namespace

DecodeStatus ArchivedObject::decodeString(const std::string& key, std::optional<std::string>& out) const {
    return decodeReferenced(*this, key, out, [](const ArchivedObject& o) { return o.stringValue(); });
}

DecodeStatus ArchivedObject::decodeDate(const std::string& key, std::optional<Date>& out) const {
    return decodeReferenced(*this, key, out, [](const ArchivedObject& o) { return o.dateValue(); });
}

std::optional<std::vector<ArchivedObject>> ArchivedObject::arrayElements() const {
    plist_t n = asNode(node_);
    if (!isType(n, PLIST_DICT)) return std::nullopt;
    // Recognition rests on the NS.objects array alone, not on the class name, so an instance of
    // another class holding such an array is accepted too.
    plist_t items = plist_dict_get_item(n, "NS.objects");
    if (!isType(items, PLIST_ARRAY)) return std::nullopt;
    std::vector<ArchivedObject> out;
    const uint32_t size = plist_array_get_size(items);
    out.reserve(size);
    for (uint32_t i = 0; i < size; ++i) {
        std::optional<ArchivedObject> element;
        // One element that is not a reference, or points past the table, discards the whole result
        // instead of shortening it. Success here also proves the table has an entry 0, which the
        // null case below dereferences.
        if (resolve(plist_array_get_item(items, i), element) != DecodeStatus::ok) return std::nullopt;
        // Arrays cannot hold nil; a "$null" element is kept as the null entry.
        out.push_back(element ? *element : *archive_->object(0));
    }
    return out;
}

}  // namespace vl::keyed
