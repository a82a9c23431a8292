/*
 * Keeps the blocks, faults and counters of a simulated firmware update and restarts the device on
 * the bus. handleCommand() first tries an armed cable pull, then passes the command to the
 * family's handler, which calls the flash operations. A good update erases, appends, verifies and
 * finally starts the loader. Only the last block in the list can be open. flashMutex_ guards this
 * state and is not recursive, so a function holding it must not call another that takes it.
 */
#include "sim/block_writer.h"

#include <algorithm>

namespace vl::sim {

uint16_t referenceCrc16Xmodem(const std::vector<uint8_t>& bytes) {
    uint16_t crc = 0;
    for (uint8_t b : bytes) {
        crc ^= uint16_t(b) << 8;
        // Works from the top bit down. A single byte 0x01 enters as 0x0100, reaches 0x8000 after
        // seven shifts, and the eighth gives 0x1021.
        for (int k = 0; k < 8; ++k) crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

BlockWriterDevice::BlockWriterDevice(uint16_t productId, HidShape shape, uint64_t reboot)
    : HidSimDevice(productId, shape), rebootMs(reboot) {}

void BlockWriterDevice::unplugAtCommand(int command, int occurrence) {
    std::lock_guard l(flashMutex_);
    unplugAt_[command].push_back(occurrence);
}

std::vector<BlockWriterDevice::Block> BlockWriterDevice::blocks() const {
    std::lock_guard l(flashMutex_);
    return blocks_;
}

std::map<uint8_t, std::vector<uint8_t>> BlockWriterDevice::flash() const {
    std::lock_guard l(flashMutex_);
    std::map<uint8_t, std::vector<uint8_t>> out;
    for (const Block& b : blocks_) {
        if (b.verified)
            out[b.selector] = b.data;
        else
            out.erase(b.selector);
    }
    return out;
}

std::vector<uint8_t> BlockWriterDevice::eraseOrder() const {
    std::lock_guard l(flashMutex_);
    std::vector<uint8_t> out;
    for (const Block& b : blocks_) out.push_back(b.selector);
    return out;
}

std::vector<size_t> BlockWriterDevice::chunkLengths() const {
    std::lock_guard l(flashMutex_);
    return chunkLengths_;
}
std::vector<uint8_t> BlockWriterDevice::loaderSelectors() const {
    std::lock_guard l(flashMutex_);
    return loaderSelectors_;
}
int BlockWriterDevice::badChunks() const {
    std::lock_guard l(flashMutex_);
    return badChunks_;
}
int BlockWriterDevice::badVerifies() const {
    std::lock_guard l(flashMutex_);
    return badVerifies_;
}
int BlockWriterDevice::loaderStarts() const {
    std::lock_guard l(flashMutex_);
    return loaderStarts_;
}
int BlockWriterDevice::loaderOnUnverified() const {
    std::lock_guard l(flashMutex_);
    return loaderOnUnverified_;
}

bool BlockWriterDevice::takeUnplugFault(int command) {
    std::lock_guard l(flashMutex_);
    // Counts each command, armed or not, so occurrences run from the device's creation. Arming one
    // that has already passed has no effect.
    const int n = seen_[command]++;
    auto it = unplugAt_.find(command);
    if (it == unplugAt_.end()) return false;
    auto& armed = it->second;
    const auto hit = std::find(armed.begin(), armed.end(), n);
    if (hit == armed.end()) return false;
    armed.erase(hit);
    return true;
}

void BlockWriterDevice::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    if (onCommand) onCommand(request);
    if (takeUnplugFault(request.command)) {
        reply.thenRun([this] {
            if (hub()) hub()->unplug(*this);
        });
        return;
    }
    handleBlockCommand(request, reply);
}

void BlockWriterDevice::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    HidSimDevice::handleCommand(request, reply);
}

bool BlockWriterDevice::eraseBlock(uint8_t selector, HidSimReply& reply) {
    // Called before the lock is taken, so the callback may use blocks() or flash().
    if (onErase) onErase();
    std::lock_guard l(flashMutex_);
    // The default of -1 never matches, as the count starts at 0. A pulled erase adds no block.
    if (erases_++ == unplugAtErase) {
        reply.thenRun([this] {
            if (hub()) hub()->unplug(*this);
        });
        return false;
    }
    blocks_.push_back(Block{selector, {}, false});
    open_ = true;
    return true;
}

bool BlockWriterDevice::appendChunk(const uint8_t* data, size_t n, size_t max) {
    std::lock_guard l(flashMutex_);
    // open_ is set only after a block was added, so back() is valid below.
    if (!open_ || n == 0 || n > max) {
        ++badChunks_;
        return false;
    }
    chunkLengths_.push_back(n);
    blocks_.back().data.insert(blocks_.back().data.end(), data, data + n);
    return true;
}

void BlockWriterDevice::countBadChunk() {
    std::lock_guard l(flashMutex_);
    ++badChunks_;
}

bool BlockWriterDevice::blockOpen() const {
    std::lock_guard l(flashMutex_);
    return open_;
}

std::vector<uint8_t> BlockWriterDevice::openBlockData() const {
    std::lock_guard l(flashMutex_);
    return open_ ? blocks_.back().data : std::vector<uint8_t>{};
}

void BlockWriterDevice::restartOpenBlock() {
    std::lock_guard l(flashMutex_);
    if (open_) blocks_.back().data.clear();
}

void BlockWriterDevice::verifyOpenBlock(bool good) {
    std::lock_guard l(flashMutex_);
    // A failed verify keeps the data. A family whose host resends the block must call
    // restartOpenBlock() as well.
    if (!open_ || !good) {
        ++badVerifies_;
        return;
    }
    blocks_.back().verified = true;
    open_ = false;
}

void BlockWriterDevice::startLoader(uint8_t selector, HidSimReply& reply) {
    {
        // The inner scope frees the lock before the restart is queued, so an override of
        // restartAfterLoader() can use the locking accessors.
        std::lock_guard l(flashMutex_);
        ++loaderStarts_;
        loaderSelectors_.push_back(selector);
        // The empty test must come first, because back() on an empty vector is undefined.
        if (blocks_.empty() || !blocks_.back().verified) ++loaderOnUnverified_;
        open_ = false;
    }
    reply.ok();
    reply.thenRun([this] { restartAfterLoader(); });
}

void BlockWriterDevice::restartAfterLoader() {
    if (!hub()) return;
    // The return path uses shared_from_this(), so the device must be owned by a shared_ptr.
    if (neverReturn)
        hub()->unplug(*this);
    else
        hub()->reenumerate(shared_from_this(), returnAs != 0 ? returnAs : productId(), rebootMs);
}

}  // namespace vl::sim
