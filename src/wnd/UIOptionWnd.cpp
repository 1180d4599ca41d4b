#include "wnd/UIOptionWnd.h"

#include <algorithm>
#include <string>

#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "state/ClientState.h"
#include "ui/SkinMgr.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {

constexpr int kOptTextTitle = 1485, kOptTextMusic = 1495, kOptTextEffects = 1496, kOptTextOn = 3089;
constexpr int kOptOrgHeightField = 0;  // the record's extra value: the height before rolling up
constexpr int kOptSkinListX = 74 + 1, kOptSkinListY = 81 + 1;
constexpr int kOptSkinRowHeight = 16, kOptSkinListMaxHeight = 80;
constexpr std::uint32_t kOptWhite = 0xFFFFFF, kOptBlack = 0x000000;

UICheckBox* MakeVolumeCheck(int x, int y, bool checked) {
  auto* check = new UICheckBox;
  check->UIWindow::Create(UIOptionWnd::kCheckWidth, UIOptionWnd::kCheckHeight);
  check->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                    GetMessageText(kOptTextOn));
  // Set before the box has a parent: nobody is told.
  check->SetCheck(checked ? 1 : 0);
  check->Move(x, y);
  return check;
}

UIScrollBar* MakeVolumeBar(int y, int width, int volume) {
  auto* bar = new UIScrollBar;
  bar->Create(UIOptionWnd::kBarX, y, UIScrollBar::kHorizontal, width - 101);
  bar->SetRange(UIOptionWnd::kMaxVolume, 1, UIOptionWnd::kMaxVolume + 1);
  bar->SetPos(volume);
  return bar;
}

}  // namespace

// ---- The skin list both settings windows open ----

namespace settingswnd {

void OpenSkinList(int owner, const char* firstRow, int x, int y, int height) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (mgr->GetWindow(kComboBoxWnd)) mgr->DeleteWindow(kComboBoxWnd);
  UIWindow* list = mgr->MakeWindow(kComboBoxWnd);
  if (!list) return;
  CSkinMgr& skins = GetSkinMgr();
  list->SendMsg(nullptr, kWndMsgAddLine, ValueOf(firstRow));
  for (int i = 0; i < skins.GetSkinCount(); ++i)
    list->SendMsg(nullptr, kWndMsgAddLine, ValueOf(skins.GetSkinName(i).c_str()));
  list->SendMsg(nullptr, kWndMsgSelectIndex, skins.GetSelectedIndex() + 1);
  list->Resize(181, height);
  list->SendMsg(nullptr, kWndMsgOwner, owner);
  list->Move(x, y);
}

void ChooseSkin(int row) {
  CSkinMgr& skins = GetSkinMgr();
  if (row == skins.GetSelectedIndex() + 1) return;
  if (row < 0 || row > skins.GetSkinCount()) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->RefreshAllWindows();
  skins.SelectSkin(row - 1);
}

void RedrawCommandList() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* commands = mgr ? mgr->GetWindow(kCommandListWnd) : nullptr) commands->Invalidate();
}

}  // namespace settingswnd

// ---- Life and layout ----

void UIOptionWnd::StoreInfo() {
  if (!m_rectInfo) return;
  StoreWindowRect(*this, m_rectInfo);
  m_rectInfo->extra[kOptOrgHeightField] = m_fullHeight;
}

void UIOptionWnd::OnCreate(int width, int height) {
  AddBaseButton();
  AddCloseButton("Alt+O", 0);
  m_fullHeight = height;
  const CSoundMgr* sound = GetSoundMgr();
  m_bgmVolume = std::clamp(sound ? sound->GetStreamVolume() : g_clientState.m_bgmVolume, 0, kMaxVolume);
  m_effectVolume = std::clamp(sound ? sound->GetEffectVolume() : g_clientState.m_effectVolume, 0, kMaxVolume);
  m_bgmBar = MakeVolumeBar(kBgmBarY, width, m_bgmVolume);
  AddChild(m_bgmBar);
  m_effectBar = MakeVolumeBar(kEffectBarY, width, m_effectVolume);
  AddChild(m_effectBar);
  m_bgmCheck = MakeVolumeCheck(width - 43, kBgmBarY + 1, sound && sound->IsMusicOn());
  AddChild(m_bgmCheck);
  m_effectCheck = MakeVolumeCheck(width - 43, kEffectBarY + 1, sound && sound->IsEffectsOn());
  AddChild(m_effectCheck);
}

void UIOptionWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  const int bar = DrawTitleBar(true, "", 0);
  DrawBackground(bar, 0, "");
  PrintText(17, 4, GetMessageText(kOptTextTitle), 0, 0, kDefaultFontHeight, kOptWhite);
  PrintText(16, 3, GetMessageText(kOptTextTitle), 0, 0, kDefaultFontHeight, kOptBlack);
  PrintText(18, 20, GetMessageText(kOptTextMusic), 0, 0, kDefaultFontHeight, kOptBlack);
  PrintText(18, 40, GetMessageText(kOptTextEffects), 0, 0, kDefaultFontHeight, kOptBlack);
}

void UIOptionWnd::OnLBtnDblClk(int, int y) {
  if (y <= kTitleStripBottom) SendMsg(this, kWndMsgNotice, kIdMinimize);
}

