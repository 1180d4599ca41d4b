#pragma once
// Zero-run coding of 8-bit palette indexes, the compact form in which sprite palette images are stored
// and kept: a byte other than 0 is one pixel; a 0 byte and a count byte N stand for N pixels of index 0
// (N = 0 is read as one pixel). Runs continue across row ends.
#include <cstddef>
#include <cstdint>
#include <vector>

// Codes count indexes; runs are cut at 255.
std::vector<std::uint8_t> ZeroRunEncode(const std::uint8_t* indexes, std::size_t count);

// Decodes into exactly pixelCount indexes. Stops at the end of the input and at pixelCount outputs;
// pixels the input does not reach are 0. Answers the number of pixels the input produced.
std::size_t ZeroRunDecode(const std::uint8_t* coded, std::size_t codedSize, std::size_t pixelCount,
                          std::vector<std::uint8_t>& out);
