#include "update/engine/procedure_unit_language.h"

#include <algorithm>
#include <string>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"

namespace vl {
namespace {

struct NameCode {
    std::string_view name;
    int code;
};

constexpr NameCode kNames[] = {{"French", 1},  {"German", 4}, {"Italian", 3}, {"Japanese", 9}, {"Korean", 8},
                               {"Spanish", 2}, {"Dutch", 5},  {"Russian", 6}, {"Chinese", 7},  {"Finnish", 10}};
// The D-MESTA units continue the list; the second group reuses codes 1 to 9.
constexpr NameCode kDmestaNames[] = {{"Czech", 11},  {"Danish", 1},    {"Norwegian", 2},  {"Swedish", 3}, {"Polish", 4},
                                     {"Turkish", 5}, {"Hungarian", 6}, {"Portuguese", 7}, {"Hebrew", 8},  {"Greek", 9}};
constexpr std::string_view kTags[] = {"fr", "de", "it", "jp", "kr", "es", "dc", "rs", "cn", "fn"};
constexpr int kTagCodes[] = {1, 4, 3, 6, 5, 2, 7, 8, 9, 10};

template <std::size_t N>
int lookUp(const NameCode (&table)[N], std::string_view name) {
    for (const auto& e : table)
        if (e.name == name) return e.code;
    return 0;
}

// Where each form keeps the language.
struct SettingsBlockForm {
    const char* name;  // debug lines
    uint8_t key;
    std::size_t languageReplyByte;  // low five bits: the language
    bool countRules;                // 2 or at least 4 words; two words grow to four
};

constexpr SettingsBlockForm kPlainForm{"bt_set_unit_language", 4, 12, true};
constexpr SettingsBlockForm kDmestaForm{"bt_set_unit_language_dmesta", 4, 12, true};
constexpr SettingsBlockForm k9tForm{"bt_set_unit_language_9t", 54, 8, false};
constexpr std::size_t kLanguageCommandByte = 11;  // reply byte 12 in the write command
// The read reply: key at byte 3, word count at 4, words from 5.
constexpr std::size_t kBlockKeyByte = 3;
constexpr std::size_t kBlockFirstWordByte = 5;
constexpr int kBlockWordsMax = int((kBtHidStatusReportSize - kBlockFirstWordByte) / 2);
constexpr uint8_t kLanguageValidBit = 0x20;

bool setUnitLanguage(int slot, int code, const SettingsBlockForm& form) {
    bt_hid_command_report read{};
    read[0] = uint8_t(kBtHidReportId);
    read[1] = hid::cmd::kKeyRead;
    read[2] = form.key;
    bt_hid_status_report reply{};
    if (bt_hid_exchange(slot, read, reply) != 1) {
        linkLog("%s: read fail", form.name);
        return false;
    }
    const int count = reply[4];
    // A block claiming more words than the report carries cannot go back whole.
    if ((form.countRules && count != 2 && count < 4) || count > kBlockWordsMax) {
        linkLog("%s: size error", form.name);
        return false;
    }
    // Only the reply goes back: key, count and its words. Bytes the report
    // carried past them are not the block's; a block that grows gets zero
    // words, with the language set in them.
    bt_hid_status_report block{};
    const std::size_t end = kBlockFirstWordByte + 2 * std::size_t(count);
    std::copy(reply.begin() + kBlockKeyByte, reply.begin() + std::ptrdiff_t(end), block.begin() + kBlockKeyByte);
    const std::size_t at = form.languageReplyByte;
    block[at] = uint8_t((block[at] & 0xE0) | (code & 0x1F));
    bt_hid_command_report write{};
    write[0] = uint8_t(kBtHidReportId);
    write[1] = hid::cmd::kKeyWrite;
    for (std::size_t k = 2; k <= 65; ++k) write[k] = block[k + 1];
    if (form.countRules && count == 2) {
        // A two-word block grows to four, with the language marked valid.
        write[3] = 4;
        write[kLanguageCommandByte] |= kLanguageValidBit;
    }
    if (bt_hid_exchange(slot, write, reply) != 1) {
        linkLog("%s: write error", form.name);
        return false;
    }
    linkLog("%s[%d]", form.name, code);
    return true;
}

}  // namespace

int UnitLanguageCodeFromString(std::string_view name) { return lookUp(kNames, name); }

int UnitLanguageCodeFromStringForDmesta(std::string_view name) {
    linkLog("unit language for D-MESTA: %.*s", int(name.size()), name.data());
    if (const int code = lookUp(kNames, name)) return code;
    return lookUp(kDmestaNames, name);
}

int GetLanguageCodeFromIMGFileNmae(std::string_view tag) {
    for (std::size_t i = 0; i < std::size(kTags); ++i)
        if (kTags[i] == tag) return int(i) + 1;
    return 0;
}

int LanguageCodeFromString(int tagIndex) { return tagIndex >= 1 && tagIndex <= 10 ? kTagCodes[tagIndex - 1] : 0; }

int voicePromptLanguageByteOfImage(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (const std::size_t img = name.find(".img"); img != std::string::npos) name.erase(img, 4);
    const std::string tail = name.size() > 3 ? name.substr(name.size() - 3) : name;
    std::size_t separator = tail.find('_');
    if (separator == std::string::npos) separator = tail.find('-');
    if (separator == std::string::npos) return 0;
    return LanguageCodeFromString(GetLanguageCodeFromIMGFileNmae(std::string_view(tail).substr(separator + 1)));
}

bool bt_set_unit_language_with(int slot, int code) { return setUnitLanguage(slot, code, kPlainForm); }
bool bt_set_unit_language_dmesta_with(int slot, int code) { return setUnitLanguage(slot, code, kDmestaForm); }
bool bt_set_unit_language_9t_with(int slot, int code) { return setUnitLanguage(slot, code, k9tForm); }

}  // namespace vl
