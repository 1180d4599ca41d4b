#include "wnd/UITipOfTheDayWnd.h"

#include <cstdlib>

#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"
#include "res/BitmapRes.h"
#include "state/TipOfTheDay.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::AddButton;
using gamewnd::ValueOf;

namespace {
constexpr int kTipButtonsFromBottom = 24;
constexpr int kTipCheckFromBottom = 20;
constexpr int kTipCheckHeight = 12;
constexpr int kTipCheckPad = 12;
constexpr int kTipTile = 8;
constexpr int kTipSlot = 32;
}  // namespace

void UITipOfTheDayWnd::OnCreate(int width, int height) {
  const int y = height - kTipButtonsFromBottom;
  AddButton(this, "btn_back", kIdBack, 144, y)->SetToolTip("");
  AddButton(this, "btn_next", kIdNext, 189, y)->SetToolTip("");
  AddButton(this, "btn_close", kIdClose, 234, y)->SetToolTip("/tip");
  defaultOkId = kIdBack;

  m_textViewer = new UITextViewer;
  m_textViewer->Create(10, 22, width - 20, height - 55, 0);
  m_textViewer->SetBackgroundColor(ColorChipArgb(2, 2));
  AddChild(m_textViewer);

  m_showAtStartup = g_setupRegistry.showTipsAtStartup != 0 ? 1 : 0;
  const char* label = GetMessageText(kTextShowAtStart);
  m_showCheck = new UICheckBox;
  m_showCheck->UIWindow::Create(GetTextWidth(label) + kTipCheckPad, kTipCheckHeight);
  m_showCheck->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(), label);
  m_showCheck->Move(10, height - kTipCheckFromBottom);
  m_showCheck->SetCheck(m_showAtStartup);  // before it has a parent: nothing is written now
  AddChild(m_showCheck);

  const int count = g_tipOfTheDay.GetCount();
  if (count > 0) {
    m_tipIndex = std::rand() % count;
    ShowTip(m_tipIndex);
  }
}

void UITipOfTheDayWnd::ShowTip(int index) {
  SendMsg(this, kWndMsgSetText, ValueOf(&g_tipOfTheDay.GetTip(index)));
}

void UITipOfTheDayWnd::OnDraw() {
  DrawTitleBar(false, GetMessageText(kTextTitle), 0);
  if (height_ == kTitleBarHeight) return;
  const int inner = height_ - 38;
  const int rows8 = (inner + kTipTile - 1) / kTipTile;
  CBitmapRes* left = LoadUiBitmap(UiPath("basic_interface\\itemwin_left.bmp"));
  CBitmapRes* right = LoadUiBitmap(UiPath("basic_interface\\itemwin_right.bmp"));
  const int rightWidth = right ? static_cast<int>(right->width) : 0;
  for (int k = 0; k < rows8; ++k) {
    DrawBitmap(0, 17 + kTipTile * k, left, true);
    DrawBitmap(width_ - rightWidth, 17 + kTipTile * k, right, true);
  }
  const std::uint32_t c = ColorChipArgb(2, 2);
  FillRect(20, 17, (width_ - 60) % kTipSlot, inner, c);
  FillRect(20, inner / kTipSlot * kTipSlot + 17, width_ - 24, inner % kTipSlot, c);
  DrawButtonBar(2, 0, 1);
  const int rows = inner / kTipSlot, columns = (width_ - 40) / kTipSlot;
  for (int k = 0; k < rows; ++k) DrawItemSlotBack(*this, 40, 17 + kTipSlot * k);
  FillRect(72, 17, columns * kTipSlot - kTipSlot, rows * kTipSlot, c);
}

void UITipOfTheDayWnd::SaveShowFlag(int flag) {
  plat::IRegistryPort& registry = plat::RegistryPort();
  if (!registry.CreateKey(plat::RegRoot::kLocalMachine, kProgramRegistryKey)) return;
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, kRegistryValue,
                    static_cast<std::uint32_t>(flag));
}

std::int64_t UITipOfTheDayWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice: {
      const int count = g_tipOfTheDay.GetCount();
      switch (v1) {
        case kIdClose:
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kTipOfTheDayWnd);
          return 0;
        case kIdCheckBox:
          m_showAtStartup = v2 != 0 ? 1 : 0;
          g_setupRegistry.showTipsAtStartup = m_showAtStartup;
          SaveShowFlag(m_showAtStartup);
          return 0;
        case kIdNext:
          if (count <= 0) return 0;
          m_tipIndex = m_tipIndex >= 0 && m_tipIndex + 1 < count ? m_tipIndex + 1 : 0;
          ShowTip(m_tipIndex);
          return 0;
        case kIdBack:
          if (count <= 0) return 0;
          m_tipIndex = m_tipIndex > 0 && m_tipIndex < count ? m_tipIndex - 1 : count - 1;
          ShowTip(m_tipIndex);
          return 0;
        default:
          return 0;
      }
    }
    case kWndMsgSetText: {
      if (!m_textViewer) return 0;
      m_textViewer->ResetContent();
      m_textViewer->SendMsg(this, kWndMsgSetText, ValueOf(GetMessageText(kTextHeading)), kWrapBytes);
      if (const auto* tip = reinterpret_cast<const Tip*>(static_cast<std::intptr_t>(v1)))
        for (const std::string& line : *tip)
          m_textViewer->SendMsg(this, kWndMsgSetText, ValueOf(line.c_str()), kWrapBytes);
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UITipOfTheDayWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UITipOfTheDayWnd;
    w->Create(kWidth, kHeight);
    w->Move(ScreenCenteredX(200), ScaleToScreenHeight(120));
    return w;
  };
  RegisterWindowClass(kTipOfTheDayWnd, std::move(cls));
}
