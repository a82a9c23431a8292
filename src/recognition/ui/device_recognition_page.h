#pragma once
#include "app/ui/page_base/page_roles.h"

// The recognition page (mode 4). The recognition worker and its timer land
// with the recognition work; until then the page shows its title and counts
// the runs it was asked to start.
class DeviceRecognitionViewController : public vl::DeviceRecognitionPage {
    Q_OBJECT
public:
    explicit DeviceRecognitionViewController(QWidget* parent = nullptr);

    void initializeObject() override;
    void setControls() override;
    void doRecognize(std::shared_ptr<const KUVOBluetoothDeviceData> record) override;
    uint64_t recognitionRunsStarted() const override { return runsStarted_; }

private:
    uint64_t runsStarted_ = 0;
};
