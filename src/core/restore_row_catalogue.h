#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/restore_row_kinds.h"

class KUVOBluetoothDeviceData;

// Which rows a settings backup shows before a restore: per product the row
// kinds (core/restore_row_kinds.h) the restore preview lists, chosen by the
// backup's firmware (major.minor) and, for a few products, by whether the FM
// radio is hidden. The restore page words the rows; the decoding of a backup
// (restore_decoding.h) and with it the write-back after a restore read the
// same lines, so the page and the headset agree.
//
// A constant table that the compiler checks (product codes are 16-bit
// numbers, rows are row codes) and pure functions: no state, safe from any
// thread.
namespace vl {

// A backup version condition on major.minor: from `from` (inclusive) and below
// `below` (exclusive); a bound with major < 0 is open.
struct RestoreVersionBound {
    int major = -1;
    int minor = 0;
    constexpr bool open() const { return major < 0; }
};
struct RestoreVersionRange {
    RestoreVersionBound from;
    RestoreVersionBound below;
};

enum class RestoreFmCondition : std::uint8_t { kAny, kShown, kHidden };

// `fmRadioShowAndHide` value meaning the headset has no FM radio.
inline constexpr std::int32_t kRestoreFmHidden = 4;

// A list of at most `Capacity` entries held in place, so that a line of the
// constant table holds its products and rows itself. A longer list does not
// compile.
template <typename T, std::size_t Capacity>
class RestoreLineList {
public:
    constexpr RestoreLineList(std::initializer_list<T> items) : size_(items.size()) {
        if (items.size() > Capacity) throw "a restore catalogue line holds more than its capacity";
        std::copy(items.begin(), items.end(), items_.begin());
    }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr std::span<const T> first(std::size_t n) const { return {items_.data(), std::min(n, size_)}; }

private:
    std::array<T, Capacity> items_{};
    std::size_t size_;
};

// The most product codes one line shares, and the most rows a list has.
inline constexpr std::size_t kRestoreLineProductsMax = 38;
inline constexpr std::size_t kRestoreLineRowsMax = 25;

// One product line. `count` is the number of rows the table reports and is kept
// apart from `rows` on purpose: where they differ the table shows exactly
// `count` rows (rows past the list stay empty, list rows past the count are
// never shown).
struct RestoreRowLine {
    RestoreLineList<std::uint16_t, kRestoreLineProductsMax> products;
    RestoreVersionRange versions;
    RestoreFmCondition fm = RestoreFmCondition::kAny;
    int count = 0;
    RestoreLineList<RestoreRowCode, kRestoreLineRowsMax> rows;
    // The rows a table of this line shows: the first `count` of the list.
    constexpr std::span<const RestoreRowCode> shown() const {
        return rows.first(static_cast<std::size_t>(std::max(count, 0)));
    }
    constexpr bool holds(std::int32_t product) const {
        return std::find(products.begin(), products.end(), product) != products.end();
    }
};

// The product lines in lookup order.
std::span<const RestoreRowLine> restoreRowLines();

// Whether a version range holds for the backup (major.minor only). A missing
// backup compares equal to every bound, so the newest range of a product holds.
bool restoreVersionRangeHolds(const RestoreVersionRange& range, const KUVOBluetoothDeviceData* backup);

// The first line holding `product` whose conditions hold for the backup and
// the FM flag, or null.
const RestoreRowLine* restoreRowLine(std::int32_t product, const KUVOBluetoothDeviceData* backup,
                                     std::int32_t fmRadioShowAndHide);

}  // namespace vl
