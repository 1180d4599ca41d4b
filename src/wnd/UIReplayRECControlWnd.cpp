#include "wnd/UIReplayRECControlWnd.h"

#include <algorithm>
#include <cstdio>

#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "platform/api/Clock.h"
#include "render/DCBitmap.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticBitmap.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/LoginRoadSupport.h"
#include "wnd/UIReplayButton.h"

using loginroad::AddReplayBarButton;
using loginroad::kOffScreen;
using loginroad::kReplayFolder;
using loginroad::RunBox;
using loginroad::SendToMode;

namespace {

// Where the bar goes when its saved rectangle is not usable.
constexpr int kDefaultX = 259;
constexpr int kDefaultY = 230;
// The bar's look (RGB) and the headings' colours (GDI).
constexpr std::uint32_t kBarFill = 0xFFF5B899u;
constexpr std::uint32_t kBarOutlines[4] = {0xFF945A63u, 0xFFF7C6ADu, 0xFFFFFFFFu, 0xFFAD7B84u};
constexpr std::uint32_t kPanelFill = 0xFFDEDEDEu;
constexpr std::uint32_t kPanelBox = 0xFFFFFFFFu;
constexpr std::uint32_t kHeadingColour = 0x7F3C00u;
constexpr std::uint32_t kHeadingOutline = 0xFFFFFFu;
constexpr int kHeadingHeight = 12;
// The option boxes' places in the setup panel (boxes 4 and 8 are never shown).
constexpr int kOptionPlaces[UIReplayRECControlWnd::kOptionCount][2] = {{17, 63},
                                                                       {17, 81},
                                                                       {17, 99},
                                                                       {17, 117},
                                                                       {kOffScreen, kOffScreen},
                                                                       {104, 81},
                                                                       {104, 99},
                                                                       {104, 117},
                                                                       {kOffScreen, kOffScreen},
                                                                       {104, 63}};

void Hide(UIWindow* w) {
  if (w) w->Move(kOffScreen, kOffScreen);
}

}  // namespace

UIReplayRECControlWnd::UIReplayRECControlWnd(int panelState) : m_panelState(panelState) {}

UICheckBox* UIReplayRECControlWnd::OptionBox(int index) const {
  return index >= 0 && index < kOptionCount ? m_optionBoxes[index] : nullptr;
}
UICheckBox* UIReplayRECControlWnd::ManagerBox(int index) const {
  return index >= 0 && index < kManagerOptionCount ? m_managerBoxes[index] : nullptr;
}
std::uint8_t UIReplayRECControlWnd::OptionFlag(int index) const {
  return index >= 0 && index < kOptionCount ? m_optionFlags[index] : 0;
}
UIStaticBitmap* UIReplayRECControlWnd::Indicator(int picture) const {
  return picture >= 1 && picture <= kIndicators ? m_indicators[picture - 1] : nullptr;
}

UIWindow* UIReplayRECControlWnd::ButtonById(int id) const {
  switch (id) {
    case kIdStart:
      return m_startButton;
    case kIdStop:
      return m_stopButton;
    case kIdNameStart:
      return m_nameStartButton;
    case kIdOptions:
      return m_optionsButton;
    case kIdSetupClose:
      return m_setupCloseButton;
    case kIdClose:
      return m_closeButton;
    default:
      return nullptr;
  }
}

