#pragma once
// A guild emblem (.ebm): a zlib stream, as the server sends it, of a 24 x 24 BMP. Whatever is wrong with
// the picture inside, a loaded emblem is 24 x 24: a blank white one stands in.
#include <cstddef>
#include <cstdint>

#include "res/BitmapRes.h"
#include "res/Res.h"

class CEmblemRes : public CRes {
 public:
  static constexpr std::size_t kBufferSize = 8192;
  static constexpr int kSide = 24;

  // False for a file larger than the 8192-byte buffer; otherwise true, with the picture or a blank one.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size);
  CRes* Clone() override { return new CEmblemRes; }
  // A missing file fails without a message.
  bool Load(const char* path) override;
  void Reset() override { image.Reset(); }
  void OnLoadError(const char*) override {}

  CBitmapRes image;
};
