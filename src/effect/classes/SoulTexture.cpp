#include "effect/classes/SoulTexture.h"

#include "render/RenderGlobals.h"
#include "render/Texture.h"

SoulTextureWindow SoulTextureWindowOf(const CTexture* texture) {
  SoulTextureWindow w;
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return w;
  const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
  w.leftU = TexelOffsetU / width;
  w.rightU = (static_cast<float>(texture->imageWidth) + TexelOffsetU) / width;
  w.topV = TexelOffsetV / height;
  w.bottomV = (static_cast<float>(texture->imageHeight) + TexelOffsetV) / height;
  return w;
}