void UIReplayRECControlWnd::OnCreate(int, int) {
  auto button = [&](UIBitmapButton* b, const char* name, int id, int tip) {
    AddReplayBarButton(this, b, std::string(kReplayFolder) + name, id, kOffScreen, kOffScreen);
    b->SetToolTip(GetMessageText(tip));
    return b;
  };
  m_startButton = new UIReplayButton;
  button(m_startButton, "btn_start_", kIdStart, kTextFirstTip);
  m_stopButton = new UIReplayButton;
  button(m_stopButton, "btn_stop_", kIdStop, kTextFirstTip + 1);
  m_nameStartButton = button(new UIBitmapButton, "btn_start_", kIdNameStart, kTextFirstTip + 2);
  m_optionsButton = button(new UIBitmapButton, "btn_save_", kIdOptions, kTextFirstTip + 3);
  m_setupCloseButton = button(new UIBitmapButton, "btn_setup_", kIdSetupClose, kTextFirstTip + 4);
  m_closeButton = button(new UIBitmapButton, "btn_close_", kIdClose, kTextFirstTip + 5);

  for (int i = 0; i < kIndicators; ++i) {
    m_indicators[i] = new UIStaticBitmap;
    m_indicators[i]->SetBitmap(
        UiPath(std::string(kReplayFolder) + "replay_recrun_" + std::to_string(i + 1) + ".bmp").c_str());
    m_indicators[i]->Move(kOffScreen, kOffScreen);
    AddChild(m_indicators[i]);
  }
  m_timeText = new UIStaticText;
  // 50 pixels wide, or as wide as a whole time in the machine's font, whose digits may be wider:
  // the seconds must not be cut (the start button leaves room up to x 110).
  m_timeText->Create(std::max(kTimeTextWidth, GetTextWidth(kTimeTextWidest) + 1), 12);
  m_timeText->SetTextColor(255, 255, 255);
  m_timeText->SetText(kTimeTextWidest);
  m_timeText->Move(kOffScreen, kOffScreen);
  AddChild(m_timeText);
  m_optionsTitle = new UIStaticText;
  m_optionsTitle->Create(80, 12);
  m_optionsTitle->SetTextColor(255, 255, 255);
  m_optionsTitle->SetText(GetMessageText(kTextOptionsTitle));
  m_optionsTitle->Move(kOffScreen, kOffScreen);
  AddChild(m_optionsTitle);

  const std::string on = UiPath("checkbox_1.bmp"), off = UiPath("checkbox_0.bmp");
  IReplayLink& replay = ReplayLink();
  auto box = [&](int width, int label, std::uint8_t checked) {
    auto* b = new UICheckBox;
    b->Create(width, 12);
    b->SetBitmaps(on.c_str(), off.c_str(), GetMessageText(label));
    b->Move(kOffScreen, kOffScreen);
    AddChild(b);
    // The stored state, without the click's notice.
    b->SetStateAndRedraw(checked ? 1 : 0);
    return b;
  };
  for (int i = 0; i < kOptionCount; ++i) {
    m_optionFlags[i] = replay.GetRecordOption(i) ? 1 : 0;
    m_optionBoxes[i] = box(70, kTextFirstOption + i, m_optionFlags[i]);
  }
  for (int i = 0; i < kManagerOptionCount; ++i) {
    m_managerFlags[i] = replay.GetManagerOption(i) ? 1 : 0;
    m_managerBoxes[i] = box(150, kTextFirstManagerOption + i, m_managerFlags[i]);
  }

  m_nameEdit = new UIEditCtrl;
  m_nameEdit->Create(151, 18);
  m_nameEdit->SetBackColor(232, 232, 232);
  m_nameEdit->hint = GetMessageText(kTextNameHint);
  m_nameEdit->maxLength = kNameMaxBytes;
  m_nameEdit->keepText = true;
  m_nameEdit->Move(kOffScreen, kOffScreen);
  AddChild(m_nameEdit);
  m_nameEdit->SetText("");
  m_nameEdit->SelectAll();
  LayoutForState();
}

void UIReplayRECControlWnd::HideAll() {
  for (UIWindow* w :
       {ButtonById(kIdStart), ButtonById(kIdStop), ButtonById(kIdNameStart), ButtonById(kIdOptions),
        ButtonById(kIdSetupClose), ButtonById(kIdClose), static_cast<UIWindow*>(m_timeText),
        static_cast<UIWindow*>(m_optionsTitle), static_cast<UIWindow*>(m_nameEdit)})
    Hide(w);
  for (UIStaticBitmap* p : m_indicators) Hide(p);
  for (UICheckBox* b : m_optionBoxes) Hide(b);
  for (UICheckBox* b : m_managerBoxes) Hide(b);
}

