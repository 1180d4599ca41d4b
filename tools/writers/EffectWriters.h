#pragma once
// Writers for the effect animation file (.str) and the layered-sprite .imf file.
#include <cstdint>
#include <string>
#include <vector>

#include "res/EZeffectRes.h"
#include "writers/FormatBytes.h"

namespace fixtures {

struct StrLayerDesc {
  std::vector<std::string> textureNames;  // 128-byte fields
  std::vector<StrKeyFrame> keys;
};

struct StrFileDesc {
  std::int32_t version = 0x94;
  std::int32_t headerA = 0, headerB = 0;
  std::vector<StrLayerDesc> layers;
};

Bytes WriteStr(const StrFileDesc& desc);
// A key frame with everything zero but the tick and the type.
StrKeyFrame MakeStrKey(std::int32_t frame, std::int32_t type);

struct ImfFrameDesc {
  std::int32_t priority = 0, anchorX = 0, anchorY = 0;
};

struct ImfFileDesc {
  float version = 1.01f;
  std::vector<std::vector<std::vector<ImfFrameDesc>>> layers;  // layer -> action -> frame
};

Bytes WriteImf(const ImfFileDesc& desc);

}  // namespace fixtures
