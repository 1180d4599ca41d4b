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

// The bitmap of a texture, held until ReleaseBitmap: the model loader thread may load, use and unload
// the same bitmap at the same time, and neither thread may unload it under the other.
CBitmapRes* LoadBitmap(const std::string& name) {
  CRes* res = GetResourceCache().GetResLocked(name.c_str());
  auto* bitmap = dynamic_cast<CBitmapRes*>(res);
  if (res && !bitmap) GetResourceCache().ReleaseLocked(res);
  return bitmap;
}

void ReleaseBitmap(CBitmapRes* bitmap) {
  GetResourceCache().ReleaseLocked(bitmap);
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
  if (bitmap) ReleaseBitmap(bitmap);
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
  // The bitmaps are loaded without this manager's lock held, as in GetTexture: a load on the model
  // loader thread holds the resource cache's load lock and asks for textures, so holding this lock while
  // waiting for that one would leave both threads waiting for ever.
  std::vector<std::string> keys;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    for (const auto& [key, texture] : textures_) keys.push_back(key);
  }
  for (const std::string& key : keys) {
    CBitmapRes* bitmap = LoadBitmap(key);
    if (!bitmap) continue;
    if (!bitmap->pixels.empty()) {  // an empty one: the file is gone, the old surface is kept
      std::lock_guard<std::recursive_mutex> guard(lock_);
      auto it = textures_.find(key);
      if (it != textures_.end() && it->second)
        RecreateTexture(it->second, bitmap->width, bitmap->height, bitmap->pixels.data());
    }
    ReleaseBitmap(bitmap);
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
