// The window base: the tree of windows, their life, messages, fade, surfaces and replay events.
#include "ui/UIWindow.h"

#include <algorithm>
#include <cstdint>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/WindowMessages.h"
#include "math/Saturating.h"
#include "platform/api/Clock.h"
#include "render/DCBitmap.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/ReplayRecords.h"
#include "ui/SnapMgr.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"

namespace {

bool ValidSide(int side) {
  return side > 0 && side <= CDCBitmap::kMaxSide;
}

}  // namespace

UIWindow::UIWindow() : fadeStartTime_(plat::TimeGetTime()) {}

UIWindow::~UIWindow() {
  UiWindowDestroyed(this);
  GetSnapMgr().RemoveWindow(this);
  if (parent_) parent_->RemoveChild(this, false);
  for (UIWindow* child : removed_) {
    if (child) Destroy(child);
  }
  removed_.clear();
  std::vector<UIWindow*> children;
  children.swap(children_);
  for (UIWindow* child : children) {
    if (!child) continue;
    child->parent_ = nullptr;
    Destroy(child);
  }
}

void UIWindow::Destroy(UIWindow* window) {
  if (!window || window->destroyed_) return;
  window->destroyed_ = true;
  window->OnDestroy();
  delete window;
}

// ---- The table's defaults ----

void UIWindow::Resize(int width, int height) {
  NewSurface(width, height);
  Invalidate();
}

bool UIWindow::ListensToDataChange() {
  return false;
}

void UIWindow::Move(int x, int y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  // A child's pixels live in its parent's surface.
  if (parent_) parent_->Invalidate();
}

bool UIWindow::GetTransBoxInfo(TransBoxInfo&) {
  return false;
}
bool UIWindow::IsHitTestable() {
  return true;
}
bool UIWindow::TakesTextInput() {
  return false;
}

void UIWindow::OnDrop(int, int, const ItemDragObject*) {
  if (CMode* mode = g_modeController.GetCurrentMode()) mode->SendMsg(kModeMsgEndDrag);
}

void UIWindow::StoreInfo() {}

void UIWindow::SetShow(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (shown_) Invalidate();
  if (parent_) parent_->Invalidate();
  if (!shown_) ForgetUiWindow(this);
}

void UIWindow::OnCreate(int, int) {}
void UIWindow::OnDestroy() {}
void UIWindow::OnProcess() {}
void UIWindow::OnDraw() {}
void UIWindow::OnSize(int, int) {}
void UIWindow::OnLBtnDown(int, int) {}
void UIWindow::OnLBtnDblClk(int, int) {}
void UIWindow::OnMouseMove(int, int) {}
void UIWindow::OnMouseHover(int, int) {}
void UIWindow::OnLBtnUp(int, int) {}
void UIWindow::OnRBtnDown(int, int) {}
void UIWindow::OnRBtnUp(int, int) {}
void UIWindow::OnWheel(int) {}

std::int64_t UIWindow::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                               std::int64_t v4) {
  if ((message == kWndMsgEnter || message == kWndMsgEscape) && parent_)
    parent_->SendMsg(this, message, v1, v2, v3, v4);
  return 0;
}

void UIWindow::Invalidate() {
  for (UIWindow* w = this; w; w = w->parent_) {
    w->dirty_ = true;
  }
}

bool UIWindow::GetScreenBoxInfo() {
  return false;
}
void UIWindow::DrawScreenBoxes() {}
void UIWindow::GetStateRecords(std::vector<std::uint8_t>& out) {
  out.clear();
}

// ---- Tree and life ----

void UIWindow::NewSurface(int width, int height) {
  // A size that cannot be made gives a window without pixels: 0 x 0, drawing nothing.
  if (!ValidSide(width) || !ValidSide(height)) width = height = 0;
  width_ = width;
  height_ = height;
  surface_.reset(width > 0 && height > 0 ? NewColorKeyedDCBitmap(width, height) : nullptr);
}

