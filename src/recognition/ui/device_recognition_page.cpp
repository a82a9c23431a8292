#include "recognition/ui/device_recognition_page.h"

DeviceRecognitionViewController::DeviceRecognitionViewController(QWidget* parent)
    : vl::DeviceRecognitionPage(parent) {
    showPlaceholder();
}

void DeviceRecognitionViewController::initializeObject() {
    if (auto* app = appController()) {
        app->setShowShortcuts(false);
        app->reflectShortcuts();
    }
    showPlaceholder();
}

void DeviceRecognitionViewController::setControls() { showPlaceholder(); }

void DeviceRecognitionViewController::doRecognize(std::shared_ptr<const KUVOBluetoothDeviceData>) {
    auto* app = appController();
    if (!app || app->state().onProcessing.load()) return;  // one run at a time
    app->deleteTampFile();
    ++runsStarted_;
}
