#include "render/TextureMgr.h"

#include <algorithm>
#include <vector>

#include "platform/api/Clock.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"

CTextureMgr g_texMgr;

namespace {

bool Idle(std::uint32_t now, std::uint32_t lastUse) {
  return static_cast<std::int32_t>(now - lastUse) > static_cast<std::int32_t>(CTextureMgr::kIdleMs);
}

CBitmapRes* LoadBitmap(const std::string& name) {
  return dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(name.c_str()));
}

}  // namespace

std::string TextureKey(const std::string& name) {
  std::string key = name;
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

CTexture* DefaultTexture() {
  static CTexture* texture = [] {
    auto* t = new CTexture;
    t->width = t->height = 1;
    t->imageWidth = t->imageHeight = 1;
    t->format = kTexFormat4444;
    return t;
  }();
  return texture;
}

CTexture* CTextureMgr::GetTexture(const std::string& name, bool black) {
  const std::string key = TextureKey(name);
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second) {
      it->second->lastUse = plat::TimeGetTime();
      return it->second;
    }
  }
  // The bitmap is loaded and let go without this manager's lock held: the resource cache takes its own
  // locks, and the model loader thread asks for textures while it holds them (the other order would
  // leave the two threads waiting for each other).
  CBitmapRes* bitmap = LoadBitmap(name);
  const bool loaded = bitmap && !bitmap->pixels.empty();
  CTexture* texture = nullptr;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second) {  // made by another thread meanwhile
      texture = it->second;
    } else {
      if (loaded) {
        texture = CreateTextureFromPixels(bitmap->width, bitmap->height, bitmap->pixels.data(),
                                          bitmap->alphaFlag ? kTexFormat4444 : kTexFormat1555, black);
      } else {
        const std::uint32_t transparent = 0;
        texture = CreateTextureFromPixels(1, 1, &transparent, kTexFormat1555, false);
      }
      if (texture) {
        texture->name = key.substr(0, 255);
        textures_[key] = texture;
      }
    }
    if (texture) texture->lastUse = plat::TimeGetTime();
  }
  if (loaded) GetResourceCache().Unload(bitmap);
  return texture ? texture : DefaultTexture();
}

CTexture* CTextureMgr::FindTexture(const std::string& name) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = textures_.find(TextureKey(name));
  return it == textures_.end() ? nullptr : it->second;
}

void CTextureMgr::ReleaseTexture(CTexture* texture) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!texture || texture == DefaultTexture() || texture->users > 0) return;
  auto it = textures_.find(texture->name);
  if (it == textures_.end() || it->second != texture) return;
  delete texture;
  textures_.erase(it);
}

void CTextureMgr::PurgeUnused() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const std::uint32_t now = plat::TimeGetTime();
  for (auto it = textures_.begin(); it != textures_.end();) {
    CTexture* t = it->second;
    if (t && t->users <= 0 && Idle(now, t->lastUse)) {
      delete t;
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void CTextureMgr::ReloadAll() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (auto& [key, texture] : textures_) {
    CBitmapRes* bitmap = LoadBitmap(key);
    if (!bitmap || bitmap->pixels.empty()) continue;  // the file is gone: keep the old surface
    RecreateTexture(texture, bitmap->width, bitmap->height, bitmap->pixels.data());
    GetResourceCache().Unload(bitmap);
  }
}

void CTextureMgr::ReleaseAll() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (auto& [key, texture] : textures_) delete texture;
  textures_.clear();
}

std::size_t CTextureMgr::Count() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return textures_.size();
}

// ---- The device factory ----

namespace {

class DeviceTextureHandle : public TextureHandle {
 public:
  DeviceTextureHandle(CTexture* texture, bool owned, bool isDefault)
      : texture_(texture), owned_(owned), default_(isDefault) {
    if (!owned_ && !default_) texture_->AddUser();
  }
  ~DeviceTextureHandle() override {
    if (owned_) {
      delete texture_;
    } else if (!default_) {
      texture_->RemoveUser();
    }
  }
  int Width() const override { return texture_->width; }
  int Height() const override { return texture_->height; }
  const std::string& Name() const override { return texture_->name; }
  bool IsDefault() const override { return default_; }
  CTexture* Texture() const { return texture_; }

 private:
  CTexture* texture_;
  bool owned_;
  bool default_;
};

DeviceTextureFactory g_deviceFactory;

}  // namespace

TexturePtr DeviceTextureFactory::CreateFromPixels(int width, int height, const std::uint32_t* pixels,
                                                  int srcWidth, int srcHeight) {
  auto* t = new CTexture(std::max(width, 1), std::max(height, 1), kTexFormat4444);
  if (pixels && srcWidth > 0 && srcHeight > 0) t->UploadPixels(0, 0, srcWidth, srcHeight, pixels, false, 0);
  return std::make_shared<DeviceTextureHandle>(t, true, false);
}

TexturePtr DeviceTextureFactory::AcquireNamed(const std::string& name) {
  CTexture* t = g_texMgr.GetTexture(name);
  return std::make_shared<DeviceTextureHandle>(t, false, t == ::DefaultTexture());
}

TexturePtr DeviceTextureFactory::DefaultTexture() {
  return std::make_shared<DeviceTextureHandle>(::DefaultTexture(), false, true);
}

CTexture* TextureOf(const TexturePtr& handle) {
  auto* h = dynamic_cast<const DeviceTextureHandle*>(handle.get());
  return h ? h->Texture() : nullptr;
}

void InstallDeviceTextureFactory() {
  SetTextureFactory(&g_deviceFactory);
}
