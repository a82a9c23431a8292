/*
 * Holds a constant table that maps a device id to its RAM, flash, option-byte and system-memory
 * ranges, its page layout and its restart and erase quirks. Rows point to shared page-size lists,
 * which end with 0 and whose last size repeats up to the end of the flash. A lookup scans the rows
 * in order until the id matches or the closing row with id 0 is reached. Everything is static and
 * read-only, so returned pointers stay valid for the whole run, need no release and can be shared
 * between threads.
 */
#include "dormant/stm32_bootloader.h"

namespace {

// Sizes in the table are written as multiples of this, so 64 * K is 65536 bytes.
constexpr uint32_t K = 1024;
// Start of the flash in every real row. The ends are exclusive: with 64 * K the end is 0x08010000
// and the last flash byte is at 0x0800FFFF.
constexpr uint32_t kFlash = 0x08000000;

// One size is enough for a uniform flash, since it repeats: 32K of flash holds 256 of these pages.
// The rows that use this list have 32 pages per sector, which makes a sector 4K.
constexpr uint32_t p128[] = {128, 0};
// Used with 16 pages per sector, again 4K. A flash of 128K holds 512 such pages.
constexpr uint32_t p256[] = {256, 0};
// Used with 4 pages per sector, so a sector is 4K here too.
constexpr uint32_t p1k[] = {K, 0};
// The sector size cannot be told from this list alone: rows pair it with 1, 2 or 4 pages per
// sector, giving 2K, 4K or 8K.
constexpr uint32_t p2k[] = {2 * K, 0};
// The sizes differ, so a page number cannot be turned into an address by one multiplication; the
// list has to be summed. The first five pages cover 128K and the 128K size then repeats: a 1024K
// flash has 5 + 7 = 12 pages, and page 5 starts at offset 128K.
constexpr uint32_t pF2[] = {16 * K, 16 * K, 16 * K, 16 * K, 64 * K, 128 * K, 0};
// The small sizes start again at the ninth entry, after 512K, so the list cannot be shortened to
// its first run.
constexpr uint32_t pF4dual[] = {16 * K, 16 * K, 16 * K, 16 * K, 64 * K, 128 * K, 128 * K, 128 * K,
                                16 * K, 16 * K, 16 * K, 16 * K, 64 * K, 128 * K, 0};
// The first five pages cover 256K, then 256K repeats: 1024K of flash makes 5 + 3 = 8 pages.
constexpr uint32_t pF7[] = {32 * K, 32 * K, 32 * K, 32 * K, 128 * K, 256 * K, 0};

// Short names for the device flags keep each table row on one line. They are single bits, so a row
// that needs both can combine them with |.
constexpr uint32_t F = STM32_F_NO_ME;
constexpr uint32_t O = STM32_F_OBLL;

// clang-format off
const stm32_device_row kDevices[] = {
    {0x440, "STM32F030x8/F05xxx", 0x20000800, 0x20002000, kFlash, kFlash + 64 * K, 4, p1k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFEC00, 0x1FFFF800, 0},
    {0x442, "STM32F030xC/F09xxx", 0x20001800, 0x20008000, kFlash, kFlash + 256 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFC800, 0x1FFFF800, O},
    {0x444, "STM32F03xx4/6", 0x20000800, 0x20001000, kFlash, kFlash + 32 * K, 4, p1k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFEC00, 0x1FFFF800, 0},
    {0x445, "STM32F04xxx/F070x6", 0x20001800, 0x20001800, kFlash, kFlash + 32 * K, 4, p1k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFC400, 0x1FFFF800, 0},
    {0x448, "STM32F070xB/F071xx/F72xx", 0x20001800, 0x20004000, kFlash, kFlash + 128 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFC800, 0x1FFFF800, 0},
    {0x412, "STM32F10xxx Low-density", 0x20000200, 0x20002800, kFlash, kFlash + 32 * K, 4, p1k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
    {0x410, "STM32F10xxx Medium-density", 0x20000200, 0x20005000, kFlash, kFlash + 128 * K, 4, p1k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
    {0x414, "STM32F10xxx High-density", 0x20000200, 0x20010000, kFlash, kFlash + 512 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
    {0x420, "STM32F10xxx Medium-density VL", 0x20000200, 0x20002000, kFlash, kFlash + 128 * K, 4, p1k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
    {0x428, "STM32F10xxx High-density VL", 0x20000200, 0x20008000, kFlash, kFlash + 512 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
    {0x418, "STM32F105xx/F107xx", 0x20001000, 0x20010000, kFlash, kFlash + 256 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFB000, 0x1FFFF800, 0},
    {0x430, "STM32F10xxx XL-density", 0x20000800, 0x20018000, kFlash, kFlash + 1024 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFE000, 0x1FFFF800, 0},
    {0x411, "STM32F2xxxx", 0x20002000, 0x20020000, kFlash, kFlash + 1024 * K, 1, pF2, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x432, "STM32F373xx/F378xx", 0x20001400, 0x20008000, kFlash, kFlash + 256 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
    {0x422, "STM32F302xB(C)/F303xB(C)/F358xx", 0x20001400, 0x2000A000, kFlash, kFlash + 256 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
    {0x439, "STM32F301xx/F302x4(6/8)/F318xx", 0x20001800, 0x20004000, kFlash, kFlash + 64 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
    {0x438, "STM32F303x4(6/8)/F334xx/F328xx", 0x20001800, 0x20003000, kFlash, kFlash + 64 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
    {0x446, "STM32F302xD(E)/F303xD(E)/F398xx", 0x20001800, 0x20010000, kFlash, kFlash + 512 * K, 2, p2k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
    {0x413, "STM32F40xxx/41xxx", 0x20003000, 0x20020000, kFlash, kFlash + 1024 * K, 1, pF2, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x419, "STM32F42xxx/43xxx", 0x20003000, 0x20030000, kFlash, kFlash + 2048 * K, 1, pF4dual, 0x1FFEC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x423, "STM32F401xB(C)", 0x20003000, 0x20010000, kFlash, kFlash + 256 * K, 1, pF2, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x433, "STM32F401xD(E)", 0x20003000, 0x20018000, kFlash, kFlash + 512 * K, 1, pF2, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x458, "STM32F410xx", 0x20003000, 0x20008000, kFlash, kFlash + 128 * K, 1, pF2, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x431, "STM32F411xx", 0x20003000, 0x20020000, kFlash, kFlash + 512 * K, 1, pF2, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x421, "STM32F446xx", 0x20003000, 0x20020000, kFlash, kFlash + 512 * K, 1, pF2, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x434, "STM32F469xx", 0x20003000, 0x20060000, kFlash, kFlash + 2048 * K, 1, pF4dual, 0x1FFEC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
    {0x449, "STM32F74xxx/75xxx", 0x20004000, 0x20050000, kFlash, kFlash + 1024 * K, 1, pF7, 0x1FFF0000, 0x1FFF001F, 0x1FF00000, 0x1FF0EDC0, 0},
    {0x425, "STM32L031xx/041xx", 0x20001000, 0x20002000, kFlash, kFlash + 32 * K, 32, p128, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF01000, 0},
    {0x417, "STM32L05xxx/06xxx", 0x20001000, 0x20002000, kFlash, kFlash + 64 * K, 32, p128, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF01000, 0},
    {0x447, "STM32L07xxx/08xxx", 0x20002000, 0x20005000, kFlash, kFlash + 192 * K, 32, p128, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF02000, 0},
    {0x416, "STM32L1xxx6(8/B)", 0x20000800, 0x20004000, kFlash, kFlash + 128 * K, 16, p256, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF01000, F},
    {0x429, "STM32L1xxx6(8/B)A", 0x20001000, 0x20008000, kFlash, kFlash + 128 * K, 16, p256, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF01000, 0},
    {0x427, "STM32L1xxxC", 0x20001000, 0x20008000, kFlash, kFlash + 256 * K, 16, p256, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF02000, 0},
    {0x436, "STM32L1xxxD", 0x20001000, 0x2000C000, kFlash, kFlash + 384 * K, 16, p256, 0x1FF80000, 0x1FF8009F, 0x1FF00000, 0x1FF02000, 0},
    {0x437, "STM32L1xxxE", 0x20001000, 0x20014000, kFlash, kFlash + 512 * K, 16, p256, 0x1FF80000, 0x1FF8009F, 0x1FF00000, 0x1FF02000, F},
    {0x415, "STM32L476xx/486xx", 0x20003100, 0x20018000, kFlash, kFlash + 1024 * K, 1, p2k, 0x1FFF7800, 0x1FFFF80F, 0x1FFF0000, 0x1FFF7000, 0},
    {0x641, "Medium_Density PL", 0x20000200, 0x20005000, kFlash, kFlash + 128 * K, 4, p1k, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
    {0x9A8, "STM32W-128K", 0x20000200, 0x20002000, kFlash, kFlash + 128 * K, 4, p1k, 0x08040800, 0x0804080F, 0x08040000, 0x08040800, 0},
    {0x9B0, "STM32W-256K", 0x20000200, 0x20004000, kFlash, kFlash + 256 * K, 4, p2k, 0x08040800, 0x0804080F, 0x08040000, 0x08040800, 0},
    {0x0, nullptr, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0},
};
// clang-format on

}  // namespace

// Gives the first row for callers that walk the table themselves; they must stop at id 0, because
// no row count is provided.
const stm32_device_row* stm32_devices() { return kDevices; }

// Returns the first row with this id, so a second row with the same id would never be found.
const stm32_device_row* stm32_find_device(uint16_t id) {
    // The closing row ends the loop before it is compared, so an id of 0 gives nullptr and not the
    // empty row. Without that row the scan would run past the array.
    for (const stm32_device_row* d = kDevices; d->id != 0; ++d)
        if (d->id == id) return d;
    // An id that is not in the table ends here, so callers must test the result before they read a
    // range from it.
    return nullptr;
}
