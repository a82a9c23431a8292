// Field-by-field copies (working copies of the settings pages, the backup
// record) and the settings words that the HID settings commands carry.
#include <chrono>

#include "products/common_products.h"
#include "record/KUVOBluetoothDeviceData.h"

// Makes this record a working copy of the source. Without withVersions the firmware versions
// already held here, main, 01 and 02, stay as they are, while the manager and language pack
// versions are copied in both cases.
void KUVOBluetoothDeviceData::copyWithSource_version(const KUVOBluetoothDeviceData& source, bool withVersions) {
    const vl::DeviceRecordFields& s = source.f_;
    f_.managerVersionMajor = s.managerVersionMajor;
    f_.managerVersionMinor = s.managerVersionMinor;
    // Has to be set before the background volume and preset steps below, because both choose by
    // this record's product code.
    f_.deviceRecognized = s.deviceRecognized;
    f_.bdAddress = s.bdAddress;
    f_.division82TevoValue = s.division82TevoValue;
    f_.lastSixBDAddress = s.lastSixBDAddress;
    f_.deviceName = s.deviceName;

    if (withVersions) {
        setDeviceVersionMajor_Minor(s.deviceVersionMajor, s.deviceVersionMinor);
        f_.deviceSecondaryVersionType = s.deviceSecondaryVersionType;
        f_.deviceSecondaryVersion = s.deviceSecondaryVersion;
        setDeviceVersion01Major_Minor(s.deviceVersionMajor01, s.deviceVersionMinor01);
        f_.deviceSecondaryVersionType01 = s.deviceSecondaryVersionType01;
        f_.deviceSecondaryVersion01 = s.deviceSecondaryVersion01;
        setDeviceVersion02Major_Minor(s.deviceVersionMajor02, s.deviceVersionMinor02);
        f_.deviceSecondaryVersionType02 = s.deviceSecondaryVersionType02;
        f_.deviceSecondaryVersion02 = s.deviceSecondaryVersion02;
    }

    f_.devicelanguagePackType = s.devicelanguagePackType;
    f_.devicelanguagePackTypeVerMajor = s.devicelanguagePackTypeVerMajor;
    f_.devicelanguagePackTypeVerMinor = s.devicelanguagePackTypeVerMinor;
    // Keeps the source's archive date, where configureWithSource stamps the current time.
    f_.dateArchived = s.dateArchived;

    copySwitchesAndValues(source);
    // The two TROLK switches are copied here and not in the shared helper, so configureWithSource
    // leaves them unchanged.
    f_.TROLKFMRadio = s.TROLKFMRadio;
    f_.TROLKSmartphoneConnet = s.TROLKSmartphoneConnet;

    // Tested on the product just copied, that is the source's.
    if (vl::isBackgroundVolumeProduct(f_.deviceRecognized)) f_.backgroundVolume = s.backgroundVolume;

    copyWordsFmAndDials(source);
}

// Second half of both copy methods. The caller must already have set deviceRecognized, since the
// number of presets copied depends on it.
void KUVOBluetoothDeviceData::copyWordsFmAndDials(const KUVOBluetoothDeviceData& source) {
    const vl::DeviceRecordFields& s = source.f_;
    f_.basicSetting82T = s.basicSetting82T;
    f_.basicSetting46VVOXSensitivity = s.basicSetting46VVOXSensitivity;
    f_.basicSettingVK1SmartVolumeControl = s.basicSettingVK1SmartVolumeControl;
    // Copies the whole array, including words 2 and 3 that the archive leaves out.
    f_.basicSetting46QCamera = s.basicSetting46QCamera;

    // Goes through the setter, unlike its neighbours, so that a region outside the table is not
    // carried over.
    setFmRadioRegion(s.fmRadioRegion);
    f_.fmRadioMagicCode = s.fmRadioMagicCode;
    f_.fmRadioCurrentFrequency = s.fmRadioCurrentFrequency;
    f_.fmRadioCurrentPreset = s.fmRadioCurrentPreset;
    // Six-preset products leave presets 6 to 9 of this record alone.
    const size_t presets = vl::isSixPresetProduct(f_.deviceRecognized) ? 6 : 10;
    for (size_t i = 0; i < presets; ++i) f_.fmRadioPresets[i] = s.fmRadioPresets[i];
    f_.fmRadioRDS = s.fmRadioRDS;

    for (int i = 0; i < 3; ++i) setSpeedDialAt_with(i, s.speedDial[static_cast<size_t>(i)]);
}

