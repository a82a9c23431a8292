#pragma once
#include <functional>
#include <string>

namespace vl {

class AppControllerInterface;

// What the parts of the update and restore page ask of the page itself: the
// controller it serves, its refresh, and the runs that only the page starts
// (a test's page replaces the worker start).
class UpdatePageHost {
public:
    virtual AppControllerInterface* app() const = 0;
    // The controller's mode, the page's own without a controller: every
    // operation acts for the page shown, whichever instance it is sent to.
    virtual int appMode() const = 0;
    virtual int language() const = 0;

    // The page's refresh.
    virtual void setControls() = 0;
    // The controller's refresh, then the page's.
    void refreshBoth();
    // One status line per interface language, shown in the current one.
    void writeStatus(const std::function<std::string(int)>& line, bool warning) const;

    virtual void updateFirmware() = 0;
    virtual void restoreFirmware() = 0;
    // Starts the update worker on a thread of its own with the page's file.
    virtual void startUpdateWorker() = 0;
    // Waits for the last update worker thread (it ends right after updateFinished).
    virtual void joinUpdateWorker() = 0;

protected:
    ~UpdatePageHost() = default;
};

}  // namespace vl
