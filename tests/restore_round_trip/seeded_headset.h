#pragma once
#include <span>

#include "core/restore_write_back.h"
#include "sim/hid_sim.h"

// A simulated headset of the other HID families holds its name, FM block and
// speed dials out of the factory, but not every settings key a write-back
// writes; a real headset holds them all. This gives it each key the
// write-back writes that it lacks, zero filled, so that a write-back merging
// kept bits over the headset's own words finds them.
namespace vl::test {

void holdEveryWrittenKey(vl::sim::HidSimDevice& headset, std::span<const RestoreRequest> plan);

}  // namespace vl::test
