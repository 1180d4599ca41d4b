#pragma once
// The texture manager: textures loaded from image files, shared by name (looked up lower-cased, the way
// the resource cache finds files, so one file is one texture), given up when nobody has used them for
// the idle interval. Every look-up answers a texture: a file that does not load gets a 1 x 1
// transparent texture under its name (so the load is not retried every frame), and a texture that
// cannot be made at all gives the default texture. The manager is locked: a loader thread may ask for
// textures; their device work waits for the main thread (CreatePendingTextures).
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "render/Texture.h"
#include "res/TextureFactory.h"

class CTextureMgr {
 public:
  static constexpr std::uint32_t kIdleMs = 15000;

  CTexture* GetTexture(const std::string& name, bool blackIsTransparent = false);
  CTexture* FindTexture(const std::string& name);
  // Destroys a texture nobody holds (not the default texture).
  void ReleaseTexture(CTexture* texture);
  // Destroys textures with no users idle for longer than the interval.
  void PurgeUnused();
  // Rebuilds every texture from its file at the current quality divisor.
  void ReloadAll();
  void ReleaseAll();
  std::size_t Count();

 private:
  std::recursive_mutex lock_;
  std::map<std::string, CTexture*> textures_;
};

extern CTextureMgr g_texMgr;
// The stand-in texture: 1 x 1, format 1, no surface; never destroyed by the manager.
CTexture* DefaultTexture();
// The lower-cased key of a texture name.
std::string TextureKey(const std::string& name);

// The file formats' texture seam on real textures: named textures come from the manager (a handle holds
// one user), textures made from pixels are owned by their handle.
class DeviceTextureFactory : public TextureFactory {
 public:
  TexturePtr CreateFromPixels(int width, int height, const std::uint32_t* pixels, int srcWidth,
                              int srcHeight) override;
  TexturePtr AcquireNamed(const std::string& name) override;
  TexturePtr DefaultTexture() override;
};
// The texture behind a handle made by DeviceTextureFactory (null for other handles).
CTexture* TextureOf(const TexturePtr& handle);
// Installs the device factory for the run (start-up, after the renderer exists).
void InstallDeviceTextureFactory();
