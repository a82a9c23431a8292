// The firmware catalogues on arbitrary server text: never a crash, every
// address under the base, every count and number within its bound. The first
// byte chooses the page and the product.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/net/https_client.h"
#include "update/pages/firmware_catalogue.h"

namespace {

constexpr std::string_view kBase = "https://fw.example/vidadedozurezererara/";

void check(bool ok) {
    if (!ok) std::abort();
}

// An empty file name must come with an empty address, so the two are set or left together.
// Otherwise the address must equal what joinBaseAndPath gives for that file, which covers any
// escaping the join does.
void checkAddress(const std::string& file, const std::string& url) {
    if (file.empty()) {
        check(url.empty());
        return;
    }
    check(url.compare(0, kBase.size(), kBase) == 0);
    const auto joined = vl::net::joinBaseAndPath(kBase, file);
    check(joined.has_value() && *joined == url);
}

bool inBounds(int32_t n) { return n >= 0 && n <= vl::kCatalogueMaxVersionNumber; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Bit 0 picks the product, bit 1 the language preference, bit 2 the page; bits 3 and 4 give
    // the backup's minor number and bits 5 to 7 its major. For example 0x2C reads the revisions
    // page for TVQ10 with a backup of 1.1.
    const uint8_t selector = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    vl::CatalogueQuery query;
    query.deviceTarget = (selector & 1) ? vl::kTarnelProductCode : 0x4D10;
    query.productName = (selector & 1) ? "TARNEL" : "TVQ10";
    query.base = std::string(kBase);
    query.languageFirmware = "German";
    query.languageManager = "French";
    query.applyToLanguageFirmware = (selector & 2) != 0;

    vl::CatalogueLookup lookup;
    if (selector & 4) {
        KUVOBluetoothDeviceData backup;
        backup.setDeviceRecognized(query.deviceTarget);
        backup.setDeviceVersionMajor(selector >> 5);
        backup.setDeviceVersionMinor((selector >> 3) & 3);
        lookup = vl::readRevisionsCatalogue(text, query, backup);
    } else {
        lookup = vl::readFirmwareCatalogue(text, query);
    }

    checkAddress(lookup.fileName, lookup.url);
    check(lookup.variants.size() <= vl::kCatalogueMaxVariants);
    // The cast keeps the comparison signed: against a size_t, -1 would turn into a huge number and
    // fail for an empty list.
    check(lookup.selectedVariant >= -1 && lookup.selectedVariant < static_cast<int>(lookup.variants.size()));
    check(lookup.variants.empty() == (lookup.selectedVariant == -1));
    for (const auto& v : lookup.variants) checkAddress(v.fileName, v.url);
    // The download pair may come from the selected variant instead of fileName, so it needs its
    // own check.
    checkAddress(lookup.downloadFileName(), lookup.downloadUrl());
    check(inBounds(lookup.version.major) && inBounds(lookup.version.minor));
    check(inBounds(lookup.version.secondaryType) && inBounds(lookup.version.secondary));
    return 0;
}