void UIWindow::Create(int width, int height) {
  NewSurface(width, height);
  Invalidate();
  OnCreate(width_, height_);
  OnSize(width_, height_);
}

void UIWindow::AddChild(UIWindow* child) {
  if (!child || child == this) return;
  if (child->parent_) child->parent_->RemoveChild(child, false);
  child->parent_ = this;
  children_.push_back(child);
  Invalidate();
}

void UIWindow::RemoveChild(UIWindow* child, bool deleteIt) {
  if (!child) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  child->parent_ = nullptr;
  if (loopDepth_ > 0) {
    *it = nullptr;  // the running loop skips it; the list is closed up when the loop ends
    if (deleteIt) removed_.push_back(child);
  } else {
    children_.erase(it);
    if (deleteIt) Destroy(child);
  }
  Invalidate();
}

void UIWindow::EndChildLoop() {
  if (--loopDepth_ > 0) return;
  children_.erase(std::remove(children_.begin(), children_.end(), nullptr), children_.end());
  std::vector<UIWindow*> removed;
  removed.swap(removed_);
  for (UIWindow* child : removed) Destroy(child);
}

void UIWindow::DeleteChildren() {
  ForEachChild([this](UIWindow* child, std::size_t) { RemoveChild(child, true); });
}

void UIWindow::GetAbsolutePos(int& x, int& y) const {
  // Summed in 64 bits and held at the ends of int: windows at the ends of the range do not wrap round
  // to the other side of the screen.
  std::int64_t ax = x, ay = y;
  for (const UIWindow* w = this; w; w = w->parent_) {
    ax += w->x_;
    ay += w->y_;
  }
  x = ClampInt64(ax);
  y = ClampInt64(ay);
}

void UIWindow::RefreshAll() {
  dirty_ = true;
  ForEachChild([](UIWindow* child, std::size_t) {
    if (child->shown_) child->RefreshAll();
  });
}

void UIWindow::SetStateAndRedraw(int state) {
  state_ = state;
  Invalidate();
}

