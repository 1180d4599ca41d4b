#pragma once
// A texture as the renderer sees it: the device texture it binds, the surface size, the part of the
// surface the image fills, and a serial number that orders textures the same way every run. The
// texture manager builds on this class; whatever it adds, the renderer needs only these fields.
#include <cstdint>

#include "platform/api/Device3D.h"

class CTexture {
 public:
  CTexture();
  // Makes a device texture of the given surface size and format on the current device port.
  CTexture(int width, int height, plat::PixelFormat format, bool colorKey = false, std::uint32_t keyValue = 0);
  virtual ~CTexture();
  CTexture(const CTexture&) = delete;
  CTexture& operator=(const CTexture&) = delete;

  // Replaces the pixels of level 0 (rows of the texture's format).
  bool Update(const void* pixels, int pitch);
  // Destroys the device texture; the renderer forgets any binding of it first.
  void ReleaseDeviceTexture();

  plat::TextureHandle deviceTexture = 0;
  int width = 0;   // surface size
  int height = 0;
  int imageWidth = 0;  // the image's own size inside the surface
  int imageHeight = 0;
  std::uint32_t serial = 0;  // creation order, from 1
};
