#pragma once
// Writers for the effect animation file (.str) and the layered-sprite .imf file.
#include <cstdint>
#include <string>
#include <vector>

#include "res/EZeffectRes.h"
#include "support/FormatBytes.h"

namespace fixtures {

struct StrLayerSpec {
  std::vector<std::string> textureNames;  // 128-byte fields
  std::vector<StrKeyFrame> keys;
};

struct StrFileSpec {
  std::int32_t version = 0x94;
  std::int32_t headerA = 0, headerB = 0;
  std::vector<StrLayerSpec> layers;
};

Bytes WriteStr(const StrFileSpec& spec);
// A key frame with everything zero but the tick and the type.
StrKeyFrame MakeStrKey(std::int32_t frame, std::int32_t type);

struct ImfFrameSpec {
  std::int32_t priority = 0, anchorX = 0, anchorY = 0;
};

struct ImfFileSpec {
  float version = 1.01f;
  std::vector<std::vector<std::vector<ImfFrameSpec>>> layers;  // layer -> action -> frame
};

Bytes WriteImf(const ImfFileSpec& spec);

}  // namespace fixtures