// Plain copies that do not depend on the product or on order. Both copy methods rely on this list:
// a switch missing from it would silently keep its old value in the destination.
void KUVOBluetoothDeviceData::copySwitchesAndValues(const KUVOBluetoothDeviceData& source) {
    const vl::DeviceRecordFields& s = source.f_;
    f_.intercomVOX = s.intercomVOX;
    f_.handsfreeVOX = s.handsfreeVOX;
    f_.edr = s.edr;
    f_.voicePrompt = s.voicePrompt;
    f_.plc = s.plc;
    f_.bitpoolRate = s.bitpoolRate;
    f_.microphoneBoost = s.microphoneBoost;
    f_.sidetone = s.sidetone;
    f_.hushwellControl = s.hushwellControl;
    f_.autoGainControl = s.autoGainControl;
    f_.audioBoost = s.audioBoost;
    f_.hdIntercom = s.hdIntercom;
    f_.fmStationGuide = s.fmStationGuide;
    f_.hdVoice = s.hdVoice;
    f_.audioSourcePriority = s.audioSourcePriority;
    f_.audioVelunde = s.audioVelunde;
    f_.autoOnOff = s.autoOnOff;
    f_.autoStartRecording = s.autoStartRecording;
    f_.smartNaviSystem = s.smartNaviSystem;
    f_.smartNaviSystem2 = s.smartNaviSystem2;
    f_.autoOff = s.autoOff;
    f_.simpleUI = s.simpleUI;
    // Not part of the archive, so a record just read from a backup brings 0 here and overwrites
    // the destination's language with it.
    f_.T475Language = s.T475Language;
    f_.radioTransmitGain = s.radioTransmitGain;
    f_.audioChannelTimeout = s.audioChannelTimeout;
}

// Prepares a record for archiving from the source: same device and settings, but with its own
// manager version and date. The 01 and 02 versions, the TROLK switches and the background volume
// are not touched and keep what this record held.
void KUVOBluetoothDeviceData::configureWithSource(const KUVOBluetoothDeviceData& source) {
    const vl::DeviceRecordFields& s = source.f_;
    // Fixed at 1.6, whatever manager version the source carries.
    f_.managerVersionMajor = 1;
    f_.managerVersionMinor = 6;

    f_.deviceRecognized = s.deviceRecognized;
    f_.bdAddress = s.bdAddress;
    f_.division82TevoValue = s.division82TevoValue;
    f_.lastSixBDAddress = s.lastSixBDAddress;
    f_.deviceName = s.deviceName;
    setDeviceVersionMajor_Minor(s.deviceVersionMajor, s.deviceVersionMinor);
    f_.deviceSecondaryVersionType = s.deviceSecondaryVersionType;
    f_.deviceSecondaryVersion = s.deviceSecondaryVersion;
    f_.devicelanguagePackType = s.devicelanguagePackType;
    f_.devicelanguagePackTypeVerMajor = s.devicelanguagePackTypeVerMajor;
    f_.devicelanguagePackTypeVerMinor = s.devicelanguagePackTypeVerMinor;

    f_.dateArchived = std::chrono::system_clock::now();

    copySwitchesAndValues(source);

    // Relies on deviceRecognized assigned above to pick six or ten presets.
    copyWordsFmAndDials(source);
}

// ---- settings words ----------------------------------------------------------------

