/*
 * Keeps one device record behind a mutex, so that a reader gets a consistent copy and writers take
 * turns.
 */
#include "core/live_record.h"

namespace vl {

KUVOBluetoothDeviceData LiveRecord::dataCopy() const {
    std::lock_guard lock(mutex_);
    return data_;
}

void LiveRecord::setData(const KUVOBluetoothDeviceData& record) {
    std::lock_guard lock(mutex_);
    data_ = record;
}

// The mutex is not recursive: an `edit` that calls back into this object would deadlock.
void LiveRecord::updateData(const std::function<void(KUVOBluetoothDeviceData&)>& edit) {
    std::lock_guard lock(mutex_);
    edit(data_);
}

void LiveRecord::reset() {
    std::lock_guard lock(mutex_);
    data_.initializeObjectWithDevice_VersionMajor_Minor(0, 0, 0);
}

LiveRecord::FirmwareVersion LiveRecord::firmwareVersion() const {
    std::lock_guard lock(mutex_);
    return {data_.deviceVersionMajor(), data_.deviceVersionMinor()};
}

}  // namespace vl
