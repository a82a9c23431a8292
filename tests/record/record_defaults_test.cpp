// Every row of the factory table: a live record full of recognisable
// values goes in with a product code and firmware version, and the default
// record must carry exactly the values the row names, the live record's
// values everywhere else, zero packed words outside the row and empty
// speed dials.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "record_test_fields.h"

namespace {

using R = KUVOBluetoothDeviceData;
using vl::test::scalars;

// The live values must not occur among the values that the factory rows assign, or a field the
// defaults failed to write would pass unnoticed. 77 and 0x7777 appear in no row, and a preset
// holds 9110 plus its index, so a shifted copy shows too.
constexpr int kLive = 77;
constexpr int kLiveWord = 0x7777;
constexpr int kLivePreset = 9110;

// Turns a row's product list into codes. Tokens are hexadecimal without a prefix, and a dash gives
// a range with both ends included: "6845-6848" yields 0x6845, 0x6846, 0x6847 and 0x6848.
std::vector<int> parseProducts(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        const auto dash = token.find('-');
        if (dash == std::string::npos) {
            out.push_back(std::stoi(token, nullptr, 16));
        } else {
            // Both ends are converted before counting, so the range runs in hexadecimal order:
            // "3210-321A" gives eleven codes, not just those ending in a decimal digit.
            const int lo = std::stoi(token.substr(0, dash), nullptr, 16);
            const int hi = std::stoi(token.substr(dash + 1), nullptr, 16);
            for (int p = lo; p <= hi; ++p) out.push_back(p);
        }
    }
    return out;
}

// Holds what a row says, not the full expected record. A name missing from the two maps has a
// different meaning in each: a missing scalar keeps the live value, while a missing packed word
// must be 0.
struct Expected {
    std::map<std::string, int> scalars;
    std::map<std::string, int> words;  // "82T.0", "46V.1", "VK1.0", "46Q.2"
    int zeroPresets = 0;               // presets 0..n-1 set to 0 by the row
};

// Tokens: name=value, Q, N, FM-T, FM-T1 (region 1), FM-S, 82T.i=v, 46V.i=v, VK1.i=v, 46Q.i=v.
Expected parseSpec(const std::string& spec) {
    Expected e;
    // Splitting on white space means that a token such as 82T.0=0x5 must be written without
    // blanks. An empty spec gives an empty result, so the product is expected to have no factory
    // values of its own.
    std::istringstream in(spec);
    std::string token;
    // Expands an FM shorthand into the five radio scalars and the number of cleared presets. The
    // shorthands differ in just three things, which are the parameters: how many presets are
    // cleared, the RDS value and the region.
    auto fm = [&](int presets, int rds, int region) {
        e.scalars["fmRadioRegion"] = region;
        e.scalars["fmRadioMagicCode"] = 0x56E9;
        e.scalars["fmRadioCurrentFrequency"] = 0;
        e.scalars["fmRadioCurrentPreset"] = 0;
        e.scalars["fmRadioRDS"] = rds;
        e.zeroPresets = presets;
    };
    // Tokens are applied from left to right and write into the same maps, so a later token
    // replaces an earlier one for the same name. Q and N set different names and can be combined
    // in either order.
    while (in >> token) {
        if (token == "Q") {
            // Q turns handsfreeVOX, audioBoost and hdIntercom on and the other four switches off.
            // Rows that need a different audioBoost, such as 5510 with firmware 1.0, spell the
            // switches out instead.
            for (auto [n, v] : std::map<std::string, int>{{"intercomVOX", 0},
                                                          {"handsfreeVOX", 1},
                                                          {"voicePrompt", 0},
                                                          {"sidetone", 0},
                                                          {"hushwellControl", 0},
                                                          {"audioBoost", 1},
                                                          {"hdIntercom", 1}})
                e.scalars[n] = v;
        } else if (token == "N") {
            // N covers the four switches that many rows add from a later firmware on. For 5530,
            // version 1.4 names two of them and 2.0 has the full set.
            for (auto [n, v] : std::map<std::string, int>{
                     {"fmStationGuide", 1}, {"hdVoice", 0}, {"audioSourcePriority", 0}, {"audioVelunde", 0}})
                e.scalars[n] = v;
        } else if (token == "FM-T") {
            // Clears ten presets with RDS off and region 0.
            fm(10, 0, 0);
        } else if (token == "FM-T1") {
            // Same as FM-T except for region 1, which the 4210 rows use from firmware 1.1 on.
            fm(10, 0, 1);
        } else if (token == "FM-S") {
            // The form for products with six presets: presets 0 to 5 are cleared and RDS is on,
            // whereas the other two forms switch it off.
            fm(6, 1, 0);
        } else {
            // A misspelt shorthand without "=" also ends up here. find then returns npos, npos + 1
            // wraps to 0, and stoi is given the whole token, which throws for text like "FM-X" and
            // so fails the test.
            const auto eq = token.find('=');
            const std::string name = token.substr(0, eq);
            // Base 0 lets a spec mix notations: 0x68 is read as hexadecimal and 15 as decimal. A
            // leading zero would mean octal, so 010 would become 8.
            const int value = std::stoi(token.substr(eq + 1), nullptr, 0);
            // The dot separates the packed words from the scalars: "46V.0" names element 0 of an
            // array, "edr" a scalar field.
            if (name.find('.') != std::string::npos)
                e.words[name] = value;
            else
                e.scalars[name] = value;
        }
    }
    return e;
}

