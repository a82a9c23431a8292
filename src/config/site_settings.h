#pragma once
#include <string>

// Values the system leaves to its builder live here, as named settings with
// built-in defaults. Tests point them at local servers; nothing else sets them.
namespace vl {

struct SiteSettings {
    // The firmware server: a host and its fixed folder "/vidadedozurezererara/",
    // under which lie the lists "Firmware", "Revisions", "Software" and the images.
    std::string firmwareServerBase = "https://firmware.vostrelin.example/vidadedozurezererara/";
    std::string firmwareServerBaseChina = "https://firmware-cn.vostrelin.example/vidadedozurezererara/";
    // This edition's name in the manager version list "Software": the first
    // field of the lines that carry the Linux manager's version and download
    // path. Lines of the other platform's manager are ignored.
    std::string managerVersionListName = "VOSTRELINBluetoothDeviceManagerForLinux";
    std::string helpOverviewUrl = "https://support.vostrelin.example/manager/overview";
    std::string helpReleaseNotesUrl = "https://support.vostrelin.example/manager/release-notes";
    std::string helpRecognitionFailureUrl = "https://support.vostrelin.example/manager/recognition";
    std::string supportMailAddress = "support@vostrelin.example";
    // The maker's web site, named in the message about a failed settings backup.
    std::string makerWebSite = "www.vostrelin.example";
    // The OEM site's page for the partner's own manager, named to riders of
    // the partner's headsets that this manager does not serve.
    std::string oemYorvaneQuilletUrl = "https://oem.vostrelin.example/yorvane-quillet/";
    // The camera's download page, without its scheme (shown as the link's
    // text; the link itself goes there over HTTPS).
    std::string cameraDownloadPage = "www.vostrelin.example/download/tarnel-tube";
    // The maker's device registration service, under which the device-information
    // report is posted to "moa/moa_register.php".
    std::string deviceRegistrationBase = "https://register.vostrelin.example/";
    // CA bundle for HTTPS; empty means the system's default trust store.
    std::string caBundlePath;
};

// The process-wide settings. Read them through a copy; tests replace them whole.
SiteSettings siteSettings();
void setSiteSettings(const SiteSettings& settings);

}  // namespace vl
