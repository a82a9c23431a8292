#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "sim/hid_sim.h"

// The flash side that every simulated firmware writer shares: blocks that an
// erase opens, chunks fill and a verify proves, the loader that restarts the
// device (it leaves the bus and comes back later on the virtual clock, maybe
// as another product, maybe never), and a cable pulled at any command.
//
// A family derives from it and answers only its own commands in
// handleBlockCommand(): it decodes the report and calls the flash operations
// below (eraseBlock, appendChunk, verifyOpenBlock, startLoader), passing the
// commands it does not know on to HidSimDevice::handleCommand().
//
//   class MyWriter : public BlockWriterDevice {
//       void handleBlockCommand(const HidSimRequest& r, HidSimReply& reply) override {
//           if (r.command == 0x05) { if (eraseBlock(r.bytes[2], reply)) reply.ok(); return; }
//           ...
//       }
//   };
namespace vl::sim {

class BlockWriterDevice : public HidSimDevice {
public:
    BlockWriterDevice(uint16_t productId, HidShape shape, uint64_t rebootMs);

    // ---- behaviour
    uint64_t rebootMs;         // from the loader's answer to the return on USB
    bool neverReturn = false;  // the loader leaves the device off the bus for good
    uint16_t returnAs = 0;     // the product code it comes back with (0: its own)
    int unplugAtErase = -1;    // the n-th erase (0-based) pulls the cable before answering
    // The n-th command (0-based) with this number pulls the cable instead of
    // answering. Several may be armed.
    void unplugAtCommand(int command, int occurrence = 0);
    // Runs at the start of every command, on the writer's thread.
    std::function<void(const HidSimRequest&)> onCommand;
    // Runs at every erase, before the block is opened (the first change to
    // the device's flash), on the writer's thread.
    std::function<void()> onErase;

    // ---- what the device holds and saw
    struct Block {
        uint8_t selector = 0;  // the erase's argument
        std::vector<uint8_t> data;
        bool verified = false;
    };
    std::vector<Block> blocks() const;  // every erased block in order, with what it holds
    // What the device would run: the verified data by selector (a later
    // erase of the same selector takes the earlier data away).
    std::map<uint8_t, std::vector<uint8_t>> flash() const;
    std::vector<uint8_t> eraseOrder() const;
    std::vector<size_t> chunkLengths() const;
    std::vector<uint8_t> loaderSelectors() const;
    int badChunks() const;    // no block open, or a length out of range
    int badVerifies() const;  // a verify whose check did not hold
    int loaderStarts() const;
    int loaderOnUnverified() const;  // loader starts with the last block not verified

    void handleCommand(const HidSimRequest& request, HidSimReply& reply) final;

protected:
    // The family's commands; the default answers as HidSimDevice does.
    virtual void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply);
    // After the loader's answer was read: the device restarts. The default
    // leaves the bus and comes back `rebootMs` later (as `returnAs`), or never.
    virtual void restartAfterLoader();

    // ---- flash operations for the family handlers (each takes the flash lock)
    // Opens a new block for `selector`. False when the armed erase fault
    // pulled the cable instead: the handler then answers nothing.
    bool eraseBlock(uint8_t selector, HidSimReply& reply);
    // Appends a chunk to the open block. False, counted as a bad chunk, when
    // no block is open or `n` is not within 1..max.
    bool appendChunk(const uint8_t* data, size_t n, size_t max);
    void countBadChunk();
    bool blockOpen() const;
    std::vector<uint8_t> openBlockData() const;
    // Empties the open block (a whole-block check failed; the host writes the
    // block again from its start).
    void restartOpenBlock();
    // A verify of the open block: `good` marks it verified and closes it;
    // otherwise it counts as a bad verify and the block stays open.
    void verifyOpenBlock(bool good);
    // The loader: answers status 0, then restarts the device once the answer
    // has been read. Counted with `selector`.
    void startLoader(uint8_t selector, HidSimReply& reply);

private:
    bool takeUnplugFault(int command);

    mutable std::mutex flashMutex_;
    std::vector<Block> blocks_;
    bool open_ = false;
    std::vector<size_t> chunkLengths_;
    std::vector<uint8_t> loaderSelectors_;
    int erases_ = 0, badChunks_ = 0, badVerifies_ = 0, loaderStarts_ = 0, loaderOnUnverified_ = 0;
    std::map<int, std::vector<int>> unplugAt_;  // command -> occurrences armed
    std::map<int, int> seen_;                   // command -> occurrences so far
};

// CRC-16/XMODEM computed bit by bit (apart from the engine's table).
uint16_t referenceCrc16Xmodem(const std::vector<uint8_t>& bytes);

}  // namespace vl::sim
