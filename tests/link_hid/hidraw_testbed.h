#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Two top-level collections: the vendor page the headsets talk on (report
// ids 1 and 2) and a consumer-control page.
inline const std::vector<uint8_t> kHeadsetReportDescriptor = {
    0x06, 0x00, 0xFF,                                            // Usage Page (vendor 0xFF00)
    0x09, 0x01,                                                  // Usage (1)
    0xA1, 0x01,                                                  // Collection (Application)
    0x85, 0x01,                                                  //   Report ID (1)
    0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x96, 0xFE, 0x03,  //   Report Count (1022)
    0x09, 0x01, 0x91, 0x02,                                      // Output
    0x95, 0x42,                                                  //   Report Count (66)
    0x09, 0x01, 0x81, 0x02,                                      // Input
    0xC0,                                                        // End Collection
    0x05, 0x0C,                                                  // Usage Page (consumer)
    0x09, 0x01,                                                  // Usage (consumer control)
    0xA1, 0x01,                                                  // Collection (Application)
    0x85, 0x03, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x09, 0xE9, 0x81, 0x02, 0xC0,
};

// The udev database text (umockdev_testbed_add_from_string) of a USB headset
// with one HID interface, as the kernel lays it out: usb_device /
// usb_interface / hid / hidraw, the node being /dev/hidraw0.
inline std::string hidrawTree(uint16_t vendorId, uint16_t productId, const std::vector<uint8_t>& reportDescriptor) {
    std::string hex;
    for (uint8_t b : reportDescriptor) {
        char h[3];
        std::snprintf(h, sizeof h, "%02x", b);
        hex += h;
    }
    char hid[64];
    std::snprintf(hid, sizeof hid, "/devices/1-1/1-1:1.0/0003:%04X:%04X.0001", vendorId, productId);
    char ids[256];
    std::snprintf(ids, sizeof ids, "A: idVendor=%04x\nA: idProduct=%04x\n", vendorId, productId);
    char hidId[64];
    std::snprintf(hidId, sizeof hidId, "E: HID_ID=0003:%08X:%08X\n", vendorId, productId);
    return std::string("P: /devices/1-1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n") + ids +
           "A: bcdDevice=0100\nA: manufacturer=Maker\nA: product=Headset\n\n"
           "P: /devices/1-1/1-1:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n"
           "P: " +
           hid + "\nE: SUBSYSTEM=hid\n" + hidId +
           "E: HID_NAME=Maker Headset\nE: HID_UNIQ=\nH: report_descriptor=" + hex +
           "\n\n"
           "P: " +
           hid +
           "/hidraw/hidraw0\nN: hidraw0\nE: DEVNAME=/dev/hidraw0\nE: SUBSYSTEM=hidraw\n"
           "E: MAJOR=243\nE: MINOR=0\nA: dev=243:0\nL: device=../..\n";
}
