/*
 * Reads the text of a firmware catalogue into a CatalogueLookup and decides whether a listed
 * version is newer than a headset's. Text is cut into lines, each line is classified by its number
 * of colon-separated fields, and one of two readers walks the lines with small state flags: one
 * takes a product's first entry, the other looks for the revision of a settings backup. Both
 * collect language variants, pick one by the firmware's language and then let the interface
 * language override that pick. haveNewUpdate takes the version found and compares it with the
 * record. Lines hold views into the catalogue text, so that text must outlive them; the lookup
 * holds its own strings.
 */
#include "update/pages/firmware_catalogue.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "core/net/https_client.h"
#include "core/texts/controller_texts.h"

namespace vl {
namespace {

// Returns at most `limit` pieces and drops whatever follows the last one: with ":" and 5,
// "a:b:c:d:e:f" gives a to e. Empty text gives one empty piece, and a trailing separator gives an
// empty last piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separator, size_t limit) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at; parts.size() < limit && (at = text.find(separator, from)) != std::string_view::npos;
         from = at + separator.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    if (parts.size() < limit) parts.push_back(text.substr(from));
    return parts;
}

bool isAscii(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // the comparison.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x7F; });
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The build number: leading blanks, an optional sign, the leading digits; 0
// without digits or for a negative number, capped at the version bound.
int32_t buildNumberOf(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Clamping at every digit keeps a long run of digits from overflowing, as long as ten
        // times the bound plus nineteen fits an int32_t. The first non-digit ends the number, so
        // "12x" gives 12.
        value = std::min(value * 10 + (text[i] - '0'), kCatalogueMaxVersionNumber + 1);
    }
    if (negative) return 0;
    return std::min(value, kCatalogueMaxVersionNumber);
}

// Version parts outside the bound make the whole version invalid, unlike a build number, which is
// capped.
bool inVersionRange(int32_t n) { return n >= 0 && n <= kCatalogueMaxVersionNumber; }

// The leading six hex digits of an address text, or nothing.
std::optional<uint32_t> sixHexDigits(std::string_view address) {
    // Text after the sixth character is ignored, so a longer address is judged by its first six
    // digits alone.
    if (address.size() < 6) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 0; i < 6; ++i) {
        const char c = address[i];
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// The address ranges of checkPSKeyVELKORN_RWith: (address values, bounds included).
constexpr CodeRange kVelkornAddressRanges[] = {
    {0x73B084, 0x73B91B},
    {0x7586BA, 0x759049},
    {0x75A76E, 0x75B1F9},
};

// Adds a variant unless the list is full; false when it is.
bool addVariant(CatalogueLookup& lookup, const CatalogueLine& line, const CatalogueQuery& query) {
    if (lookup.variants.size() >= kCatalogueMaxVariants) return false;
    FirmwareVariant v;
    // The catalogue's own language word is kept for matching, while the title is worded in the
    // interface language for display.
    v.language = std::string(line.language);
    v.title = TavkTexts::tavk_language_manager_from_language_in(line.language, query.uiLanguage);
    v.fileName = std::string(line.file);
    v.url = line.url;
    lookup.variants.push_back(std::move(v));
    return true;
}

// File name and URL are set together so that the pair keeps describing the same file.
void takeFile(CatalogueLookup& lookup, const CatalogueLine& line) {
    lookup.fileName = std::string(line.file);
    lookup.url = line.url;
}

// Both pages: when asked to apply the interface language to the firmware,
// select the first variant in that language. The file already chosen stays.
void applyLanguagePreference(CatalogueLookup& lookup, const CatalogueQuery& query) {
    if (lookup.variants.empty() || !query.applyToLanguageFirmware) return;
    for (size_t i = 0; i < lookup.variants.size(); ++i) {
        if (equalsIgnoringCase(lookup.variants[i].language, query.languageManager)) {
            // Moving the index is enough: downloadFileName() and downloadUrl() go by it before
            // they look at fileName and url. Without a match the reader's selection stands.
            lookup.selectedVariant = static_cast<int>(i);
            return;
        }
    }
}

}  // namespace

// A valid selected variant wins over the lookup's own file; an index out of range falls back to
// fileName. The reference points into this lookup and lasts only while the lookup and its variants
// stay unchanged.
const std::string& CatalogueLookup::downloadFileName() const {
    if (selectedVariant >= 0 && static_cast<size_t>(selectedVariant) < variants.size()) {
        return variants[static_cast<size_t>(selectedVariant)].fileName;
    }
    return fileName;
}

// Uses the same choice as downloadFileName(), so that name and URL belong to one file.
const std::string& CatalogueLookup::downloadUrl() const {
    if (selectedVariant >= 0 && static_cast<size_t>(selectedVariant) < variants.size()) {
        return variants[static_cast<size_t>(selectedVariant)].url;
    }
    return url;
}

std::vector<std::string_view> catalogueLines(std::string_view text) {
    // A single byte above 0x7F rejects the whole text, and the readers then find nothing.
    if (!isAscii(text)) return {};
    std::vector<std::string_view> lines = split(text, "\r\n", kCatalogueMaxLines);
    // Fewer than two pieces means that no CRLF occurred, so the text is split at LF instead. Once
    // one CRLF is present, a lone LF stays inside its line.
    if (lines.size() < 2) lines = split(text, "\n", kCatalogueMaxLines);
    return lines;
}

// The kind is the field count. "ABC:r2.1:en:f.bin" becomes kind 4 with product ABC, version "2.1",
// language en and file f.bin; "ABC:7" becomes kind 2 with number 7. Other counts and overlong
// lines return a default line, which the readers treat as no entry.
CatalogueLine classifyCatalogueLine(std::string_view text, std::string_view base) {
    CatalogueLine line;
    if (text.size() > kCatalogueMaxLineLength) return line;
    // Five pieces are enough to tell a line of more than four fields.
    const std::vector<std::string_view> fields = split(text, ":", 5);
    switch (fields.size()) {
    case 2:
        line.kind = 2;
        line.product = fields[0];
        line.number = buildNumberOf(fields[1]);
        return line;
    case 3:
    case 4: {
        line.file = fields.back();
        auto url = net::joinBaseAndPath(base, line.file);
        // A file name that cannot be joined to the base voids the whole line, so an entry that is
        // taken has a URL.
        if (!url) return CatalogueLine{};
        line.kind = static_cast<int>(fields.size());
        line.product = fields[0];
        // Drops the first character, whatever it is. The test for empty is needed because
        // substr(1) on an empty view throws.
        line.version = fields[1].empty() ? fields[1] : fields[1].substr(1);
        if (line.kind == 4) line.language = fields[2];
        line.url = std::move(*url);
        return line;
    }
    default: return line;
    }
}

// Writes major and minor only after both have passed the checks; on failure `version` keeps its
// earlier contents. The secondary parts are left alone, as they may come from a separate
// build-number line.
bool getLatestVersionFromString(std::string_view text, CatalogueVersion& version) {
    int32_t major = 0, minor = 0;
    if (!KUVOBluetoothDeviceData::getVersionFromString_ToMajor_Minor(text, major, minor)) return false;
    if (!inVersionRange(major) || !inVersionRange(minor)) return false;
    version.major = major;
    version.minor = minor;
    return true;
}

bool getTarnelLatestVersionFromString(std::string_view text, CatalogueVersion& version) {
    int32_t type = 0, secondary = 0, major = 0, minor = 0;
    if (!KUVOBluetoothDeviceData::getVersionFromString_ToSecondaryType_Secondary_Major_Minor(text, type, secondary,
                                                                                             major, minor)) {
        return false;
    }
    if (!inVersionRange(type) || !inVersionRange(secondary) || !inVersionRange(major) || !inVersionRange(minor)) {
        return false;
    }
    // The parser yields the secondary parts first, whereas the aggregate takes major and minor
    // first. All four parts are replaced at once.
    version = CatalogueVersion{major, minor, type, secondary};
    return true;
}

bool parseCatalogueVersion(int32_t deviceTarget, std::string_view text, CatalogueVersion& version) {
    return deviceTarget == kTarnelProductCode ? getTarnelLatestVersionFromString(text, version)
                                              : getLatestVersionFromString(text, version);
}

// Skips lines until the product's first entry, then reads just what belongs to it. A three-field
// entry may be followed directly by a build-number line: "ABC:r2.1:f.bin" and then "ABC:7" give
// version 2.1 with secondary 7. Four-field lines form a block that lasts while the product stays
// the same.
CatalogueLookup readFirmwareCatalogue(std::string_view text, const CatalogueQuery& query) {
    CatalogueLookup lookup;
    bool entryFound = false;     // the product's three-field line was read
    bool languageBlock = false;  // one or more of its four-field lines were read
    // An empty product name, which an unknown product code yields, must not match a line whose
    // first field is empty.
    auto matches = [&](std::string_view product) { return !query.productName.empty() && product == query.productName; };

    for (std::string_view raw : catalogueLines(text)) {
        const CatalogueLine line = classifyCatalogueLine(raw, query.base);
        const bool marker = entryFound || languageBlock;
        if (line.kind == 3) {
            if (marker) break;
            if (!matches(line.product)) continue;
            parseCatalogueVersion(query.deviceTarget, line.version, lookup.version);
            takeFile(lookup, line);
            entryFound = true;
        } else if (line.kind == 4) {
            if (entryFound) break;
            if (!matches(line.product)) {
                if (languageBlock) break;
                continue;
            }
            // A full list ends the reading, and the variants collected so far remain usable.
            if (!addVariant(lookup, line, query)) break;
            // The first line of the block supplies the version and the default choice. Later lines
            // add variants and move the choice if they are in the firmware's language: for en, fr,
            // de and "FR" the index ends at 1.
            if (!languageBlock) {
                parseCatalogueVersion(query.deviceTarget, line.version, lookup.version);
                lookup.selectedVariant = 0;
                takeFile(lookup, line);
                languageBlock = true;
            } else if (equalsIgnoringCase(line.language, query.languageFirmware)) {
                lookup.selectedVariant = static_cast<int>(lookup.variants.size()) - 1;
                takeFile(lookup, line);
            }
        } else if (line.kind == 2) {
            // A build number ahead of the entry is skipped. After the entry it is taken if the
            // product matches, and the reading ends either way.
            if (!marker) continue;
            if (matches(line.product)) lookup.version.secondary = line.number;
            break;
        } else if (marker) {
            // Once an entry has begun, an unclassified line, such as a blank one, closes it.
            break;
        }
    }
    lookup.found = entryFound || languageBlock;
    applyLanguagePreference(lookup, query);
    return lookup;
}

CatalogueLookup readRevisionsCatalogue(std::string_view text, const CatalogueQuery& query,
                                       const KUVOBluetoothDeviceData& backup) {
    CatalogueLookup lookup;
    bool blockFound = false;  // a variant of the backup's revision was taken
    bool complete = false;
    auto matches = [&](std::string_view product) { return !query.productName.empty() && product == query.productName; };

    for (std::string_view raw : catalogueLines(text)) {
        const CatalogueLine line = classifyCatalogueLine(raw, query.base);
        if (line.kind == 3 && !blockFound && matches(line.product)) {
            // Version and file are stored before the comparison, so they can be filled in although
            // no revision matched; callers must go by `found`.
            parseCatalogueVersion(query.deviceTarget, line.version, lookup.version);
            takeFile(lookup, line);
            if (backup.compareVersionUpToMinorWithMajor_Minor(lookup.version.major, lookup.version.minor) == 0) {
                complete = true;
                break;
            }
            continue;  // the catalogue may list several revisions of a product
        }
        if (line.kind == 4 && matches(line.product)) {
            // The version is kept only from a line that is taken, so a revision
            // that ends the block cannot overwrite the one found.
            CatalogueVersion version = lookup.version;
            parseCatalogueVersion(query.deviceTarget, line.version, version);
            // This product's revisions are told apart by all four version parts, the others' by
            // major and minor.
            const bool equal =
                query.deviceTarget == kTarnelProductCode
                    ? KUVOBluetoothDeviceData::
                              compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
                                  backup.deviceVersionMajor(), backup.deviceVersionMinor(),
                                  backup.deviceSecondaryVersionType(), backup.deviceSecondaryVersion(), version.major,
                                  version.minor, version.secondaryType, version.secondary, true) == 0
                    : backup.compareVersionUpToMinorWithMajor_Minor(version.major, version.minor) == 0;
            if (!equal) {
                if (blockFound) {
                    complete = true;
                    break;
                }
                continue;
            }
            if (!addVariant(lookup, line, query)) {
                complete = true;
                break;
            }
            lookup.version = version;
            if (!blockFound) {
                takeFile(lookup, line);
                lookup.selectedVariant = 0;  // a pop-up selects its first item
                blockFound = true;
            }
            if (equalsIgnoringCase(line.language, query.languageFirmware)) {
                lookup.selectedVariant = static_cast<int>(lookup.variants.size()) - 1;
                takeFile(lookup, line);
            }
            continue;
        }
        // Lines of other products are skipped before the block but end it afterwards, as does a
        // three-field line.
        if (blockFound) {
            complete = true;
            break;
        }
    }
    // A block that runs to the end of the text meets no closing line, so blockFound has to count
    // as well.
    lookup.found = complete || blockFound;
    applyLanguagePreference(lookup, query);
    return lookup;
}

