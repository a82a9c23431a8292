/*
 * Copies the persistent fields between the live AppState and the plain ConfigurationValues that
 * the archive code handles. The two functions mirror each other, so a new persistent field has to
 * be added to both, and to the archive's encoding and decoding, to survive a restart.
 */
#include "core/configuration_fields.h"

namespace vl {

// Each get or load is atomic by itself, but the group is not: the values are sure to belong
// together only while no other thread is changing them.
ConfigurationValues configurationOf(const AppState& st) {
    ConfigurationValues v;
    v.strManagerVersion = st.strManagerVersion.get();
    v.strLanguageManager = st.strLanguageManager.get();
    v.languageManager = st.languageManager.load();
    v.applyToLanguageFirmware = st.applyToLanguageFirmware.load();
    v.deviceTarget = st.deviceTarget.load();
    v.strLanguageFirmware = st.strLanguageFirmware.get();
    v.restartToRecover = st.restartToRecover.load();
    v.modeRestartToRecover = st.modeRestartToRecover.load();
    // An empty name here makes archiveConfiguration leave out the five integers that follow.
    v.strRestartDFUFirmwareFile = st.strRestartDFUFirmwareFile.get();
    v.indexRestartDFUFirmwareLanguage = st.indexRestartDFUFirmwareLanguage.load();
    v.deviceVersionMajorRestartDFU = st.deviceVersionMajorRestartDFU.load();
    v.deviceVersionMinorRestartDFU = st.deviceVersionMinorRestartDFU.load();
    v.deviceSecondaryVersionTypeRestartDFU = st.deviceSecondaryVersionTypeRestartDFU.load();
    v.deviceSecondaryVersionRestartDFU = st.deviceSecondaryVersionRestartDFU.load();
    return v;
}

// Overwrites every persistent field, including those that hold only defaults after a missing or
// unreadable file. AppState fields outside the archive are not touched.
void takeConfiguration(const ConfigurationValues& v, AppState& st) {
    st.strManagerVersion.set(v.strManagerVersion);
    st.strLanguageManager.set(v.strLanguageManager);
    st.applyToLanguageFirmware = v.applyToLanguageFirmware;
    // Copied, not looked up from the name, so the caller must supply a name and index that agree,
    // as unarchiveConfiguration does.
    st.languageManager = v.languageManager;
    st.deviceTarget = v.deviceTarget;
    st.restartToRecover = v.restartToRecover;
    st.modeRestartToRecover = v.modeRestartToRecover;
    // A non-empty name makes isRestartDFU() true from this point, before the integers below are
    // stored.
    st.strRestartDFUFirmwareFile.set(v.strRestartDFUFirmwareFile);
    st.indexRestartDFUFirmwareLanguage = v.indexRestartDFUFirmwareLanguage;
    st.deviceVersionMajorRestartDFU = v.deviceVersionMajorRestartDFU;
    st.deviceVersionMinorRestartDFU = v.deviceVersionMinorRestartDFU;
    st.deviceSecondaryVersionTypeRestartDFU = v.deviceSecondaryVersionTypeRestartDFU;
    st.deviceSecondaryVersionRestartDFU = v.deviceSecondaryVersionRestartDFU;
    st.strLanguageFirmware.set(v.strLanguageFirmware);
}

}  // namespace vl