UIWindow* UIWindow::HitTest(int x, int y) {
  if (!shown_ || !IsHitTestable() || x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
  for (std::size_t i = children_.size(); i-- > 0;) {
    UIWindow* child = children_[i];
    if (!child) continue;
    if (UIWindow* hit =
            child->HitTest(ClampInt64(std::int64_t{x} - child->x_), ClampInt64(std::int64_t{y} - child->y_)))
      return hit;
  }
  return this;
}

// ---- Fade ----

int UIWindow::GetAlpha() const {
  const std::uint32_t steps = (plat::TimeGetTime() - fadeStartTime_) / 16u;
  if (startAlpha_ < targetAlpha_)
    return static_cast<int>(
        std::min<std::uint32_t>(static_cast<std::uint32_t>(targetAlpha_),
                                static_cast<std::uint32_t>(startAlpha_) + std::min(steps, 255u)));
  if (startAlpha_ > targetAlpha_) {
    const std::uint32_t down = std::min(steps, 255u);
    return std::max(targetAlpha_, startAlpha_ - static_cast<int>(down));
  }
  return targetAlpha_;
}

std::uint32_t UIWindow::GetColor() const {
  return static_cast<std::uint32_t>(GetAlpha()) << 24 | 0xFFFFFFu;
}

void UIWindow::StartFade(int targetAlpha) {
  startAlpha_ = GetAlpha();
  targetAlpha_ = std::clamp(targetAlpha, 0, 255);
  fadeStartTime_ = plat::TimeGetTime();
}

void UIWindow::SetAlpha(int alpha) {
  startAlpha_ = targetAlpha_ = std::clamp(alpha, 0, 255);
  fadeStartTime_ = plat::TimeGetTime();
}

// ---- Surfaces ----

void UIWindow::UpdateSurface() {
  if (!dirty_) return;
  dirty_ = false;
  quads_.clear();
  drawnTexts_.clear();
  OnDraw();
  ForEachChild([this](UIWindow* child, std::size_t i) {
    if (!child->shown_) return;
    child->UpdateSurface();
    // The child's handler may have taken it out of the list.
    if (children_[i] != child || !surface_ || !child->surface_) return;
    CDCBitmap* own = surface_.get();
    CDCBitmap* src = child->surface_.get();
    // A child wholly beside this surface leaves nothing on it (and its far position is never summed).
    if (std::int64_t{child->x_} + src->Width() <= 0 || std::int64_t{child->y_} + src->Height() <= 0 ||
        child->x_ >= own->Width() || child->y_ >= own->Height())
      return;
    if (child->x_ >= 0 && child->y_ >= 0) {
      own->CopyKeyed(child->x_, child->y_, child->width_, child->height_, src);
    } else {
      // Partly above or left of this surface: the part that lies on it.
      own->CopyPixels(child->x_, child->y_, src->Width(), src->Height(), src->Pixels(), true);
    }
  });
  // Drawing the children cannot leave this window dirty: their pixels are in its surface now.
  dirty_ = false;
}

void UIWindow::DrawToScreen() {
  if (!shown_) return;
  UpdateSurface();
  int sx = 0, sy = 0;
  GetAbsolutePos(sx, sy);
  // No screen reaches this far: a window placed there (at the ends of int) is not drawn, so the tiles'
  // places never leave the int range.
  constexpr std::int64_t kBeyondAnyScreen = std::int64_t{1} << 24;
  const bool onSomeScreen = sx < kBeyondAnyScreen && sy < kBeyondAnyScreen &&
                            std::int64_t{sx} + width_ > -kBeyondAnyScreen &&
                            std::int64_t{sy} + height_ > -kBeyondAnyScreen;
  if (surface_ && onSomeScreen) surface_->DrawToScreen(sx, sy, width_, height_, GetColor());
  DrawQueuedQuads(sx, sy);
}

// ---- Replay ----

namespace {

// The head of a window's replay event: the packet id, the kind, the total length and the window id.
std::vector<std::uint8_t> ReplayWindowEventHead(std::uint16_t kind, std::size_t length, int windowId) {
  std::vector<std::uint8_t> out;
  out.reserve(length);
  AppendU16(out, kReplayEventPacketId);
  AppendU16(out, kind);
  AppendU16(out, static_cast<std::uint16_t>(length));
  AppendU32(out, static_cast<std::uint32_t>(windowId));
  return out;
}

bool WriteReplayWindowEvent(const std::vector<std::uint8_t>& record) {
  return ReplayLink().WriteRecord(static_cast<std::uint16_t>(record.size()), record.data(),
                                  RecordStamp::kElapsed, 0);
}

}  // namespace

std::vector<std::uint8_t> UIWindow::MakeReplayWindowEvent(int windowId, int id, int v1, int v2, int v3) {
  std::vector<std::uint8_t> out =
      ReplayWindowEventHead(kReplayEventWindow, kReplayWindowEventLength, windowId);
  for (int v : {id, v1, v2, v3}) AppendU32(out, static_cast<std::uint32_t>(v));
  return out;
}

void UIWindow::RecordReplayWindowEvent(int id, int v1, int v2, int v3) {
  if (!IsReplayRecording()) return;
  WriteReplayWindowEvent(MakeReplayWindowEvent(id_, id, v1, v2, v3));
}

namespace {

void CollectEditTexts(UIWindow* w, std::vector<std::string>& out) {
  for (UIWindow* child : w->Children()) {
    if (!child) continue;
    if (auto* edit = dynamic_cast<UIEditCtrl*>(child))
      out.push_back(edit->maskChar ? std::string() : edit->GetText());
    CollectEditTexts(child, out);
  }
}

}  // namespace

std::vector<std::uint8_t> UIWindow::MakeReplayEditTextsEvent(int windowId,
                                                             const std::vector<std::string>& texts) {
  constexpr std::size_t kHead = 6 + 4 + 2;
  constexpr std::size_t kMaxRecord = 0xFFFF;
  std::vector<std::uint8_t> body;
  std::uint16_t count = 0;
  for (const std::string& text : texts) {
    if (kHead + body.size() + 2 + text.size() > kMaxRecord) break;
    AppendU16(body, static_cast<std::uint16_t>(text.size()));
    body.insert(body.end(), text.begin(), text.end());
    ++count;
  }
  std::vector<std::uint8_t> out;
  out.reserve(kHead + body.size());
  AppendU16(out, kReplayEventPacketId);
  AppendU16(out, kReplayEventEditTexts);
  AppendU16(out, static_cast<std::uint16_t>(kHead + body.size()));
  AppendU32(out, static_cast<std::uint32_t>(windowId));
  AppendU16(out, count);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

bool UIWindow::RecordReplayEditTexts() {
  if (!IsReplayRecording()) return false;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->GetWindowFlag(id_, kFlagEditTexts)) return false;
  std::vector<std::string> texts;
  CollectEditTexts(this, texts);
  const std::vector<std::uint8_t> record = MakeReplayEditTextsEvent(id_, texts);
  return ReplayLink().WriteRecord(static_cast<std::uint16_t>(record.size()), record.data(),
                                  RecordStamp::kElapsed, 0);
}

void UIWindow::RecordReplayItemEvent(const ItemDragObject* item, int windowId, int x, int y) {
  if (!item || !IsReplayRecording()) return;
  if (windowId == -1) windowId = id_;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->GetWindowFlag(windowId, kFlagItemEvents)) return;
  const std::vector<std::uint8_t> record = MakeItemDropEvent(*item, windowId, x, y);
  ReplayLink().WriteRecord(static_cast<std::uint16_t>(record.size()), record.data(), RecordStamp::kElapsed,
                           0);
}

