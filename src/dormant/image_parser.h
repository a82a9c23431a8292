#pragma once
// Readers and writers of the image files the STM32 boot-loader client sends
// or stores: a raw binary parser (byte for byte, also standard input and
// output) and an Intel HEX parser that reads a file into one contiguous
// image. Both stand behind one record of operations; the caller picks one
// with image_parser_for() and then only opens, sizes, reads, writes, closes.
//
// Calling order: create, open, then size/read/write any number of times, then
// close (also after a failed open); close frees the state.
#include <cstddef>
#include <cstdint>
#include <vector>

enum parser_err {
    PARSER_OK = 0,
    PARSER_SYSTEM_ERROR = 1,
    PARSER_BAD_FILE = 2,
    PARSER_WRITE_ONLY = 3,  // read on a parser opened for writing
    PARSER_READ_ONLY = 4,   // write on a parser opened for reading, or that cannot write
};

struct image_parser {
    const char* name;
    void* (*create)();
    parser_err (*open)(void* state, const char* path, bool forWriting);
    parser_err (*close)(void* state);
    unsigned int (*size)(void* state);
    parser_err (*read)(void* state, void* buffer, unsigned int* length);
    parser_err (*write)(void* state, const void* data, unsigned int length);
};

// "Raw BINARY": a path beginning with '-' is standard input (reading, size 0)
// or standard output (writing).
void* binary_parser_create();
parser_err binary_parser_open(void* state, const char* path, bool forWriting);
parser_err binary_parser_close(void* state);
unsigned int binary_parser_size(void* state);
parser_err binary_parser_read(void* state, void* buffer, unsigned int* length);
parser_err binary_parser_write(void* state, const void* data, unsigned int length);

// "Intel HEX": read only.
void* hex_parser_create();
parser_err hex_parser_open(void* state, const char* path, bool forWriting);
parser_err hex_parser_close(void* state);
unsigned int hex_parser_size(void* state);
parser_err hex_parser_read(void* state, void* buffer, unsigned int* length);
parser_err hex_parser_write(void* state, const void* data, unsigned int length);

extern const image_parser binary_parser;
extern const image_parser hex_parser;

// The parser for a file named on the command line: the raw binary parser
// when forced (-f, or a name beginning with '-') or when writing (the HEX
// parser cannot write); the HEX parser for names ending in ".hex" or ".ihx"
// (any case); else the raw binary parser.
const image_parser* image_parser_for(const char* path, bool forceBinary, bool forWriting);

namespace vl {

// Largest image a HEX file may describe, gaps included. STM32 flash is at
// most a few megabytes; a record or extended address that would grow the
// image past this is a bad file, so a jump to a far address cannot make the
// parser allocate gigabytes.
inline constexpr std::size_t kHexMaxImageSize = 16u * 1024u * 1024u;
// Largest HEX text read (a full-size image is under three times its size).
inline constexpr std::size_t kHexMaxFileSize = 64u * 1024u * 1024u;

struct HexImage {
    std::vector<uint8_t> bytes;
    uint32_t base = 0;  // address of bytes[0]: the first extended address seen, or 0
    bool baseSet = false;
};

// Parses HEX text into `image`: PARSER_OK or PARSER_BAD_FILE. Records must
// come in ascending, non-overlapping order; holes are filled with 0xFF.
parser_err hex_parse(const uint8_t* text, std::size_t length, HexImage& image);

}  // namespace vl
