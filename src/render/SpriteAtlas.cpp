#include "render/SpriteAtlas.h"

#include <algorithm>

#include "platform/api/Clock.h"
#include "res/ZeroRunCoder.h"

namespace {

constexpr std::uint32_t kReuseAfterMs = kResourceIdleMsAtlas >> 2;  // 3750

// Elapsed-time tests, so that a clock near its start or its wrap does not make fresh entries look old.
bool IdleLongerThan(std::uint32_t now, std::uint32_t lastUse, std::uint32_t interval) {
  return static_cast<std::int32_t>(now - lastUse) > static_cast<std::int32_t>(interval);
}

// The part of an image a quad must cover (AtlasRect's keep fractions): the box of its texels that are
// not 0 once written (WriteSpriteSlot writes the palette's 16-bit values), grown by a texel; with `whole`
// the whole image.
void KeepVisiblePart(const AtlasImage& image, const std::uint32_t* palette, bool whole, AtlasRect& rect) {
  rect.keepLeft = rect.keepTop = 0.0f;
  rect.keepRight = rect.keepBottom = 1.0f;
  const int iw = image.width, ih = image.height;
  if (whole || !palette || iw <= 0 || ih <= 0) return;
  int left = iw, top = ih, right = -1, bottom = -1;
  const std::size_t total = static_cast<std::size_t>(iw) * static_cast<std::size_t>(ih);
  const std::size_t width = static_cast<std::size_t>(iw);
  ForEachZeroRunPixel(image.coded, image.codedSize, total, [&](std::size_t pos, std::uint8_t b) {
    if (static_cast<std::uint16_t>(palette[b]) == 0) return;
    const int x = static_cast<int>(pos % width), y = static_cast<int>(pos / width);
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  });
  if (right < 0) {  // nothing shows
    rect.keepLeft = rect.keepTop = rect.keepRight = rect.keepBottom = 0.0f;
    return;
  }
  const float w = static_cast<float>(iw), h = static_cast<float>(ih);
  rect.keepLeft = static_cast<float>(std::max(left - 1, 0)) / w;
  rect.keepTop = static_cast<float>(std::max(top - 1, 0)) / h;
  rect.keepRight = static_cast<float>(std::min(right + 2, iw)) / w;
  rect.keepBottom = static_cast<float>(std::min(bottom + 2, ih)) / h;
}

}  // namespace

CSpriteAtlas::CSpriteAtlas(TextureMaker maker, int pooled) : maker_(std::move(maker)) {
  for (int i = 0; i < pooled; ++i) {
    if (auto t = maker_(256, 256)) free_.push_back(std::move(t));
  }
}

CSpriteAtlas::~CSpriteAtlas() {
  ReleaseAll();
  DestroyPooled();
}

int CSpriteAtlas::SizeClass(int size) {
  const auto s = static_cast<std::int16_t>(size);
  if (s <= 32) return 0;
  if (s <= 64) return 1;
  if (s <= 128) return 2;
  if (s <= 256) return 3;
  return 4;
}

int CSpriteAtlas::AtlasSizeOfClass(int sizeClass) {
  return sizeClass >= 0 && sizeClass <= 3 ? 32 << sizeClass : -1;
}

CAtlasTexture* CSpriteAtlas::Find(const AtlasKey& key, int width, int height, AtlasRect& out) {
  return Find(key, width, height, out, plat::TimeGetTime());
}

std::size_t CSpriteAtlas::HintIndex(const AtlasKey& key) {
  const auto image = reinterpret_cast<std::uintptr_t>(key.image);
  const auto palette = reinterpret_cast<std::uintptr_t>(key.palette);
  const std::uint64_t h = (static_cast<std::uint64_t>(image >> 3) ^
                           (static_cast<std::uint64_t>(palette >> 3) << 7) ^ key.imageGeneration) *
                          0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 54) & (kHints - 1);
}

CAtlasTexture* CSpriteAtlas::Find(const AtlasKey& key, int width, int height, AtlasRect& out,
                                  std::uint32_t now) {
  const int bucket = BucketOf(std::max(width, 0), std::max(height, 0));
  // A use time of 0 marks a free slot: a look-up at the clock's 0 stamps 1, as Create does, so the slot
  // is not taken over while its image is still to be drawn.
  const std::uint32_t stamp = now ? now : 1;
  Hint& hint = hints_[HintIndex(key)];
  if (hint.epoch == epoch_ && hint.bucket == bucket && hint.slot->lastUse != 0 && hint.slot->key == key) {
    hint.slot->lastUse = hint.page->lastUse = stamp;
    out = hint.slot->rect;
    return hint.page->texture.get();
  }
  for (Page& page : buckets_[bucket]) {
    for (Slot& slot : page.slots) {
      if (slot.lastUse == 0 || !(slot.key == key)) continue;
      slot.lastUse = page.lastUse = stamp;
      out = slot.rect;
      hint = Hint{&page, &slot, bucket, epoch_};
      return page.texture.get();
    }
  }
  return nullptr;
}

