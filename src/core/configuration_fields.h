#pragma once
#include "core/app_state.h"
#include "core/configuration_archive.h"

// The controller's fields that travel through the configuration archive:
// taken from it at start-up, given to it at termination.
namespace vl {

ConfigurationValues configurationOf(const AppState& state);
void takeConfiguration(const ConfigurationValues& values, AppState& state);

}  // namespace vl
