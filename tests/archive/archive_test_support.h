#pragma once
// Sample values shared by the archive tests and the sample writer.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/configuration_archive.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl::test {

// The moment used for dateArchived: whole microseconds, which is what the
// archive's seconds-since-2001 real keeps exactly.
std::chrono::system_clock::time_point sampleDate();

// A record with every field set to its own non-zero value, archived or not.
KUVOBluetoothDeviceData fullRecord();
// The same record as it reads back from an archive: fields that are not
// archived at 0 or absent.
KUVOBluetoothDeviceData archivedPart(const KUVOBluetoothDeviceData& record);

// A configuration with every field set; with or without a pending restart.
ConfigurationValues sampleConfiguration(bool withRestart);

// The 67 record keys in write order.
std::vector<std::string> recordKeysInOrder();

std::vector<uint8_t> readBytes(const std::filesystem::path& path);

}  // namespace vl::test
