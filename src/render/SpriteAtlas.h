#pragma once
// The sprite atlas cache. Palette sprite images stay zero-run coded in memory and are decoded into
// slots of 16-bit 1-5-5-5 atlas textures when they are drawn. Images are grouped into 25 buckets by
// width and height class (up to 32, 64, 128, 256, above) so that each slot fits its image; a slot not
// drawn for a quarter of the idle interval is taken over by the next new image of its bucket, a page
// idle for the whole interval is given back. A pool of 256 x 256 textures made at start is reused for
// the run.
//
// Entries are keyed by the identity of the image and of the palette, each with a generation number:
// a new image at the address of a freed one has another generation and never finds the old slot.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "render/TextureUpload.h"

constexpr std::uint32_t kResourceIdleMsAtlas = 15000;  // the shared resource idle interval

// What the atlas needs of a texture: its size and the two writes. The renderer's textures implement it
// on the device; tests use CPU textures.
class CAtlasTexture {
 public:
  virtual ~CAtlasTexture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void ClearTexels() = 0;
  virtual void UploadSpriteFrame(int x, int y, int slotWidth, int slotHeight, int imageWidth, int imageHeight,
                                 const std::uint8_t* coded, std::size_t codedSize,
                                 const std::uint32_t* palette) = 0;
  // Whether the texture has smaller levels (sampled with a footprint of more than one texel).
  virtual bool Mipmapped() const { return false; }
};

// A 16-bit texture kept on the CPU.
class CpuAtlasTexture : public CAtlasTexture {
 public:
  CpuAtlasTexture(int width, int height) { texels.Reset(width, height, kTexFormat1555); }
  int Width() const override { return texels.width; }
  int Height() const override { return texels.height; }
  void ClearTexels() override { std::fill(texels.bytes.begin(), texels.bytes.end(), std::uint8_t{0}); }
  void UploadSpriteFrame(int x, int y, int sw, int sh, int iw, int ih, const std::uint8_t* coded,
                         std::size_t size, const std::uint32_t* palette) override {
    WriteSpriteSlot(texels, x, y, sw, sh, iw, ih, coded, size, palette);
    ++uploads;
  }
  TexelBlock texels;
  int uploads = 0;
};

struct AtlasImage {
  int width = 0;
  int height = 0;
  const std::uint8_t* coded = nullptr;
  std::size_t codedSize = 0;
};

struct AtlasKey {
  const void* image = nullptr;
  std::uint64_t imageGeneration = 0;
  const std::uint32_t* palette = nullptr;
  std::uint64_t paletteGeneration = 0;
  bool operator==(const AtlasKey& o) const {
    return image == o.image && imageGeneration == o.imageGeneration && palette == o.palette &&
           paletteGeneration == o.paletteGeneration;
  }
};

struct AtlasRect {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  // The part of the image a quad showing it must cover, as fractions of its width and height from its
  // top left: its texels that are not transparent (not 0) and one texel round them, as far as linear
  // filtering reaches. Beyond it a quad samples transparent texels only, which draw nothing under the
  // sprites' alpha blend and alpha test. Nothing is kept of an image without such texels; everything of
  // an image on a mipmapped page (whose smaller levels reach further).
  float keepLeft = 0, keepTop = 0, keepRight = 1, keepBottom = 1;
};

class CSpriteAtlas {
 public:
  using TextureMaker = std::function<std::unique_ptr<CAtlasTexture>(int width, int height)>;
  static constexpr int kBuckets = 25;
  static constexpr int kPooledTextures = 50;

  // Makes the pool of 50 textures of 256 x 256 (a texture the maker cannot make is skipped).
  explicit CSpriteAtlas(TextureMaker maker, int pooled = kPooledTextures);
  ~CSpriteAtlas();
  CSpriteAtlas(const CSpriteAtlas&) = delete;
  CSpriteAtlas& operator=(const CSpriteAtlas&) = delete;

  // The texture holding the key's image (of that size) and its rectangle, or null. The slot is marked
  // used at the clock's time, or at `now` (a time the caller read for a run of look-ups).
  CAtlasTexture* Find(const AtlasKey& key, int width, int height, AtlasRect& out);
  CAtlasTexture* Find(const AtlasKey& key, int width, int height, AtlasRect& out, std::uint32_t now);
  // Decodes the image into a slot (taking over an idle one or starting a page). Null only when no
  // texture can be made.
  CAtlasTexture* Create(const AtlasKey& key, const AtlasImage& image, const std::uint32_t* palette,
                        AtlasRect& out);
  // Gives up pages idle for the whole interval; returns now - interval.
  std::uint32_t Expire();
  // Gives up every page.
  void ReleaseAll();
  // Empties the pool (after ReleaseAll, at the end).
  void DestroyPooled();

  static int SizeClass(int size);  // 0..4
  static int BucketOf(int width, int height) { return 5 * SizeClass(width) + SizeClass(height); }
  static int AtlasSizeOfClass(int sizeClass);

  // For tests and diagnostics.
  std::size_t FreeCount() const { return free_.size(); }
  std::size_t PageCount(int bucket) const { return buckets_[bucket].size(); }
  struct SlotInfo {
    int x, y, slotWidth, slotHeight, pageWidth, pageHeight, columns, rows;
  };
  // Where the key's image sits, or false.
  bool Locate(const AtlasKey& key, SlotInfo& info) const;

  // Service type 10 pulls the far texture coordinates of large images in by 0.005.
  bool insetLargeImages = false;

 private:
  struct Slot {
    AtlasKey key;
    std::uint32_t lastUse = 0;
    AtlasRect rect;  // the coordinates of the image it holds, and the part kept
    int x = 0, y = 0;
  };
  struct Page {
    std::unique_ptr<CAtlasTexture> texture;
    bool pooled = false;
    int columns = 0, rows = 0;
    int slotWidth = 0, slotHeight = 0;
    std::vector<Slot> slots;
    std::uint32_t lastUse = 0;
  };
  // A table in front of the bucket scan: where a key was last found, by a hash of its image and palette.
  // An entry counts only while the atlas's epoch is the one it was made in: the epoch moves on whenever
  // a slot takes a new key or a page is given up, so an entry never names a slot that moved, changed
  // hands or is gone, and a hit is the slot the scan would find.
  struct Hint {
    Page* page = nullptr;
    Slot* slot = nullptr;
    int bucket = -1;
    std::uint64_t epoch = 0;
  };
  static constexpr std::size_t kHints = 1024;
  static std::size_t HintIndex(const AtlasKey& key);
  void GiveUp(Page& page);

  TextureMaker maker_;
  std::list<Page> buckets_[kBuckets];
  std::vector<std::unique_ptr<CAtlasTexture>> free_;
  std::vector<Hint> hints_ = std::vector<Hint>(kHints);
  std::uint64_t epoch_ = 1;
};
