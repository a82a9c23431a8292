#pragma once
#include <memory>
#include <string>

#include "core/app_services.h"

class KUVOBluetoothDeviceData;

// What a page asks of the application controller: page switches, refreshes,
// the shortcut display and the default status texts, on top of the services
// every worker has. Main thread only, except what AppServices allows.
namespace vl {

class AppControllerInterface : public AppServices {
public:
    int mode() const { return state().mode.load(); }
    // Changes `mode` without switching; a page calls it before it switches away
    // itself, so the controller does not run that page's leave checks again.
    virtual void setMode(int mode) = 0;

    virtual void setDetailViewController(int mode) = 0;
    virtual void setManagerUpdate() = 0;
    virtual void setDeviceSelection() = 0;
    virtual void setDeviceSelectionOnStartUp(bool startUp) = 0;
    virtual void setDeviceRecognitionWithStatus_info_from(bool status,
                                                          std::shared_ptr<const KUVOBluetoothDeviceData> info,
                                                          int callerMode) = 0;
    virtual void setFirmwareUpdateWithStatus(bool status) = 0;
    virtual void setFirmwareRestoreWithStatus(bool status) = 0;
    virtual void setDeviceSettingsWithStatus(bool status) = 0;
    virtual void setDeviceSettingsSecondWithStatus(bool status) = 0;
    virtual void setDeviceSettingsSpeedDialWithStatus(bool status) = 0;
    // Switches to the product's first settings page; false when it has none.
    virtual bool showFirstSettingsPage() = 0;

    virtual void setControls() = 0;
    virtual void setTitle() = 0;
    virtual void reflectShortcuts() = 0;
    virtual void setShowShortcuts(bool show) = 0;
    virtual void closeListTabs() = 0;

    virtual void setStatusWithDefault() = 0;
    virtual std::string getStatusDefault() = 0;
    virtual std::string getStatusProcessing() = 0;
    virtual std::string getStatusSuccess() = 0;
    virtual std::string getStatusFailure() = 0;

    // Ends the application (ignored while processing).
    virtual void stopManager() = 0;
};

}  // namespace vl
