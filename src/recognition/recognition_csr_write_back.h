#pragma once
#include <cstdint>
#include <optional>

#include "core/restore_decoding.h"
#include "recognition/recognition_csr_unit.h"

// Write-back of a settings backup into a CSR unit after a restore: the
// persistent-store keys of the product's write-back (core/restore_write_back.h)
// with the words of the one decoding of the backup that the restore page
// showed (core/restore_decoding.h). A key whose bits the unit keeps is read
// first and written with the unit's own bits there; a key the unit keeps whole
// is not written.
namespace vl::csr {

// Writes the keys in order and stops at the first that fails (its write, or
// the read its kept bits need): that key, or nothing when all were written.
std::optional<std::uint16_t> writeBack(UnitLink& link, const RestoreDecoding& decoding);

}  // namespace vl::csr
