#pragma once
// Textures and plain surfaces. A CTexture is a device texture in one of the texture formats (0 1-5-5-5,
// 1 4-4-4-4, 2 5-6-5 with a colour key, 4 8-8-8-8) with the size of the image it holds, a name, a user
// count and a last-use time. It keeps a CPU copy of its top level: uploads convert into the copy and
// hand the changed level and its point-sampled mipmaps to the device. A CSurface is a plain surface in
// the display's format drawn straight onto the back buffer; CSurfaceWallpaper stands in for a texture
// when a full-screen picture is larger than the device's largest texture.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/Device3D.h"
#include "render/DC.h"
#include "render/RenderGlobals.h"
#include "render/SpriteAtlas.h"
#include "render/TextureUpload.h"

class CSurface {
 public:
  CSurface() = default;
  CSurface(int width, int height);  // a plain surface of the display format
  virtual ~CSurface() = default;
  CSurface(const CSurface&) = delete;
  CSurface& operator=(const CSurface&) = delete;

  virtual void UploadPixels(int x, int y, int w, int h, const std::uint32_t* pixels, bool blackIsTransparent,
                            int sourcePitch);
  // colour 0x00RRGGBB; a null rectangle fills everything.
  virtual void Fill(const DCRect* rect, std::uint32_t rgb);
  // Onto the back buffer at (x, y), clipped to the screen, skipping magenta; the colour is not used.
  virtual void DrawAt(int x, int y, int w, int h, std::uint32_t argb);
  // The whole surface stretched onto the back buffer rectangle (0, 0, w, h).
  virtual void DrawImage(int x, int y, int w, int h);
  bool HasPixels() const { return !pixels.empty(); }

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB; magenta is the colour key
};

class CSurfaceWallpaper : public CSurface {
 public:
  using CSurface::CSurface;
  // Uploads stretch the block over the whole wallpaper.
  void UploadPixels(int x, int y, int w, int h, const std::uint32_t* pixels, bool blackIsTransparent,
                    int sourcePitch) override;
};

class CTexture : public CSurface, public CAtlasTexture {
 public:
  CTexture();
  // A texture of exactly this surface size in a device pixel format (the renderer's own textures).
  CTexture(int width, int height, plat::PixelFormat format, bool colorKey = false,
           std::uint32_t keyValue = 0);
  // A texture of a format number: the size is fitted to the device's rules, the image size is the
  // requested size halved until it fits.
  CTexture(int width, int height, int format);
  ~CTexture() override;

  bool Create(int width, int height, int format);
  // Replaces the pixels of level 0 (rows of the texture's device format) without touching the copy.
  bool Update(const void* pixels, int pitch);
  // Destroys the device texture; the renderer forgets any binding of it first.
  void ReleaseDeviceTexture();
  // Makes the device texture from the CPU copy (textures made off the main thread wait for this).
  bool CreateDeviceTexture();

  void UploadPixels(int x, int y, int w, int h, const std::uint32_t* pixels, bool blackIsTransparent,
                    int sourcePitch) override;
  void Fill(const DCRect* rect, std::uint32_t rgb) override;
  void DrawAt(int x, int y, int w, int h, std::uint32_t argb) override;
  void DrawImage(int x, int y, int w, int h) override;
  bool CopyRect(const CTexture& source, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh);
  void RebuildMipmaps();

  // The atlas page operations.
  int Width() const override { return width; }
  bool Mipmapped() const override { return mipLevels > 1; }
  int Height() const override { return height; }
  void ClearTexels() override;
  void UploadSpriteFrame(int x, int y, int slotWidth, int slotHeight, int imageWidth, int imageHeight,
                         const std::uint8_t* coded, std::size_t codedSize,
                         const std::uint32_t* palette) override;

  void AddUser();
  void RemoveUser() { --users; }
  void Touch();
  // The CPU copy of a 16-bit texture for the window surfaces' frame drawing (pixels null otherwise).
  FrameTexels Texels() const;
  bool HasSurface() const { return !texels.bytes.empty(); }

  plat::TextureHandle deviceTexture = 0;
  int imageWidth = 0;  // the image's own size inside the surface
  int imageHeight = 0;
  std::uint32_t serial = 0;  // creation order, from 1
  int format = 0;
  // The quality divisor a file texture was last made at (CreateTextureFromPixels, RecreateTexture).
  int qualityDivisor = 1;
  bool blackIsTransparent = false;
  std::string name;
  // Taken and stamped by the model loader thread (its models' textures) as well as the main thread.
  std::atomic<int> users{0};
  std::atomic<std::uint32_t> lastUse{0};
  TexelBlock texels;  // level 0, in the format's layout
  int mipLevels = 1;

 private:
  void PushLevels();
  plat::PixelFormat device_ = plat::PixelFormat::kUnknown;
  bool colorKey_ = false;
  std::uint32_t keyValue_ = 0;
};

// The share of the surface the image fills across and down (1 without a texture): where texture
// coordinates end at the image's edge.
inline float ImageRatioU(const CTexture* t) {
  return t && t->width > 0 ? static_cast<float>(t->imageWidth) / static_cast<float>(t->width) : 1.0f;
}
inline float ImageRatioV(const CTexture* t) {
  return t && t->height > 0 ? static_cast<float>(t->imageHeight) / static_cast<float>(t->height) : 1.0f;
}

// The device pixel format of a format number (unknown for 3, 5 and others).
plat::PixelFormat DevicePixelFormat(int format);

CTexture* CreateTexture(int width, int height, int format, CSurface* existing = nullptr);
// A texture of the size divided by the quality divisor, filled from the full-size pixels.
CTexture* CreateTextureFromPixels(int width, int height, const std::uint32_t* pixels, int format,
                                  bool blackIsTransparent);
// The texture made again from full-size pixels at the quality divisor now in force.
void RecreateTexture(CTexture* texture, int width, int height, const std::uint32_t* pixels);

// The back buffer of the display device in use as 0xAARRGGBB pixels, top row first, at the display
// mode's size; false when it cannot be read.
bool ReadBackBufferArgb(std::vector<std::uint32_t>& argb, int& width, int& height);
// Such pixels (width x height, the display mode's size) written back into the back buffer.
void WriteBackBufferArgb(const std::vector<std::uint32_t>& argb, int width, int height);
// An image of 0xAARRGGBB pixels (width x height) put onto the back buffer at (x, y): pixels of alpha 0
// leave the back buffer as it is, the part past its edges is dropped. Nothing else of the frame is read
// or written.
void PutImageOnBackBuffer(int x, int y, int width, int height, const std::vector<std::uint32_t>& argb);

// TextureQualityDivisor (the saved texture detail): RenderGlobals.h.

// Device work of textures made or changed off the main thread waits until the main thread calls this
// (once a frame, before drawing): the device is only ever driven from the main thread.
void CreatePendingTextures();
bool OnTextureThread();  // true on the main thread
