/*
 * Maps 16-bit product codes to a display name and an internal name through a table fixed at
 * compile time. From that table the compiler also builds a sorted index of the codes that must
 * match exactly, and static assertions check both, so a malformed entry stops the build. A lookup
 * searches the index first and tries the masked entries only when that fails; the name query then
 * picks one of the two names from the entry found. Everything is constant, so no setup call is
 * needed and results point into static storage.
 */
#include "core/texts/product_catalogue.h"

#include <algorithm>
#include <array>

namespace vl {
namespace {

// The two zeros only pad the fixed array of codes. The count of 1 marks them as unused, so code 0
// does not enter the index through them.
constexpr ProductEntry one(std::uint16_t a, std::string_view display, std::string_view internal) {
    return {{a, 0, 0}, 1, false, display, internal};
}
// Both codes are matched exactly and lead to the same entry: 0x3142 and 0x3143 both give "62V".
// The smaller code goes first, since the first code fixes the entry's place in the table.
constexpr ProductEntry two(std::uint16_t a, std::uint16_t b, std::string_view display, std::string_view internal) {
    return {{a, b, 0}, 2, false, display, internal};
}
// Further codes may lie far from the first and overlap the ranges of neighbouring entries: 0x4D05,
// 0x4D35 and 0x4D55 are one product, while 0x4D06 is the next entry.
constexpr ProductEntry three(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::string_view display,
                             std::string_view internal) {
    return {{a, b, c}, 3, false, display, internal};
}
// An entry reached by comparing the code with bit 4 cleared against its first
// code; both codes are listed for completeness.
constexpr ProductEntry masked(std::uint16_t a, std::uint16_t b, std::string_view display, std::string_view internal) {
    // The true flag keeps both codes out of the exact index. The first code must have bit 4 clear,
    // because lookups compare it with a code whose bit 4 has been cleared: 0x5050 becomes 0x5040
    // and matches, as does 0x5040 itself.
    return {{a, b, 0}, 2, true, display, internal};
}

// Revisions keep the display name of their product and are told apart by the
// internal name: a "V2"/"REV2" suffix or a chip-family prefix ("QCC_", "AIROHA").
constexpr ProductEntry kCatalogue[] = {
    one(0x2010, "ZV.LNK", "ZV-LNK"),
    one(0x2011, "ZV.LNK", "ZV-LNKV2"),
    one(0x2020, "J-MERA", "J-MERA"),
    one(0x2030, "J-MERA2", "J-MERA2"),
    one(0x2110, "Halvex", "Halvex"),
    one(0x2120, "Halvex Duo", "Halvex_Duo"),
    one(0x2210, "Pellix", "Pellix"),
    one(0x2310, "Pellix MC", "PellixMC"),
    one(0x3010, "Lumora", "Lumora"),
    one(0x3020, "TARNEL", "TARNEL"),
    one(0x3030, "W5", "W5"),
    one(0x3032, "W5", "W5V2"),
    one(0x3040, "W5 Ada", "W5_Pro"),
    one(0x3050, "V7", "Q7"),
    one(0x3052, "V7", "Q7V2"),
    one(0x3060, "V7 Ada", "Q7_Pro"),
    one(0x3070, "W3", "W3"),
    one(0x3072, "W3S", "W3S"),
    one(0x3080, "W1", "W1"),
    one(0x3082, "W1S", "W1S"),
    one(0x3085, "W1 Plus", "W1_Plus"),
    one(0x3110, "62W", "62W"),
    one(0x3112, "YQ 62W", "YQ62W"),
    one(0x3114, "YQ Stellance M", "YQStellanceM"),
    one(0x3116, "Stellance M", "StellanceM"),
    one(0x3118, "Dosmira M", "DosmiraM"),
    one(0x3124, "V7 AVI", "Q7_EVO"),
    one(0x3126, "W5 AVI", "W5_EVO"),
    one(0x3128, "Orbiline M", "OrbilineM"),
    one(0x3132, "Krennel M", "KrennelM"),
    one(0x3134, "YQ Krennel M", "YQKrennelM"),
    one(0x3136, "TROVIK", "TROVIK"),
    one(0x3140, "Brigandor M", "BrigandorM"),
    two(0x3142, 0x3143, "62V", "62V"),
    one(0x3144, "62V Lite", "62V_Lite"),
    one(0x3146, "Stellance M Lite", "StellanceM_Lite"),
    one(0x3148, "Dosmira M2", "DosmiraM2"),
    one(0x3150, "Calvane", "Calvane"),
    one(0x3152, "Calvane Pro", "Calvane_Pro"),
    one(0x3154, "Norvel", "Norvel"),
    one(0x3156, "Norvel Pro", "Norvel_Pro"),
    one(0x3161, "Relvik 2", "Relvik2"),
    one(0x3170, "VK30 Mesh", "VK30_Mesh"),
    one(0x3210, "Stellance M", "StellanceMV2"),
    one(0x3211, "62W", "62WV2"),
    one(0x3212, "Dosmira M", "DosmiraMV2"),
    one(0x3213, "YQ 62W", "YQ62WV2"),
    one(0x3214, "Krennel M", "KrennelMV2"),
    one(0x3215, "Orbiline M", "OrbilineMV2"),
    one(0x3216, "Brigandor M", "BrigandorMV2"),
    one(0x3217, "VK50", "VK50"),
    one(0x3218, "Calvane", "CalvaneV2"),
    one(0x3219, "Norvel", "NorvelV2"),
    one(0x321A, "Casko H1", "CaskoH1"),
    one(0x321B, "Casko H2", "CaskoH2"),
    one(0x321C, "TROVIK", "TROVIKV2"),
    one(0x321D, "VK50S", "VK50S"),
    one(0x3223, "Relvik 2", "Relvik2V2"),
    one(0x3232, "Sightra", "Sightra"),
    one(0x3233, "Sightra 2", "Sightra2"),
    one(0x3240, "Sightra Pro", "Sightra_Pro"),
    one(0x3260, "Dosmira M3", "DosmiraM3"),
    one(0x3264, "Stellance M3", "StellanceM3"),
    one(0x3300, "Fendrel", "Fendrel"),
    one(0x3310, "Fendrel Plus", "Fendrel_Plus"),
    one(0x3320, "Fendrel Duo", "Fendrel_Duo"),
    one(0x3330, "Quillar", "Quillar"),
    one(0x3340, "DMESTA3", "DMESTA3"),
    one(0x3341, "DMESTA3 HD", "DMESTA3HD"),
    one(0x3342, "DMESTA3", "DMESTA3REV2"),
    one(0x3343, "DMESTA3 HD", "DMESTA3HDREV2"),
    one(0x3350, "DMESTA5", "DMESTA5"),
    one(0x3360, "DMESTA5 HD", "DMESTA5HD"),
    one(0x3370, "DMESTA6", "DMESTA6"),
    one(0x3380, "DMESTA7", "DMESTA7"),
    one(0x3400, "DMESTA4", "DMESTA4"),
    one(0x3410, "DMESTA4 HD", "DMESTA4HD"),
    one(0x3420, "DMESTA6R", "DMESTA6R"),
    one(0x3430, "DMESTA7R", "DMESTA7R"),
    one(0x3451, "DMESTA Link", "DMESTA_Link"),
    one(0x3500, "Relay 10", "Relay10"),
    one(0x3540, "Relay 20", "Relay20"),
    one(0x3550, "Relay Base", "Relay_Base"),
    one(0x3560, "Relay 10", "Relay10REV2"),
    one(0x3570, "Relay 30", "Relay30"),
    one(0x3701, "Skarn", "Skarn"),
    one(0x3800, "OSSMIRA E5V", "OSSMIRA_E5V"),
    one(0x3802, "OSSMIRA E5V Pro", "OSSMIRA_E5V_PRO"),
    one(0x3900, "Thalvik", "Thalvik"),
    one(0x4010, "Tolva", "Tolva"),
    one(0x4020, "Tolva 2", "Tolva2"),
    one(0x4021, "Tolva 2", "Tolva2REV2"),
    one(0x4023, "Tolva 2 Duo", "Tolva2_Duo"),
    one(0x4025, "Tolva 2 FM", "Tolva2_FM"),
    one(0x4030, "Isbern", "Isbern"),
    one(0x4040, "Isbern FM", "Isbern_FM"),
    one(0x4050, "Isbern Pro", "Isbern_Pro"),
    one(0x4110, "CORVEL", "CORVEL"),
    one(0x4111, "CORVEL", "CORVELREV2"),
    one(0x4112, "CORVEL 2.0", "Kettrel_CORVEL2"),
    one(0x4113, "CORVEL 2.0", "CORVEL2"),
    one(0x4120, "Wendlor", "Wendlor"),
    one(0x4210, "82T", "82T"),
    one(0x4310, "Stellance", "Stellance"),
    one(0x4330, "Stellance Pro", "Stellance_Pro"),
    one(0x4410, "Stellance INC", "Stellance_INC"),
    one(0x4430, "Stellance INC Pro", "Stellance_INC_Pro"),
    one(0x4510, "Orbiline 2", "Orbiline2"),
    one(0x4530, "KDN2", "KDN2"),
    one(0x4610, "WZR82N", "WZR82N"),
    three(0x4D05, 0x4D35, 0x4D55, "TVQ5", "TVQ5"),
    one(0x4D06, "TVQ5", "TVQ5V2"),
    three(0x4D10, 0x4D30, 0x4D40, "TVQ10", "TVQ10"),
    three(0x4D15, 0x4D45, 0x4D65, "TVQ10S", "TVQ10S"),
    one(0x4D16, "TVQ10S", "TVQ10SV2"),
    two(0x4D20, 0x4D50, "TVQ20", "TVQ20"),
    one(0x4D21, "Banrevo", "VARNHOLD_TVQ10R"),
    one(0x4D75, "TVQ20S", "TVQ20S"),
    one(0x4D76, "TVQ20S", "TVQ20SV2"),
    one(0x4D85, "TVQ30", "TVQ30"),
    one(0x4D86, "TVQ30", "TVQ30V2"),
    three(0x5010, 0x5060, 0x5061, "WBZ10", "WBZ10"),
    one(0x5011, "WBZ10", "WBZ10V2"),
    two(0x5020, 0x5070, "WBZ10H", "WBZ10H"),
    two(0x5030, 0x5080, "WBZ10-FM", "WBZ10-FM"),
    masked(0x5040, 0x5050, "WBZ10H-FM", "WBZ10H-FM"),
    one(0x5210, "WBZ20", "WBZ20"),
    one(0x5310, "RCX1", "RCX1"),
    one(0x5320, "RCX2", "RCX2"),
    one(0x5330, "RCX3", "RCX3"),
    one(0x5345, "Grindel Remote", "Grindel_Remote"),
    one(0x5410, "YV1", "YV1"),
    one(0x5412, "YV2", "YV2"),
    one(0x5414, "YV4", "YV4"),
    one(0x5416, "DKV-01", "DKV-01"),
    one(0x5418, "YVR", "YVR"),
    one(0x5420, "TQW ORBEL", "TQW_ORBEL"),
    one(0x5424, "Solvane", "Solvane"),
    one(0x5426, "Solvane Pro", "Solvane_Pro"),
    one(0x5428, "Solvane Lite", "Solvane_Lite"),
    one(0x5430, "YQ Solvane", "YQSolvane"),
    one(0x5432, "YV2 Plus", "YV2_Plus"),
    one(0x5434, "YV4 Plus", "YV4_Plus"),
    one(0x5436, "YVR Plus", "YVR_Plus"),
    one(0x5440, "YQ VELKORN", "QCC_YQVELKORN"),
    two(0x5441, 0x5451, "YQ VELKORN R", "QCC_YQVELKORNR"),
    one(0x5442, "VELKORN", "QCC_VELKORN"),
    one(0x5443, "VELKORN R", "QCC_VELKORNR"),
    one(0x5444, "VELKORN S", "QCC_VELKORNS"),
    one(0x5445, "VELKORN Lite", "QCC_VELKORN_Lite"),
    one(0x5446, "YQ VELKORN S", "QCC_YQVELKORNS"),
    one(0x5510, "46Q", "46Q"),
    one(0x5520, "46V", "46V"),
    one(0x5522, "YQ Brigandor", "YQBrigandor"),
    one(0x5524, "Brigandor", "Brigandor"),
    one(0x5526, "Stellance Lite", "Stellance_Lite"),
    one(0x5530, "46T", "46T"),
    one(0x5532, "YQ 46T", "YQ46T"),
    one(0x5534, "46T Lite", "46T_Lite"),
    one(0x5536, "Brigandor Lite", "Brigandor_Lite"),
    one(0x5538, "46V Lite", "46V_Lite"),
    one(0x5550, "Krennel", "Krennel"),
    one(0x5552, "Krennel", "KrennelV2"),
    one(0x5553, "Krennel Duo", "Krennel_Duo"),
    one(0x5560, "46S", "46S"),
    one(0x5562, "46R", "46R"),
    one(0x5564, "YQ 46S", "YQ46S"),
    one(0x5570, "46Q EVO", "46Q_EVO"),
    one(0x5576, "46Q EVO", "46Q_EVOV2"),
    one(0x5580, "46Q Pro", "46Q_Pro"),
    one(0x5589, "46Q Pro", "46Q_ProV2"),
    one(0x5590, "46X", "46X"),
    one(0x5591, "46X", "46XV2"),
    one(0x5592, "46X Pro", "46X_Pro"),
    one(0x5593, "46X Pro", "46X_ProV2"),
    one(0x5594, "YQ 46X", "YQ46X"),
    one(0x5595, "46X Lite", "46X_Lite"),
    one(0x5596, "46X Mesh", "46X_Mesh"),
    one(0x5597, "46X Mesh Pro", "46X_Mesh_Pro"),
    one(0x5598, "46X Duo", "46X_Duo"),
    one(0x5610, "46Y QV-LOFT", "46Y_QV-LOFT"),
    one(0x5611, "46Y ORBILINE", "46Y_ORBILINE"),
    one(0x5612, "46Y V-GLIDE", "46Y_V-GLIDE"),
    one(0x5620, "46Y Z9", "46Y_Z9"),
    one(0x5621, "46Y OSUKO", "46Y_OSUKO"),
    one(0x5622, "VK1A", "VK1A"),
    one(0x5623, "VK46Y", "VK46Y"),
    one(0x5624, "VK1S", "VK1S"),
    one(0x5630, "46Y", "46Y"),
    one(0x5632, "46Y Neo", "46Y_Neo"),
    one(0x5710, "Dosmira", "Dosmira"),
    one(0x5720, "Dosmira Lite", "Dosmira_Lite"),
    one(0x5722, "Dosmira Lite", "DOSMIRA_LITE2"),
    one(0x5910, "VORSK TALVANE", "VORSK_TALVANE"),
    one(0x5920, "MERIDANE WHIPCREST", "MERIDANE_WHIPCREST"),
    one(0x6000, "Caskel", "Caskel"),
    one(0x6010, "V50", "V50"),
    one(0x6012, "V50", "QCC_V50"),
    one(0x6014, "V50S", "V50S"),
    one(0x6016, "V55", "V55"),
    one(0x6018, "V50R", "V50R"),
    one(0x6020, "V30", "V30"),
    one(0x6022, "V35", "V35"),
    one(0x6024, "V30 Duo", "V30_Duo"),
    one(0x6026, "V20", "V20"),
    one(0x6028, "V25", "V25"),
    one(0x6030, "V10", "V10"),
    one(0x6032, "V15", "V15"),
    one(0x6034, "V10 Lite", "V10_Lite"),
    one(0x6036, "V60", "V60"),
    one(0x6038, "V60", "QCC_V60"),
    one(0x6039, "V60 Pro", "V60_Pro"),
    one(0x6042, "V40", "V40"),
    one(0x6043, "V45", "V45"),
    one(0x6110, "Rallen", "Rallen"),
    one(0x6111, "Rallen 2", "Rallen2"),
    one(0x6112, "Rallen Pro", "Rallen_Pro"),
    one(0x6114, "Rallen Lite", "Rallen_Lite"),
    one(0x6120, "Ostra", "Ostra"),
    one(0x6121, "Ostra 2", "Ostra2"),
    one(0x6210, "46Y Pad", "46Ypad"),
    one(0x6310, "Varda", "Varda"),
    one(0x6320, "Varda Pro", "Varda_Pro"),
    one(0x6330, "Varda Mesh", "Varda_Mesh"),
    one(0x6335, "Varda Mesh 2", "Varda_Mesh2"),
    one(0x6400, "VK1M", "VK1M"),
    one(0x6420, "Quarn", "Quarn"),
    one(0x6430, "Quarn Pro", "Quarn_Pro"),
    one(0x6440, "Quarn S", "Quarn_S"),
    one(0x6450, "Quarn X", "Quarn_X"),
    one(0x6460, "Ebrel", "Ebrel"),
    one(0x6461, "Ebrel", "EbrelV2"),
    one(0x6470, "Ebrel Pro", "Ebrel_Pro"),
    one(0x6480, "Ebrel S", "Ebrel_S"),
    one(0x6481, "Ebrel S", "Ebrel_SV2"),
    one(0x6490, "Ebrel X", "Ebrel_X"),
    one(0x6491, "Ebrel XR", "Ebrel_XR"),
    one(0x6500, "Duvan", "Duvan"),
    one(0x6510, "Duvan Pro", "Duvan_Pro"),
    one(0x6600, "Mirel", "Mirel"),
    one(0x6610, "Mirel Pro", "Mirel_Pro"),
    one(0x6620, "Mirel Lite", "Mirel_Lite"),
    one(0x6700, "Tessar", "Tessar"),
    one(0x6800, "62W", "AIROHA62W"),
    one(0x6801, "V7 AVI", "AIROHAQ7EVO"),
    one(0x6802, "W5 AVI", "AIROHAW5EVO"),
    one(0x6803, "Stellance M", "AIROHAStellanceM"),
    one(0x6804, "Dosmira M", "AIROHADosmiraM"),
    one(0x6805, "Krennel M", "AIROHAKrennelM"),
    one(0x6806, "Orbiline M", "AIROHAOrbilineM"),
    one(0x6808, "TROVIK", "AIROHATROVIK"),
    one(0x6810, "Calvane", "AIROHACalvane"),
    one(0x6811, "Norvel", "AIROHANorvel"),
    one(0x6812, "Brigandor M", "AIROHABrigandorM"),
    one(0x6814, "Zentra", "Zentra"),
    one(0x6815, "Zentra Pro", "Zentra_Pro"),
    one(0x6816, "Zentra Lite", "Zentra_Lite"),
    one(0x6817, "Zentra S", "Zentra_S"),
    one(0x6821, "Arvel", "Arvel"),
    one(0x6822, "Arvel Pro", "Arvel_Pro"),
    one(0x6823, "Arvel Lite", "Arvel_Lite"),
    one(0x6824, "Arvel S", "Arvel_S"),
    one(0x6825, "Arvel X", "Arvel_X"),
    one(0x6828, "Brast", "Brast"),
    one(0x6829, "Brast Pro", "Brast_Pro"),
    one(0x6831, "Cendra", "Cendra"),
    one(0x6834, "Cendra Pro", "Cendra_Pro"),
    one(0x6835, "Cendra Cam", "Cendra_Cam"),
    one(0x6836, "Delvar", "Delvar"),
    one(0x6837, "Delvar Pro", "Delvar_Pro"),
    one(0x6838, "Delvar S", "Delvar_S"),
    one(0x6839, "Delvar X", "Delvar_X"),
    one(0x683A, "Delvar Duo", "Delvar_Duo"),
    one(0x6840, "Eskel", "Eskel"),
    one(0x6841, "Eskel Pro", "Eskel_Pro"),
    one(0x6842, "Eskel S", "Eskel_S"),
    one(0x6843, "Eskel X", "Eskel_X"),
    one(0x6845, "Fornel", "Fornel"),
    one(0x6846, "Fornel Pro", "Fornel_Pro"),
    one(0x6847, "Fornel S", "Fornel_S"),
    one(0x6848, "Fornel X", "Fornel_X"),
    one(0x6849, "Gavrel", "Gavrel"),
    one(0x684A, "Gavrel Pro", "Gavrel_Pro"),
    one(0x684B, "Gavrel S", "Gavrel_S"),
    one(0x684C, "Gavrel X", "Gavrel_X"),
    one(0x684D, "Hesker", "Hesker"),
    one(0x684E, "Hesker Pro", "Hesker_Pro"),
    one(0x684F, "Hesker S", "Hesker_S"),
    one(0x6850, "Hesker X", "Hesker_X"),
    one(0x6851, "Ilvar", "Ilvar"),
    one(0x6852, "Ilvar Pro", "Ilvar_Pro"),
    one(0x6853, "Ilvar S", "Ilvar_S"),
    one(0x6856, "Ilvar X", "Ilvar_X"),
    one(0x6900, "Gorran", "Gorran"),
    one(0x6910, "Gorran Pro", "Gorran_Pro"),
    one(0x6A01, "Jorvik", "Jorvik"),
    one(0x6A02, "Jorvik Pro", "Jorvik_Pro"),
    one(0x6A03, "Jorvik S", "Jorvik_S"),
    one(0x6A04, "Jorvik X", "Jorvik_X"),
    one(0x6A05, "Kalder", "Kalder"),
    one(0x6A06, "Kalder Pro", "Kalder_Pro"),
    one(0x6A07, "Kalder S", "Kalder_S"),
    one(0x6A09, "Kalder Cam", "Kalder_Cam"),
    one(0x6A0A, "Lorvane", "Lorvane"),
    one(0x6A0C, "Lorvane Pro", "Lorvane_Pro"),
    one(0x6A0D, "Lorvane S", "Lorvane_S"),
    one(0x6A0E, "Lorvane X", "Lorvane_X"),
    one(0x6A0F, "Lorvane Duo", "Lorvane_Duo"),
    one(0x6A10, "Marvik Cam", "Marvik_Cam"),
    one(0x6A11, "Marvik", "Marvik"),
    one(0x6A13, "Marvik Pro", "Marvik_Pro"),
    one(0x6A14, "Marvik S", "Marvik_S"),
    one(0x6A15, "Marvik X", "Marvik_X"),
    one(0x6A18, "Nessor", "Nessor"),
    one(0x6A19, "Nessor Pro", "Nessor_Pro"),
    one(0x6A1D, "Nessor S", "Nessor_S"),
    one(0x6A82, "Jorvik", "AIROHAJorvik"),
    one(0x6A83, "Jorvik Pro", "AIROHAJorvik_Pro"),
    one(0x6A85, "Kalder", "AIROHAKalder"),
    one(0x6A86, "Kalder Pro", "AIROHAKalder_Pro"),
};

// Bit 4, the one bit in which the codes of a masked entry may differ. The table check and
// findProduct share this constant, so they cannot disagree about which codes such an entry covers.
constexpr std::uint16_t kMaskBit = 0x0010;

// Pairs a code with the position of its entry in kCatalogue. Several slots may hold the same
// position, one for each code of a product.
struct CodeSlot {
    std::uint16_t code;
    // Sixteen bits are enough for a position in a table of 320 entries. A position, not a pointer,
    // is stored, so findProduct has to index kCatalogue with it.
    std::uint16_t entry;
};

// Gives kCodeIndex its array size, which has to be known at compile time. It must skip the same
// entries and count the same codes as the loop that fills the index: too small a result would
// write past the array and fail to compile, too large a one would leave slots with code 0 that
// point at the first entry.
constexpr std::size_t singleCodeCount() {
    std::size_t n = 0;
    for (const ProductEntry& e : kCatalogue) {
        if (!e.masked) n += e.codeCount;
    }
    return n;
}

// Every code of the non-masked entries, sorted, for an exact binary search.
constexpr auto kCodeIndex = [] {
    // The braces zero every slot before the loop overwrites them.
    std::array<CodeSlot, singleCodeCount()> index{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
        // These codes were not counted in the array size. Leaving them out also means they are
        // reached only through the masked comparison in findProduct.
        if (kCatalogue[i].masked) continue;
        // An entry with three codes yields three slots that share the same i, so any of its codes
        // finds it directly.
        for (std::uint16_t c : kCatalogue[i].codeList()) {
            index[n++] = {c, static_cast<std::uint16_t>(i)};
        }
    }
    // Table order is not enough for a binary search, because it follows first codes only. Filled
    // in table order, the index would run 0x4D05, 0x4D35, 0x4D55, 0x4D06; sorting puts 0x4D06
    // straight after 0x4D05.
    std::sort(index.begin(), index.end(), [](const CodeSlot& a, const CodeSlot& b) { return a.code < b.code; });
    return index;
}();

// Checks the exact codes across all entries, including second and third codes, which the ordering
// check on first codes does not cover.
constexpr bool codesUniqueAndClean() {
    for (std::size_t i = 1; i < kCodeIndex.size(); ++i) {
        // Comparing neighbours finds every duplicate only because the index is sorted. With a
        // duplicate, the binary search would stop at one of the two slots and the other product
        // could not be reached by that code.
        if (kCodeIndex[i - 1].code == kCodeIndex[i].code) return false;
    }
    for (const CodeSlot& s : kCodeIndex) {
        if (s.code & 0x8000) return false;  // management-mode codes are never entries
    }
    return true;
}

// Checks the rules each entry must keep by itself and towards its predecessor. It needs kCodeIndex
// to be complete, since masked codes are compared with it.
constexpr bool entriesWellFormed() {
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
        const ProductEntry& e = kCatalogue[i];
        // An entry needs a first code, because ordering and masked matching both read codes[0],
        // and the array has room for no more than three.
        if (e.codeCount < 1 || e.codeCount > 3) return false;
        // First codes must rise strictly, so a new product has to be inserted at its place and not
        // appended. Equal first codes fail too, and this also covers masked entries, which the
        // index leaves out.
        if (i > 0 && kCatalogue[i - 1].codes[0] >= e.codes[0]) return false;
        // An empty name would reach callers of productName as a successful result,
        // indistinguishable from a known product.
        if (e.displayName.empty() || e.internalName.empty()) return false;
        if (e.internalName.size() > kMaxInternalNameLength) return false;
        for (char ch : e.internalName) {
            // Spaces and dots are refused, so an internal name often differs from the display
            // name: "ZV.LNK" becomes "ZV-LNK" and "Halvex Duo" becomes "Halvex_Duo". The ranges
            // are spelled out for ASCII, which keeps the test usable at compile time and
            // independent of the locale.
            const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                            ch == '_' || ch == '-';
            if (!ok) return false;  // internal names become file names
        }
        // Exact entries need no further check here; codesUniqueAndClean compares their codes with
        // one another.
        if (e.masked) {
            // The masked code must not shadow or be shadowed by a single code.
            for (std::uint16_t c : e.codeList()) {
                // Every listed code must reduce to the first one, otherwise findProduct could
                // never reach the entry by it. For 0x5040 and 0x5050 both reduce to 0x5040. The
                // first code is tested as well, which proves that its own bit 4 is clear.
                if ((c & ~kMaskBit) != e.codes[0]) return false;
                for (const CodeSlot& s : kCodeIndex) {
                    // findProduct tries exact codes first, so an equal code in the index would win
                    // and hide the masked entry for that code.
                    if (s.code == c) return false;
                }
            }
        }
    }
    return true;
}

// The number has to be changed together with the table, so a line lost or added by accident stops
// the build.
static_assert(std::size(kCatalogue) == 320);
// findProduct relies on this: with unique codes, the one slot lower_bound lands on is the whole
// answer.
static_assert(codesUniqueAndClean());
// Because these rules hold at compile time, the lookups below do not check names, counts or order
// again.
static_assert(entriesWellFormed());

}  // namespace

