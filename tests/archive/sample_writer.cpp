// Writes sample archives for the independent check with Python's plistlib:
//   record.tavkarch           every archived field set
//   record_absent.tavkarch    absent name, date and speed dials
//   config.tavkconf           no pending restart
//   config_restart.tavkconf   a pending restart
#include <cstdio>
#include <filesystem>

#include "archive_test_support.h"
#include "core/configuration_archive.h"
#include "record/record_archive.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    bool ok = !ec;

    ok = ok && vl::archiveRecordToFile(vl::test::fullRecord(), out / "record.tavkarch", ec);
    vl::DeviceRecordFields f = vl::test::fullRecord().fields();
    f.deviceName.reset();
    f.dateArchived.reset();
    f.speedDial = {};
    ok = ok && vl::archiveRecordToFile(KUVOBluetoothDeviceData(f), out / "record_absent.tavkarch", ec);
    ok = ok && vl::writeConfigurationArchive(out / "config.tavkconf", vl::test::sampleConfiguration(false), ec);
    ok = ok && vl::writeConfigurationArchive(out / "config_restart.tavkconf", vl::test::sampleConfiguration(true), ec);
    if (!ok) {
        std::fprintf(stderr, "writing samples failed: %s\n", ec.message().c_str());
        return 1;
    }
    return 0;
}
