#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/restore_row_catalogue.h"
#include "core/restore_write_back.h"
#include "record/KUVOBluetoothDeviceData.h"

// One decoding of a settings backup for the product it is restored into,
// which the restore page shows and the write-back after the restore sends:
// for every value either the exact value the headset gets, or nothing when
// the headset keeps its own. A value is kept when
//   - the write-back of the product does not write it (a CSR unit gets no
//     speed dials; the second unit of a two-module headset is never open),
//   - its field cannot hold it (a 16-bit word beyond 16 bits, a time-out
//     beyond the 3 to 60 seconds the headset reads back, a transmit gain
//     other than the three levels, a speed dial the speed-dial page would
//     refuse), or
//   - its row cannot show it truthfully (a switch of 2 shown "Enabled" but
//     written off, language 14 shown "English", a field code its setter
//     never stores, a unit language that reads otherwise with the headset's
//     language pack, which a backup does not hold).
// Kept bits of a word that is written anyway are taken from the headset's own
// word by the write-back (it reads the key first); a word kept whole is not
// written. The FM block of a CSR unit always carries a magic code the unit
// takes as set up, so that its next read does not empty the presets just
// restored.
//
// A pure function of its arguments; safe from any thread.
namespace vl {

// A word as the write-back sends it: `value`, except the `kept` bits, which
// the headset keeps (the write-back takes them from the headset's word).
struct RestoredWord {
    std::uint16_t value = 0;
    std::uint16_t kept = 0;
    bool keptWhole() const { return kept == 0xFFFF; }
    // The word to send over the headset's own word.
    std::uint16_t over(std::uint16_t headset) const {
        return static_cast<std::uint16_t>((value & ~kept) | (headset & kept));
    }
    friend bool operator==(const RestoredWord&, const RestoredWord&) = default;
};

class RestoreDecoding {
public:
    using Switch = std::int32_t (KUVOBluetoothDeviceData::*)() const;

    // The backup restored into `product`; the FM flag chooses the preview
    // rows as on the restore page. The headset is taken to answer with the
    // backup's firmware, which the restore puts back.
    RestoreDecoding(std::int32_t product, const KUVOBluetoothDeviceData& backup, std::int32_t fmRadioShowAndHide);
    // The same with the record of the headset as it answers (its firmware).
    RestoreDecoding(std::int32_t product, const KUVOBluetoothDeviceData& backup, std::int32_t fmRadioShowAndHide,
                    const KUVOBluetoothDeviceData& current);

    std::int32_t product() const { return product_; }
    const KUVOBluetoothDeviceData& backup() const { return backup_; }
    // The write-back's requests (restore_write_back.h).
    const std::vector<RestoreRequest>& plan() const { return plan_; }

    // ---- what the restore page shows: the value the headset gets, or nothing (kept)
    std::optional<std::int32_t> row(const RestoreRowKind& kind) const;
    // One of the record's switches (the getter names it: &KUVOBluetoothDeviceData::edr).
    std::optional<std::int32_t> switchValue(Switch getter) const;
    // basicSetting82T word `index` as a whole (16 bits).
    std::optional<std::int32_t> packedWord(int index) const;
    std::optional<std::int32_t> transmitGain() const;
    std::optional<std::int32_t> channelTimeoutSeconds() const;
    std::optional<std::int32_t> fmRegion() const;
    std::optional<std::int32_t> fmRds() const;
    std::optional<std::int32_t> fmPreset(int index) const;
    // The number the headset gets ("" for an empty one).
    std::optional<std::string> speedDial(int index) const;

    // ---- what the write-back sends
    // The words of a key request, in order (none for a speed-dial request).
    std::vector<RestoredWord> words(const RestoreRequest& request) const;
    // True when every word of the request is kept: nothing of it is sent.
    bool keepsAll(const RestoreRequest& request) const;
    // The character units of a speed-dial request with its word count, or
    // nothing when the headset keeps its number.
    std::optional<std::vector<std::uint16_t>> speedDialUnits(const RestoreRequest& request) const;

private:
    struct Slot {
        std::size_t request;
        std::size_t word;
        RestoredWord restored;
        bool reaches;  // the request reaches the headset at all
    };
    using Footprint = std::vector<std::uint16_t>;  // bits per slot

    void decodeWords();
    // The bits of every slot that `write` changes over the probe values.
    Footprint footprint(const std::function<void(KUVOBluetoothDeviceData&, std::int32_t)>& write,
                        const std::vector<std::int32_t>& probes) const;
    // The row's value is one its rendering names, whatever the headset's
    // language pack, and its field's setter stores.
    bool holds(const RestoreRowKind& kind) const;
    void keep(const Footprint& f);
    std::optional<std::int32_t> valueOver(const Footprint& f, std::int32_t v) const;
    std::optional<std::int32_t> wordOf(RestoreSource source, std::uint16_t index = 0) const;

    std::int32_t product_;
    KUVOBluetoothDeviceData backup_;
    KUVOBluetoothDeviceData ones_;  // every switch 1, every packed word 0xFFFF: a base that shows cleared bits
    std::vector<RestoreRequest> plan_;
    std::vector<Slot> slots_;
    const RestoreRowLine* line_ = nullptr;
};

}  // namespace vl
