#include "writers/SpriteWriters.h"

#include "res/ZeroRunCoder.h"

namespace fixtures {

ActFrameDesc OneLayerFrame(int image, int w, int h) {
  ActLayerDesc layer;
  layer.imageIndex = image;
  layer.width = w;
  layer.height = h;
  ActFrameDesc frame;
  frame.layers.push_back(layer);
  return frame;
}

Bytes WriteAct(const ActFileDesc& s) {
  ByteBuilder b;
  b.Raw("AC", 2).U16(s.version).U16(static_cast<std::uint16_t>(s.actions.size())).Zeros(10);
  for (const auto& frames : s.actions) {
    b.I32(static_cast<std::int32_t>(frames.size()));
    for (const ActFrameDesc& f : frames) {
      b.Raw(f.reserved1, 16).Raw(f.reserved2, 16).I32(static_cast<std::int32_t>(f.layers.size()));
      for (const ActLayerDesc& l : f.layers) {
        b.I32(l.x).I32(l.y).I32(l.imageIndex).I32(l.mirror);
        if (s.version < 0x0200) continue;
        b.Raw(l.colour, 4).F32(l.scaleX);
        if (s.version >= 0x0204) b.F32(l.scaleY);
        b.I32(l.angle).I32(l.imageKind);
        if (s.version >= 0x0205) b.I32(l.width).I32(l.height);
      }
      if (s.version >= 0x0200) b.I32(f.eventId);
      if (s.version >= 0x0203) {
        b.I32(static_cast<std::int32_t>(f.attachPoints.size()));
        for (const auto& p : f.attachPoints) b.I32(0).I32(p.x).I32(p.y).I32(p.attribute);
      }
    }
  }
  if (s.version >= 0x0201) {
    b.I32(static_cast<std::int32_t>(s.events.size()));
    for (const auto& e : s.events) b.Text(e, 40);
  }
  if (s.version >= 0x0202) {
    for (std::size_t i = 0; i < s.actions.size(); ++i) b.F32(i < s.delays.size() ? s.delays[i] : 4.0f);
  }
  return b.bytes;
}

Bytes WriteSpr(const SprFileDesc& s) {
  ByteBuilder b;
  b.Raw("SP", 2).U16(s.version).U16(static_cast<std::uint16_t>(s.paletteImages.size()));
  if (s.version >= 0x0200) b.U16(static_cast<std::uint16_t>(s.trueColourImages.size()));
  for (const auto& img : s.paletteImages) {
    b.U16(img.width).U16(img.height);
    if (s.version >= 0x0201) {
      const auto coded = ZeroRunEncode(img.indexes.data(), img.indexes.size());
      b.U16(static_cast<std::uint16_t>(coded.size())).Append(coded);
    } else {
      b.Append(img.indexes);
    }
  }
  if (s.version >= 0x0200) {
    for (const auto& img : s.trueColourImages) {
      b.U16(img.width).U16(img.height);
      for (int row = img.height - 1; row >= 0; --row) {  // bottom row first
        for (int x = 0; x < img.width; ++x) {
          const std::uint32_t p = img.pixels[static_cast<std::size_t>(row) * img.width + x];
          b.U8(p >> 24).U8(p & 255).U8((p >> 8) & 255).U8((p >> 16) & 255);  // alpha, blue, green, red
        }
      }
    }
  }
  if (s.version >= 0x0101) b.Raw(s.palette.data(), s.palette.size());
  return b.bytes;
}

Bytes WritePal(const std::array<std::uint8_t, 1024>& entries) {
  return Bytes(entries.begin(), entries.end());
}

}  // namespace fixtures
