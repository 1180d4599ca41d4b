#pragma once
// Zero-run coding of 8-bit palette indexes, the compact form in which sprite palette images are stored
// and kept: a byte other than 0 is one pixel; a 0 byte and a count byte N stand for N pixels of index 0
// (N = 0 is read as one pixel). Runs continue across row ends.
#include <cstddef>
#include <cstdint>
#include <vector>

// Codes count indexes; runs are cut at 255.
std::vector<std::uint8_t> ZeroRunEncode(const std::uint8_t* indexes, std::size_t count);

// The one walk over coded indexes: calls pixel(position, index) for every pixel whose index is not 0,
// positions counting from 0 in row order, and stops at pixelCount positions or the end of the input.
// Answers the number of positions the input produced (at most pixelCount).
template <class F>
std::size_t ForEachZeroRunPixel(const std::uint8_t* coded, std::size_t codedSize, std::size_t pixelCount,
                                F&& pixel) {
  std::size_t produced = 0, i = 0;
  while (i < codedSize && produced < pixelCount) {
    const std::uint8_t v = coded[i++];
    if (v != 0) {
      pixel(produced++, v);
      continue;
    }
    std::size_t n = i < codedSize ? coded[i++] : 1;
    if (n == 0) n = 1;
    produced += n < pixelCount - produced ? n : pixelCount - produced;
  }
  return produced;
}

// Decodes into exactly pixelCount indexes. Stops at the end of the input and at pixelCount outputs;
// pixels the input does not reach are 0. Answers the number of pixels the input produced.
std::size_t ZeroRunDecode(const std::uint8_t* coded, std::size_t codedSize, std::size_t pixelCount,
                          std::vector<std::uint8_t>& out);
