/*
 * Joins the controller, status and instruction text tables into one list on the first call, then
 * returns a view of that same unchanging vector on later calls.
 */
#include "core/texts/text_registry.h"

#include <vector>

#include "core/texts/registry_parts.h"

namespace vl {

std::span<const RegisteredText> registeredTexts() {
    // Built once; static initialisation is thread-safe.
    static const std::vector<RegisteredText> all = [] {
        std::vector<RegisteredText> joined;
        for (auto part :
             {detail::controllerTextEntries(), detail::statusTextEntries(), detail::instructionTextEntries()}) {
            joined.insert(joined.end(), part.begin(), part.end());
        }
        return joined;
    }();
    return all;
}

}  // namespace vl
