#include "wnd/CUICollectionSystemWnd.h"

#include "core/WindowIds.h"
#include "platform/api/Clock.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

CUICollectionSystemWnd::CUICollectionSystemWnd()
    : m_act(dynamic_cast<const CActRes*>(GetResourceCache().GetResByString(kActName))),
      m_spr(dynamic_cast<const CSprRes*>(GetResourceCache().GetResByString(kSprName))),
      m_lastFrameTime(plat::TimeGetTime()) {}

void CUICollectionSystemWnd::OnCreate(int, int) {}

std::int64_t CUICollectionSystemWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2,
                                             std::int64_t, std::int64_t) {
  if (message != kMsgDraw) return 0;
  if (v1 == 0) {
    m_value = static_cast<std::int32_t>(v2);
  } else {
    m_resultFrame = static_cast<int>(v2);
    m_frame = 0;
    m_delay = kResultDelayMs;
  }
  return 0;
}

void CUICollectionSystemWnd::OnLBtnDown(int, int) {
  if (m_action != 0) return;
  m_action = 1;
  gamewnd::SendToMode(kModeMsgDraw, m_value);
}

void CUICollectionSystemWnd::OnProcess() {
  Invalidate();
  if (m_frame != m_resultFrame) return;
  const std::uint32_t now = plat::TimeGetTime();
  if (!m_stopped) {
    m_stopped = true;
    m_stopTime = now;
    return;
  }
  if (static_cast<std::int32_t>(now - m_stopTime) > kCloseAfterMs)
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kCollectionSystemWnd);
}

void CUICollectionSystemWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  // A sprite or action the data lacks draws nothing; an action without frames keeps frame 0.
  const int frames = m_act ? m_act->GetFrameCount(m_action) : 0;
  if (m_act && m_spr && m_frame < frames) {
    const CActFrame& frame = m_act->GetFrame(m_action, m_frame);
    for (const ActLayer& layer : frame.layers) {
      if (layer.imageIndex < 0) continue;
      // Each layer keeps its own tint and transparency.
      QueueSpriteQuad(width_ / 2, height_ / 2, m_act, m_spr, layer.imageIndex, &layer, 1.0f, kNoRotation,
                      layer.Argb(), nullptr);
    }
  }
  if (m_stopped) return;
  const std::uint32_t now = plat::TimeGetTime();
  if (static_cast<std::int32_t>(now - m_lastFrameTime) <= m_delay) return;
  m_frame = frames > 0 && m_frame + 1 < frames ? m_frame + 1 : 0;
  m_lastFrameTime = now;
}

void CUICollectionSystemWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* window = new CUICollectionSystemWnd;
    window->Create(kWidth, kHeight);
    return window;
  };
  cls.afterMake = [](UIWindow* window, int) {
    window->Move((UiScreenWidth() - kWidth) / 2, (UiScreenHeight() - kHeight) / 2);
  };
  RegisterWindowClass(kCollectionSystemWnd, std::move(cls));
}