void UIWindow::RecordReplayTextEvent(int value, const char* text) {
  if (!IsReplayRecording()) return;
  const std::vector<std::uint8_t> record = MakeWindowTextEvent(id_, value, text);
  ReplayLink().WriteRecord(static_cast<std::uint16_t>(record.size()), record.data(), RecordStamp::kElapsed,
                           0);
}

std::vector<std::uint8_t> UIWindow::MakeReplayFieldsEvent(int windowId, const void* fields,
                                                          std::size_t length) {
  constexpr std::size_t kHead = 6 + 4;
  constexpr std::size_t kMaxRecord = 0xFFFF;
  const std::size_t n = fields ? std::min(length, kMaxRecord - kHead) : 0;
  std::vector<std::uint8_t> out = ReplayWindowEventHead(kReplayEventFields, kHead + n, windowId);
  const auto* bytes = static_cast<const std::uint8_t*>(fields);
  if (n) out.insert(out.end(), bytes, bytes + n);
  return out;
}

bool UIWindow::RecordReplayFieldsEvent(const void* fields, std::size_t length) {
  if (!IsReplayRecording()) return false;
  return WriteReplayWindowEvent(MakeReplayFieldsEvent(id_, fields, length));
}

std::vector<std::uint8_t> UIWindow::MakeReplayWindowMessageEvent(int windowId, int message, std::int64_t v1,
                                                                 std::int64_t v2, std::int64_t v3,
                                                                 std::int64_t v4) {
  std::vector<std::uint8_t> out =
      ReplayWindowEventHead(kReplayEventWindowMessage, kReplayWindowMessageEventLength, windowId);
  for (std::int64_t v : {v1, v2, v3, v4}) AppendU32(out, static_cast<std::uint32_t>(v));
  AppendU32(out, static_cast<std::uint32_t>(message));
  return out;
}

bool UIWindow::RecordReplayWindowMessage(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                         std::int64_t v4) {
  if (!IsReplayRecording() || !WindowMessageTakesNumbers(message)) return false;
  return WriteReplayWindowEvent(MakeReplayWindowMessageEvent(id_, message, v1, v2, v3, v4));
}
