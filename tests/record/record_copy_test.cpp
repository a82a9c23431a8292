/*
 * Checks how one record's settings reach another and how a record packs its switches into settings
 * words. The copy tests fill a source with recognisable values, put contrasting markers in a
 * destination, copy, and tell copied fields from untouched ones by which value survives. The word
 * tests give the scalar fields one common value, change a field or two, and compare the packed
 * result with a known bit pattern. Product code and firmware version steer which fields take part,
 * so both are set before a word is read. Scalar fields are reached by name through the shared
 * scalars() table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>
#include <string>

#include "record/KUVOBluetoothDeviceData.h"
#include "record_test_fields.h"

namespace {

using R = KUVOBluetoothDeviceData;
using vl::test::scalars;

// Lends the source a non-null address for its save pointers, so a null pointer in the destination
// proves that the copy left them out.
uint8_t gByte = 0;

// Builds a source for the given product whose versions, texts and numbers are mostly distinct, so
// that a copy which mixes up two fields shows up as a wrong value and not as a lucky match.
R fullSource(int product) {
    R s;
    s.setManagerVersionMajor(2);
    s.setManagerVersionMinor(9);
    s.setDeviceRecognized(product);
    s.setBdAddress(std::string("A1B2C3[D4E5F6]"));
    s.setLastSixBDAddress(std::string("D4E5F6"));
    s.setDeviceName(std::string("Source"));
    s.setDeviceBdAddress(std::string("A1B2C3D4E5F6"));
    s.setDevicePSKey(std::string("key"));
    s.setDevicePSKeyValue(std::string("value"));
    s.setDivision82TevoValue(16);
    s.setDateArchived(std::chrono::system_clock::time_point(std::chrono::seconds(1000)));
    s.setDeviceVersionMajor_Minor(3, 4);
    s.setDeviceSecondaryVersionType(2);
    s.setDeviceSecondaryVersion(5);
    s.setDeviceVersion01Major_Minor(6, 7);
    s.setDeviceSecondaryVersionType01(1);
    s.setDeviceSecondaryVersion01(8);
    s.setDeviceVersion02Major_Minor(9, 10);
    s.setDeviceSecondaryVersionType02(3);
    s.setDeviceSecondaryVersion02(11);
    s.setDevicelanguagePackType(2);
    s.setDevicelanguagePackTypeVerMajor(1);
    s.setDevicelanguagePackTypeVerMinor(3);
    // Writes 55 into the table's fields, fmRadioRegion among them, so the region has to be set
    // after this loop. voiceAssistant needs its own call because it is not in the table: a copy
    // leaves it behind, and the table comparison would fail on it.
    for (const auto& [name, f] : scalars()) f.set(s, 55);
    s.setVoiceAssistant(55);
    // The region must be one that a copy preserves. 4 arrives unchanged, while a value outside the
    // region table, such as the 55 from the loop, would arrive as 0.
    s.setFmRadioRegion(4);
    s.setSaveFile(&gByte);
    s.setSaveFileSize(&gByte);
    // Arrays get separate number ranges (0x100, 0x200, 0x300 and 0x400 upwards, presets 8800 to
    // 8980 in steps of 20), so a swapped index or a swapped array changes the compared value.
    for (int i = 0; i < 10; ++i) {
        s.setBasicSetting82At_with(i, 0x100 + i);
        s.setFmRadioPresetsAt_with(i, 8800 + 20 * i);
    }
    for (int i = 0; i < 2; ++i) {
        s.setBasicSetting46VVOXSensitivity_with(i, 0x200 + i);
        s.setBasicSettingVK1SmartVolumeControl_with(i, 0x300 + i);
    }
    for (int i = 0; i < 4; ++i) s.setBasicSetting46QCamera_with(i, 0x400 + i);
    s.setSpeedDialAt_with(0, std::string("0123456789"));
    s.setSpeedDialAt_with(1, std::string("+44"));
    s.setSpeedDialAt_with(2, std::string("555"));
    return s;
}

// Builds a destination whose markers differ from what fullSource holds: version numbers of 1, the
// text "dest", and -1 for numbers. A marker that is still there after a copy shows that the field
// was not written. The two PS key fields stay unset, so a value in them could have come from the
// source alone.
R markedDestination() {
    R d;
    d.setDeviceVersionMajor_Minor(1, 1);
    d.setDeviceSecondaryVersionType(1);
    d.setDeviceSecondaryVersion(1);
    d.setDeviceVersion01Major_Minor(1, 1);
    d.setDeviceVersion02Major_Minor(1, 1);
    d.setDeviceBdAddress(std::string("dest"));
    d.setBackgroundVolume(-1);
    d.setVoiceAssistant(-1);
    for (int i = 0; i < 10; ++i) d.setFmRadioPresetsAt_with(i, -1);
    return d;
}

// Compares the settings that both kinds of copy carry, and checks the fields that neither carries.
// The destination must come from markedDestination, since "dest" and -1 are expected below. Names
// in except are skipped because the caller expects something else there. FM presets, device
// versions, manager version and archive date are not compared here, as they depend on the product
// or on the kind of copy.
void expectSettingsCopied(const R& d, const R& s, std::set<std::string> except) {
    for (const auto& [name, f] : scalars()) {
        if (except.count(name)) continue;
        EXPECT_EQ(f.get(d), f.get(s)) << name;
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.basicSetting82T(i), s.basicSetting82T(i));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(d.basicSetting46VVOXSensitivityAt(i), s.basicSetting46VVOXSensitivityAt(i));
        EXPECT_EQ(d.basicSettingVK1SmartVolumeControlAt(i), s.basicSettingVK1SmartVolumeControlAt(i));
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.basicSetting46QCameraAt(i), s.basicSetting46QCameraAt(i));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.speedDialAt(i), s.speedDialAt(i));
    EXPECT_EQ(d.deviceRecognized(), s.deviceRecognized());
    EXPECT_EQ(d.deviceName(), s.deviceName());
    EXPECT_EQ(d.bdAddress(), s.bdAddress());
    EXPECT_EQ(d.lastSixBDAddress(), s.lastSixBDAddress());
    EXPECT_EQ(d.division82TevoValue(), s.division82TevoValue());
    EXPECT_EQ(d.devicelanguagePackType(), s.devicelanguagePackType());
    EXPECT_EQ(d.devicelanguagePackTypeVerMajor(), s.devicelanguagePackTypeVerMajor());
    EXPECT_EQ(d.devicelanguagePackTypeVerMinor(), s.devicelanguagePackTypeVerMinor());
    // Never carried by a copy.
    EXPECT_EQ(d.deviceBdAddress(), std::string("dest"));
    EXPECT_FALSE(d.devicePSKey().has_value());
    EXPECT_FALSE(d.devicePSKeyValue().has_value());
    EXPECT_EQ(d.voiceAssistant(), -1);
    EXPECT_EQ(d.saveFile(), nullptr);
    EXPECT_EQ(d.saveFileSize(), nullptr);
}

// The false argument holds back the device versions, so the markers of 1 survive, yet manager
// version 2.9 and the archive date still come across. Product 0x5570 does not carry
// backgroundVolume, hence the exception and the surviving -1, and it copies ten presets.
TEST(RecordCopy, CopyWithoutVersionsKeepsTheDestinationVersions) {
    const R s = fullSource(0x5570);
    R d = markedDestination();
    d.copyWithSource_version(s, false);
    expectSettingsCopied(d, s, {"backgroundVolume"});
    EXPECT_EQ(d.managerVersionMajor(), 2);
    EXPECT_EQ(d.managerVersionMinor(), 9);
    EXPECT_EQ(d.dateArchived(), s.dateArchived());
    EXPECT_EQ(d.deviceVersionMajor(), 1);
    EXPECT_EQ(d.deviceSecondaryVersionType(), 1);
    EXPECT_EQ(d.deviceSecondaryVersion(), 1);
    EXPECT_EQ(d.deviceVersionMajor01(), 1);
    EXPECT_EQ(d.deviceVersionMinor02(), 1);
    EXPECT_EQ(d.backgroundVolume(), -1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.fmRadioPresetsAt(i), s.fmRadioPresetsAt(i));
}

// Each group is major, minor, secondary type and secondary version: 3, 4, 2, 5, then 6, 7, 1, 8,
// then 9, 10, 3, 11. The differing numbers reveal a group copied into the wrong place.
TEST(RecordCopy, CopyWithVersionsCopiesAllThreeQuadruples) {
    const R s = fullSource(0x5570);
    R d = markedDestination();
    d.copyWithSource_version(s, true);
    EXPECT_EQ(d.deviceVersionMajor(), 3);
    EXPECT_EQ(d.deviceVersionMinor(), 4);
    EXPECT_EQ(d.deviceSecondaryVersionType(), 2);
    EXPECT_EQ(d.deviceSecondaryVersion(), 5);
    EXPECT_EQ(d.deviceVersionMajor01(), 6);
    EXPECT_EQ(d.deviceVersionMinor01(), 7);
    EXPECT_EQ(d.deviceSecondaryVersionType01(), 1);
    EXPECT_EQ(d.deviceSecondaryVersion01(), 8);
    EXPECT_EQ(d.deviceVersionMajor02(), 9);
    EXPECT_EQ(d.deviceVersionMinor02(), 10);
    EXPECT_EQ(d.deviceSecondaryVersionType02(), 3);
    EXPECT_EQ(d.deviceSecondaryVersion02(), 11);
}

// For these products presets 0 to 5 arrive as 8800 to 8900, and 6 to 9 keep the marker -1. The
// product in a failure message is printed in decimal, so 0x6010 appears as 24592.
TEST(RecordCopy, SixPresetProductsCopySixPresets) {
    for (int product : {0x6010, 0x6036}) {
        const R s = fullSource(product);
        R d = markedDestination();
        d.copyWithSource_version(s, true);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(d.fmRadioPresetsAt(i), s.fmRadioPresetsAt(i)) << product;
        for (int i = 6; i < 10; ++i) EXPECT_EQ(d.fmRadioPresetsAt(i), -1) << product;
    }
}

// The source holds 55 and the destination -1, so the result tells directly whether the product let
// the value through. 0x6610 stands for the products that do not.
TEST(RecordCopy, BackgroundVolumeOnlyForItsProducts) {
    for (auto [product, copied] : {std::pair{0x6620, true}, std::pair{0x6461, true}, std::pair{0x6610, false}}) {
        R d = markedDestination();
        d.copyWithSource_version(fullSource(product), false);
        EXPECT_EQ(d.backgroundVolume(), copied ? 55 : -1) << product;
    }
}

TEST(RecordCopy, RegionHeldToTableAndDialsNeverAbsent) {
    // Filling the field struct directly puts values into the record without going through its
    // setters, which lets the test hold region 9 and leave dials 0 and 2 unset.
    vl::DeviceRecordFields fields;
    fields.fmRadioRegion = 9;  // as an old archive might hold it
    fields.speedDial[1] = std::string("77");
    const R s(fields);
    R d;
    // A valid region of 2 beforehand shows that the 0 expected below is written by the copy and is
    // neither a kept value nor an initial one.
    d.setFmRadioRegion(2);
    d.copyWithSource_version(s, false);
    EXPECT_EQ(d.fmRadioRegion(), 0);
    EXPECT_EQ(d.speedDialAt(0), std::string());
    EXPECT_EQ(d.speedDialAt(1), std::string("77"));
    EXPECT_EQ(d.speedDialAt(2), std::string());
}

// The backup record takes settings and the first version group from the source but stamps its own
// manager version 1.6 and the current time, where a plain copy would bring 2.9 and the source
// date. backgroundVolume stays at -1 even though 0x6620 is a product for which
// copyWithSource_version carries it. The two TROLK fields are marked with -1 first, because they
// too must be left alone.
TEST(RecordCopy, ConfigureBuildsTheBackupRecord) {
    const R s = fullSource(0x6620);
    R b = markedDestination();
    b.setTROLKFMRadio(-1);
    b.setTROLKSmartphoneConnet(-1);
    // The archive time is taken inside configureWithSource, so it can only be bracketed. The
    // bounds are inclusive because two clock readings may fall on the same tick.
    const auto before = std::chrono::system_clock::now();
    b.configureWithSource(s);
    const auto after = std::chrono::system_clock::now();
    EXPECT_EQ(b.managerVersionMajor(), 1);
    EXPECT_EQ(b.managerVersionMinor(), 6);
    ASSERT_TRUE(b.dateArchived().has_value());
    EXPECT_GE(*b.dateArchived(), before);
    EXPECT_LE(*b.dateArchived(), after);
    EXPECT_EQ(b.deviceVersionMajor(), 3);
    EXPECT_EQ(b.deviceVersionMinor(), 4);
    EXPECT_EQ(b.deviceSecondaryVersionType(), 2);
    EXPECT_EQ(b.deviceSecondaryVersion(), 5);
    EXPECT_EQ(b.deviceVersionMajor01(), 1);  // chip versions stay out of the backup
    EXPECT_EQ(b.deviceVersionMajor02(), 1);
    expectSettingsCopied(b, s, {"backgroundVolume", "TROLKFMRadio", "TROLKSmartphoneConnet"});
    EXPECT_EQ(b.backgroundVolume(), -1);
    EXPECT_EQ(b.TROLKFMRadio(), -1);
    EXPECT_EQ(b.TROLKSmartphoneConnet(), -1);
}

// ---- settings words ---------------------------------------------------------------------

const char* const kSwitches[] = {"handsfreeVOX", "intercomVOX",     "edr",   "voicePrompt", "plc",
                                 "bitpoolRate",  "microphoneBoost", nullptr, "sidetone",    "hushwellControl"};

// Sets the scalar fields to one value under firmware 1.1, the lowest version at which the sources
// marked "@" in kHighRows count. Tests that need an older firmware set it again afterwards.
R allSwitches(int product, int value) {
    R r;
    r.setDeviceRecognized(product);
    r.setDeviceVersionMajor_Minor(1, 1);
    for (const auto& [name, f] : scalars()) f.set(r, value);
    return r;
}

struct HighRow {
    const char* products;
    const char* bits[6];  // sources of bits 10..15, "-" for none; a trailing "@" means from firmware 1.1
};

// A product's high bits follow from its row. For 3052, audioBoost feeds bit 10 and hdIntercom bit
// 11, and bits 12 to 15 stay clear whatever the other fields hold.
const HighRow kHighRows[] = {
    {"3030 3032 3040 3050 3060 3070 3080 5560 5562", {"autoGainControl", "-", "fmStationGuide", "-", "-", "-"}},
    {"3052 3072 3082 3085", {"audioBoost", "hdIntercom", "-", "-", "-", "-"}},
    {"321B 3300 3350 3360 3370 3410 3451 4025 5410 5412 5414 5416 5418 5420 5424 5426 5428 5430 5432 5434 5436 "
     "5440 5441 5442 5443 5444 5445 5446 5451 5526 5530 5534 5538 5550 5552 5553 5570 5576 5580 5589 5590 5622 6042 "
     "6043 6112 6210 6400 6900 6910",
     {"audioBoost", "hdIntercom", "fmStationGuide", "hdVoice", "audioSourcePriority", "audioVelunde"}},
    {"3340 3341 3342 3343 3420 3430 5623 5624 5630 5632",
     {"audioBoost", "hdIntercom", "-", "hdVoice", "audioSourcePriority", "audioVelunde"}},
    {"3380 3701 4023 5591 5592 5593 5594 5595 5596 5597 5598 6461 6481 6491 6620",
     {"autoGainControl", "hdIntercom", "-", "hdVoice", "audioSourcePriority", "audioVelunde"}},
    {"3400", {"audioBoost", "hdIntercom", "fmStationGuide", "hdVoice", "audioSourcePriority@", "audioVelunde@"}},
    {"5510 5520 5610 5611 5612 5620 5621",
     {"audioBoost", "hdIntercom@", "fmStationGuide", "hdVoice", "audioSourcePriority", "audioVelunde"}},
    {"5522 5536", {"audioBoost", "-", "fmStationGuide", "-", "-", "-"}},
    {"5524", {"audioBoost", "-", "fmStationGuide", "hdVoice", "audioSourcePriority", "audioVelunde"}},
    {"5532", {"audioBoost", "hdIntercom", "fmStationGuide", "hdVoice", "-", "-"}},
    {"5710 5720 5722 5910 5920 6114", {"audioBoost", "hdIntercom", "fmStationGuide", "-", "-", "-"}},
    {"6010 6012 6014 6016 6018 6026", {"audioBoost", "hdIntercom", "-", "smartNaviSystem", "-", "-"}},
    {"6020 6022 6024", {"autoGainControl", "-", "-", "smartNaviSystem", "-", "-"}},
    {"6028 6030 6032 6034 6036", {"audioBoost", "hdIntercom", "-", "smartNaviSystem", "autoOnOff", "audioVelunde"}},
    {"6038 6039", {"audioBoost", "hdIntercom", "-", "-", "smartNaviSystem2", "-"}},
    {"6320 6330 6335", {"autoGainControl", "hdIntercom", "-", "hdVoice", "-", "-"}},
    {"4210 0000 5210 6A85", {"autoGainControl", "-", "-", "-", "-", "-"}},
};

// The position of a name in kSwitches is its bit number: sidetone at index 8 gives 0x100. Product
// 0x4210 takes just autoGainControl into the high bits, and that is 0 here, so the whole word can
// be compared with a single bit.
TEST(RecordSettingsWord40, CommonBitsComeFromTheirSwitches) {
    for (int bit = 0; bit < 10; ++bit) {
        // Bit 7 has no switch, so there is no field to turn on for it.
        if (kSwitches[bit] == nullptr) continue;
        R r = allSwitches(0x4210, 0);
        scalars().at(kSwitches[bit]).set(r, 1);
        EXPECT_EQ(r.getSettings40(), 1u << bit) << kSwitches[bit];
        scalars().at(kSwitches[bit]).set(r, 2);  // only exactly 1 counts as on
        EXPECT_EQ(r.getSettings40(), 0u) << kSwitches[bit];
    }
}

TEST(RecordSettingsWord40, HighBitsByProductRow) {
    for (const HighRow& row : kHighRows) {
        std::istringstream in(row.products);
        std::string code;
        while (in >> code) {
            const int product = std::stoi(code, nullptr, 16);
            for (int i = 0; i < 6; ++i) {
                std::string source = row.bits[i];
                // The marker has to be stripped before the comparison below, or the source would
                // match no field name.
                const bool from11 = !source.empty() && source.back() == '@';
                if (from11) source.pop_back();
                // Each candidate field alone: only the row's source may set this bit.
                for (const auto& [name, f] : scalars()) {
                    // Trying 1.0 as well as 1.1 shows both sides of the firmware limit. Since the
                    // major number is 1 in both, testing minor alone is enough for the expected
                    // value.
                    for (auto [major, minor] : {std::pair{1, 0}, std::pair{1, 1}}) {
                        R r = allSwitches(product, 0);
                        r.setDeviceVersionMajor_Minor(major, minor);
                        f.set(r, 1);
                        // A source of "-" equals no field name, so that bit is expected clear for
                        // every field tried.
                        const bool expected = name == source && (!from11 || minor >= 1);
                        EXPECT_EQ((r.getSettings40() >> (10 + i)) & 1u, expected ? 1u : 0u)
                            << code << " bit " << 10 + i << " field " << name << " fw " << major << "." << minor;
                    }
                }
            }
            // With the switches on, the low ten bits would be 0x3FF; without bit 7 (0x80) they are
            // 0x37F.
            EXPECT_EQ(allSwitches(product, 1).getSettings40() & 0x03FFu, 0x037Fu) << code << ": bit 7 stays clear";
        }
    }
}

// Whole words worked out from the rows: 0x4210 has the common 0x37F plus bit 10 (0x400), giving
// 0x077F, and 0x5420 has six high sources, 0xFC00, giving 0xFF7F. For 0x3400 the mask 0xC000 picks
// bits 14 and 15, which need firmware 1.1.
TEST(RecordSettingsWord40, KnownWords) {
    EXPECT_EQ(allSwitches(0x4210, 1).getSettings40(), 0x077F);
    EXPECT_EQ(allSwitches(0x5420, 1).getSettings40(), 0xFF7F);
    R r3400 = allSwitches(0x3400, 1);
    r3400.setDeviceVersionMajor_Minor(1, 0);
    EXPECT_EQ(r3400.getSettings40() & 0xC000, 0);
    r3400.setDeviceVersionMajor_Minor(1, 1);
    EXPECT_EQ(r3400.getSettings40() & 0xC000, 0xC000);
    R two = allSwitches(0x4210, 0);
    two.setHandsfreeVOX(2);
    EXPECT_EQ(two.getSettings40() & 1, 0);
}

// The second word changes its layout with the product. For 0x6038 the expected 0x0430 is 3 << 4
// (0x30) plus bit 10 (0x400). With autoOff on, 0x6039 expects bit 11 (0x800) more, and 0x6040
// yields 0 with the same fields set.
TEST(RecordSettingsWord40, SecondWordAndTrolkWord) {
    R t = allSwitches(0x6038, 0);
    t.setT475Language(3);
    t.setSimpleUI(1);
    EXPECT_EQ(t.getSettings40Second(), 0x0430);
    t.setAutoOff(1);
    t.setDeviceRecognized(0x6039);
    EXPECT_EQ(t.getSettings40Second(), 0x0C30);
    t.setDeviceRecognized(0x6040);
    EXPECT_EQ(t.getSettings40Second(), 0);

    // On 0x5576 bit 0 follows autoStartRecording, and simpleUI has no effect although it is on. As
    // in the first word, a value of 2 does not count as on.
    R cam = allSwitches(0x5576, 0);
    cam.setAutoStartRecording(1);
    cam.setSimpleUI(1);
    EXPECT_EQ(cam.getSettings40Second(), 1);
    cam.setAutoStartRecording(2);
    EXPECT_EQ(cam.getSettings40Second(), 0);

    // The TROLK word uses bit 8 for the radio and bit 9 for the smartphone field. Changing the
    // radio field from 1 to 3 drops 0x100 and leaves 0x200.
    R trolk = allSwitches(0x6A85, 0);
    EXPECT_EQ(trolk.getSettingsTROLK(), 0);
    trolk.setTROLKFMRadio(1);
    EXPECT_EQ(trolk.getSettingsTROLK(), 0x100);
    trolk.setTROLKSmartphoneConnet(1);
    EXPECT_EQ(trolk.getSettingsTROLK(), 0x300);
    trolk.setTROLKFMRadio(3);
    EXPECT_EQ(trolk.getSettingsTROLK(), 0x200);
}

}  // namespace
