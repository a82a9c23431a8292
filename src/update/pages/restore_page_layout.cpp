/*
 * Works out what the restore page shows and where. One part turns device code, tab and backup
 * version into visible rows, table and layout index, and restorePageLayout combines these with the
 * progress state. The other part scales fixed frames to the page size and derives the boxes for
 * the bar, cancel button, spinner, information and table from one another. It is pure computation:
 * the only shared data are the two constant frame tables, selected by the layout index, so both
 * parts must be given the same index.
 */
#include "update/pages/restore_page_layout.h"

#include <algorithm>
#include <cmath>

#include "core/settings_tab_model.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "products/restore_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/settings_controls_model.h"

namespace vl {
namespace {

using Family = BackupRowsFamily;
using C = RestoreControl;

// Every row of the page, and the D22 FM tab's three presets with RDS.
constexpr RestoreRowBits kAllRows = restoreRowsUpTo(6);
// Bit i stands for row i + 1, the way restorePageLayout reads the mask, so bit 5 adds the sixth
// row while rows four and five stay hidden.
constexpr RestoreRowBits kThreeRowsAndRds = restoreRowsUpTo(3) | (1u << 5);

// Rows by tab: main, speed dial, FM radio, and an entry other than those.
struct TabRows {
    RestoreRowBits main, speedDial, fm, other;
};

RestoreRowBits rowsByTab(const TabRows& t, int tab) {
    switch (tab) {
    case kTabMain: return t.main;
    case kTabSpeedDial: return t.speedDial;
    case kTabFmRadio: return t.fm;
    default: return t.other;
    }
}

// The main tab's rows below the speed-dial default of three and six elsewhere.
TabRows mainThenDefaults(RestoreRowBits main) { return {main, restoreRowsUpTo(3), kAllRows, kAllRows}; }

bool isLaidOutLikeD6(std::int32_t code) { return inCodes(code, kRestoreLaidOutLikeD6Codes); }

// Frame tables: layout 1 only moves row 1's caption one point to the right.
constexpr RestoreFrames makeFrames(int row1CaptionX) {
    // Zeroed first, so a control without an entry below has an empty frame at the origin.
    RestoreFrames f{};
    f[static_cast<int>(C::lblBackupFirmwareInformation)] = {0, 250, 525, 17};
    f[static_cast<int>(C::popUpLanguageFirmware)] = {398, 231, 112, 26};
    f[static_cast<int>(C::lblRestoreLanguageVoicePrompt)] = {205, 235, 194, 17};
    f[static_cast<int>(C::lblRestoredVersion)] = {4, 232, 305, 17};
    f[static_cast<int>(C::tfRestoredVersion)] = {315, 232, 200, 17};
    f[static_cast<int>(C::lblRestoredDate)] = {4, 215, 305, 17};
    f[static_cast<int>(C::tfRestoredDate)] = {315, 215, 200, 17};
    // The step of 17 equals the row height, so neighbouring rows touch without a gap. The loop
    // reaches each row by adding i to the first control, which needs the six caption and the six
    // value enumerators to be consecutive.
    constexpr int kRowY[6] = {194, 177, 160, 143, 126, 109};
    for (int i = 0; i < 6; ++i) {
        f[static_cast<int>(C::lblRestoredData1) + i] = {i == 0 ? row1CaptionX : 4, kRowY[i], 305, 17};
        f[static_cast<int>(C::tfRestoredData1) + i] = {315, kRowY[i], 200, 17};
    }
    f[static_cast<int>(C::piProcessing)] = {17, 51, 490, 20};
    f[static_cast<int>(C::tfProcessing)] = {223, 43, 38, 17};
    f[static_cast<int>(C::tfPercent)] = {263, 43, 38, 17};
    f[static_cast<int>(C::btnUpdate)] = {7, 28, 180, 19};
    f[static_cast<int>(C::btnBack)] = {7, 7, 140, 19};
    f[static_cast<int>(C::btnRestore)] = {185, 7, 155, 19};
    f[static_cast<int>(C::btnNext)] = {375, 7, 140, 19};
    return f;
}
constexpr RestoreFrames kLayout0 = makeFrames(3);
constexpr RestoreFrames kLayout1 = makeFrames(4);

// The frames' own extent: Back's left and Next's right edge, the heading's top
// and the buttons' bottom; frames from this height up hang from the top.
constexpr int kFramesLeft = 7;
constexpr int kFramesRight = 515;
constexpr int kFramesTop = 267;
constexpr int kFramesBottom = 7;
// The lowest row starts at 109 and the progress bar ends at 71, so no frame straddles this limit.
// Keep it that way when adding one, because the two bands move apart as the page grows.
constexpr int kTopBandFrom = 100;
// Space kept between the table or the information and their neighbours.
constexpr int kGap = 8;

// The width alone sets the scale, and restoreFrameInPage applies it to heights too, so frames keep
// their proportions.
double pageScale(int pageWidth) {
    return static_cast<double>(std::max(pageWidth, 1) - 2 * kRestoreSideMargin) / (kFramesRight - kFramesLeft);
}

// Maps 7 to the left margin and 515 to the page width less the margin. A caption at 3 or 4
// therefore starts slightly inside the margin.
int frameX(int x, double s) { return static_cast<int>(std::lround(kRestoreSideMargin + (x - kFramesLeft) * s)); }

const RestoreFrame& frameOf(int layoutIndex, C control) {
    return restoreFrames(layoutIndex)[static_cast<int>(control)];
}

}  // namespace

// The code list for every row is tested first, then the D6 list, and only then the code's own
// family. Four families return at once because their rows do not depend on the tab. Without a
// backup, the version tests run on a default-constructed record.
RestoreRowsRule restoreRowsRule(std::int32_t target, int tab, const KUVOBluetoothDeviceData* backup) {
    const KUVOBluetoothDeviceData none;
    const KUVOBluetoothDeviceData& b = backup ? *backup : none;
    const auto older = [&](int major, int minor) { return b.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; };
    const auto at = [&](int major, int minor) { return b.compareVersionUpToMinorWithMajor_Minor(major, minor) == 0; };
    const bool mainTab = tab == kTabMain;

    if (inCodes(target, kRestoreTableWithEveryRowCodes)) return {kAllRows, mainTab};
    const Family family = isLaidOutLikeD6(target) ? Family::D6 : backupRowsFamily(target);
    TabRows rows{};
    bool table = false;
    switch (family) {
    case Family::D1: return {restoreRowsUpTo(3), false};  // the same rows on every tab
    case Family::D4: return {restoreRowsUpTo(1), false};
    case Family::D19: return {restoreRowsUpTo(2), false};
    case Family::D26: return {0, false};
    case Family::D2: rows = mainThenDefaults(restoreRowsUpTo(older(1, 1) ? 5 : 6)); break;
    case Family::D3:
        rows = mainThenDefaults(kAllRows);
        table = true;
        break;
    case Family::D5:
    case Family::D6:
    case Family::D7:
    case Family::D20:
        rows = mainThenDefaults(kAllRows);
        // Has to follow mainThenDefaults, which would set the speed-dial rows back to three.
        if (inCodes(target, kRestoreSpeedDialWithoutRowsCodes)) rows.speedDial = 0;
        table = true;
        break;
    case Family::D8: rows = {restoreRowsUpTo(1), kAllRows, kAllRows, kAllRows}; break;
    case Family::D9:
    case Family::D24: rows = mainThenDefaults(restoreRowsUpTo(2)); break;
    case Family::D10:
    case Family::D16: rows = mainThenDefaults(restoreRowsUpTo(5)); break;
    case Family::D11:
        rows = mainThenDefaults(restoreRowsUpTo(older(1, 1) ? 4 : 6));
        table = true;
        break;
    case Family::D12: rows = mainThenDefaults(restoreRowsUpTo(older(2, 0) ? 3 : 4)); break;
    case Family::D13:
        // The exact matches must come before older(5, 0), which is true for them as well. Main-tab
        // rows by version: below 4.0 three, 4.0 four, 4.1 six, 4.2 up to 5.0 five, from 5.0 six.
        rows = mainThenDefaults(restoreRowsUpTo(older(4, 0) ? 3 : at(4, 0) ? 4 : at(4, 1) ? 6 : older(5, 0) ? 5 : 6));
        break;
    case Family::D14:
        rows = mainThenDefaults(restoreRowsUpTo(older(4, 0) ? 3 : at(4, 0) ? 4 : at(4, 1) ? 5 : older(5, 0) ? 4 : 5));
        break;
    case Family::D15:
    case Family::D25: rows = mainThenDefaults(restoreRowsUpTo(1)); break;
    case Family::D17:
    case Family::D21:
    case Family::D23: rows = mainThenDefaults(restoreRowsUpTo(4)); break;
    case Family::D18:
        // Unlike D14, versions from 5.0 on stay at four rows, so 4.1 alone has five.
        rows = mainThenDefaults(restoreRowsUpTo(older(4, 0) ? 3 : at(4, 0) ? 4 : at(4, 1) ? 5 : 4));
        break;
    case Family::D22:
        rows = mainThenDefaults(kAllRows);
        rows.fm = kThreeRowsAndRds;
        table = true;
        break;
    }
    return {rowsByTab(rows, tab), table && mainTab};
}

int restoreLayoutIndex(std::int32_t target, int tab, const KUVOBluetoothDeviceData* backup) {
    const KUVOBluetoothDeviceData none;
    const KUVOBluetoothDeviceData& b = backup ? *backup : none;
    // This is the code's own family, without the D6 override used in restoreRowsRule, so the FM
    // branch has to ask isLaidOutLikeD6 itself.
    const Family family = backupRowsFamily(target);
    // clang-format off
    if (tab == kTabFmRadio) {
        switch (family) {
        case Family::D3: case Family::D5: case Family::D6: case Family::D7: case Family::D11:
        case Family::D12: case Family::D13: case Family::D14: case Family::D15: case Family::D17:
        case Family::D18: case Family::D20: case Family::D21: case Family::D22:
            return 1;
        default:
            return isLaidOutLikeD6(target) ? 1 : 0;
        }
    }
    // clang-format on
    if (tab == kTabMain) {
        if (family == Family::D3) return 1;
        // D11 changes layout from 1.1 onwards, but D13 on the next line does so at exactly 4.1 and
        // returns to layout 0 for later versions.
        if (family == Family::D11 && b.compareVersionUpToMinorWithMajor_Minor(1, 1) >= 0) return 1;
        if (family == Family::D13 && b.compareVersionUpToMinorWithMajor_Minor(4, 1) == 0) return 1;
    }
    return 0;
}

RestoreLayout restorePageLayout(const RestoreLayoutInputs& in) {
    RestoreLayout out;
    const std::string_view versionWord = TavkTexts::tavk_string_version_in(in.language);
    // The caption carries the version itself once the pop-up has items.
    if (in.languageItems <= 0) {
        out.versionCaption = formatText("%@:", {versionWord});
        out.versionCaptionAlignment = RestoreCaptionAlignment::right;
    } else {
        out.versionCaption = formatText("%@: %@", {versionWord, in.versionText});
        out.versionCaptionAlignment = RestoreCaptionAlignment::centre;
    }
    out.buttonsEnabled = !in.onProcessing;
    out.restoreEnabled = !in.onProcessing && in.restorePossible;

    const bool choice = in.languageItems >= 2;
    // When no restore is possible, the rows, date, pop-up and table keep the defaults of
    // RestoreLayout, and only row 1's caption alignment is set.
    if (in.restorePossible) {
        // A caption is not shown without its value (the date of a backup that
        // names none, the version before a backup was read).
        out.versionCaptionShown = !in.versionText.empty();
        out.versionValueShown = out.versionCaptionShown && !choice;
        out.dateRowShown = !in.dateText.empty();
        out.popUpShown = choice;
        out.voicePromptInformationShown = choice;
        const RestoreRowsRule rule = restoreRowsRule(in.deviceTarget, in.selectedTab, in.backup);
        for (int i = 0; i < 6; ++i) out.rowShown[static_cast<std::size_t>(i)] = (rule.rows >> i) & 1u;
        out.tableShown = rule.table && systemIs107OrLater(in.osVersionPrimary, in.osVersionSecondary);
    } else {
        out.row1CaptionAlignment = RestoreCaptionAlignment::right;
    }

    // These two states take precedence over the bar, even if updateProcessed already holds a
    // value. In other states a negative updateProcessed means no bar, 0 shows an empty one, and
    // values above 100 are capped.
    if (in.state == kRestoreStateReadingRevisions || in.state == kRestoreStateDownloadingBackup) {
        out.spinnerAnimating = in.onProcessing;
        out.spinnerValue = in.onProcessing ? 50 : 0;
        out.cancelShown = in.onProcessing && in.state == kRestoreStateDownloadingBackup;
    } else if (in.updateProcessed >= 0) {
        out.barShown = true;
        out.barValue = std::min(in.updateProcessed, 100);
    }
    out.layoutIndex = restoreLayoutIndex(in.deviceTarget, in.selectedTab, in.backup);
    return out;
}

// Any index other than 1 falls back to layout 0. The reference points to a constant table, so
// callers may keep it.
const RestoreFrames& restoreFrames(int layoutIndex) { return layoutIndex == 1 ? kLayout1 : kLayout0; }

// Frames measure y upwards from the bottom, the page downwards from the top, hence the
// subtraction. Both edges are rounded and the size is taken from their difference, so frames that
// share an edge still meet after scaling. At scale 1, row 1 spans 56 to 73 below the top margin
// and row 2 starts at 73.
RestoreBox restoreFrameInPage(const RestoreFrame& f, int pageWidth, int pageHeight) {
    const double s = pageScale(pageWidth);
    const int left = frameX(f.x, s);
    const int right = frameX(f.x + f.w, s);
    int top = 0;
    int bottom = 0;
    if (f.y >= kTopBandFrom) {
        top = static_cast<int>(std::lround(kRestoreTopMargin + (kFramesTop - (f.y + f.h)) * s));
        bottom = static_cast<int>(std::lround(kRestoreTopMargin + (kFramesTop - f.y) * s));
    } else {
        top = static_cast<int>(std::lround(pageHeight - kRestoreBottomMargin - (f.y + f.h - kFramesBottom) * s));
        bottom = static_cast<int>(std::lround(pageHeight - kRestoreBottomMargin - (f.y - kFramesBottom) * s));
    }
    return {left, top, right - left, bottom - top};
}

RestoreBox restoreBarInPage(int layoutIndex, int pageWidth, int pageHeight) {
    RestoreBox bar = restoreFrameInPage(frameOf(layoutIndex, C::piProcessing), pageWidth, pageHeight);
    // Only the height is limited; the top edge stays, and the boxes below are placed from it.
    bar.h = std::min(bar.h, kRestoreBarThickness);
    return bar;
}

// Takes the column and size of Next but the top of the bar, so it covers the right part of the
// bar's frame.
RestoreBox restoreCancelInPage(int layoutIndex, int pageWidth, int pageHeight) {
    const RestoreBox bar = restoreBarInPage(layoutIndex, pageWidth, pageHeight);
    const RestoreBox next = restoreFrameInPage(frameOf(layoutIndex, C::btnNext), pageWidth, pageHeight);
    return {next.x, bar.y, next.w, next.h};
}

// Shortens the bar's box to end kGap before the cancel button: at scale 1, 350 wide instead of
// 490. On a very narrow page the width stops at 0.
RestoreBox restoreSpinnerBesideCancelInPage(int layoutIndex, int pageWidth, int pageHeight) {
    const RestoreBox bar = restoreBarInPage(layoutIndex, pageWidth, pageHeight);
    const RestoreBox cancel = restoreCancelInPage(layoutIndex, pageWidth, pageHeight);
    return {bar.x, bar.y, std::max(cancel.x - kGap - bar.x, 0), bar.h};
}

namespace {

// Over every row: from the caption column's left to the values' right.
RestoreBox rowsColumn(int layoutIndex, int pageWidth, int pageHeight) {
    const RestoreBox captions = restoreFrameInPage(frameOf(layoutIndex, C::lblRestoredData2), pageWidth, pageHeight);
    const RestoreBox first = restoreFrameInPage(frameOf(layoutIndex, C::lblRestoredData1), pageWidth, pageHeight);
    const RestoreBox last = restoreFrameInPage(frameOf(layoutIndex, C::tfRestoredData6), pageWidth, pageHeight);
    // Row 1's caption starts at 3 in layout 0 and the others at 4, so the smaller value keeps the
    // whole row inside the box.
    const int left = std::min(first.x, captions.x);
    return {left, first.y, last.right() - left, last.bottom() - first.y};
}

}  // namespace

// Does not depend on the information's height, so it can be asked for before that height is known.
int restoreInformationWidth(int layoutIndex, int pageWidth, int pageHeight) {
    return rowsColumn(layoutIndex, pageWidth, pageHeight).w;
}

// The box stands kGap above the bar and grows upwards until kGap below the last row; a taller text
// gets a cut box. With rows ending at 300 and the bar at 400, height 60 gives 332 to 392, and
// height 200 gives 308 to 392.
RestoreBox restoreInformationInPage(int layoutIndex, int informationHeight, int pageWidth, int pageHeight) {
    const RestoreBox rows = rowsColumn(layoutIndex, pageWidth, pageHeight);
    const RestoreBox bar = restoreBarInPage(layoutIndex, pageWidth, pageHeight);
    const int bottom = bar.y - kGap;
    const int top = std::max(rows.bottom() + kGap, bottom - std::max(informationHeight, 0));
    return {rows.x, top, rows.w, std::max(bottom - top, 0)};
}

RestoreBox restoreTableInPage(int layoutIndex, int informationHeight, int pageWidth, int pageHeight) {
    const RestoreBox rows = rowsColumn(layoutIndex, pageWidth, pageHeight);
    const RestoreBox bar = restoreBarInPage(layoutIndex, pageWidth, pageHeight);
    const int bottom = informationHeight > 0
                           ? restoreInformationInPage(layoutIndex, informationHeight, pageWidth, pageHeight).y - kGap
                           : bar.y - kGap;
    // Ends no higher than the last row, so the table covers all six row positions even when the
    // space below is short.
    return {rows.x, rows.y, rows.w, std::max(bottom, rows.bottom()) - rows.y};
}

}  // namespace vl
