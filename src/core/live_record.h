#pragma once
#include <functional>
#include <mutex>

#include "record/KUVOBluetoothDeviceData.h"

// The application's device record, shared by the pages on the main thread and
// the workers on theirs: every read is a copy and every change runs under the
// record's lock.
namespace vl {

class LiveRecord {
public:
    KUVOBluetoothDeviceData dataCopy() const;
    void setData(const KUVOBluetoothDeviceData& record);
    // Runs `edit` on the record under its lock; keep it short.
    void updateData(const std::function<void(KUVOBluetoothDeviceData&)>& edit);
    // Back to the empty record of no device.
    void reset();

    // The firmware's major and minor version, read together.
    struct FirmwareVersion {
        int versionMajor = 0;
        int versionMinor = 0;
    };
    FirmwareVersion firmwareVersion() const;

private:
    mutable std::mutex mutex_;
    KUVOBluetoothDeviceData data_;
};

}  // namespace vl
