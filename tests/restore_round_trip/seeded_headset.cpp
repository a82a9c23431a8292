/*
 * Walks the write-back plan and puts a block of zeros under each planned key the simulated headset
 * lacks, sized from the request's words; keys already held are left alone.
 */
#include "restore_round_trip/seeded_headset.h"

#include <vector>

namespace vl::test {

void holdEveryWrittenKey(vl::sim::HidSimDevice& headset, std::span<const RestoreRequest> plan) {
    using Form = RestoreRequest::Form;
    for (const RestoreRequest& r : plan) {
        const auto key = static_cast<uint8_t>(r.key);
        if (r.form == Form::Key && !headset.hasKey(key))
            headset.setKeyWords(key, std::vector<uint16_t>(r.words.size(), 0));
        // These keys are held as bytes, two to a word, so a request of three words gets six zero
        // bytes.
        if ((r.form == Form::Key62 || r.form == Form::Key62Table) && headset.keyBytes62(key).empty())
            headset.setKeyBytes62(key, std::vector<uint8_t>(2 * r.words.size(), 0));
    }
}

}  // namespace vl::test
