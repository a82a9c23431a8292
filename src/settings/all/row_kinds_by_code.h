#pragma once
#include <utility>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_rows.h"

// Row kinds whose getter takes the product code (the record folds a unit
// language by the product it belongs to). A row's getter sees only the
// working record, so each listed code gets a kind of its own, alike but for
// the getter, made once from a base kind.
namespace vl::families {

// The 9T and GRELT unit-language getters of one product code.
template <int Code>
struct NineTUnitLanguageOf {
    static int32_t get(const KUVOBluetoothDeviceData& d) { return d.GetBasicSetting9tUnitLanguage(Code); }
};
template <int Code>
struct GreltUnitLanguageOf {
    static int32_t get(const KUVOBluetoothDeviceData& d) { return d.GetBasicSettingGRELTUnitLanguage(Code); }
};

class KindsByCode {
public:
    template <template <int> class Getter, int... Codes>
    static KindsByCode make(RowKind base) {
        KindsByCode table;
        (table.kinds_.emplace_back(Codes, withGetter(base, &Getter<Codes>::get)), ...);
        return table;
    }
    // The kind of `code`; nullptr for a code the table was not made for.
    const RowKind* find(int code) const {
        for (const auto& [c, kind] : kinds_)
            if (c == code) return &kind;
        return nullptr;
    }

private:
    static RowKind withGetter(RowKind kind, RecordGetter getter) {
        kind.getter = getter;
        return kind;
    }
    std::vector<std::pair<int, RowKind>> kinds_;
};

}  // namespace vl::families
