#pragma once
// Models of many nodes for the model targets, made from a few input bytes. A model file of hundreds of
// nodes takes a hundred kilobytes or more: as a seed it makes every input the fuzzer derives from it
// that long, and each run parses and walks all of it. Such models are made here instead: an input of
// 0xFF, 'C' (a chain, each node under the one before) or 'W' (a root with that many children) and a
// 16-bit little-endian count (at most kMaxGeneratedNodes) stands for the model file the writer makes of
// them. Those inputs are kept in the targets' regressions, which ctest runs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "writers/ModelFiles.h"
#include "writers/RsmWriter.h"

constexpr int kMaxGeneratedNodes = 2048;

// True when the input asks for a generated model; its file is then in `file`.
inline bool GeneratedModelFile(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& file) {
  if (size != 4 || data[0] != 0xFF || (data[1] != 'C' && data[1] != 'W')) return false;
  const int count = std::min<int>(data[2] | data[3] << 8, kMaxGeneratedNodes);
  file = mapfiles::WriteRsm(data[1] == 'C' ? mapfiles::ChainModel(count) : mapfiles::WideModel(count));
  return true;
}