// One case of the factory table: the products, the version of the live record and the values
// expected for it. A product may have several rows, one for each version step to be tried, and
// each row is run by itself, so the order of the rows does not matter.
struct Row {
    const char* products;
    // Firmware version, then secondary version type and secondary version. The last two decide
    // between rows of equal firmware: for 5510 at 1.0, type 2 with secondary 2 expects audioBoost
    // 0 and with secondary 3 expects 1. Type 3 with secondary 0 also expects 1, but type 1 with
    // secondary 9 expects 0, so the type weighs more than the number after it.
    int major, minor, type, secondary;
    // Lists the values that the defaults assign for this case. For 4210, 82T.2 moves from 0xEC00
    // at firmware 1.1 to 0xED80 at 1.2, 0xEDA0 at 1.5 and 0xED20 at 1.6; the rows for 1.4 and 2.0
    // check that the value holds until the next step or beyond the last one.
    const char* spec;
};

// The factory table, transcribed product row by product row.
const Row kRows[] = {
    {"0000 3010 3020 3052 3072 3082 3550 4050 5310 5320 5330 5345 5564 6600 6610 6700 683A 6845-6848 6852 6853", 1, 0,
     0, 0, ""},
    {"2010 2011 2110 2120 2210 2310 4010 4020 4030", 1, 0, 0, 0, "handsfreeVOX=1 edr=0 bitpoolRate=1"},
    {"2020", 1, 0, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0"},
    {"2020", 1, 1, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0 hushwellControl=0"},
    {"2030 4310 4330 4410 4430 4510 4530 4610", 3, 0, 0, 0, "82T.0=0x5 82T.1=0x3 82T.2=0xED21 82T.3=0x2 FM-T"},
    {"3030 3032 3040 3050 3060", 1, 0, 0, 0, "voicePrompt=0 hushwellControl=0 fmStationGuide=1 FM-T"},
    {"3070", 1, 0, 0, 0, "voicePrompt=0 sidetone=0 fmStationGuide=1 FM-T"},
    {"3080", 1, 0, 0, 0, "voicePrompt=0 sidetone=0 FM-T"},
    {"3085 6310", 1, 0, 0, 0, "voicePrompt=0"},
    {"3110", 1, 0, 0, 0, "82T.0=0x1C21 82T.1=0x0583 82T.3=0 FM-T"},
    {"3112 3114", 1, 0, 0, 0, "82T.0=0x1C21 82T.1=0x0583 82T.2=0x0066 FM-T"},
    {"3116 3118 3124 3126 3128 3132 3134 3136 3144 3146 3148 3152 3154 3156 3170 3210-321A 321C 321D 3223 3232 3233 "
     "3240 3260 3264 3310 3320 3330 3800 3802 3900",
     1, 0, 0, 0, "82T.0=0x1C21 82T.1=0x0583 FM-T"},
    {"3140", 1, 0, 0, 0, "82T.0=0x1821 82T.1=0x0583 FM-T"},
    {"3142 3143", 1, 0, 0, 0, "82T.0=0x1D21 82T.1=0x0183 FM-T"},
    {"3150 3161", 1, 0, 0, 0, "82T.0=0x1C21 FM-T"},
    {"321B 3350 3360 3370 3410 3451 5440-5446 5451 5534 5538 5552 5553 5589 5590 5630 5632 6042 6043 6900 6910", 1, 0,
     0, 0, "Q fmStationGuide=1 hdVoice=1 audioSourcePriority=0 audioVelunde=0 FM-T"},
    {"3300 3340-3343 3380 3420 3430 3701 4023 4025 5591-5598", 1, 0, 0, 0,
     "Q fmStationGuide=1 hdVoice=1 audioSourcePriority=0 audioVelunde=0"},
    {"3400", 1, 0, 0, 0, "handsfreeVOX=1 voicePrompt=0 hdIntercom=1 fmStationGuide=1 hdVoice=1"},
    {"3400", 1, 1, 0, 0,
     "handsfreeVOX=1 voicePrompt=0 hdIntercom=1 fmStationGuide=1 hdVoice=1 audioSourcePriority=0 audioVelunde=0"},
    {"3500 3540", 1, 0, 0, 0, "82T.0=1"},
    {"3560", 1, 4, 0, 2, "82T.0=1 82T.1=0xA"},
    {"3560", 1, 4, 0, 3, "82T.0=1 82T.1=0xA 82T.2=0xA"},
    {"3570", 1, 4, 5, 2, "82T.0=1"},
    {"3570", 1, 5, 0, 0, "82T.0=1 82T.1=0xA 82T.2=0xA"},
    {"4021 6430", 1, 0, 0, 0, "handsfreeVOX=1"},
    {"4040", 1, 0, 0, 0, "sidetone=0"},
    {"4110-4113", 1, 0, 0, 0, "edr=0 bitpoolRate=1"},
    {"4120", 1, 0, 0, 0, "edr=0 bitpoolRate=1 sidetone=0 hushwellControl=0 autoGainControl=0"},
    {"4210", 1, 0, 0, 0, "82T.0=5 82T.1=3 82T.2=0xEC00 FM-T"},
    {"4210", 1, 1, 0, 0, "82T.0=5 82T.1=3 82T.2=0xEC00 82T.3=3 FM-T1"},
    {"4210", 1, 2, 0, 0, "82T.0=5 82T.1=3 82T.2=0xED80 82T.3=3 FM-T1"},
    {"4210", 1, 4, 0, 0, "82T.0=5 82T.1=3 82T.2=0xED80 82T.3=3 FM-T1"},
    {"4210", 1, 5, 0, 0, "82T.0=5 82T.1=3 82T.2=0xEDA0 82T.3=3 FM-T1"},
    {"4210", 1, 6, 0, 0, "82T.0=5 82T.1=3 82T.2=0xED20 82T.3=2 FM-T1"},
    {"4210", 2, 0, 0, 0, "82T.0=5 82T.1=3 82T.2=0xED20 82T.3=2 FM-T1"},
    {"4D05 4D35 4D55", 1, 1, 0, 0, "handsfreeVOX=1 edr=0 plc=1"},
    {"4D05 4D35 4D55", 1, 2, 0, 0, "handsfreeVOX=1 edr=0 bitpoolRate=1"},
    {"4D05 4D35 4D55", 2, 0, 0, 0, "handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0"},
    {"4D06 4D16 4D76 4D86", 1, 0, 0, 0, "FM-T"},
    {"4D10 4D30 4D40", 3, 9, 0, 0, "intercomVOX=0 handsfreeVOX=0 edr=0"},
    {"4D10 4D30 4D40", 4, 0, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 plc=1"},
    {"4D10 4D30 4D40", 4, 1, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 plc=1 bitpoolRate=1 microphoneBoost=1"},
    {"4D10 4D30 4D40", 4, 2, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1 microphoneBoost=1"},
    {"4D10 4D30 4D40", 5, 0, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1 microphoneBoost=1 sidetone=0"},
    {"4D15 4D45 4D65", 1, 0, 0, 0, "handsfreeVOX=1 edr=0 plc=1 FM-T"},
    {"4D15 4D45 4D65", 1, 9, 0, 0, "handsfreeVOX=1 edr=0 bitpoolRate=1 FM-T"},
    {"4D15 4D45 4D65", 2, 0, 0, 0, "handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0 FM-T"},
    {"4D20 4D50 5010 5020 5030 5060 5061 5070 5080", 3, 0, 0, 0, "intercomVOX=0 handsfreeVOX=0 edr=0"},
    {"4D20 4D50 5010 5020 5030 5060 5061 5070 5080", 4, 0, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 plc=1"},
    {"4D20 4D50 5010 5020 5030 5060 5061 5070 5080", 4, 1, 0, 0,
     "intercomVOX=0 handsfreeVOX=1 edr=0 plc=1 bitpoolRate=1"},
    {"4D20 4D50 5010 5020 5030 5060 5061 5070 5080", 4, 9, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1"},
    {"4D20 4D50 5010 5020 5030 5060 5061 5070 5080", 5, 0, 0, 0,
     "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0"},
    {"4D21", 1, 0, 0, 0, "sidetone=1"},
    {"4D75 5011", 1, 0, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0"},
    {"4D85", 1, 0, 0, 0, "handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0 FM-T"},
    {"5040 5050", 3, 0, 0, 0, "intercomVOX=0 handsfreeVOX=0 edr=0 FM-T"},
    {"5040 5050", 4, 0, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 plc=1 FM-T"},
    {"5040 5050", 4, 1, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 plc=1 bitpoolRate=1 FM-T"},
    {"5040 5050", 4, 2, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1 FM-T"},
    {"5040 5050", 5, 0, 0, 0, "intercomVOX=0 handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0 FM-T"},
    {"5210", 1, 0, 0, 0, "radioTransmitGain=15 audioChannelTimeout=5"},
    {"5410 5412 5414 5416 5418 5420", 1, 0, 0, 0, "Q N bitpoolRate=1 46V.0=3 46V.1=0 VK1.0=0 VK1.1=0 FM-T"},
    {"5424 5426 5428 5430 5432 5434 5436", 1, 0, 0, 0,
     "Q fmStationGuide=1 hdVoice=1 audioSourcePriority=0 audioVelunde=0 46V.0=3 46V.1=0 VK1.0=0 VK1.1=0 FM-T"},
    {"5510", 1, 0, 2, 2,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 sidetone=0 hushwellControl=0 audioBoost=0 46Q.0=0x7C0 "
     "46Q.1=0 FM-T"},
    {"5510", 1, 0, 2, 3,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 sidetone=0 hushwellControl=0 audioBoost=1 46Q.0=0x7C0 "
     "46Q.1=0 FM-T"},
    {"5510", 1, 0, 3, 0,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 sidetone=0 hushwellControl=0 audioBoost=1 46Q.0=0x7C0 "
     "46Q.1=0 FM-T"},
    {"5510", 1, 0, 1, 9,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 sidetone=0 hushwellControl=0 audioBoost=0 46Q.0=0x7C0 "
     "46Q.1=0 FM-T"},
    {"5510", 2, 1, 0, 0, "Q bitpoolRate=1 46Q.0=0x7C0 46Q.1=0 46Q.2=0x14 46Q.3=0 FM-T"},
    {"5510", 2, 2, 0, 0, "Q bitpoolRate=1 fmStationGuide=1 46Q.0=0x7C0 46Q.1=0 46Q.2=0x14 46Q.3=0 FM-T"},
    {"5510", 3, 0, 0, 0, "Q N 46Q.0=0x7C0 46Q.1=0 46Q.2=0x14 46Q.3=0 FM-T"},
    {"5520", 1, 0, 2, 0,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 sidetone=0 hushwellControl=0 audioBoost=0 46V.0=3 "
     "46V.1=0 FM-T"},
    {"5520", 1, 0, 2, 1,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 sidetone=0 hushwellControl=0 audioBoost=1 46V.0=3 "
     "46V.1=0 FM-T"},
    {"5520", 1, 1, 0, 0, "Q bitpoolRate=1 fmStationGuide=1 46V.0=3 46V.1=0 FM-T"},
    {"5520", 2, 0, 0, 0, "Q N 46V.0=3 46V.1=0 FM-T"},
    {"5522 5536", 1, 0, 0, 0, "voicePrompt=0 bitpoolRate=1 hushwellControl=0 audioBoost=0 fmStationGuide=1 FM-T"},
    {"5524", 1, 9, 0, 0, "voicePrompt=0 bitpoolRate=1 hushwellControl=0 audioBoost=0 fmStationGuide=1 FM-T"},
    {"5524", 2, 0, 0, 0, "N voicePrompt=0 hushwellControl=0 audioBoost=0 FM-T"},
    {"5526", 1, 0, 0, 0, "Q N bitpoolRate=1 46V.0=3 46V.1=0 FM-T"},
    {"5530", 1, 3, 0, 0, "Q bitpoolRate=1 FM-T"},
    {"5530", 1, 4, 0, 0, "Q bitpoolRate=1 fmStationGuide=1 hdVoice=0 FM-T"},
    {"5530", 2, 0, 0, 0, "Q N FM-T"},
    {"5532", 1, 0, 0, 0, "Q bitpoolRate=1 fmStationGuide=1 hdVoice=0 FM-T"},
    {"5550", 1, 0, 0, 0,
     "voicePrompt=0 bitpoolRate=1 hushwellControl=0 audioBoost=1 hdIntercom=1 fmStationGuide=1 FM-T"},
    {"5550", 2, 0, 0, 0, "N voicePrompt=0 hushwellControl=0 audioBoost=1 FM-T"},
    {"5560 5562", 1, 0, 0, 0, "fmStationGuide=1 FM-T"},
    {"5570", 1, 0, 0, 0, "Q N FM-T"},
    {"5576", 1, 0, 0, 0,
     "N intercomVOX=0 handsfreeVOX=1 voicePrompt=0 sidetone=0 hushwellControl=0 audioBoost=0 hdIntercom=1 "
     "autoStartRecording=0 FM-T"},
    {"5580", 1, 0, 0, 0, "Q bitpoolRate=1 fmStationGuide=1 FM-T"},
    {"5580", 2, 0, 0, 0, "Q N FM-T"},
    {"5610-5612 5620 5621", 1, 0, 0, 0,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 sidetone=0 hushwellControl=0 audioBoost=0 FM-T"},
    {"5610-5612 5620 5621", 1, 1, 0, 0, "Q bitpoolRate=1 FM-T"},
    {"5610-5612 5620 5621", 2, 0, 0, 0, "Q N FM-T"},
    {"5622 5624", 1, 0, 0, 0,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 hushwellControl=0 audioBoost=1 hdIntercom=1 VK1.0=0 "
     "VK1.1=0 FM-T"},
    {"5622 5624", 1, 1, 0, 0,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 hushwellControl=0 audioBoost=1 hdIntercom=1 46V.0=2 "
     "46V.1=0 VK1.0=0 VK1.1=0 FM-T"},
    {"5622 5624", 2, 0, 0, 0,
     "N intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 hushwellControl=0 audioBoost=1 hdIntercom=1 46V.0=2 "
     "46V.1=0 VK1.0=0 VK1.1=0 FM-T"},
    {"5623", 1, 0, 0, 0, "Q bitpoolRate=1 FM-T"},
    {"5623", 1, 1, 0, 0, "Q bitpoolRate=1 hdVoice=0 audioSourcePriority=0 audioVelunde=0 46V.0=2 46V.1=0 FM-T"},
    {"5710", 1, 1, 0, 0, "Q bitpoolRate=1 FM-T"},
    {"5710", 1, 2, 0, 0, "Q bitpoolRate=1 fmStationGuide=1 FM-T"},
    {"5720 5722", 1, 0, 0, 0, "Q bitpoolRate=1 fmStationGuide=1 46V.0=3 46V.1=0 FM-T"},
    {"5910 5920", 1, 0, 0, 0, "Q bitpoolRate=1 FM-T"},
    {"6000", 1, 0, 0, 0, "handsfreeVOX=1 edr=0 bitpoolRate=1 sidetone=0"},
    {"6010 6012", 1, 0, 0, 0, "Q bitpoolRate=1 smartNaviSystem=0 82T.2=0x68 82T.3=0 46V.0=2 46V.1=0 FM-S"},
    {"6014 6016 6018 6026", 1, 0, 0, 0, "Q bitpoolRate=1 smartNaviSystem=0 82T.2=0x6B 82T.3=0 46V.0=2 46V.1=0 FM-S"},
    {"6020 6022 6024", 1, 0, 0, 0,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 sidetone=0 hushwellControl=0 smartNaviSystem=0 46V.0=2 46V.1=0"},
    {"6028 6030 6032", 1, 0, 0, 0,
     "Q bitpoolRate=1 audioVelunde=0 autoOnOff=1 smartNaviSystem=0 82T.2=0x6B 82T.3=0 46V.0=2 46V.1=0 FM-S"},
    {"6034", 1, 0, 0, 0,
     "Q bitpoolRate=1 audioVelunde=0 autoOnOff=1 smartNaviSystem=0 82T.2=0x68 82T.3=0 46V.0=2 46V.1=0 FM-S"},
    {"6036", 1, 0, 0, 0,
     "Q bitpoolRate=1 audioVelunde=0 autoOnOff=1 smartNaviSystem=0 82T.2=0x63 82T.3=0 46V.0=2 46V.1=0 FM-S"},
    {"6038 6039", 1, 0, 0, 0,
     "Q fmStationGuide=1 hdVoice=1 audioSourcePriority=0 audioVelunde=0 smartNaviSystem2=0 autoOff=0 simpleUI=1 FM-T"},
    {"6110 6111 6120 6121", 1, 0, 0, 0, "edr=0 bitpoolRate=1 sidetone=0 hushwellControl=0"},
    {"6112", 1, 0, 0, 0, "Q N 46V.0=3 46V.1=0 FM-T"},
    {"6114", 1, 0, 0, 0,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 sidetone=0 hushwellControl=0 audioBoost=1 fmStationGuide=1 46V.0=3 "
     "46V.1=0 FM-T"},
    {"6210", 1, 0, 0, 0,
     "intercomVOX=0 handsfreeVOX=1 voicePrompt=0 bitpoolRate=1 hushwellControl=0 audioBoost=1 hdIntercom=1 "
     "fmStationGuide=1 FM-T"},
    {"6210", 2, 0, 0, 0,
     "N intercomVOX=0 handsfreeVOX=1 voicePrompt=0 hushwellControl=0 audioBoost=1 hdIntercom=1 FM-T"},
    {"6320 6330 6335", 1, 0, 0, 0, "handsfreeVOX=1 voicePrompt=0 hushwellControl=0 hdIntercom=1 hdVoice=1"},
    {"6400", 1, 0, 0, 0,
     "N intercomVOX=0 handsfreeVOX=1 voicePrompt=0 hushwellControl=0 audioBoost=1 hdIntercom=1 46V.0=2 46V.1=0 FM-T"},
    {"6420 6440 6450 6460 6470 6480 6490", 1, 0, 0, 0, "handsfreeVOX=1 edr=0"},
    {"6461 6481 6491 6620", 1, 0, 0, 0,
     "Q fmStationGuide=1 hdVoice=1 audioSourcePriority=0 audioVelunde=0 backgroundVolume=4"},
    {"6500 6510", 1, 0, 0, 0, "82T.0=0x1C21 82T.1=0x1980 FM-T"},
    {"6800-6805 6808 6810-6812 6814-6817 6821-6825 6828 6829 6831 6834-6837 6839 6840-6843 6849-684C 684E-6851 6856 "
     "6A01-6A07 6A09 6A0A 6A0C-6A11 6A13-6A15 6A18 6A19 6A1D 6A82 6A83 6A86",
     1, 0, 0, 0, "82T.0=3 82T.1=0x2200"},
    {"6806", 1, 0, 0, 0, "82T.0=3 82T.1=0x2200 fmRadioRDS=0"},
    {"6838 684D", 1, 0, 0, 0, "82T.0=0x20B 82T.1=0x2200"},
    {"6A85", 1, 0, 0, 0, "TROLKFMRadio=1 TROLKSmartphoneConnet=1 82T.0=3 82T.1=0x2200"},
    {"1234 7FFF", 1, 0, 0, 0, ""},  // not in the catalogue
};

// Builds the record that the defaults start from, with non-zero settings throughout, so that both
// a value that should have been cleared and one that should have been kept can be recognised. The
// versions are parameters because the factory table depends on them.
R liveRecord(int product, int major, int minor, int type, int secondary) {
    R live;
    live.setDeviceRecognized(product);
    live.setDeviceName(std::string("Rider"));
    live.setBdAddress(std::string("112233[445566]"));
    live.setDeviceVersionMajor_Minor(major, minor);
    live.setDeviceSecondaryVersionType(type);
    live.setDeviceSecondaryVersion(secondary);
    for (const auto& [name, s] : scalars()) s.set(live, kLive);
    // Has to follow the loop, which writes 77 into the region as well. 3 is a region that a copy
    // keeps, so the tests can expect it back.
    live.setFmRadioRegion(3);
    for (int i = 0; i < 10; ++i) {
        live.setBasicSetting82At_with(i, kLiveWord);
        live.setFmRadioPresetsAt_with(i, kLivePreset + i);
    }
    for (int i = 0; i < 2; ++i) {
        live.setBasicSetting46VVOXSensitivity_with(i, kLiveWord);
        live.setBasicSettingVK1SmartVolumeControl_with(i, kLiveWord);
    }
    for (int i = 0; i < 4; ++i) live.setBasicSetting46QCamera_with(i, kLiveWord);
    // The dials are filled so that the empty ones expected later prove that they were cleared.
    for (int i = 0; i < 3; ++i) live.setSpeedDialAt_with(i, std::string("0301234"));
    return live;
}

// Reads a packed word by the array name used in the specs. A name other than the first three falls
// through to the 46Q array, so a new array needs its own line here as well as an entry in kArrays.
int wordOf(const R& r, const std::string& array, int i) {
    if (array == "82T") return r.basicSetting82T(i);
    if (array == "46V") return r.basicSetting46VVOXSensitivityAt(i);
    if (array == "VK1") return r.basicSettingVK1SmartVolumeControlAt(i);
    return r.basicSetting46QCameraAt(i);
}

// Runs each row for each of its products. The live record is copied into a new default record, and
// the expected value of a field is found in steps: first what the copy brings, then what the row
// overrides.
TEST(RecordDefaults, EveryFactoryRow) {
    // The counts are the array lengths, and they match the number of elements that liveRecord
    // fills.
    static const std::pair<const char*, int> kArrays[] = {{"82T", 10}, {"46V", 2}, {"VK1", 2}, {"46Q", 4}};
    for (const Row& row : kRows) {
        const Expected e = parseSpec(row.spec);
        for (int product : parseProducts(row.products)) {
            const R live = liveRecord(product, row.major, row.minor, row.type, row.secondary);
            const R d = R::makeDefaultDataWithSource(live);
            // Products are printed in hexadecimal to match the table, and the stream is set back
            // to decimal before the version numbers.
            std::ostringstream where;
            where << std::hex << "product 0x" << product << std::dec << " fw " << row.major << "." << row.minor << " t"
                  << row.type << " s" << row.secondary << ": ";
            for (const auto& [name, s] : scalars()) {
                // The expectation starts from what the live record held: 3 for the region and 77
                // for the other scalars.
                int expected = name == "fmRadioRegion" ? 3 : kLive;
                // For other products the copy skips this field, so the new record keeps its
                // initial 0. The row lookup has to come after this line, because a row may still
                // name the field: 0x6620 ends up with 4.
                if (name == "backgroundVolume" && !vl::isBackgroundVolumeProduct(product)) expected = 0;  // not copied
                if (auto it = e.scalars.find(name); it != e.scalars.end()) expected = it->second;
                EXPECT_EQ(s.get(d), expected) << where.str() << name;
            }
            for (const auto& [array, count] : kArrays) {
                for (int i = 0; i < count; ++i) {
                    const std::string key = std::string(array) + "." + std::to_string(i);
                    const auto it = e.words.find(key);
                    // A word that the row does not name must be 0 and not 0x7777. For 4210 at
                    // firmware 1.5, 82T.2 is 0xEDA0 and 82T.4 is 0.
                    EXPECT_EQ(wordOf(d, array, i), it == e.words.end() ? 0 : it->second) << where.str() << key;
                }
            }
            // Six-preset products never copy presets 6 to 9 into the new record.
            const int copied = vl::isSixPresetProduct(product) ? 6 : 10;
            for (int i = 0; i < 10; ++i) {
                // A preset can be 0 for two reasons: the row clears it, or the copy did not bring
                // it. For 0x6010 the first covers presets 0 to 5 and the second 6 to 9. For
                // 0x3400, whose rows have no FM token, neither applies and 9110 to 9119 come
                // through.
                const int expected = (i < e.zeroPresets || i >= copied) ? 0 : kLivePreset + i;
                EXPECT_EQ(d.fmRadioPresetsAt(i), expected) << where.str() << "preset " << i;
            }
            for (int i = 0; i < 3; ++i) EXPECT_EQ(d.speedDialAt(i), std::string()) << where.str() << "speed dial " << i;
            // Identity and versions are not factory settings, so the default record must still
            // describe the same device and firmware as the live one.
            EXPECT_EQ(d.deviceName(), live.deviceName()) << where.str();
            EXPECT_EQ(d.bdAddress(), live.bdAddress()) << where.str();
            EXPECT_EQ(d.deviceVersionMajor(), row.major) << where.str();
            EXPECT_EQ(d.deviceSecondaryVersion(), row.secondary) << where.str();
        }
    }
}

// The record itself says firmware 2.0 while the call passes 1.0. The result has to follow the
// call: 0xEC00 and region 0 belong to 1.0, whereas 2.0 would give 0xED20 and region 1.
TEST(RecordDefaults, ArgumentsNotTheRecordDecideTwoNumberConditions) {
    R r = liveRecord(0x4210, 2, 0, 0, 0);
    r.initializeObjectWithDevice_VersionMajor_Minor(0x4210, 1, 0);
    EXPECT_EQ(r.basicSetting82T(2), 0xEC00);
    EXPECT_EQ(r.fmRadioRegion(), 0);
}

// The second default object resets presets, RDS and region and leaves the rest of the live record
// as it was. That includes the magic code, current frequency and current preset, which the full
// defaults for 0x6010 would overwrite, and the packed words and speed dials, which they would
// clear.
TEST(RecordDefaults, SecondObjectSetsFmRadioOnly) {
    R live = liveRecord(0x6010, 1, 0, 0, 0);
    // Starting from 1 makes the 0 expected below a real change. The full defaults for this product
    // would set RDS to 1, so the two initialisers must not be exchanged.
    live.setFmRadioRDS(1);
    const R d = R::makeDefaultSecondDataWithSource(live);
    EXPECT_EQ(d.fmRadioRDS(), 0);
    // Ten zeros come about in two ways here: presets 0 to 5 are cleared, and 6 to 9 were not
    // copied into the new record.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.fmRadioPresetsAt(i), 0);
    // Presets 6 to 9 of a six-preset record are left alone.
    R six = live;
    // Working directly on a copy of the live record, with no selective copy in between, shows
    // which presets the initialiser itself writes: 6 to 9 still hold 9116 to 9119.
    six.initializeSecondObjectWithDevice_VersionMajor_Minor(0x6010, 1, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(six.fmRadioPresetsAt(i), 0);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(six.fmRadioPresetsAt(i), kLivePreset + i);
    EXPECT_EQ(d.fmRadioMagicCode(), kLive);
    EXPECT_EQ(d.fmRadioCurrentFrequency(), kLive);
    EXPECT_EQ(d.fmRadioCurrentPreset(), kLive);
    EXPECT_EQ(d.fmRadioRegion(), 0);
    EXPECT_EQ(d.basicSetting82T(0), kLiveWord);
    EXPECT_EQ(d.speedDialAt(0), std::string("0301234"));
    EXPECT_EQ(d.handsfreeVOX(), kLive);

    // For 4210 the region depends on the firmware as it does in the factory table: 0 at 1.0 and 1
    // at 1.1.
    for (auto [minor, region] : {std::pair{0, 0}, std::pair{1, 1}}) {
        const R d4210 = R::makeDefaultSecondDataWithSource(liveRecord(0x4210, 1, minor, 0, 0));
        EXPECT_EQ(d4210.fmRadioRegion(), region) << minor;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(d4210.fmRadioPresetsAt(i), 0);
    }
}

// Product 0x6461 carries backgroundVolume in a copy, so the field can show that no factory row was
// applied: it stays at 77, where the full defaults would set 4. The last preset, 9119, shows that
// the copy took ten presets.
TEST(RecordDefaults, SpeedDialDefaultsEmptyOnlyTheDials) {
    const R live = liveRecord(0x6461, 1, 0, 0, 0);
    const R d = R::makeDefaultSpeedDialDataWithSource(live);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.speedDialAt(i), std::string());
    EXPECT_EQ(d.basicSetting82T(4), kLiveWord);
    EXPECT_EQ(d.backgroundVolume(), kLive);
    EXPECT_EQ(d.fmRadioPresetsAt(9), kLivePreset + 9);
}

}  // namespace

namespace {
// Calls the initialiser on the live record itself. In EveryFactoryRow the upper presets of 0x6010
// read 0 because they were not copied; here they keep 9116 to 9119, which shows that the factory
// row stops at preset 5.
TEST(RecordDefaults, SixPresetRowLeavesUpperPresets) {
    R r = liveRecord(0x6010, 1, 0, 0, 0);
    r.initializeObjectWithDevice_VersionMajor_Minor(0x6010, 1, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.fmRadioPresetsAt(i), 0);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(r.fmRadioPresetsAt(i), kLivePreset + i);
    EXPECT_EQ(r.fmRadioRDS(), 1);
    // The counterpart with ten presets: 0x5570 clears the whole array and switches RDS off, where
    // 0x6010 switches it on.
    R ten = liveRecord(0x5570, 1, 0, 0, 0);
    ten.initializeObjectWithDevice_VersionMajor_Minor(0x5570, 1, 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ten.fmRadioPresetsAt(i), 0);
    EXPECT_EQ(ten.fmRadioRDS(), 0);
}
}  // namespace
