#include "res/TextureFactory.h"

#include <algorithm>
#include <vector>

namespace {

class CpuTexture : public TextureHandle {
 public:
  CpuTexture(int w, int h, std::string name, bool isDefault)
      : width_(w), height_(h), name_(std::move(name)), default_(isDefault) {
    pixels_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  const std::string& Name() const override { return name_; }
  bool IsDefault() const override { return default_; }
  const std::uint32_t* CpuPixels() const override { return pixels_.empty() ? nullptr : pixels_.data(); }
  std::vector<std::uint32_t>& Pixels() { return pixels_; }

 private:
  int width_;
  int height_;
  std::string name_;
  bool default_;
  std::vector<std::uint32_t> pixels_;
};

CpuTextureFactory g_processFactory;
TextureFactory* g_factory = nullptr;

}  // namespace

int UploadStep(int src, int dst) {
  if (src <= dst) return 1;
  if (dst <= 0) return src > 0 ? src + 1 : 1;
  int k = 2;
  while (src / k > dst) ++k;
  return k;
}

TexturePtr CpuTextureFactory::CreateFromPixels(int width, int height, const std::uint32_t* pixels,
                                               int srcWidth, int srcHeight) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  auto tex = std::make_shared<CpuTexture>(width, height, std::string(), false);
  if (!pixels || srcWidth <= 0 || srcHeight <= 0) return tex;
  const int colStep = UploadStep(srcWidth, width);
  const int rowStep = UploadStep(srcHeight, height);
  const int outW = std::min(width, srcWidth / colStep);
  const int outH = std::min(height, srcHeight / rowStep);
  auto& out = tex->Pixels();
  for (int y = 0; y < outH; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * rowStep * srcWidth;
    for (int x = 0; x < outW; ++x) out[static_cast<std::size_t>(y) * width + x] = row[x * colStep];
  }
  return tex;
}

TexturePtr CpuTextureFactory::AcquireNamed(const std::string& name) {
  return std::make_shared<CpuTexture>(0, 0, name, false);
}

TexturePtr CpuTextureFactory::DefaultTexture() {
  if (!default_) default_ = std::make_shared<CpuTexture>(0, 0, std::string(), true);
  return default_;
}

TextureFactory& GetTextureFactory() {
  return g_factory ? *g_factory : g_processFactory;
}

void SetTextureFactory(TextureFactory* factory) {
  g_factory = factory;
}