void UIReplayRECControlWnd::LayoutForState() {
  const int height = m_panelState == kStateSetup ? kSetupHeight : kBarHeight;
  if (width_ != kBarWidth || height_ != height) Resize(kBarWidth, height);
  HideAll();
  switch (m_panelState) {
    case kStateIdle:
    case kStateRecording: {
      const bool recording = m_panelState == kStateRecording;
      if (recording) m_lastUpdate = plat::TimeGetTime();
      ButtonById(recording ? kIdStop : kIdStart)->Move(110, 5);
      m_optionsButton->Move(136, 5);
      m_closeButton->Move(162, 5);
      m_optionsButton->SetDisabled(recording);
      m_closeButton->SetDisabled(recording);
      m_timeText->Move(32, 12);
      m_indicators[0]->Move(6, 5);
      break;
    }
    case kStateSetup:
      m_indicators[4]->Move(6, 5);
      m_setupCloseButton->Move(162, 5);
      m_optionsTitle->Move(42, 12);
      for (int i = 0; i < kOptionCount; ++i) m_optionBoxes[i]->Move(kOptionPlaces[i][0], kOptionPlaces[i][1]);
      m_managerBoxes[0]->Move(17, 160);
      m_managerBoxes[1]->Move(17, 178);
      break;
    case kStateNameEntry:
      m_nameStartButton->Move(162, 5);
      m_nameEdit->Move(7, 8);
      SetFocusWindow(m_nameEdit);
      break;
    default:
      break;
  }
  SendMsg(this, kWndMsgRefresh);
}

void UIReplayRECControlWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawRoundBox(0, 0, width_, kBarHeight, kBarFill);
  DrawRoundRectOutline(0, 0, width_, kBarHeight, kBarOutlines[0]);
  DrawRoundRectOutline(1, 1, width_ - 2, kBarHeight - 2, kBarOutlines[1]);
  DrawRoundRectOutline(2, 2, width_ - 4, kBarHeight - 4, kBarOutlines[2]);
  DrawRoundRectOutline(3, 3, width_ - 6, kBarHeight - 6, kBarOutlines[3]);
  if (m_panelState != kStateSetup) return;
  DrawRoundBox(0, kBarHeight, width_, height_ - kBarHeight, kPanelFill);
  DrawRoundBox(4, 38, width_ - 8, 95, kPanelBox);
  DrawRoundBox(4, 138, width_ - 8, 57, kPanelBox);
  PrintTextOutlined(10, 42, GetMessageText(kTextHeading1), 0, kHeadingColour, kHeadingOutline, 0,
                    kHeadingHeight);
  PrintTextOutlined(10, 142, GetMessageText(kTextHeading2), 0, kHeadingColour, kHeadingOutline, 0,
                    kHeadingHeight);
}

void UIReplayRECControlWnd::StoreInfo() {
  if (!m_infoRecord) return;
  StoreWindowRect(*this, m_infoRecord);
}

void UIReplayRECControlWnd::AnimateIndicator() {
  for (int i = 0; i < 4; ++i) Hide(m_indicators[i]);
  const int picture = static_cast<int>(plat::TimeGetTime() % 1000 / 250);
  m_indicators[picture]->Move(6, 5);
}

void UIReplayRECControlWnd::UpdateRecordTime() {
  AnimateIndicator();
  const std::uint32_t now = plat::TimeGetTime();
  if (now - m_lastUpdate <= kTimeTextStepMs) return;
  const std::uint32_t elapsed = now - ReplayLink().GetRecordStartTime();
  const std::uint32_t totalSeconds = elapsed / 1000;
  const std::uint32_t totalMinutes = totalSeconds / 60;
  const std::uint32_t hours = totalMinutes / 60;
  if (hours == 100) m_timeText->Move(124, 47);
  if (hours == 1000) m_timeText->Move(116, 47);
  char text[32];
  std::snprintf(text, sizeof text, "%03u:%02u:%02u", hours, totalMinutes % 60, totalSeconds % 60);
  m_timeText->SetText(text);
  Invalidate();
  RefreshAll();
  m_lastUpdate = now;
}

