#pragma once
#include <array>
#include <optional>
#include <vector>

#include "products/settings_products.h"
#include "settings/settings_change_handlers.h"

class KUVOBluetoothDeviceData;

// Which basic rows the main settings page shows for a product and firmware,
// where they stand, and which state each control takes from the working copy.
// Plain C++ so the whole product table is tested without a window; the Qt
// page only carries the answers out.
namespace vl {

// The basic rows, in the order the page shows and hides them all at once.
enum class BasicRow : int {
    IntercomVOX,
    HandsfreeVOX,
    EDR,
    EDRNote,
    PLC,
    BitpoolRate,
    MicrophoneBoost,
    Sidetone,
    HushwellControl,
    AutoGainControl,
    AudioBoost,
    MotionSensorSensitivity,
    AudioConcurra,
    AudioConcurraSensitivity,
    NavigationAppOverlay,
    RTG,
    ACT,
};
inline constexpr int kBasicRowCount = 17;

// The switch an on/off row's matrix writes; none for the pop-ups, the radio
// transmit gain, the channel timeout and the EDR note.
std::optional<OnOffSetting> onOffSettingOf(BasicRow row);

using RowSet = std::array<bool, kBasicRowCount>;
inline bool has(const RowSet& rows, BasicRow row) { return rows[static_cast<int>(row)]; }

// Frames in points, origin at the bottom left of the page view.
struct Frame {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Frame&) const = default;
};

enum class RowStyle { A, B, C };

struct PlacedRow {
    BasicRow row;
    Frame label;
    std::optional<Frame> info;  // VOX rows have no information button
    Frame control;
};

// What setControlsWithData places: nothing at all for an unknown product.
struct ControlsLayout {
    bool known = false;
    Frame btnDefault, btnCancel, btnBack, btnSave, btnNewDevice;
    std::vector<PlacedRow> rows;
    std::optional<Frame> noteEDR;
    bool noteApply = false;  // lblNoteApply and btnNoteApply at their fixed frames
    std::optional<Frame> allSettings;
    // Rows whose controls take a value without being placed.
    std::vector<BasicRow> alsoValued;
};
inline constexpr Frame kNoteApplyFrame{50, 58, 424, 17};
inline constexpr Frame kNoteApplyButtonFrame{465, 56, 20, 17};

ControlsLayout controlsLayout(int deviceTarget, const KUVOBluetoothDeviceData& data);

// Control states taken from the working copy; unset for a control this
// product does not fill. Columns: 0 the enable cell, 1 the disable cell.
struct ControlValues {
    std::array<std::optional<int>, kBasicRowCount> column{};  // radio matrices (RTG: 0..2)
    std::optional<int> motionSensorIndex;
    std::optional<int> audioConcurraSensitivityIndex;
    std::optional<int> act;
};

// The values for the rows that `layout` places or values.
ControlValues controlValues(int deviceTarget, const ControlsLayout& layout, const KUVOBluetoothDeviceData& current);

// What setControls decides, apart from texts.
struct RefreshInputs {
    int deviceTarget = 0;
    int language = 0;
    bool onProcessing = false;
    int osPrimary = 10, osSecondary = 9;
    bool settingsChanged = false;
};

struct RefreshState {
    bool busy = false;  // every pressable control disabled, visibility untouched
    RowSet rowsShown{};
    bool allSettingsShown = false, allSettingsEnabled = false;
    bool tableShown = false;
    bool noteApplyShown = false;
    bool noteApplyButtonShown = false, noteApplyButtonEnabled = false;
    bool defaultCancelShown = true;
    bool pageButtonsEnabled = false;  // Back, New Device, Default, Cancel
    bool saveEnabled = false;
};

bool systemIs107OrLater(int primary, int secondary);

// `previous` carries the row visibility kept through the busy state.
RefreshState refreshState(const RefreshInputs& in, const KUVOBluetoothDeviceData& data, const RowSet& previous);

// Inverse value rules of the on/off switches: rule 0 stores 1 for the enable
// cell, rule 1 for the disable cell.
inline int valueOnAtColumn0(int column) { return column == 0 ? 1 : 0; }
inline int valueOnAtColumn1(int column) { return column != 0 ? 1 : 0; }

}  // namespace vl
