// Rows of the Ambriq mesh ports 0x3500, 0x3540, 0x3560 and 0x3570 (three
// whole words of the settings array) and of 0x5710 (the record's own
// switch fields).
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using L = LevelSetting;

// Channel words hold 1-9, volume and microphone words 8-12. These rows have
// no information text and hide both information buttons.
const std::vector<AllSettingsRow>& ambriqRows() {
    // The offsets turn stored words into item indexes: channel 9 becomes 8, the last of nine,
    // while volume 8 becomes 0 and 12 becomes 4, the last of five. The getter arguments 0, 1 and 2
    // name a different word for each row.
    static const RowKind kinds[] = {
        {.label = &labels::Channel,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.basicSettingAmbriqChannelAt(0); },
         .map = ValueMap::ItemIsValue,
         .offset = -1,
         .items = ItemList::NumberedChannels,
         .itemCount = 9,
         .handler = L::Channel,
         .hasInfoButton = false},
        {.label = &labels::Volume,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.basicSettingAmbriqVolumeAt(1); },
         .map = ValueMap::ItemIsValue,
         .offset = -8,
         .items = ItemList::NumberedLevels,
         .itemCount = 5,
         .handler = L::Volume,
         .hasInfoButton = false},
        {.label = &labels::MicrophoneSensitivity,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.basicSettingAmbriqMicrophoneAt(2); },
         .map = ValueMap::ItemIsValue,
         .offset = -8,
         .items = ItemList::NumberedLevels,
         .itemCount = 5,
         .handler = L::Microphone,
         .hasInfoButton = false},
    };
    // The order matters, because the units below take the first one, two or three rows of this
    // list.
    static const std::vector<AllSettingsRow> rows = {{&kinds[0]}, {&kinds[1]}, {&kinds[2]}};
    return rows;
}

}  // namespace

bool ambriqAnd5710Rows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const auto& ambriq = ambriqRows();
    // Replaces whatever the vector held, whereas the 0x5710 case appends. n must not exceed 3, the
    // size of the list.
    auto firstAmbriq = [&](std::size_t n) { out.assign(ambriq.begin(), ambriq.begin() + static_cast<long>(n)); };
    switch (in.deviceTarget) {
    // Before secondary version 1.4.3 there is no microphone row.
    case 0x3560: firstAmbriq(in.olderThanSecondary(1, 4, 3) ? 2 : 3); return true;
    // Here the older version lacks the volume row as well and keeps only the channel.
    case 0x3570: firstAmbriq(in.olderThanSecondary(1, 4, 3) ? 1 : 3); return true;
    case 0x3540:
    case 0x3500: firstAmbriq(1); return true;
    case 0x5710: {
        using enum SingleModuleKind;
        const bool older = in.olderThan(1, 2);
        for (SingleModuleKind k : {AB, VPh, VIc, HDI, VPr, FMG, HQ, ST, HC}) {
            // Skipping inside the loop keeps the order of the others: eight rows before firmware
            // 1.2, nine from it on.
            if (older && k == FMG) continue;
            out.push_back({&singleModuleKind(k)});
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace vl::families
