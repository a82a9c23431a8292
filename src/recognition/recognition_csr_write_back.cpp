/*
 * Turns the decoded backup into key writes, one request of the plan after another. Requests that
 * are not persistent-store keys are passed over, and so are keys the unit keeps whole. Where
 * single bits are kept, the unit's words are read first and merged; otherwise the restored words
 * go out as they are. Keys written before a failure stay written.
 */
#include "recognition/recognition_csr_write_back.h"

#include <algorithm>
#include <array>
#include <vector>

#include "link/link_log.h"
#include "link/pskey_catalogue.h"

namespace vl::csr {
namespace {

constexpr size_t kKeyBuffer = 256;

// The unit's own words of a key. An FM block the unit never set up reads as
// the empty block its next read makes of it.
bool unitWords(UnitLink& link, uint16_t key, std::vector<uint16_t>& words) {
    std::array<uint8_t, kKeyBuffer> b{};
    const size_t bytes = 2 * words.size();
    // The unit must return exactly as many bytes as the backup has words for, so 15 words need a
    // reply of 30 bytes. Any other length fails the key.
    if (bytes > b.size() || link.read(key, b.data(), b.size()) != static_cast<int>(bytes)) return false;
    for (size_t k = 0; k < words.size(); ++k) words[k] = static_cast<uint16_t>(b[2 * k] | b[2 * k + 1] << 8);
    if (key == pskey::kFmRadioBlock && words[0] != kFmMagic && words[0] != kFmMagicAlt) {
        std::fill(words.begin(), words.end(), 0);
        words[0] = kFmMagic;
    }
    return true;
}

}  // namespace

std::optional<uint16_t> writeBack(UnitLink& link, const RestoreDecoding& decoding) {
    for (const RestoreRequest& r : decoding.plan()) {
        if (r.form != RestoreRequest::Form::PsKey) continue;
        if (decoding.keepsAll(r)) {
            linkLog("write-back: key %04X kept as the unit has it\n", r.key);
            continue;
        }
        const std::vector<RestoredWord> restored = decoding.words(r);
        std::vector<uint16_t> words(restored.size());
        const bool merge =
            std::any_of(restored.begin(), restored.end(), [](const RestoredWord& w) { return w.kept != 0; });
        // Without kept bits nothing is read.
        if (merge && !unitWords(link, r.key, words)) return r.key;
        for (size_t k = 0; k < words.size(); ++k) words[k] = merge ? restored[k].over(words[k]) : restored[k].value;
        if (!link.write(r.key, words)) return r.key;
    }
    return std::nullopt;
}

}  // namespace vl::csr
