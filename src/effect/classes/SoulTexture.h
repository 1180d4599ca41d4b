#pragma once
// The texture window of a picture drawn exactly, as the soul effects draw theirs: the image's own size
// within the texture's surface, shifted by the renderer's texel offsets.
class CTexture;

struct SoulTextureWindow {
  float leftU = 0.0f, rightU = 1.0f, topV = 0.0f, bottomV = 1.0f;
};

// The whole surface (0 to 1) for a texture without a surface size.
SoulTextureWindow SoulTextureWindowOf(const CTexture* texture);