void UIReplayRECControlWnd::OnButton(int id) {
  IReplayLink& replay = ReplayLink();
  switch (id) {
    case kIdStart:
      if (replay.GetManagerOption(kReplayOptionAskName)) {
        m_panelState = kStateNameEntry;
      } else {
        m_panelState = kStateRecording;
        SendToMode(kModeStartRecording);
      }
      LayoutForState();
      break;
    case kIdStop:
      m_panelState = kStateIdle;
      LayoutForState();
      SendToMode(kModeStopRecording);
      break;
    case kIdNameStart:
      if (m_nameEdit->GetTextLength() == 0) {
        RunBox(kTextNameHint, kBoxKindOk, true);
        break;
      }
      // The typed name goes to the replay subsystem as it stands; the replay manager makes a file name of it.
      replay.SetRecordFileName(m_nameEdit->GetText().c_str());
      SetFocusWindow(nullptr);
      m_nameEdit->SetText("");
      SendToMode(kModeStartRecording);
      if (ReplayLink().GetState() != ReplayState::kIdle) {
        m_panelState = kStateRecording;
        LayoutForState();
      }
      break;
    case kIdOptions:
      m_panelState = kStateSetup;
      LayoutForState();
      break;
    case kIdSetupClose:
      m_panelState = kStateIdle;
      LayoutForState();
      break;
    case kIdClose:
      m_panelState = kStateIdle;
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kReplayRECControlWnd);
      break;
    default:
      break;
  }
}

void UIReplayRECControlWnd::OnOptionBox(UIWindow* sender, int checked) {
  const std::uint8_t v = checked ? 1 : 0;
  for (int i = 0; i < kManagerOptionCount; ++i) {
    if (sender == m_managerBoxes[i]) {
      ReplayLink().SetManagerOption(i, v);
      m_managerFlags[i] = v;
      return;
    }
  }
  int index = -1;
  for (int i = 0; i < kOptionCount; ++i) {
    if (sender == m_optionBoxes[i]) index = i;
  }
  if (index < 0) return;
  // Checking a box through code sends this message again, so the rules apply to the boxes they change.
  if (index == 9 && v) {
    for (int i = 0; i <= 8; ++i) {
      m_optionBoxes[i]->SetCheck(1);
      m_optionFlags[i] = 1;
    }
    m_optionFlags[9] = v;
  } else if (index == 0 && !v) {
    for (int i = 1; i <= 9; ++i) {
      m_optionBoxes[i]->SetCheck(0);
      m_optionFlags[i] = 0;
    }
    m_optionFlags[0] = v;
  } else {
    if (v && !m_optionBoxes[0]->GetCheck()) {
      m_optionBoxes[0]->SetCheck(1);
      m_optionFlags[0] = 1;
    } else if (!v && m_optionBoxes[9]->GetCheck()) {
      m_optionBoxes[9]->SetCheck(0);
      m_optionFlags[9] = 0;
    }
    m_optionFlags[index] = v;
  }
  ReplayLink().SetRecordOptions(m_optionFlags);
}

std::int64_t UIReplayRECControlWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdCheckBox) {
        OnOptionBox(sender, static_cast<int>(v2));
      } else {
        OnButton(static_cast<int>(v1));
      }
      return 0;
    case kWndMsgInfoRecord: {
      m_infoRecord = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!m_infoRecord) return 0;
      if (m_infoRecord->width <= 0 || m_infoRecord->height <= 0 ||
          !m_infoRecord->OnScreen(UiScreenWidth(), UiScreenHeight())) {
        m_infoRecord->x = kDefaultX;
        m_infoRecord->y = kDefaultY;
        m_infoRecord->width = kBarWidth;
        m_infoRecord->height = kBarHeight;
      }
      Move(m_infoRecord->x, m_infoRecord->y);
      return 0;
    }
    case kWndMsgRefresh:
      Invalidate();
      RefreshAll();
      return 0;
    case kMsgSavePosition:
      ReplayLink().SetSavedPosition(x_, y_);
      return 0;
    case kMsgRecordTime:
      UpdateRecordTime();
      return 0;
    case kWndMsgStateRecords:
    case kWndMsgIgnored:
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIReplayRECControlWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int variant) -> UIWindow* { return new UIReplayRECControlWnd(variant); };
  RegisterWindowClass(kReplayRECControlWnd, std::move(cls));
}
