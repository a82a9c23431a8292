// The information texts as a whole: table shapes, headings, placeholders and
// encoding; the texts chosen by firmware and by language; every operation
// name the settings pages use resolving to its own text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/texts/format_text.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/information_text_registry.h"
#include "settings/information_texts.h"
#include "settings/main_settings_texts.h"
#include "settings/radio_dial_page_texts.h"
#include "texts/text_check.h"

namespace {

using vl::RegisteredText;
namespace T = vl::MainSettingsTexts;

// Tables that cover fewer than the twelve translated languages (French first).
const std::map<std::string_view, int> kShortTables = {
    {"stringInformationAudioConcurraOneModuleForValdrin", 7},
    {"stringInformationSmartNaviSystem", 7},
    {"stringInformationAirohaAutoOff", 7},
    {"stringInformationAutoOff", 10},
    {"stringInformationSimpleUI", 10},
    {"stringInformationESSStatus", 10},
    {"stringInformationESSSensitivity", 10},
};
// Tables whose Japanese, Korean, Russian, Chinese and Finnish entries are
// English wordings of their own.
const std::set<std::string_view> kEnglishWordingTables = {"stringInformationAutoOff", "stringInformationSimpleUI",
                                                          "stringInformationESSStatus",
                                                          "stringInformationESSSensitivity"};
// Read together with kEnglishWordingTables: a table named there must answer in plain ASCII in
// these languages, with a wording that differs from its English text.
const int kEnglishWordingLanguages[] = {vl::kJapanese, vl::kKorean, vl::kRussian, vl::kChinese, vl::kFinnish};

// A translation may need its placeholders in another order than English. Sorting both lists makes
// the comparison ask for the same placeholders, each the same number of times, whatever their
// order.
std::vector<vl::Placeholder> sortedPlaceholders(std::string_view pattern) {
    auto found = vl::placeholdersOf(pattern);
    std::sort(found.begin(), found.end());
    return found;
}

// "[heading]\n" and a body (the body may be empty only for the fixed texts).
bool hasHeading(std::string_view text) {
    const auto close = text.find("]\n");
    // The closing bracket must come after position 1, so an empty heading "[]\n" fails, while
    // "[a]\n", with its bracket at 2, passes. The size test comes first because front() must not
    // be called on an empty view.
    return text.size() > 3 && text.front() == '[' && close != std::string_view::npos && close > 1;
}

bool isAscii(std::string_view s) {
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would pass
    // as below 0x80; the cast prevents that.
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Calls check with each registered table, adding the table's name to any failure reported inside
// it. A null table ends the walk, since the assertion returns from this function before the
// pointer is dereferenced.
template <typename Check>
void forEveryTable(Check&& check) {
    for (const RegisteredText& text : vl::informationTextTables()) {
        SCOPED_TRACE(text.name);
        ASSERT_NE(text.table, nullptr);
        check(text, *text.table);
    }
}

TEST(InformationTexts, TablesHaveTheLanguagesTheyShould) {
    forEveryTable([](const RegisteredText& text, const vl::TextTable& table) {
        const auto shortTable = kShortTables.find(text.name);
        EXPECT_EQ(table.firstLanguage, 1);
        // A table missing from kShortTables must have all twelve entries, so a table that gains or
        // loses languages needs its count changed there too.
        EXPECT_EQ(static_cast<int>(table.entries.size()), shortTable == kShortTables.end() ? 12 : shortTable->second);
        // Language 0 is English itself; numbers outside the known range must fall back to English
        // rather than read past the entries.
        for (int l : {-1, 0, 13, 100}) EXPECT_EQ(table.in(l), table.english) << l;
        for (int l = 1; l <= 12; ++l) {
            // Entries start at language 1, so language l sits at index l - 1. In a table of seven
            // entries, language 7 reads entries[6] and language 8 gets the English text.
            if (table.covers(l))
                EXPECT_EQ(table.in(l), table.entries[static_cast<std::size_t>(l - 1)]) << l;
            else
                EXPECT_EQ(table.in(l), table.english) << "uncovered language " << l;
        }
    });
}

TEST(InformationTexts, EveryEntryIsAHeadedTranslationKeepingThePlaceholders) {
    forEveryTable([](const RegisteredText&, const vl::TextTable& table) {
        EXPECT_TRUE(hasHeading(table.english)) << table.english;
        EXPECT_TRUE(vl::test::isValidUtf8(table.english));
        // The English text sets the standard for each translation: the sorted placeholders must
        // match, and their number is also the number of percent signs allowed.
        const auto english = sortedPlaceholders(table.english);
        for (std::size_t i = 0; i < table.entries.size(); ++i) {
            const int language = table.firstLanguage + static_cast<int>(i);
            const std::string_view entry = table.entries[i];
            EXPECT_TRUE(vl::test::isValidUtf8(entry)) << "language " << language;
            EXPECT_TRUE(hasHeading(entry)) << "language " << language << ": " << entry;
            EXPECT_EQ(sortedPlaceholders(entry), english) << "language " << language;
            // Our own translation, not the English text left in place.
            EXPECT_NE(entry, table.english) << "language " << language;
            // The only '%' of a text is its placeholders'.
            const auto percents = std::count(entry.begin(), entry.end(), '%');
            // Each placeholder accounts for one percent sign, so a stray or doubled one makes the
            // count too high. A text with two placeholders and a "%%" has four signs and fails.
            EXPECT_EQ(static_cast<std::size_t>(percents), english.size()) << "language " << language;
        }
    });
}

TEST(InformationTexts, EnglishWordingsOfTheFourUnitTables) {
    forEveryTable([](const RegisteredText& text, const vl::TextTable& table) {
        if (!kEnglishWordingTables.count(text.name)) return;
        for (int l : kEnglishWordingLanguages) {
            // ASCII alone would also be satisfied by the fallback to English; the next check rules
            // that out, so the entry has to be a separate wording.
            EXPECT_TRUE(isAscii(table.in(l))) << "language " << l;
            EXPECT_NE(table.in(l), table.english) << "language " << l;
        }
        // The other covered languages have translations of their own.
        for (int l : {vl::kFrench, vl::kGerman, vl::kItalian, vl::kSpanish, vl::kDutch})
            EXPECT_NE(table.in(l), table.in(vl::kJapanese)) << "language " << l;
    });
}

// Calling an operation has to give the same answer as reading its registered table, from language
// -2 to 14, so the fallback outside the range is compared as well.
TEST(InformationTexts, OperationsReturnTheirOwnTables) {
    int checked = 0;
    for (const RegisteredText& text : vl::informationTextTables()) {
        if (text.op == nullptr) continue;  // the video mode's two tables, checked below
        ++checked;
        // Comparing data() asks for the same stored characters, not merely equal ones, so an
        // operation that reads a duplicate of its table fails.
        for (int l = -2; l <= 14; ++l) EXPECT_EQ(text.op(l).data(), text.table->in(l).data()) << text.name << " " << l;
    }
    // Exactly two registered tables may lack an operation. A further one without it would be
    // skipped by the loop above, and this count makes that show.
    EXPECT_EQ(checked, static_cast<int>(vl::informationTextTables().size()) - 2);
}

TEST(InformationTexts, ShortTablesGiveEnglishPastTheirLastLanguage) {
    // This table has seven entries: Dutch lies within them and Russian past them, so only Russian
    // falls back to English.
    EXPECT_EQ(T::stringInformationSmartNaviSystem(vl::kRussian), T::stringInformationSmartNaviSystem(vl::kEnglish));
    EXPECT_NE(T::stringInformationSmartNaviSystem(vl::kDutch), T::stringInformationSmartNaviSystem(vl::kEnglish));
    // The heading has 21 characters; two brackets and the line break bring it to the 24 taken
    // here.
    EXPECT_EQ(T::stringInformationSmartNaviSystem(vl::kDutch).substr(0, 24), "[Slim navigatiesysteem]\n");
    // With ten entries the limit lies further on than in the table above: Finnish is still
    // covered, Czech is not.
    EXPECT_EQ(T::stringInformationAutoOff(vl::kCzech), T::stringInformationAutoOff(vl::kEnglish));
    EXPECT_NE(T::stringInformationAutoOff(vl::kFinnish), T::stringInformationAutoOff(vl::kEnglish));
    EXPECT_EQ(T::stringInformationAudioConcurraOneModuleForValdrin(vl::kChinese),
              T::stringInformationAudioConcurraOneModuleForValdrin(vl::kEnglish));
}

// Builds a record of one fixed product that differs only in its main firmware version, so a
// difference between two texts comes from the firmware alone.
KUVOBluetoothDeviceData headsetOn(int major, int minor) {
    KUVOBluetoothDeviceData d;
    d.setDeviceRecognized(0x5510);
    d.setDeviceVersionMajor_Minor(major, minor);
    return d;
}

TEST(InformationTexts, VideoModeIsChosenByTheHeadsetsFirmware) {
    // 1.9 and 2.0 lie directly on either side of the change, and 3.1 shows that the newer text
    // stays in use for a later major version whose minor number is low.
    const auto before = headsetOn(1, 9), from = headsetOn(2, 0), later = headsetOn(3, 1);
    const std::string_view beforeEnglish = T::stringInformationVideoMode(vl::kEnglish, before);
    EXPECT_EQ(beforeEnglish.find("loop recording"), std::string_view::npos);
    EXPECT_NE(T::stringInformationVideoMode(vl::kEnglish, from).find("loop recording mode"), std::string_view::npos);
    for (int l = 0; l < 13; ++l) {
        // The two texts must differ in every language, which also catches a translation copied
        // from one table into the other.
        EXPECT_NE(T::stringInformationVideoMode(l, before), T::stringInformationVideoMode(l, from)) << l;
        EXPECT_EQ(T::stringInformationVideoMode(l, from), T::stringInformationVideoMode(l, later)) << l;
        // The same text as the source hands out under the operation's name.
        EXPECT_EQ(vl::pageInformationText("stringInformationVideoMode", l, before),
                  T::stringInformationVideoMode(l, before))
            << l;
        EXPECT_EQ(vl::pageInformationText("stringInformationVideoMode", l, from),
                  T::stringInformationVideoMode(l, from))
            << l;
    }
    // Both choices are registered tables of their own.
    std::set<std::string_view> tables;
    // The video mode's tables are registered under the operation's name with a bracketed suffix.
    // rfind from position 0 is a prefix test, so the opening bracket keeps other names out.
    for (const RegisteredText& text : vl::informationTextTables())
        if (text.name.rfind("stringInformationVideoMode[", 0) == 0) tables.insert(text.table->in(vl::kGerman));
    // Comparing whole sets fails when one of the two tables is not registered, and also when a
    // further bracketed table with another German text is.
    EXPECT_EQ(tables, (std::set<std::string_view>{T::stringInformationVideoMode(vl::kGerman, before),
                                                  T::stringInformationVideoMode(vl::kGerman, from)}));
}

TEST(InformationTexts, AutomaticPowerOffByLanguage) {
    const std::string_view english = T::stringInformationAutomaticPowerOff(vl::kEnglish);
    EXPECT_EQ(english.substr(0, 22), "[Automatic Power Off]\n");
    EXPECT_NE(english.find("after 30 minutes"), std::string_view::npos);
    // Languages 4 and 9 are left out because the Japanese and Chinese texts are checked separately
    // below; 13 and -1 try the fallback outside the range.
    for (int l : {1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, -1})
        EXPECT_EQ(T::stringInformationAutomaticPowerOff(l), english) << l;
    const std::string_view japanese = T::stringInformationAutomaticPowerOff(vl::kJapanese);
    const std::string_view chinese = T::stringInformationAutomaticPowerOff(vl::kChinese);
    EXPECT_NE(japanese, english);
    EXPECT_NE(chinese, english);
    EXPECT_TRUE(hasHeading(japanese));
    // Only the part before the line break is tested, so a translated body under an English heading
    // would not be enough.
    EXPECT_FALSE(isAscii(japanese.substr(0, japanese.find('\n'))));
    EXPECT_EQ(chinese.substr(0, 22), "[Automatic Power Off]\n") << "the Chinese text keeps the English heading";
    // The English heading takes 22 bytes: 19 characters, two brackets and the line break. The rest
    // is the body, which has to be translated.
    EXPECT_FALSE(isAscii(chinese.substr(22)));
}

TEST(InformationTexts, FixedTextsAreTheSameInEveryLanguage) {
    // These texts do not depend on the language, so numbers beyond both ends are tried too. The
    // microphone gain text is a bare word without a bracketed heading, and the other two are
    // headings with no body.
    for (int l = -1; l <= 13; ++l) {
        EXPECT_EQ(T::stringInformationChannel(l), "[Channel]\n") << l;
        EXPECT_EQ(T::stringInformationVolume(l), "[Volume]\n") << l;
        EXPECT_EQ(T::stringInformationMicGain(l), "MicGainInfo") << l;
    }
}

// Every information operation the settings pages and the all-settings rows
// name: each resolves by its name to its own text in all thirteen languages.
// clang-format off
const char* const kNamedOperations[] = {
    "stringInformationACT", "stringInformationAdaptiveLight", "stringInformationAirohaAutoOff",
    "stringInformationAudioBoost", "stringInformationAudioBoost2", "stringInformationAudioBoost2_old",
    "stringInformationAudioConcurra", "stringInformationAudioConcurraOneModule",
    "stringInformationAudioConcurraOneModuleForValdrin", "stringInformationAudioConcurraVolumeManagement",
    "stringInformationAudioConcurraWithQCC", "stringInformationAudioEqualizer", "stringInformationAudioEqualizerTZ",
    "stringInformationAudioEqualizerWD", "stringInformationAudioSourcePriority", "stringInformationAudioVelunde",
    "stringInformationAudioVelundeVolumeManagement", "stringInformationAudioVelundeVolumeManagementNoFMGPS",
    "stringInformationAudioVelundeYV1", "stringInformationAutoCameraSleep", "stringInformationAutoGainControl",
    "stringInformationAutoOff", "stringInformationAutoOnOff", "stringInformationAutoStartRecording",
    "stringInformationAutomaticPowerOff", "stringInformationBackgroundVolume", "stringInformationBitpoolRate",
    "stringInformationBluetoothIntercomAudioConcurra", "stringInformationChannel", "stringInformationChannelSetting",
    "stringInformationDateCaption", "stringInformationEDR43", "stringInformationESSSensitivity",
    "stringInformationESSStatus", "stringInformationEightwayIntercom", "stringInformationFMRadioOn",
    "stringInformationFMStationGuide", "stringInformationHDIntercom", "stringInformationHDSpeakerAccessory",
    "stringInformationHDSpeakerAccessorySelect", "stringInformationHDVoice", "stringInformationHeadsetLanguage",
    "stringInformationHeadsetUnitLanguage", "stringInformationHelmetSelect", "stringInformationHushwellControl",
    "stringInformationIntercomAudioVelundeSesitivity", "stringInformationIntercomAudioVelundeSesitivity62W",
    "stringInformationIntercomAudioVelundeSesitivityNoFMGPS", "stringInformationLEDControl",
    "stringInformationLoopRecordingInterval", "stringInformationMeshGuestMode", "stringInformationMeshPublicChannel",
    "stringInformationMeshReachOut", "stringInformationMicAccessorySelect", "stringInformationMicGain",
    "stringInformationMicrophoneBoost", "stringInformationMicrophoneSensitivityTrolk",
    "stringInformationMotionSensorSensitivity", "stringInformationNavigationAppOverlay", "stringInformationPLC",
    "stringInformationPhoneOn", "stringInformationPhotoMode", "stringInformationRDS", "stringInformationRTG",
    "stringInformationSidetone", "stringInformationSimpleUI", "stringInformationSmartNaviSystem",
    "stringInformationSmartVolumeControl", "stringInformationSpeakerSoundRecording",
    "stringInformationTimelapseInterval", "stringInformationUILayer", "stringInformationUnitLanguage",
    "stringInformationUnitLanguageRTel", "stringInformationVOXIntercom", "stringInformationVOXPhone",
    "stringInformationVOXSensitivity", "stringInformationVOXSensitivityDJ1",
    "stringInformationVOXSensitivityForValdrin", "stringInformationVOXSensitivityForVostrelin",
    "stringInformationVideoMicrophoneGain", "stringInformationVideoMode", "stringInformationVideoResolution",
    "stringInformationVideoTaggingInterval", "stringInformationVoiceAssistant", "stringInformationVoiceCommand",
    "stringInformationVoicePrompt", "stringInformationVolume", "stringInformationVoxSensitivityOSSMIRA",
};
// clang-format on

TEST(InformationTexts, EveryNamedOperationResolves) {
    // The lookup takes a record because the video mode's text depends on the firmware; any one
    // version is enough to show that the names resolve.
    const KUVOBluetoothDeviceData data = headsetOn(2, 0);
    for (const char* name : kNamedOperations) {
        SCOPED_TRACE(name);
        // An unknown name gives an empty text, so a text that is not empty shows that the name was
        // found. It does not show that the text is the right one, which the comparisons below add.
        for (int l = 0; l < 13; ++l) EXPECT_FALSE(vl::pageInformationText(name, l, data).empty()) << l;
    }
    // By name, each gives its own operation's text.
    const auto byName = [&](const char* op, int l) { return vl::pageInformationText(op, l, data); };
    for (int l = 0; l < 13; ++l) {
        EXPECT_EQ(byName("stringInformationSidetone", l), T::stringInformationSidetone(l));
        EXPECT_EQ(byName("stringInformationVOXPhone", l), T::stringInformationVOXPhone(l));
        EXPECT_EQ(byName("stringInformationAudioEqualizerTZ", l), T::stringInformationAudioEqualizerTZ(l));
        EXPECT_EQ(byName("stringInformationESSStatus", l), T::stringInformationESSStatus(l));
        EXPECT_EQ(byName("stringInformationAutomaticPowerOff", l), T::stringInformationAutomaticPowerOff(l));
        // This operation belongs to RadioDialTexts, not to MainSettingsTexts, so the lookup by
        // name has to reach both classes.
        EXPECT_EQ(byName("stringInformationRDS", l), vl::RadioDialTexts::stringInformationRDS(l));
    }
    for (const RegisteredText& text : vl::informationTextTables()) {
        // The video mode's tables have no operation that takes a language alone; their lookup by
        // name is compared in the test of the firmware choice.
        if (text.op == nullptr) continue;
        for (int l = 0; l < 13; ++l) EXPECT_EQ(vl::pageInformationText(text.name, l, data), text.op(l)) << text.name;
    }
}

TEST(InformationTexts, UnknownNamesGiveNoText) {
    const KUVOBluetoothDeviceData data;
    // Names must match exactly: the list tries an empty name, a bare prefix, wrong capitals, a
    // name with a table's bracketed suffix and one with a trailing space.
    for (const char* name : {"", "stringInformation", "stringInformationvoxphone",
                             "stringInformationVideoMode[from 2.0]", "stringInformationSidetone "})
        EXPECT_TRUE(vl::pageInformationText(name, 0, data).empty()) << '"' << name << '"';
}

// Every table of the information texts carries one of the named operations.
TEST(InformationTexts, RegisteredNamesAreUniqueAndNamed) {
    std::set<std::string> named(std::begin(kNamedOperations), std::end(kNamedOperations));
    std::set<std::string_view> seen;
    for (const RegisteredText& text : vl::informationTextTables()) {
        // insert reports false for a name already present. The full name is used, so two tables of
        // one operation may coexist as long as their suffixes differ.
        EXPECT_TRUE(seen.insert(text.name).second) << text.name;
        // Cuts off a bracketed suffix before the lookup: "stringInformationVideoMode[from 2.0]"
        // becomes "stringInformationVideoMode". Without a bracket, find returns npos and substr
        // keeps the whole name.
        const std::string base(text.name.substr(0, text.name.find('[')));
        EXPECT_TRUE(named.count(base)) << text.name;
    }
}

}  // namespace