bool changePSKeyYQWBZ10With(int32_t deviceTarget, std::string_view address) {
    if (deviceTarget != 0x5060) return false;
    const auto value = sixHexDigits(address);
    // Both bounds are included: 333584 is in the range, 333585 is not. An address without six
    // leading hex digits is outside it.
    return value && *value >= 0x3323F1 && *value <= 0x333584;
}

bool checkPSKeyVELKORN_RWith(std::string_view address) {
    const auto value = sixHexDigits(address);
    if (!value) return false;
    // Six hex digits give at most 0xFFFFFF, so the cast to a signed type cannot change the value.
    const auto v = static_cast<int32_t>(*value);
    return inCodes(v, kVelkornAddressRanges);
}

bool haveNewUpdate(int32_t deviceTarget, const KUVOBluetoothDeviceData& device, const CatalogueVersion& latest) {
    if (deviceTarget == kTarnelProductCode) {
        return KUVOBluetoothDeviceData::
                   compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
                       device.deviceVersionMajor(), device.deviceVersionMinor(), device.deviceSecondaryVersionType(),
                       device.deviceSecondaryVersion(), latest.major, latest.minor, latest.secondaryType,
                       latest.secondary, true) < 0;
    }
    if (deviceTarget == 0x5060) {
        const std::string address = device.lastSixBDAddress().value_or(std::string{});
        const bool listed = changePSKeyYQWBZ10With(deviceTarget, address);
        std::clog << "firmware catalogue: address " << address << (listed ? " is" : " is not")
                  << " in the settings-key range\n";
        // A listed address counts as an update whatever the versions say, so this must come before
        // the comparison.
        if (listed) return true;
    }
    // Negative means that the headset is older than the catalogue: 2.1 against 2.2 gives a value
    // below 0.
    const int32_t rc = device.compareVersionUpToMinorWithMajor_Minor(latest.major, latest.minor);
    const int32_t type = device.deviceSecondaryVersionType();
    const int32_t secondary = device.deviceSecondaryVersion();
    // Type 1 is a pre-release build: it ranks below the release of the same
    // major.minor, so an equal catalogue version counts as newer.
    if (type == 1) return rc <= 0;
    if (rc < 0) return true;
    if (rc > 0) return false;
    // At equal major.minor, these products count a listed build number of 1 or more as newer
    // without comparing it with the headset's own. In the remaining cases the numbers are
    // compared, so 5 against 7 is newer and 7 against 7 is not.
    if (isBuildNumberProduct(deviceTarget) && type != 2) return latest.secondary >= 1;
    return secondary < latest.secondary;
}

}  // namespace vl
