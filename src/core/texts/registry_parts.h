#pragma once
#include <span>

#include "core/texts/text_registry.h"

// Each text source lists its own tables; text_registry.cpp joins the lists.
namespace vl::detail {

std::span<const RegisteredText> controllerTextEntries();
std::span<const RegisteredText> statusTextEntries();
std::span<const RegisteredText> instructionTextEntries();

}  // namespace vl::detail