void UIOptionWnd::RollUpOrDown() {
  if (height_ > kTitleBarHeight) {
    m_fullHeight = height_;
    Resize(width_, kTitleBarHeight);
  } else {
    Resize(width_, m_fullHeight > kTitleBarHeight ? m_fullHeight : kTitleBarHeight);
  }
  RefreshAll();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIOptionWnd::AdoptRecord(WindowInfoRecord* record) {
  m_rectInfo = record;
  if (!record) return;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  // The saved full height comes from the registry like the rest: it too must fit the screen.
  const int screenH = mgr ? mgr->ScreenHeight() : height_;
  const int fullHeight = record->extra[kOptOrgHeightField];
  const bool valid = record->width > 0 && record->height > 0 && fullHeight > kTitleBarHeight &&
                     fullHeight <= std::max(screenH, height_) &&
                     (!mgr || record->OnScreen(mgr->ScreenWidth(), mgr->ScreenHeight()));
  if (!valid) StoreInfo();
  const int full = record->extra[kOptOrgHeightField];
  SendMsg(this, kWndMsgResize, kResizeDirection, record->width, full);
  m_fullHeight = full;
  if (record->height != full) SendMsg(this, kWndMsgNotice, kIdMinimize);
  Move(record->x, record->y);
}

// ---- Values ----

int UIOptionWnd::MoveVolume(UIWindow* bar, int rows) {
  int* volume = bar == m_bgmBar ? &m_bgmVolume : bar == m_effectBar ? &m_effectVolume : nullptr;
  if (!volume) return 0;
  const int old = *volume;
  // Computed wide: a drag's change comes from outside the window's range.
  *volume = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{old} + rows, 0, kMaxVolume));
  auto* scroll = static_cast<UIScrollBar*>(bar);
  scroll->SetPos(*volume);
  scroll->Invalidate();
  Invalidate();
  CSoundMgr* sound = GetSoundMgr();
  if (bar == m_bgmBar) {
    g_clientState.m_bgmVolume = m_bgmVolume;
    if (sound) {
      sound->SetStreamVolume(m_bgmVolume);
      sound->SetBgmVolume(sound->GetStreamVolume());
    }
  } else {
    g_clientState.m_effectVolume = m_effectVolume;
    if (sound) {
      sound->SetEffectVolume(m_effectVolume);
      sound->Set3dEffectVolume(m_effectVolume);
    }
  }
  return *volume - old;
}

void UIOptionWnd::ReadValues() {
  const CSoundMgr* sound = GetSoundMgr();
  if (sound) {
    m_bgmVolume = std::clamp(sound->GetStreamVolume(), 0, kMaxVolume);
    m_effectVolume = std::clamp(sound->GetEffectVolume(), 0, kMaxVolume);
  }
  if (m_bgmBar) m_bgmBar->SetPos(m_bgmVolume);
  if (m_effectBar) m_effectBar->SetPos(m_effectVolume);
  // The boxes tell the window of their new state: that is what the window has just read, so the
  // notices switch nothing (and the music does not start again).
  m_reading = true;
  if (m_bgmCheck) m_bgmCheck->SetCheck(sound && sound->IsMusicOn() ? 1 : 0);
  if (m_effectCheck) m_effectCheck->SetCheck(sound && sound->IsEffectsOn() ? 1 : 0);
  m_reading = false;
  Invalidate();
}

// ---- Messages ----

std::int64_t UIOptionWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdClose:
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kOptionWnd);
          return 0;
        case kIdMinimize:
          RollUpOrDown();
          return 0;
        case kIdCheckBox: {
          if (m_reading) return 0;
          const int on = v2 != 0 ? 1 : 0;
          CSoundMgr* sound = GetSoundMgr();
          // The switch is saved at exit with the chat commands' switches, like the commands' own.
          if (sender && sender == m_effectCheck) {
            if (sound) {
              sound->SetEffectsOn(on);
              g_clientState.KeepCmdOnOffVariable(sound->EffectsOnFlag());
            }
          } else if (sender && sender == m_bgmCheck) {
            if (sound) {
              sound->SetMusicOn(on);
              g_clientState.KeepCmdOnOffVariable(sound->MusicOnFlag());
            }
            SendToMode(kModeMusicSwitch);
          } else {
            return 0;
          }
          settingswnd::RedrawCommandList();
          return 0;
        }
        case kIdSkin: {
          int x = kOptSkinListX, y = kOptSkinListY;
          GetAbsolutePos(x, y);
          const int rows = GetSkinMgr().GetSkinCount() + 1;
          settingswnd::OpenSkinList(
              kOptionWnd, CSkinMgr::kBasicSkinName, x, y,
              std::min(rows * kOptSkinRowHeight + kOptSkinRowHeight, kOptSkinListMaxHeight));
          return 0;
        }
        default:
          return 0;
      }
    case kWndMsgDragDelta:
      return MoveVolume(sender, static_cast<int>(std::clamp<std::int64_t>(v1, -kMaxVolume, kMaxVolume)));
    case kWndMsgStepBack:
      return MoveVolume(sender, -kArrowStep);
    case kWndMsgStepForward:
      return MoveVolume(sender, kArrowStep);
    case kWndMsgInfoRecord:
      AdoptRecord(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kWndMsgChoice:
      settingswnd::ChooseSkin(static_cast<int>(v1));
      return 0;
    case kWndMsgRefresh:
      ReadValues();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIOptionWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIOptionWnd; };
  RegisterWindowClass(kOptionWnd, std::move(cls));
}
