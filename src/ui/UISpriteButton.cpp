#include "ui/UISpriteButton.h"

#include <algorithm>

#include "render/DCBitmap.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"

namespace {

template <class T>
T* LoadRes(const std::string& name) {
  if (name.empty()) return nullptr;
  return dynamic_cast<T*>(GetResourceCache().GetRes(name.c_str()));
}

}  // namespace

void UISpriteButton::SetSpriteName(const char* name) {
  spriteName_ = name ? name : "";
  Invalidate();
}

void UISpriteButton::SetActName(const char* name) {
  actName_ = name ? name : "";
  Invalidate();
}

void UISpriteButton::SetAction(int action) {
  action_ = std::max(action, 0);
  frame_ = 0;
  Invalidate();
}

void UISpriteButton::SetFrame(int frame) {
  frame_ = std::max(frame, 0);
  Invalidate();
}

bool UISpriteButton::Compose(std::vector<std::uint32_t>& pixels, int& width, int& height) {
  const CSprRes* sprite = LoadRes<CSprRes>(spriteName_);
  const CActRes* act = LoadRes<CActRes>(actName_);
  if (!sprite || !act) return false;
  const int count = act->GetFrameCount(action_);
  frameCount_ = count;
  if (count <= 0) return false;
  const CActFrame& frame = act->GetFrame(action_, frame_ % count);
  struct Placed {
    std::vector<std::uint32_t> px;
    int left, top, w, h;
    bool mirrored;
  };
  std::vector<Placed> placed;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  const auto& images = sprite->images[CSprRes::kPaletteImages];
  for (const ActLayer& layer : frame.layers) {
    if (layer.imageKind != CSprRes::kPaletteImages || layer.imageIndex < 0 ||
        static_cast<std::size_t>(layer.imageIndex) >= images.size())
      continue;
    const SprImage& image = images[static_cast<std::size_t>(layer.imageIndex)];
    if (image.width <= 0 || image.height <= 0) continue;
    Placed p{CSprRes::ExpandPaletteImage(image, sprite->palette),
             layer.x - image.width / 2,
             layer.y - image.height / 2,
             image.width,
             image.height,
             (layer.mirror & 1) != 0};
    if (p.px.size() < static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h)) continue;
    if (placed.empty()) {
      minX = p.left, minY = p.top, maxX = p.left + p.w, maxY = p.top + p.h;
    } else {
      minX = std::min(minX, p.left), minY = std::min(minY, p.top);
      maxX = std::max(maxX, p.left + p.w), maxY = std::max(maxY, p.top + p.h);
    }
    placed.push_back(std::move(p));
  }
  width = maxX - minX;
  height = maxY - minY;
  if (placed.empty() || width <= 0 || height <= 0 || width > CDCBitmap::kMaxSide ||
      height > CDCBitmap::kMaxSide)
    return false;
  pixels.assign(static_cast<std::size_t>(width) * height, kDCColorKey);
  for (const Placed& p : placed) {
    for (int r = 0; r < p.h; ++r) {
      for (int c = 0; c < p.w; ++c) {
        const std::uint32_t v = p.px[static_cast<std::size_t>(r) * p.w + (p.mirrored ? p.w - 1 - c : c)];
        if ((v >> 24) == 0) continue;
        pixels[static_cast<std::size_t>(p.top - minY + r) * width + (p.left - minX + c)] = v | 0xFF000000u;
      }
    }
  }
  return true;
}

int UISpriteButton::GetFrameWidth() {
  std::vector<std::uint32_t> px;
  int w = 0, h = 0;
  return Compose(px, w, h) ? w : 0;
}

int UISpriteButton::GetFrameHeight() {
  std::vector<std::uint32_t> px;
  int w = 0, h = 0;
  return Compose(px, w, h) ? h : 0;
}

UIWindow* UISpriteButton::TopPoint(int x, int y, int& tx, int& ty) {
  UIWindow* top = this;
  while (top->Parent()) top = top->Parent();
  if (top == this) return nullptr;
  // This button's point on the screen, less the top window's place.
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  tx = ax + x - top->X();
  ty = ay + y - top->Y();
  return top;
}

void UISpriteButton::OnLBtnDown(int x, int y) {
  UIButton::OnLBtnDown(x, y);
  int tx, ty;
  if (UIWindow* top = TopPoint(x, y, tx, ty)) top->OnLBtnDown(tx, ty);
}

void UISpriteButton::OnLBtnDblClk(int x, int y) {
  int tx, ty;
  if (UIWindow* top = TopPoint(x, y, tx, ty)) top->OnLBtnDblClk(tx, ty);
}

void UISpriteButton::OnMouseMove(int x, int y) {
  UIButton::OnMouseMove(x, y);
  int tx, ty;
  if (UIWindow* top = TopPoint(x, y, tx, ty)) top->OnMouseMove(tx, ty);
}

void UISpriteButton::OnMouseHover(int x, int y) {
  UIButton::OnMouseHover(x, y);
  int tx, ty;
  if (UIWindow* top = TopPoint(x, y, tx, ty)) top->OnMouseHover(tx, ty);
}

void UISpriteButton::OnProcess() {
  UIButton::OnProcess();
  if (animate_) Invalidate();
}

void UISpriteButton::OnDraw() {
  ClearSurface(kDCColorKey);
  std::vector<std::uint32_t> px;
  int w = 0, h = 0;
  if (Compose(px, w, h) && surface_) surface_->CopyPixels(0, 0, w, h, px.data(), true);
  if (animate_ && frameCount_ > 0) frame_ = (frame_ % frameCount_ + 1) % frameCount_;
}
