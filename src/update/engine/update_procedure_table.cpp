// The procedure table: which update procedure serves a product code, and
// why a road may write an update without a settings backup first.
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "products/code_ranges.h"
#include "update/engine/update_procedure_table.h"

namespace vl {
namespace {

// Maps a product code to the update procedure that serves it, and a procedure to its reason for
// skipping the settings backup. A lookup walks an ordered table of code ranges and stops at the
// first match; a code that matches nothing falls to an implied last row, the USB DFU procedure,
// which has no entry in the array. The update worker asks for the procedure first, then passes the
// result on to get its name for the log. The functions only read constant data and keep no state
// between calls, so their order does not matter, but the order of the rows does.
struct Row {
    // Not a unique key: MeshModulePlusBt stands on two rows, so a procedure does not lead back to
    // a single row number.
    UpdateProcedure procedure;
    // Why the road writes an update without a settings backup first.
    BackupExemption backup;
    // Only a view of an array that the braces in the table create. That array lives as long as the
    // Row it initialises, which here means the whole program, because the table has static
    // storage. A Row built from a braced list inside a function would leave any copy that outlives
    // it pointing at a dead array.
    std::initializer_list<CodeRange> codes;
};

// None means no exemption, so this is the strict case: the road makes its backup before the first
// write. The alias lets the table column say so directly.
constexpr BackupExemption kBacksUp = BackupExemption::None;
constexpr BackupExemption kProcedureMakesNone = BackupExemption::ProcedureMakesNone;
// Conditional, unlike the alias above it: the exemption holds only while the headset is in
// firmware management mode, so outside that mode the road still needs its backup.
constexpr BackupExemption kNoneInManagementMode = BackupExemption::InFirmwareManagementMode;

// Tested in this order; the first row holding the code wins (row 12 also
// lists four codes that rows 10 and 11 take first).
// clang-format off
const Row kProcedureTable[] = {
    {UpdateProcedure::TwoModuleTableA, kBacksUp, {{0x4210, 0x4210}}},
    {UpdateProcedure::QccIntermediate, kBacksUp, {{0x3340, 0x3341}, {0x3420, 0x3420}, {0x3430, 0x3430}}},
    {UpdateProcedure::QccSinglePassStage90, kBacksUp,
     {{0x6042, 0x6042}, {0x3342, 0x3343}, {0x3451, 0x3451}, {0x5597, 0x5597}}},
    {UpdateProcedure::QccSinglePassStage4, kBacksUp, {{0x6043, 0x6043}}},
    {UpdateProcedure::QccOnly, kBacksUp,
     {{0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x321B, 0x321B},
      {0x3350, 0x3350}, {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380}, {0x3400, 0x3400},
      {0x3410, 0x3410}, {0x3701, 0x3701}, {0x4023, 0x4023}, {0x4025, 0x4025}, {0x4D06, 0x4D06},
      {0x4D16, 0x4D16}, {0x4D76, 0x4D76}, {0x4D86, 0x4D86}, {0x5440, 0x5446}, {0x5451, 0x5451},
      {0x5589, 0x5589}, {0x5590, 0x5596}, {0x5598, 0x5598}, {0x6038, 0x6039}, {0x6461, 0x6461},
      {0x6481, 0x6481}, {0x6491, 0x6491}, {0x6600, 0x6600}, {0x6610, 0x6610}, {0x6620, 0x6620},
      {0x6700, 0x6700}, {0x6900, 0x6900}, {0x6910, 0x6910}}},
    {UpdateProcedure::AirohaBlock, kProcedureMakesNone,
     {{0x6A01, 0x6A07}, {0x6A0A, 0x6A0A}, {0x6A0C, 0x6A0F}, {0x6A11, 0x6A11}, {0x6A13, 0x6A15},
      {0x6A18, 0x6A19}, {0x6A1D, 0x6A1D}, {0x6A82, 0x6A83}, {0x6A85, 0x6A86}}},
    {UpdateProcedure::AirohaCamera, kProcedureMakesNone, {{0x6A09, 0x6A09}, {0x6A10, 0x6A10}}},
    {UpdateProcedure::CameraModuleProduct, kProcedureMakesNone, {{0x6835, 0x6835}}},
    {UpdateProcedure::AirohaBlockSecondForm, kBacksUp,
     {{0x6800, 0x6806}, {0x6808, 0x6808}, {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6825},
      {0x6828, 0x6829}, {0x6831, 0x6831}, {0x6834, 0x6834}, {0x6836, 0x683A}, {0x6840, 0x6843},
      {0x6845, 0x6853}, {0x6856, 0x6856}}},
    {UpdateProcedure::MeshModulePlusBt, kBacksUp, {{0x5632, 0x5632}, {0x5630, 0x5630}}},
    {UpdateProcedure::MeshModulePlusBt, kBacksUp, {{0x5552, 0x5553}}},
    {UpdateProcedure::QccMesh, kBacksUp,
     {{0x6510, 0x6510}, {0x6500, 0x6500}, {0x3161, 0x3161}, {0x3150, 0x3150}, {0x5552, 0x5553},
      {0x5630, 0x5630}, {0x5632, 0x5632}}},
    {UpdateProcedure::AirohaMeshThenBt, kBacksUp, {{0x3210, 0x321A}, {0x321C, 0x321C}, {0x3223, 0x3223}}},
    {UpdateProcedure::CameraMeshIm501Bt, kBacksUp,
     {{0x3132, 0x3132}, {0x3134, 0x3134}, {0x3148, 0x3148}, {0x3154, 0x3154}, {0x3156, 0x3156},
      {0x3170, 0x3170}, {0x3232, 0x3233}, {0x3240, 0x3240}, {0x3260, 0x3260}, {0x3264, 0x3264},
      {0x3320, 0x3320}, {0x3900, 0x3900}}},
    {UpdateProcedure::MeshBtVoicePrompt, kBacksUp,
     {{0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118},
      {0x3124, 0x3124}, {0x3126, 0x3126}, {0x3128, 0x3128}, {0x3136, 0x3136}, {0x3140, 0x3140},
      {0x3142, 0x3144}, {0x3146, 0x3146}, {0x3152, 0x3152}, {0x3500, 0x3500}, {0x3540, 0x3540},
      {0x3550, 0x3550}, {0x3560, 0x3560}, {0x3570, 0x3570}, {0x3800, 0x3800}, {0x3802, 0x3802}}},
    {UpdateProcedure::TwoModuleTableB, kBacksUp,
     {{0x4310, 0x4310}, {0x4330, 0x4330}, {0x4410, 0x4410}, {0x4430, 0x4430}, {0x4510, 0x4510},
      {0x4530, 0x4530}, {0x4610, 0x4610}, {0x2030, 0x2030}}},
    {UpdateProcedure::SingleModule, kBacksUp,
     {{0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050}, {0x3060, 0x3060},
      {0x3070, 0x3070}, {0x3080, 0x3080}, {0x321D, 0x321D}, {0x3300, 0x3300}, {0x3310, 0x3310},
      {0x3330, 0x3330}, {0x4050, 0x4050}, {0x5320, 0x5320}, {0x5330, 0x5330}, {0x5424, 0x5424},
      {0x5426, 0x5426}, {0x5428, 0x5428}, {0x5430, 0x5430}, {0x5432, 0x5432}, {0x5434, 0x5434},
      {0x5436, 0x5436}, {0x5510, 0x5510}, {0x5520, 0x5520}, {0x5522, 0x5522}, {0x5524, 0x5524},
      {0x5526, 0x5526}, {0x5530, 0x5530}, {0x5532, 0x5532}, {0x5534, 0x5534}, {0x5536, 0x5536},
      {0x5538, 0x5538}, {0x5550, 0x5550}, {0x5560, 0x5560}, {0x5562, 0x5562}, {0x5564, 0x5564},
      {0x5570, 0x5570}, {0x5576, 0x5576}, {0x5580, 0x5580}, {0x5610, 0x5612}, {0x5620, 0x5624},
      {0x5710, 0x5710}, {0x5720, 0x5720}, {0x5722, 0x5722}, {0x5910, 0x5910}, {0x5920, 0x5920},
      {0x6112, 0x6112}, {0x6114, 0x6114}, {0x6210, 0x6210}, {0x6310, 0x6310}, {0x6320, 0x6320},
      {0x6330, 0x6330}, {0x6335, 0x6335}, {0x6400, 0x6400}}},
    {UpdateProcedure::DownloadModeEntry, kBacksUp,
     {{0x5410, 0x5410}, {0x5412, 0x5412}, {0x5414, 0x5414}, {0x5416, 0x5416}, {0x5418, 0x5418},
      {0x5420, 0x5420}, {0x6010, 0x6010}, {0x6012, 0x6012}, {0x6014, 0x6014}, {0x6016, 0x6016},
      {0x6018, 0x6018}, {0x6026, 0x6026}, {0x6028, 0x6028}, {0x6030, 0x6030}, {0x6032, 0x6032},
      {0x6034, 0x6034}, {0x6036, 0x6036}}},
    {UpdateProcedure::DownloadModeProducts, kNoneInManagementMode,
     {{0x6020, 0x6020}, {0x6022, 0x6022}, {0x6024, 0x6024}}},
};
// clang-format on
// The last row: every code no row above lists.
constexpr BackupExemption kUsbDfuRowBackup = kNoneInManagementMode;

}  // namespace

// Counts rows while it searches, so the result starts at 1 and not at 0. For example, 0x4210 gives
// 1, and 0x5630 gives 10 although row 12 lists it as well. 0x321B gives 5: the mesh ranges of row
// 13 stop at 0x321A and resume at 0x321C, leaving that code out. Inserting or moving a row changes
// these numbers for every row after it.
int updateProcedureRow(int productCode) {
    int row = 1;
    for (const Row& r : kProcedureTable) {
        if (inCodes(productCode, r.codes)) return row;
        ++row;
    }
    // No row matched, so the counter is one past the array: with 19 rows in the table, an unlisted
    // code such as 0x1234 gives 20.
    return row;
}

UpdateProcedure updateProcedureFor(int productCode) {
    const auto row = std::size_t(updateProcedureRow(productCode));
    // The row number is at least 1, so subtracting 1 cannot wrap below zero. Row 17 reads index
    // 16, while row 20 exceeds the 19 entries and must not be used as an index; it selects the USB
    // DFU procedure instead.
    return row <= std::size(kProcedureTable) ? kProcedureTable[row - 1].procedure : UpdateProcedure::CsrUsbDfu;
}

// Searches by procedure, not by product code, and takes the backup value of the first row that
// names it. Rows sharing a procedure must therefore carry the same value, as both MeshModulePlusBt
// rows do; a different value on the second one would never be read.
BackupExemption updateBackupExemption(UpdateProcedure procedure) {
    for (const Row& r : kProcedureTable)
        if (r.procedure == procedure) return r.backup;
    // Reached for CsrUsbDfu, which no array row names. A new procedure without a row would also
    // land here and take over this conditional exemption.
    return kUsbDfuRowBackup;
}

// Returns string literals, which stay valid for the whole program, so the caller neither frees nor
// copies them. A new enumerator needs a case here, a case in the worker's runProcedure() and a row
// in the table.
const char* updateProcedureName(UpdateProcedure procedure) {
    switch (procedure) {
    case UpdateProcedure::TwoModuleTableA: return "two-module HID update, table A";
    case UpdateProcedure::QccIntermediate: return "QCC update with intermediate image";
    case UpdateProcedure::QccSinglePassStage90: return "QCC update, single pass, stage 90";
    case UpdateProcedure::QccSinglePassStage4: return "QCC update, single pass, stage 4";
    case UpdateProcedure::QccOnly: return "QCC-only update";
    case UpdateProcedure::AirohaBlock: return "Airoha block update";
    case UpdateProcedure::AirohaCamera: return "Airoha update with camera block";
    case UpdateProcedure::CameraModuleProduct: return "camera-module product update";
    case UpdateProcedure::AirohaBlockSecondForm: return "Airoha block update, second form";
    case UpdateProcedure::MeshModulePlusBt: return "mesh module plus BT update";
    case UpdateProcedure::QccMesh: return "QCC mesh update";
    case UpdateProcedure::AirohaMeshThenBt: return "Airoha mesh then BT module update";
    case UpdateProcedure::CameraMeshIm501Bt: return "camera, mesh, iM501 and BT update";
    case UpdateProcedure::MeshBtVoicePrompt: return "mesh and BT update with voice-prompt language";
    case UpdateProcedure::TwoModuleTableB: return "two-module HID update, table B";
    case UpdateProcedure::SingleModule: return "single-module update";
    case UpdateProcedure::DownloadModeEntry: return "download-mode entry update";
    case UpdateProcedure::DownloadModeProducts: return "download-mode products update";
    case UpdateProcedure::CsrUsbDfu: return "CSR-era USB DFU update";
    }
    // Only a value with no case above gets here; it keeps the result non-null for the log's %s.
    return "unknown";
}

}  // namespace vl