namespace {

using F = vl::DeviceRecordFields;

// A switch counts only when it holds exactly 1.
uint16_t bitIfOn(int32_t value, int bit) { return value == 1 ? static_cast<uint16_t>(1u << bit) : 0; }

// Source of one of bits 10 to 15 of the general settings word; `from11`
// entries count only on firmware 1.1 or later.
struct HighBit {
    // Null means that no setting feeds the bit, which then stays 0.
    int32_t F::*field;
    bool from11;
};
using HighBits = std::array<HighBit, 6>;  // bits 10..15

// Placeholder that keeps the later entries of a row in their columns; leaving it out would shift
// them to lower bits.
constexpr HighBit _{nullptr, false};
constexpr HighBit AGC{&F::autoGainControl, false};
constexpr HighBit AB{&F::audioBoost, false};
constexpr HighBit HDI{&F::hdIntercom, false};
// Same field as HDI, but the bit stays 0 on firmware before 1.1 even when the setting is on. ASP11
// and AV11 work the same way.
constexpr HighBit HDI11{&F::hdIntercom, true};
constexpr HighBit FSG{&F::fmStationGuide, false};
constexpr HighBit HDV{&F::hdVoice, false};
constexpr HighBit ASP{&F::audioSourcePriority, false};
constexpr HighBit ASP11{&F::audioSourcePriority, true};
constexpr HighBit AV{&F::audioVelunde, false};
constexpr HighBit AV11{&F::audioVelunde, true};
constexpr HighBit SNS{&F::smartNaviSystem, false};
constexpr HighBit SNS2{&F::smartNaviSystem2, false};
constexpr HighBit AOO{&F::autoOnOff, false};

// Bits 10 to 15 by product code, one row of the settings-word table each.
const HighBits& highBitsOf(int32_t product) {
    // Position i in a row feeds bit 10 + i: here AGC goes to bit 10 and FSG to bit 12. The rows
    // are static, so the reference returned stays valid after the call.
    static constexpr HighBits kAgcFsg{AGC, _, FSG, _, _, _};
    static constexpr HighBits kAbHdi{AB, HDI, _, _, _, _};
    static constexpr HighBits kAbHdiFsgHdvAspAv{AB, HDI, FSG, HDV, ASP, AV};
    static constexpr HighBits kAbHdiHdvAspAv{AB, HDI, _, HDV, ASP, AV};
    static constexpr HighBits kAgcHdiHdvAspAv{AGC, HDI, _, HDV, ASP, AV};
    // Only bits 14 and 15 wait for firmware 1.1; the HD intercom bit counts on every version.
    static constexpr HighBits k3400{AB, HDI, FSG, HDV, ASP11, AV11};
    // The reverse of the row above: only bit 11 depends on the firmware.
    static constexpr HighBits kAbHdi11FsgHdvAspAv{AB, HDI11, FSG, HDV, ASP, AV};
    static constexpr HighBits kAbFsg{AB, _, FSG, _, _, _};
    static constexpr HighBits kAbFsgHdvAspAv{AB, _, FSG, HDV, ASP, AV};
    static constexpr HighBits kAbHdiFsgHdv{AB, HDI, FSG, HDV, _, _};
    static constexpr HighBits kAbHdiFsg{AB, HDI, FSG, _, _, _};
    static constexpr HighBits kAbHdiSns{AB, HDI, _, SNS, _, _};
    static constexpr HighBits kAgcSns{AGC, _, _, SNS, _, _};
    static constexpr HighBits kAbHdiSnsAooAv{AB, HDI, _, SNS, AOO, AV};
    // SNS2 sits in bit 14, while SNS in the other rows sits in bit 13, so the two are not
    // interchangeable.
    static constexpr HighBits kAbHdiSns2{AB, HDI, _, _, SNS2, _};
    static constexpr HighBits kAgcHdiHdv{AGC, HDI, _, HDV, _, _};
    static constexpr HighBits kAgc{AGC, _, _, _, _, _};

    // clang-format off
    switch (product) {
        // A product code can stand in one row only, as a repeated case label does not compile.
        // Moving a code to another row changes which settings its command carries.
        case 0x3030: case 0x3032: case 0x3040: case 0x3050: case 0x3060: case 0x3070: case 0x3080: case 0x5560:
        case 0x5562:
            return kAgcFsg;
        case 0x3052: case 0x3072: case 0x3082: case 0x3085:
            return kAbHdi;
        case 0x321B: case 0x3300: case 0x3350: case 0x3360: case 0x3370: case 0x3410: case 0x3451: case 0x4025:
        case 0x5410: case 0x5412: case 0x5414: case 0x5416: case 0x5418: case 0x5420: case 0x5424: case 0x5426:
        case 0x5428: case 0x5430: case 0x5432: case 0x5434: case 0x5436: case 0x5440: case 0x5441: case 0x5442:
        case 0x5443: case 0x5444: case 0x5445: case 0x5446: case 0x5451: case 0x5526: case 0x5530: case 0x5534:
        case 0x5538: case 0x5550: case 0x5552: case 0x5553: case 0x5570: case 0x5576: case 0x5580: case 0x5589:
        case 0x5590: case 0x5622: case 0x6042: case 0x6043: case 0x6112: case 0x6210: case 0x6400: case 0x6900:
        case 0x6910:
            return kAbHdiFsgHdvAspAv;
        case 0x3340: case 0x3341: case 0x3342: case 0x3343: case 0x3420: case 0x3430: case 0x5623: case 0x5624:
        case 0x5630: case 0x5632:
            return kAbHdiHdvAspAv;
        case 0x3380: case 0x3701: case 0x4023: case 0x5591: case 0x5592: case 0x5593: case 0x5594: case 0x5595:
        case 0x5596: case 0x5597: case 0x5598: case 0x6461: case 0x6481: case 0x6491: case 0x6620:
            return kAgcHdiHdvAspAv;
        case 0x3400:
            return k3400;
        case 0x5510: case 0x5520: case 0x5610: case 0x5611: case 0x5612: case 0x5620: case 0x5621:
            return kAbHdi11FsgHdvAspAv;
        case 0x5522: case 0x5536:
            return kAbFsg;
        case 0x5524:
            return kAbFsgHdvAspAv;
        case 0x5532:
            return kAbHdiFsgHdv;
        case 0x5710: case 0x5720: case 0x5722: case 0x5910: case 0x5920: case 0x6114:
            return kAbHdiFsg;
        case 0x6010: case 0x6012: case 0x6014: case 0x6016: case 0x6018: case 0x6026:
            return kAbHdiSns;
        case 0x6020: case 0x6022: case 0x6024:
            return kAgcSns;
        case 0x6028: case 0x6030: case 0x6032: case 0x6034: case 0x6036:
            return kAbHdiSnsAooAv;
        case 0x6038: case 0x6039:
            return kAbHdiSns2;
        case 0x6320: case 0x6330: case 0x6335:
            return kAgcHdiHdv;
        default:
            // Products not listed, including code 0, send only auto gain control, in bit 10.
            return kAgc;
    }
    // clang-format on
}

}  // namespace

