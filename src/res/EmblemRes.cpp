#include "res/EmblemRes.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {
CEmblemRes g_ebmPrototype;
CResTypeRegistration g_ebmType("ebm", &g_ebmPrototype);
}  // namespace

bool CEmblemRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path)) return false;
  return LoadFromMemory(file.Data(), file.GetSize());
}

bool CEmblemRes::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  // Emblems come from servers: a file that does not fit the buffer is refused, not cut.
  if (!data || size > kBufferSize) return false;
  std::vector<std::uint8_t> out(kBufferSize);
  uLongf outLen = kBufferSize;
  const int rc = uncompress(out.data(), &outLen, data, static_cast<uLong>(size));
  if (rc != Z_OK || outLen >= kBufferSize || !image.DecodeImage("_emblem.bmp", out.data(), outLen, true)) {
    image.Reset();
    image.Create(kSide, kSide);
    return true;
  }
  image.width = std::min(image.width, kSide);
  image.height = std::min(image.height, kSide);
  return true;
}
