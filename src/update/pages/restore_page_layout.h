#pragma once
#include <array>
#include <cstdint>
#include <string>

class KUVOBluetoothDeviceData;

// The restore page's look as a pure function (setControlsFirmwareRestore after
// the backup was read): which controls are shown and enabled, the version
// caption, the activity indicators, whether the preview table stands in for the
// setting rows, and the frames of layout 0 or 1. The Qt page applies the result.
namespace vl {

// Page states the layout tells apart (UpdatePageState).
inline constexpr int kRestoreStateReadingRevisions = 4;
inline constexpr int kRestoreStateDownloadingBackup = 5;

struct RestoreLayoutInputs {
    bool restorePossible = false;  // after this refresh's backup reading
    int languageItems = 0;         // items of popUpLanguageFirmware
    bool onProcessing = false;
    std::int32_t deviceTarget = 0;
    int selectedTab = 0;  // tabs[tabIndexSelected]; 0 for an empty tab model
    // dataToUnarchive; null compares as firmware 0.0.
    const KUVOBluetoothDeviceData* backup = nullptr;
    int osVersionPrimary = 0;
    int osVersionSecondary = 0;
    int state = 0;             // UpdatePageState
    int updateProcessed = -1;  // percent, -1 for no bar
    int language = 0;
    std::string versionText;  // tfRestoredVersion's text
    std::string dateText;     // tfRestoredDate's text
};

enum class RestoreCaptionAlignment { unchanged, right, centre };

// The six setting rows as bits: bit n is row n + 1.
using RestoreRowBits = unsigned;
constexpr RestoreRowBits restoreRowsUpTo(int n) { return (1u << n) - 1u; }

struct RestoreRowsRule {
    RestoreRowBits rows = 0;
    bool table = false;  // tab 1 of a table product: the preview table is offered
};

// Step 9 without the system gate: the rows of the family for the selected tab
// and the backup's firmware, and whether the preview table is offered.
RestoreRowsRule restoreRowsRule(std::int32_t deviceTarget, int selectedTab, const KUVOBluetoothDeviceData* backup);

// Layout 1 or 0 (they differ only in the x of row 1's caption).
int restoreLayoutIndex(std::int32_t deviceTarget, int selectedTab, const KUVOBluetoothDeviceData* backup);

struct RestoreLayout {
    std::string versionCaption;
    RestoreCaptionAlignment versionCaptionAlignment = RestoreCaptionAlignment::right;
    RestoreCaptionAlignment row1CaptionAlignment = RestoreCaptionAlignment::unchanged;
    bool buttonsEnabled = false;  // btnUpdate, btnNext, btnBack and the language pop-up
    bool restoreEnabled = false;
    bool versionCaptionShown = false;
    bool versionValueShown = false;
    bool dateRowShown = false;
    std::array<bool, 6> rowShown{};
    bool popUpShown = false;  // the pop-up and its caption
    bool voicePromptInformationShown = false;
    bool tableShown = false;  // tableViewRestore and scrollViewRestore
    // Activity: the spinner while the revisions are read or the restore image
    // comes down, the bar, its number and the percent sign while a run works.
    bool spinnerAnimating = false;
    int spinnerValue = 0;
    // The download's Cancel, beside the spinner while the restore image comes down.
    bool cancelShown = false;
    bool barShown = false;
    int barValue = 0;
    int layoutIndex = 0;
};

RestoreLayout restorePageLayout(const RestoreLayoutInputs& in);

// ---- Frames ----------------------------------------------------------------------

// The controls whose frames the refresh sets.
// clang-format off
enum class RestoreControl : int {
    lblBackupFirmwareInformation,
    popUpLanguageFirmware,
    lblRestoreLanguageVoicePrompt,
    lblRestoredVersion,
    tfRestoredVersion,
    lblRestoredDate,
    tfRestoredDate,
    lblRestoredData1, lblRestoredData2, lblRestoredData3, lblRestoredData4, lblRestoredData5, lblRestoredData6,
    tfRestoredData1, tfRestoredData2, tfRestoredData3, tfRestoredData4, tfRestoredData5, tfRestoredData6,
    piProcessing,
    tfProcessing,
    tfPercent,
    btnUpdate,
    btnBack,
    btnRestore,
    btnNext,
};
// clang-format on
inline constexpr int kRestoreControlCount = static_cast<int>(RestoreControl::btnNext) + 1;

// A frame in points with its origin at the page's bottom left.
struct RestoreFrame {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RestoreFrame&) const = default;
};
using RestoreFrames = std::array<RestoreFrame, kRestoreControlCount>;

// The constant frame tables of layouts 0 and 1 (any other index gives layout 0).
const RestoreFrames& restoreFrames(int layoutIndex);

// A rectangle in the page widget's pixels, origin at the top left.
struct RestoreBox {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool operator==(const RestoreBox&) const = default;
};

// The frames drawn in the page's whole box. One scale puts Back's left edge and
// Next's right edge on the side margins the other pages keep; the controls of
// the backup information hang from the top margin, the progress area and the
// buttons stand on the bottom margin, on the row where the other pages put
// their buttons.
inline constexpr int kRestoreSideMargin = 24;
inline constexpr int kRestoreTopMargin = 18;
inline constexpr int kRestoreBottomMargin = 18;
// The smallest page the frames are drawn in without clipping a caption.
inline constexpr int kRestorePageMinimumWidth = 600;
inline constexpr int kRestorePageMinimumHeight = 400;
// The bar is drawn this thick at the top of its frame, so the percentage under
// it stays clear.
inline constexpr int kRestoreBarThickness = 10;

RestoreBox restoreFrameInPage(const RestoreFrame& frame, int pageWidth, int pageHeight);
// The voice-prompt information, `informationHeight` pixels tall (its text's
// height at the rows' width), right above the progress area and never above row 6.
RestoreBox restoreInformationInPage(int layoutIndex, int informationHeight, int pageWidth, int pageHeight);
// The preview table: from row 1 down to above the information when it is shown
// (a height above 0), else to above the progress area.
RestoreBox restoreTableInPage(int layoutIndex, int informationHeight, int pageWidth, int pageHeight);
// The width the information is laid out in.
int restoreInformationWidth(int layoutIndex, int pageWidth, int pageHeight);
// The bar as drawn (and the spinner, shown in its place while no bar shows).
RestoreBox restoreBarInPage(int layoutIndex, int pageWidth, int pageHeight);
// The download's Cancel: under Next's column, its top on the bar's; and the
// spinner beside it, the bar's row up to a gap before it.
RestoreBox restoreCancelInPage(int layoutIndex, int pageWidth, int pageHeight);
RestoreBox restoreSpinnerBesideCancelInPage(int layoutIndex, int pageWidth, int pageHeight);

}  // namespace vl
