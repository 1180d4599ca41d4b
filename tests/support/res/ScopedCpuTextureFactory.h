#pragma once
// A fresh CPU texture factory installed for the lifetime of a scope, which counts the textures made
// from pixels and records every name asked for.
#include <string>
#include <vector>

#include "res/TextureFactory.h"

class ScopedCpuTextureFactory : public CpuTextureFactory {
 public:
  ScopedCpuTextureFactory() { SetTextureFactory(this); }
  ~ScopedCpuTextureFactory() override { SetTextureFactory(nullptr); }
  ScopedCpuTextureFactory(const ScopedCpuTextureFactory&) = delete;
  ScopedCpuTextureFactory& operator=(const ScopedCpuTextureFactory&) = delete;

  TexturePtr CreateFromPixels(int width, int height, const std::uint32_t* pixels, int srcWidth,
                              int srcHeight) override {
    ++created;
    return CpuTextureFactory::CreateFromPixels(width, height, pixels, srcWidth, srcHeight);
  }
  TexturePtr AcquireNamed(const std::string& name) override {
    acquired.push_back(name);
    return CpuTextureFactory::AcquireNamed(name);
  }

  int created = 0;
  std::vector<std::string> acquired;  // every name asked for, in order
};
