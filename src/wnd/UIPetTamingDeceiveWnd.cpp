#include "wnd/UIPetTamingDeceiveWnd.h"

#include <algorithm>

#include "core/WindowIds.h"
#include "platform/api/Clock.h"
#include "render/DC.h"
#include "render/DCBitmap.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr const char kTamingAct[] = "SlotMachine.act";
constexpr const char kTamingSpr[] = "SlotMachine.spr";

template <class T>
const T* TamingRes(const char* name) {
  return dynamic_cast<const T*>(GetResourceCache().GetRes(name));
}

}  // namespace

int UIPetTamingDeceiveWnd::FrameCount() const {
  const CActRes* act = TamingRes<CActRes>(kTamingAct);
  return act ? std::max(act->GetFrameCount(m_action), 0) : 0;
}

bool UIPetTamingDeceiveWnd::Holding() const {
  // Once the result is known the reels hold on its frame whatever the divisor has grown to, so that a
  // result frame the reels had already passed still ends the spin at the next turn.
  return m_stopFrame >= 0 && Frame() == m_stopFrame && (m_divisor <= m_divisorLimit || m_resultKnown);
}

void UIPetTamingDeceiveWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  const int count = FrameCount();
  if (count <= 0) return;
  const CActRes* act = TamingRes<CActRes>(kTamingAct);
  const CSprRes* sprite = TamingRes<CSprRes>(kTamingSpr);
  // Each layer of the frame through the sprite textures, placed from the window's middle by its
  // offset, with its own scale, colour and flip.
  if (act && sprite && surface_)
    surface_->DrawActLayersTextured(0, 0, width_, height_, sprite, &act->GetFrame(m_action, Frame() % count),
                                    width_ / 2, height_ / 2, 1.0f, nullptr);
  if (!Holding()) ++m_tick;
  if (Frame() >= count) {
    m_tick = 0;
    if (m_stopFrame >= 0) m_divisor = std::min(m_divisor + 1, m_divisorLimit + 1);
  }
}

void UIPetTamingDeceiveWnd::OnProcess() {
  Invalidate();
  const std::uint32_t now = plat::TimeGetTime();
  if (!m_stamped) {
    if (Holding()) {
      m_stamped = true;
      m_stopStamp = now;
    }
    return;
  }
  if (Holding() && static_cast<std::int32_t>(now - m_stopStamp) > kHoldMs)
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kPetTamingDeceiveWnd);
}

void UIPetTamingDeceiveWnd::OnLBtnDown(int, int) {
  if (IsReplayPlayingBack() || m_clicked) return;
  m_action = 1;
  m_stopFrame = kClickStopFrame;
  m_clicked = true;
  gamewnd::SendToMode(kModeCatch, m_itemIndex);
}

std::int64_t UIPetTamingDeceiveWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  if (message != kMsgSetStop) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  if (v1 != 0) {
    m_stopFrame = static_cast<int>(std::clamp<std::int64_t>(v2, 0, INT32_MAX));
    m_divisor = m_divisorLimit = kResultDivisor;
    m_resultKnown = true;
  } else {
    m_itemIndex = static_cast<std::int32_t>(v2);
  }
  return 0;
}

void UIPetTamingDeceiveWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIPetTamingDeceiveWnd; };
  RegisterWindowClass(kPetTamingDeceiveWnd, std::move(cls));
}
