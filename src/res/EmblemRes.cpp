#include "res/EmblemRes.h"

#include <algorithm>
#include <vector>

#include <zlib.h>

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