// Packs the general switches into one word: bits 0 to 6, 8 and 9 are the same for all products,
// bits 10 to 15 come from the product's row, and bit 7 stays 0. For product 0x3052 with hands-free
// VOX, sidetone, audio boost and HD intercom on, the result is 0x001 + 0x100 + 0x400 + 0x800 =
// 0xD01.
uint16_t KUVOBluetoothDeviceData::getSettings40() const {
    uint16_t word = bitIfOn(f_.handsfreeVOX, 0) | bitIfOn(f_.intercomVOX, 1) | bitIfOn(f_.edr, 2) |
                    bitIfOn(f_.voicePrompt, 3) | bitIfOn(f_.plc, 4) | bitIfOn(f_.bitpoolRate, 5) |
                    bitIfOn(f_.microphoneBoost, 6) | bitIfOn(f_.sidetone, 8) | bitIfOn(f_.hushwellControl, 9);
    // Uses the firmware version held in this record, so a copy made without versions is judged by
    // the destination's own firmware.
    const bool from11 = compareVersionUpToMinorWithMajor_Minor(1, 1) >= 0;
    const HighBits& high = highBitsOf(f_.deviceRecognized);
    for (int i = 0; i < 6; ++i) {
        const HighBit& source = high[static_cast<size_t>(i)];
        // Skipping leaves the bit 0, the same as a switch that is off.
        if (source.field == nullptr || (source.from11 && !from11)) continue;
        // For i = 2 the setting lands in bit 12, which is 0x1000.
        word |= bitIfOn(f_.*source.field, 10 + i);
    }
    return word;
}

// Second settings word, with a layout that depends on the product: one recording switch for
// 0x5576, and two switches plus the language for the 6038 set. Other products get 0.
uint16_t KUVOBluetoothDeviceData::getSettings40Second() const {
    if (f_.deviceRecognized == 0x5576) return bitIfOn(f_.autoStartRecording, 0);
    if (vl::is6038SetProduct(f_.deviceRecognized)) {
        // The unit language sits from bit 4 upwards, as given.
        const uint32_t language = static_cast<uint32_t>(f_.T475Language) << 4;
        // Language 3 with both switches on gives 0x400 + 0x800 + 0x30 = 0xC30. Languages 0 to 63
        // stay within bits 4 to 9, below the switches, and the cast drops whatever lies above bit
        // 15.
        return static_cast<uint16_t>((bitIfOn(f_.simpleUI, 10) | bitIfOn(f_.autoOff, 11)) + language);
    }
    return 0;
}

// Needs no product check. Both switches on give 0x300, and a value other than 1 leaves its bit
// clear.
uint16_t KUVOBluetoothDeviceData::getSettingsTROLK() const {
    return bitIfOn(f_.TROLKFMRadio, 8) | bitIfOn(f_.TROLKSmartphoneConnet, 9);
}
