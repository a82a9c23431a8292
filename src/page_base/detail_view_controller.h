#pragma once
#include <QString>
#include <QWidget>

#include "page_base/app_controller_interface.h"

// Base of every page shown in the main window's detail box. The controller
// creates each page once, gives it its back reference and then calls the
// page protocol: an entry operation on every visit, setControls after state
// changes, setShortcuts when the shortcut hints are toggled, and the Next and
// Back actions its keyboard shortcuts route to the page on screen.
class DetailViewController : public QWidget {
    Q_OBJECT
public:
    explicit DetailViewController(int pageMode, QWidget* parent = nullptr);
    ~DetailViewController() override;

    int pageMode() const { return pageMode_; }
    vl::AppControllerInterface* appController() const { return appController_; }
    void setAppController(vl::AppControllerInterface* controller) { appController_ = controller; }

    // Page title in the interface language.
    virtual QString pageTitle() const;

    // Entry for pages whose entry takes no argument (manager update, settings).
    virtual void initializeObject() {}
    virtual void setControls() {}
    virtual void setShortcuts() {}
    // What the controller's Next and Back shortcuts send to this page.
    virtual void nextAction() {}
    virtual void backAction() {}

    // Ends text editing before the page leaves the screen; false when an
    // editor holds input it does not accept, which keeps the page in place.
    virtual bool endEditing();

protected:
    int languageManager() const;

private:
    int pageMode_;
    vl::AppControllerInterface* appController_ = nullptr;
};
