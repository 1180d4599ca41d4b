#pragma once
// The seam through which file formats make and hold textures. Resources that own a texture (the
// true-colour images of a sprite file, the textures of an effect animation, model skins) ask the
// factory in use; the default factory keeps the pixels on the CPU. The texture manager installs a
// factory that makes device textures, and its handles add and release a use of the texture they hold.
#include <cstdint>
#include <memory>
#include <string>

class TextureHandle {
 public:
  virtual ~TextureHandle() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The name the texture was asked for by; empty for textures made from pixels.
  virtual const std::string& Name() const = 0;
  // True for the stand-in that answers names that do not load.
  virtual bool IsDefault() const { return false; }
  // The pixels (0xAARRGGBB, top row first) when the factory keeps them on the CPU; null otherwise.
  virtual const std::uint32_t* CpuPixels() const { return nullptr; }
};

using TexturePtr = std::shared_ptr<TextureHandle>;

// The step that fits src pixels into dst when a larger image is put into a smaller texture: 1 when it
// fits, else the smallest k >= 2 with src / k <= dst (every k-th pixel is kept).
int UploadStep(int src, int dst);

class TextureFactory {
 public:
  virtual ~TextureFactory() = default;
  // Makes a width x height texture and fills it from a block of srcWidth x srcHeight pixels
  // (0xAARRGGBB, top row first). A block larger than the texture is stepped down to it. Never null.
  virtual TexturePtr CreateFromPixels(int width, int height, const std::uint32_t* pixels, int srcWidth,
                                      int srcHeight) = 0;
  // The texture of an image file by name, holding one use of it; the default texture when the name
  // does not load. Never null.
  virtual TexturePtr AcquireNamed(const std::string& name) = 0;
  // The stand-in texture. Never null.
  virtual TexturePtr DefaultTexture() = 0;
};

// Keeps every texture as a block of CPU pixels. Named textures hold their name only: the texture
// manager decodes files.
class CpuTextureFactory : public TextureFactory {
 public:
  TexturePtr CreateFromPixels(int width, int height, const std::uint32_t* pixels, int srcWidth,
                              int srcHeight) override;
  TexturePtr AcquireNamed(const std::string& name) override;
  TexturePtr DefaultTexture() override;

 private:
  TexturePtr default_;
};

// The factory in use; SetTextureFactory(nullptr) restores the process-wide CPU factory.
TextureFactory& GetTextureFactory();
void SetTextureFactory(TextureFactory* factory);
