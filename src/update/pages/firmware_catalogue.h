#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "products/camera_products.h"
#include "products/update_products.h"
#include "record/KUVOBluetoothDeviceData.h"

// The firmware server's plain-text catalogues: "Firmware" (the latest firmware
// of every product, for the update page) and "Revisions" (every published
// revision, for finding the firmware a settings backup was made with).
//
// A catalogue is a list of lines of ':'-separated fields:
//   product:vVERSION:file            a firmware without voice-prompt variants
//   product:vVERSION:language:file   one voice-prompt language variant
//   product:number                   the build number of the entry just before
// product is the internal product name (compared exactly), VERSION is
// "major.minor" ("type.secondary.major.minor" for the camera product 0x3020),
// file is a path relative to the catalogue's base.
//
// The text comes from the network and is read defensively: a text with a byte
// outside ASCII is refused whole; a line longer than kCatalogueMaxLineLength,
// or whose file is not a plain relative path under the base, counts as a line
// of no entry; version numbers outside 0..kCatalogueMaxVersionNumber count as
// a version that does not parse; at most kCatalogueMaxLines lines and
// kCatalogueMaxVariants language variants are read. Every download address is
// built by net::joinBaseAndPath, so nothing in a catalogue can name another
// host or a path outside the base's folder. Pure functions, no state.
namespace vl {

inline constexpr std::string_view kFirmwareCatalogueName = "Firmware";
inline constexpr std::string_view kRevisionsCatalogueName = "Revisions";

// A catalogue lists a few hundred products; far more than that is not one.
inline constexpr uint64_t kCatalogueMaxBytes = 1u << 20;
inline constexpr size_t kCatalogueMaxLineLength = 1024;
inline constexpr size_t kCatalogueMaxLines = 50'000;
// One variant per voice-prompt language the headsets know.
inline constexpr size_t kCatalogueMaxVariants = 36;
inline constexpr int32_t kCatalogueMaxVersionNumber = 0xFFFF;

// A firmware version as the catalogue gives it.
struct CatalogueVersion {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t secondaryType = 0;
    int32_t secondary = 0;
    bool operator==(const CatalogueVersion&) const = default;
};

// One voice-prompt language variant, index for index with the page's pop-up.
struct FirmwareVariant {
    std::string language;  // English name, as listed (arrLanguageFirmware)
    std::string title;     // the pop-up item: the name in the interface language
    std::string fileName;  // as listed (arrFileNamesLatestVersion)
    std::string url;       // base joined with fileName
    bool operator==(const FirmwareVariant&) const = default;
};

// What a catalogue says of one product.
struct CatalogueLookup {
    // A line of the product was taken (update page: its entry or language
    // block; restore page: the backup's revision).
    bool found = false;
    CatalogueVersion version;  // latestVersion*; all 0 when nothing was parsed
    std::string fileName;      // fileNameLatestVersion; empty for none
    std::string url;           // base joined with fileName; empty for none
    std::vector<FirmwareVariant> variants;
    int selectedVariant = -1;  // the pop-up's selected item; -1 without variants

    // The variant the download takes: the selected one, else fileName/url.
    const std::string& downloadFileName() const;
    const std::string& downloadUrl() const;
};

// Who is looking and in what languages.
struct CatalogueQuery {
    int32_t deviceTarget = 0;
    std::string productName;       // internal name of deviceTarget; empty matches nothing
    std::string base;              // https://.../vidadedozurezererara/
    std::string languageFirmware;  // strLanguageFirmware: the last chosen voice-prompt language
    std::string languageManager;   // strLanguageManager: English name of the interface language
    bool applyToLanguageFirmware = false;
    int uiLanguage = 0;  // languageManager, for the variant titles
};

// The catalogue text split as the server writes it: at CR LF, or at LF when
// that gives fewer than two lines. Empty for a text with a byte outside ASCII.
// At most kCatalogueMaxLines lines.
std::vector<std::string_view> catalogueLines(std::string_view text);

// A classified line. kind is the number of fields (2, 3 or 4), or 0 for a line
// that is no entry (another field count, too long, or a file that does not
// join under the base).
struct CatalogueLine {
    int kind = 0;
    std::string_view product;
    std::string_view version;   // without its leading letter
    std::string_view language;  // kind 4
    std::string_view file;      // kinds 3 and 4
    int32_t number = 0;         // kind 2: leading digits, 0 without, capped at kCatalogueMaxVersionNumber
    std::string url;            // kinds 3 and 4: base joined with file
};
CatalogueLine classifyCatalogueLine(std::string_view line, std::string_view base);

// getLatestVersionFromString: / getTarnelLatestVersionFromString: — parse a
// version (without its letter) into `version`; false, and `version`
// untouched, when it has the wrong number of parts or a number out of range.
bool getLatestVersionFromString(std::string_view text, CatalogueVersion& version);
bool getTarnelLatestVersionFromString(std::string_view text, CatalogueVersion& version);
// The parse the product uses: four parts for 0x3020, else two.
bool parseCatalogueVersion(int32_t deviceTarget, std::string_view text, CatalogueVersion& version);

// The update page's reading of "Firmware": the product's latest version, its
// file and its language variants, then the interface-language preference.
CatalogueLookup readFirmwareCatalogue(std::string_view text, const CatalogueQuery& query);

// The restore page's reading of "Revisions": the revision the backup record
// was made with (compared up to the minor number; in all four numbers for a
// variant of 0x3020). found tells whether the revision is listed.
CatalogueLookup readRevisionsCatalogue(std::string_view text, const CatalogueQuery& query,
                                       const KUVOBluetoothDeviceData& backup);

// ---- New-version decision ----------------------------------------------------------

// changePSKeyYQWBZ10With: — true only for device target 0x5060 whose address
// text (the last six hex digits of the Bluetooth address) lies in
// 0x3323F1..0x333584. A text shorter than six hex digits lies outside.
bool changePSKeyYQWBZ10With(int32_t deviceTarget, std::string_view address);
// checkPSKeyVELKORN_RWith: — the same test, any product, over its own ranges.
bool checkPSKeyVELKORN_RWith(std::string_view address);

// haveNewUpdate: true when `latest` is newer than the firmware of `device`
// (the application's record of the attached headset) for the device target.
bool haveNewUpdate(int32_t deviceTarget, const KUVOBluetoothDeviceData& device, const CatalogueVersion& latest);

}  // namespace vl
