#pragma once
#include <atomic>

#include "core/app_services.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/save_result_timer.h"

// The save worker of the main settings page: opens the headset, checks that
// it is the recognised unit with the recorded firmware, writes the working
// copy by the product's family (settings_write_table.h) and publishes one
// SettingsSaveResult. Plain C++; the page runs it on a thread of its own and
// polls the result once a second (saveTimerStep).
namespace vl {

// What a save is given, copied on the main thread before the worker starts.
struct SettingsSaveRequest {
    int deviceTarget = 0;
    int usbStatus = 0;
    KUVOBluetoothDeviceData data;         // the application's record
    KUVOBluetoothDeviceData dataCurrent;  // the page's working copy
};

// The run's result field. The worker stores it once, last (release), after
// it has closed the link; the timer reads it first (acquire).
struct SaveRun {
    std::atomic<int> rcThreadSave{-1};
    int result() const { return rcThreadSave.load(std::memory_order_acquire); }
    void publish(int rc) { rcThreadSave.store(rc, std::memory_order_release); }
};

// threadMethodSave: one save to its end on the calling thread. `app` gets
// the background volume of the products that keep one, once it is written;
// when their volume key fails after the settings word was written, `app`'s
// record takes the written settings and keeps its volume.
void threadMethodSave(AppServices& app, SaveRun& run, const SettingsSaveRequest& request);

// The worker's steps without the link session and the publication (tests
// and callers that hold the link themselves).
int saveSettings(AppServices& app, const SettingsSaveRequest& request);

}  // namespace vl
