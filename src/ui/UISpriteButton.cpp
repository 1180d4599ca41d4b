#include "ui/UISpriteButton.h"

#include <algorithm>
#include <utility>

#include "render/DCBitmap.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "ui/ActFrameComposer.h"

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
  ComposedActFrame composed;
  if (!ComposeActFrame(*sprite, frame, composed)) return false;
  width = composed.width;
  height = composed.height;
  // Uncovered pixels take the surface's colour key; covered ones are opaque.
  pixels = std::move(composed.pixels);
  for (std::uint32_t& v : pixels) v = (v >> 24) == 0 ? kDCColorKey : v | 0xFF000000u;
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
