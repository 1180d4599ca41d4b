#include "wnd/UIReplayControlWnd.h"

#include <algorithm>

#include "core/TextTemplate.h"
#include "render/DCBitmap.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/LoginRoadSupport.h"
#include "wnd/UIReplayBarGraph.h"
#include "wnd/UIReplayButton.h"

using loginroad::AddReplayBarButton;
using loginroad::FormatLine;
using loginroad::kOffScreen;
using loginroad::kReplayFolder;
using loginroad::SendToMode;

namespace {

constexpr int kButtonRow = 89;
constexpr int kInfoWidth = 188;
constexpr int kInfoHeight = 14;
constexpr std::size_t kLineBytes = 255;
// The hot-key entries whose first text is a button's tooltip (list 1).
constexpr int kHotKeyList = 1;
constexpr int kHotKeyPlay = 39;
constexpr int kHotKeyFaster = 40;
constexpr int kHotKeySlower = 41;

std::string HotKeyTip(int entry) {
  return g_clientState.GetHotKey(kHotKeyList, entry).text1;
}

std::int32_t ClampToInt(std::uint32_t v) {
  return static_cast<std::int32_t>(std::min<std::uint32_t>(v, 0x7FFFFFFFu));
}

}  // namespace

int UIReplayControlWnd::SpeedTextNumber(float speed) {
  const float steps[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f};
  for (int i = 0; i < 7; ++i) {
    if (speed == steps[i]) return kTextSpeedFirst + i;
  }
  return kTextSpeedOther;
}

std::string UIReplayControlWnd::LocationLine() {
  return GameModeLink().GetLocationText();
}

void UIReplayControlWnd::OnCreate(int, int) {
  auto add = [&](UIBitmapButton* b, const char* name, int id, int x, int y, const std::string& tip) {
    AddReplayBarButton(this, b, std::string(kReplayFolder) + name, id, x, y);
    if (!tip.empty()) b->SetToolTip(tip.c_str());
    return b;
  };
  m_stopButton = add(new UIBitmapButton, "replay_stop_", kIdReplayStop, 101, kButtonRow, "");
  m_endButton = add(new UIBitmapButton, "replay_end_", kIdReplayEnd, 149, kButtonRow, "");
  m_fasterButton =
      add(new UIBitmapButton, "replay_speedadd_", kIdReplayFaster, 53, kButtonRow, HotKeyTip(kHotKeyFaster));
  m_slowerButton =
      add(new UIBitmapButton, "replay_speedmin_", kIdReplaySlower, 53, 111, HotKeyTip(kHotKeySlower));
  m_startButton = new UIReplayButton;
  add(m_startButton, "replay_start_", kIdReplayStart, 5, kButtonRow, HotKeyTip(kHotKeyPlay));
  m_pauseButton = new UIReplayButton;
  add(m_pauseButton, "replay_pause_", kIdReplayPause, kOffScreen, kOffScreen, HotKeyTip(kHotKeyPlay));

  ReadStreamValues();
  m_progressBar = new UIReplayBarGraph;
  m_progressBar->Create(188, 11);
  m_progressBar->Move(5, 72);
  m_progressBar->SetValuePointers(&m_clock, &m_total);
  m_progressBar->SetNoWarning(true);
  AddChild(m_progressBar);

  const int places[kInfoLines][2] = {{8, 26}, {8, 40}, {kOffScreen, kOffScreen}, {8, 54}};
  for (int i = 0; i < kInfoLines; ++i) {
    m_info[i] = new UIStaticText;
    m_info[i]->Create(kInfoWidth, kInfoHeight);
    m_info[i]->Move(places[i][0], places[i][1]);
    m_info[i]->SetTextColor(100, 100, 200);
    AddChild(m_info[i]);
  }
  UpdateInfoTexts();
}

void UIReplayControlWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawBitmap(0, 0, LoadUiBitmap(UiPath(std::string(kReplayFolder) + "replay_base.bmp")), false);
}

