#pragma once
// The picture of one frame of a sprite action: the frame's palette layers composed around its anchor,
// each image centred on the anchor plus the layer's offset (as loaded, the offset of its top-left
// corner) and mirrored when the layer says so, later layers over earlier ones. What the interface shows of an
// animated sprite (sprite buttons, pictures in boxes) is drawn from it.
#include <cstdint>
#include <vector>

class CSprRes;
class CActFrame;

struct ComposedActFrame {
  // width x height pixels 0xAARRGGBB, top row first; 0 where no layer covers a pixel (every covered
  // pixel has an alpha above 0).
  std::vector<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
};

// False when no layer has a picture or the composed frame is empty or larger than a surface may be.
bool ComposeActFrame(const CSprRes& sprite, const CActFrame& frame, ComposedActFrame& out);