// The view covers the table in ascending order of first code and stays valid for the whole
// program. Products with several codes appear once, and revisions appear as separate entries with
// the same display name.
std::span<const ProductEntry> productCatalogue() { return kCatalogue; }

// Returns a pointer into the static table, which the caller must not free, or nullptr for an
// unknown code. A code with bit 15 set finds nothing, since no entry has that bit and it is not
// stripped here.
const ProductEntry* findProduct(std::int32_t code) {
    // The range test must come before the narrowing cast. Without it 0x13010 would be cut to
    // 0x3010 and reported as "Lumora", and -1 would turn into 0xFFFF.
    if (code < 0 || code > 0xFFFF) return nullptr;
    const auto c = static_cast<std::uint16_t>(code);
    // Finds the first slot whose code is not below c, which need not be a match. The comparison
    // takes a slot on the left and a plain code on the right, so no dummy slot has to be built for
    // the search.
    const auto* it = std::lower_bound(kCodeIndex.begin(), kCodeIndex.end(), c,
                                      [](const CodeSlot& s, std::uint16_t v) { return s.code < v; });
    // Both tests are needed: a code above the last slot gives end(), which must not be read, and a
    // gap gives the next higher code. For 0x4D56 the search stops at 0x4D65, so the equality test
    // rejects it.
    if (it != kCodeIndex.end() && it->code == c) return &kCatalogue[it->entry];
    // Only the copy loses bit 4. The exact search has to use the full code, because many products
    // have that bit set in their own code, such as 0x3010.
    const auto cleared = static_cast<std::uint16_t>(c & ~kMaskBit);
    for (const ProductEntry& e : kCatalogue) {
        // The flag test stops the cleared code from matching ordinary products. The unlisted code
        // 0x3090 clears to 0x3080 and would otherwise be reported as "W1".
        if (e.masked && e.codes[0] == cleared) return &e;
    }
    return nullptr;
}

// The views in the result refer to the table's string literals, so they may be kept without
// copying. Display names are shared between revisions, so only the internal name tells 0x3050
// ("Q7") from 0x3052 ("Q7V2"); both display as "V7".
std::optional<std::string_view> productName(std::int32_t code, int forInternal) {
    const ProductEntry* e = findProduct(code);
    // An unknown code gives no value instead of an empty name, so the caller has to choose its own
    // fallback text.
    if (e == nullptr) return std::nullopt;
    // Any non-zero value selects the internal name, negative ones included; only 0 selects the
    // display name.
    return forInternal != 0 ? e->internalName : e->displayName;
}

}  // namespace vl