void UIReplayControlWnd::ReadStreamValues() {
  IReplayLink& replay = ReplayLink();
  m_clock = ClampToInt(replay.GetPlaybackClock());
  m_total = ClampToInt(replay.GetTotalLength());
}

void UIReplayControlWnd::OnProcess() {
  ReadStreamValues();
}

const std::string& UIReplayControlWnd::InfoLine(int line) const {
  static const std::string none;
  return line >= 1 && line <= kInfoLines && m_info[line - 1] ? m_info[line - 1]->GetText() : none;
}

void UIReplayControlWnd::UpdateInfoTexts() {
  IReplayLink& replay = ReplayLink();
  ReadStreamValues();
  const std::uint32_t clock = replay.GetPlaybackClock();
  const int hours = static_cast<int>(clock / 3600000);
  const int minutes = static_cast<int>(clock / 60000 - static_cast<std::uint32_t>(hours) * 60);
  const int seconds = static_cast<int>(clock / 1000 - (clock / 60000) * 60);
  const std::uint32_t total = replay.GetTotalTimeHms();
  if (m_info[0])
    m_info[0]->SetText(FormatLine(kTextTimes, "dddddd",
                                  {hours, minutes, seconds, static_cast<int>(total & 0xFFFF),
                                   static_cast<int>((total >> 16) & 0xFF), static_cast<int>(total >> 24)},
                                  kLineBytes)
                           .c_str());
  if (m_info[1])
    m_info[1]->SetText(FormatLine(SpeedTextNumber(replay.GetSpeed()), "", {}, kLineBytes).c_str());
  if (m_info[3]) m_info[3]->SetText(LocationLine().c_str());
  Invalidate();
  RefreshAll();
}

void UIReplayControlWnd::Swap() {
  if (!m_startButton || !m_pauseButton) return;
  if (m_paused == 0) {
    m_startButton->Move(kOffScreen, kOffScreen);
    m_pauseButton->Move(5, kButtonRow);
    m_paused = 1;
  } else {
    m_pauseButton->Move(kOffScreen, kOffScreen);
    m_startButton->Move(5, kButtonRow);
    m_paused = 0;
  }
  Invalidate();
  RefreshAll();
}

void UIReplayControlWnd::Seek(int clicked, int current) {
  if (clicked <= current) return;
  const double target =
      static_cast<double>(ReplayLink().GetTotalLength()) / 1000.0 * std::min(clicked, kMaxSeekPerMille);
  const auto ms = static_cast<std::uint32_t>(target);
  ReplayLink().SeekForward(ms);
  ReplayLink().SetSeekTarget(ms);
}

std::int64_t UIReplayControlWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdReplayStart:
          SendToMode(kModePlay);
          break;
        case kIdReplayPause:
          SendToMode(kModePause);
          break;
        case kIdReplayStop:
          SendToMode(kModeStop);
          ReplayLink().SetSpeed(1.0f);
          break;
        case kIdReplayEnd:
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
          SendToMode(kModeEnd);
          ReplayLink().SetSpeed(1.0f);
          break;
        case kIdReplayFaster:
          SendToMode(kModeFaster);
          SendMsg(this, kWndMsgRefresh);
          break;
        case kIdReplaySlower:
          SendToMode(kModeSlower);
          SendMsg(this, kWndMsgRefresh);
          break;
        default:
          break;
      }
      return 0;
    case kWndMsgReplaySwap:
      Swap();
      return 0;
    case kWndMsgRefresh:
      UpdateInfoTexts();
      return 0;
    case kWndMsgSeek:
      Seek(static_cast<int>(v1), static_cast<int>(v2));
      return 0;
    case kWndMsgIgnored:
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIReplayControlWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIReplayControlWnd; };
  RegisterWindowClass(kReplayControlWnd, std::move(cls));
}
