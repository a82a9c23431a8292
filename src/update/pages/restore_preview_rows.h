#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/restore_row_catalogue.h"
#include "core/texts/text_table.h"

class KUVOBluetoothDeviceData;

// The restore preview's rows as the page words them: the caption of each row
// kind and the text of a value, over the row kinds and product lines of
// core/restore_row_catalogue.h (which rows a settings backup shows, chosen by
// the backup's firmware version and, for a few products, by the FM flag).
//
// Everything here is constant data or pure functions of their arguments: no
// state, safe from any thread.
namespace vl {

// One row kind as the page words it: its code (the label of the product
// lines), its caption (the catalogue's, the setting's one name) and what it
// reads (core/restore_row_catalogue.h).
struct RestoreRowKind {
    std::string_view code;
    const TextTable* caption;
    const RestoreRowValue* value;
};

// All row kinds; a row of a product line is an index into this table.
std::span<const RestoreRowKind> restoreRowKinds();
// The row kind with the given code, or nothing.
const RestoreRowKind* restoreRowKindByCode(std::string_view code);

// One product line with its rows as the page words them; its products,
// conditions and row count are the catalogue line's (`values`).
struct RestoreCatalogueLine {
    const RestoreRowLine* values = nullptr;
    std::vector<const RestoreRowKind*> rows;
    int count() const { return values->count; }
};

// The product lines in lookup order (built once from the constant data).
std::span<const RestoreCatalogueLine> restoreCatalogue();

// Row codes of the catalogue data that name no row kind or have no caption
// (empty when the data is consistent; such codes are left out of their line).
std::vector<std::string> restoreCatalogueUnknownCodes();

// The shown text of value v under a rendering, in interface language 0 to 12
// (any other index gives English).
std::string renderRestoreValue(RestoreValueRendering rendering, std::int32_t v, int language);

// What a row shows for a value the headset keeps, the restore writing none.
std::string_view restoreKeptText(int language);

// Headset language name `entry` (0 English ... 23 Hindi) in an interface language.
inline constexpr int kHeadsetLanguageCount = 24;
std::string_view restoreHeadsetLanguageName(int entry, int language);

// Channel name of channel 1 to 9 ("CH 1 (Common)", "CH 2", ...) in an interface
// language. Values outside 1 to 9 (the packed word can give 0) are written as
// the plain channel word and number rather than a neighbour's name.
std::string restoreChannelName(std::int32_t channel, int language);

}  // namespace vl