CAtlasTexture* CSpriteAtlas::Create(const AtlasKey& key, const AtlasImage& image,
                                    const std::uint32_t* palette, AtlasRect& out) {
  const int iw = std::max(image.width, 0), ih = std::max(image.height, 0);
  const int bucket = BucketOf(iw, ih);
  auto& pages = buckets_[bucket];
  const int m = iw > 256 ? (iw / 256 + 1) * 256 : 256;
  const int t = ih > 256 ? (ih / 256 + 1) * 256 : 256;
  const std::uint32_t now = plat::TimeGetTime();
  for (int pass = 0; pass < 2; ++pass) {
    for (Page& page : pages) {
      // A slot must hold the whole image: pages of the open classes come in several sizes.
      if (page.slotWidth < iw || page.slotHeight < ih) continue;
      const float pw = static_cast<float>(page.texture->Width()),
                  ph = static_cast<float>(page.texture->Height());
      for (Slot& slot : page.slots) {
        if (slot.lastUse != 0 && !IdleLongerThan(now, slot.lastUse, kReuseAfterMs)) continue;
        ++epoch_;  // the slot changes hands
        slot.key = key;
        slot.rect.u1 = static_cast<float>(slot.x + iw) / pw;
        slot.rect.v1 = static_cast<float>(slot.y + ih) / ph;
        const bool inset = insetLargeImages && (iw > 64 || ih > 64);
        if (insetLargeImages) {
          if (iw > 64) slot.rect.u1 -= 0.005f;
          if (ih > 64) slot.rect.v1 -= 0.005f;
        }
        // An inset image's texels no longer meet the quad's fractions: it is kept whole.
        KeepVisiblePart(image, palette, inset || page.texture->Mipmapped(), slot.rect);
        page.texture->UploadSpriteFrame(slot.x, slot.y, page.slotWidth, page.slotHeight, iw, ih, image.coded,
                                        image.codedSize, palette);
        slot.lastUse = page.lastUse = now ? now : 1;
        out = slot.rect;
        return page.texture.get();
      }
    }
    if (pass == 1) break;
    // No slot is free: a new page at the end of the bucket.
    Page page;
    page.slotWidth = 32 << std::min(SizeClass(iw), 4);
    page.slotHeight = 32 << std::min(SizeClass(ih), 4);
    if (iw > 256 || ih > 256) {
      page.texture = maker_(m, t);
      // An image larger than the class's slot gets a slot the size of its page.
      page.slotWidth = std::max(page.slotWidth, iw > page.slotWidth ? m : 0);
      page.slotHeight = std::max(page.slotHeight, ih > page.slotHeight ? t : 0);
    } else if (!free_.empty()) {
      page.texture = std::move(free_.back());
      free_.pop_back();
      page.pooled = true;
    } else {
      page.texture = maker_(256, 256);
    }
    if (!page.texture) return nullptr;
    page.texture->ClearTexels();
    const int tw = page.texture->Width(), th = page.texture->Height();
    page.columns = std::max(tw / page.slotWidth, 1);
    page.rows = std::max(th / page.slotHeight, 1);
    page.slots.resize(static_cast<std::size_t>(page.columns) * page.rows);
    for (int r = 0; r < page.rows; ++r) {
      for (int c = 0; c < page.columns; ++c) {
        Slot& s = page.slots[static_cast<std::size_t>(r) * page.columns + c];
        s.x = c * page.slotWidth;
        s.y = r * page.slotHeight;
        s.rect.u0 = static_cast<float>(s.x) / static_cast<float>(tw);
        s.rect.v0 = static_cast<float>(s.y) / static_cast<float>(th);
      }
    }
    page.lastUse = now;
    pages.push_back(std::move(page));
  }
  return nullptr;
}

void CSpriteAtlas::GiveUp(Page& page) {
  if (page.pooled) {
    free_.push_back(std::move(page.texture));
  } else {
    page.texture.reset();
  }
}

std::uint32_t CSpriteAtlas::Expire() {
  const std::uint32_t now = plat::TimeGetTime();
  for (auto& pages : buckets_) {
    for (auto it = pages.begin(); it != pages.end();) {
      if (IdleLongerThan(now, it->lastUse, kResourceIdleMsAtlas)) {
        ++epoch_;
        GiveUp(*it);
        it = pages.erase(it);
      } else {
        ++it;
      }
    }
  }
  return now - kResourceIdleMsAtlas;
}

void CSpriteAtlas::ReleaseAll() {
  ++epoch_;
  for (auto& pages : buckets_) {
    for (Page& page : pages) GiveUp(page);
    pages.clear();
  }
}

void CSpriteAtlas::DestroyPooled() {
  free_.clear();
}

bool CSpriteAtlas::Locate(const AtlasKey& key, SlotInfo& info) const {
  for (const auto& pages : buckets_) {
    for (const Page& page : pages) {
      for (const Slot& slot : page.slots) {
        if (slot.lastUse == 0 || !(slot.key == key)) continue;
        info = {slot.x,
                slot.y,
                page.slotWidth,
                page.slotHeight,
                page.texture->Width(),
                page.texture->Height(),
                page.columns,
                page.rows};
        return true;
      }
    }
  }
  return false;
}
