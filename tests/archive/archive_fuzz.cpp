// Fuzz target: the keyed-archive reader, the record decoder and the
// configuration decoder on arbitrary bytes. The graph walk visits every
// reachable object once, so cyclic archives end.
#include <cstdint>
#include <set>
#include <vector>

#include "core/configuration_archive.h"
#include "record/keyed_archive.h"
#include "record/record_archive.h"

namespace {

// Keeps its own list of pending objects in place of recursion, so deeply nested input cannot
// exhaust the call stack.
void walk(const vl::keyed::ArchivedObject& start) {
    std::set<uint64_t> seen;
    std::vector<vl::keyed::ArchivedObject> todo{start};
    while (!todo.empty()) {
        auto o = todo.back();
        todo.pop_back();
        // An object may be queued several times, once for each reference, but only its first turn
        // gets past this line.
        if (!seen.insert(o.uid()).second) continue;
        (void)o.scalarValue();
        (void)o.stringValue();
        (void)o.dateValue();
        (void)o.classChain();
        if (auto elements = o.arrayElements())
            for (const auto& e : *elements) todo.push_back(e);
        for (const auto& key : o.keys()) {
            // Each key is decoded as every type in turn, so mismatched types are exercised as well
            // as matching ones.
            int64_t i = 0;
            double d = 0;
            bool b = false;
            std::optional<std::string> s;
            std::optional<vl::keyed::Date> t;
            (void)o.decodeInt64(key, i);
            (void)o.decodeDouble(key, d);
            (void)o.decodeBool(key, b);
            (void)o.decodeString(key, s);
            (void)o.decodeDate(key, t);
            std::optional<vl::keyed::ArchivedObject> next;
            if (o.decodeObject(key, next) == vl::keyed::DecodeStatus::ok && next) todo.push_back(*next);
        }
    }
}

}  // namespace

// Each decoder gets the same bytes on its own, and input that one rejects still reaches the
// others.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    if (auto archive = vl::keyed::Archive::parse(bytes)) walk(archive->root());
    (void)vl::keyed::parseScalarPropertyList(bytes);
    (void)vl::unarchiveRecordFromData(bytes);
    const auto config = vl::unarchiveConfiguration(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // Whatever the bytes are, the decoded manager language must lie within 0 to 12. The trap turns
    // a broken rule into a crash that the fuzzer reports.
    if (config.values.languageManager < 0 || config.values.languageManager > 12) __builtin_trap();
    return 0;
}
