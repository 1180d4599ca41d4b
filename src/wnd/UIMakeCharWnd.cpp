#include "wnd/UIMakeCharWnd.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/LoginModeMessages.h"
#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "render/DC.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "state/WordFilter.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIBitmapEditCtrl.h"
#include "ui/UIBmpRadioBtn.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/LoginRoadSupport.h"

using loginroad::AddButton;
using loginroad::kButtonBarVariant;
using loginroad::Mgr;
using loginroad::RunBox;
using loginroad::SendToMode;

namespace {

constexpr int kNameBytes = 24;
constexpr int kShortName = 4;
constexpr int kPreviewX = 70;
constexpr int kPreviewY = 123;
constexpr int kFadeStart = 128;
// Texts of the message table.
constexpr int kTextFiltered = 20;
constexpr int kTextShort = 21;
constexpr int kTextNameNotAscii = 190;
constexpr int kTextNameTooLong = 531;
constexpr int kTextRotateLeft = 2174;
constexpr int kTextRotateRight = 2175;
constexpr int kTextMakeTitle = 2368;
constexpr int kTextBadLetters = 3538;
// The creation defaults the login mode starts with (six stats, hair colour, hair style).
constexpr std::int32_t kDefaultValues[8] = {5, 5, 5, 5, 5, 5, 0, 1};
constexpr const char* kReservedWord = "quandor";

}  // namespace

UIMakeCharWnd::UIMakeCharWnd() {
  const CClientState& state = g_clientState;
  m_entry.Clear();
  m_entry.SetJob(0);
  m_entry.SetHairColor(0);
  m_entry.SetBodyPalette(0);
  m_entry.SetBaseLevel(1);
  m_entry.SetSkillPoints(1);
  m_entry.SetHp(100);
  m_entry.SetMaxHp(100);
  m_entry.SetSp(100);
  m_entry.SetMaxSp(100);
  m_entry.SetSlot(state.m_selectedSlot);
  m_sex = static_cast<std::uint8_t>(state.m_accountSex);
  m_entry.SetSex(m_sex);
  const auto* given = reinterpret_cast<const std::int32_t*>(
      static_cast<std::intptr_t>(SendToMode(kLoginMsgGetMakeCharValues)));
  const std::int32_t* values = given ? given : kDefaultValues;
  for (int i = 0; i < 6; ++i) m_entry.SetStat(i, values[i]);
  int style = values[7];
  if (m_sex == 1 && style == 13) style = 14;
  m_entry.SetHairStyle(style);

  m_preview.m_x = kPreviewX;
  m_preview.m_y = kPreviewY;
  m_preview.m_hairColor = m_entry.HairColor();
  m_preview.m_clothesColor = m_entry.BodyPalette();
  m_preview.ResolveBody(m_entry.Job(), m_sex);
  ResolveHead();
  if (m_preview.m_clothesColor > 0) m_preview.ResolveBodyPalette(m_entry.Job(), m_sex);
  SetAlpha(kFadeStart);
  StartFade(255);
}

void UIMakeCharWnd::ResolveHead() {
  int style = m_entry.HairStyle();
  m_preview.ResolveHead(m_entry.Job(), m_sex, style);
  m_entry.SetHairStyle(style);
  m_preview.ResolveImf(m_entry.Job(), m_sex);
  if (m_preview.m_hairColor != 0) m_preview.ResolveHairPalette(style, m_entry.Job(), m_sex);
}

void UIMakeCharWnd::OnCreate(int width, int height) {
  m_nameEdit = new UIBitmapEditCtrl;
  m_nameEdit->SetBitmap(UiPath("login_interface\\name-edit.bmp").c_str());
  m_nameEdit->SetId(kIdOk);
  m_nameEdit->Move(40, 142);
  m_nameEdit->maxLength = kNameBytes;
  // Enter leaves the name in place: a refused name stays to be corrected (only a name that is too long
  // is emptied, by the check itself).
  m_nameEdit->keepText = true;
  AddChild(m_nameEdit);

  auto* ok = AddButton(this, new UIBitmapButton, "btn_ok", kIdOk, 57, 0);
  ok->Move(57, height - ok->Height() - 5);
  auto* cancel = AddButton(this, new UIBitmapButton, "btn_cancel", kIdCancel, 104, 0);
  cancel->Move(104, height - cancel->Height() - 5);

  m_rotateLeftButton = new UIBitmapButton;
  for (int s = 0; s < 3; ++s) m_rotateLeftButton->SetBitmap(UiPath("scroll1left.bmp").c_str(), s);
  m_rotateLeftButton->SetId(kIdRotateLeft);
  m_rotateLeftButton->Move(20, 80);
  m_rotateLeftButton->SetToolTip(GetMessageText(kTextRotateLeft));
  AddChild(m_rotateLeftButton);
  m_rotateRightButton = new UIBitmapButton;
  for (int s = 0; s < 3; ++s) m_rotateRightButton->SetBitmap(UiPath("scroll1right.bmp").c_str(), s);
  m_rotateRightButton->Create(m_rotateLeftButton->Width(), m_rotateLeftButton->Height());
  m_rotateRightButton->SetId(kIdRotateRight);
  m_rotateRightButton->Move(110, 80);
  m_rotateRightButton->SetToolTip(GetMessageText(kTextRotateRight));
  AddChild(m_rotateRightButton);

  m_styleBar = new UIScrollBar;
  m_styleBar->Create(10, 190, UIScrollBar::kHorizontal, 130);
  m_styleBar->SetRange(kMaxStyle, 1, kMaxStyle + 1);
  AddChild(m_styleBar);
  m_colorBar = new UIScrollBar;
  m_colorBar->Create(10, 230, UIScrollBar::kHorizontal, 130);
  m_colorBar->SetRange(kMaxColor, 1, kMaxColor + 1);
  AddChild(m_colorBar);
  m_stylePos = std::clamp(m_entry.HairStyle() - 1, 0, kMaxStyle);
  m_colorPos = std::clamp(m_preview.m_hairColor, 0, kMaxColor);
  m_styleBar->SetPos(m_stylePos);
  m_colorBar->SetPos(m_colorPos);

  m_maleButton = new UIBmpRadioBtn;
  m_femaleButton = new UIBmpRadioBtn;
  for (const auto& [b, letter] : {std::pair{m_maleButton, "m"}, std::pair{m_femaleButton, "f"}}) {
    const std::string base = std::string("make_character\\btn_gender_") + letter;
    b->SetBitmapByState(UiPath(base + "_out.bmp").c_str(), 0);
    b->SetBitmapByState(UiPath(base + "_press.bmp").c_str(), 1);
    b->SetBitmapByState(UiPath(base + "_over.bmp").c_str(), 2);
    b->SetId(kIdSex);
    AddChild(b);
  }
  m_maleButton->Move(width / 2 - m_maleButton->Width() - 5, 268);
  m_femaleButton->Move(width / 2 + 5, 268);
  m_maleButton->SendMsg(this, kWndMsgSelect, 0);
  m_femaleButton->SendMsg(this, kWndMsgSelect, 0);
  m_checkedSexButton = m_sex == 1 ? m_maleButton : m_femaleButton;
  m_checkedSexButton->SendMsg(this, kWndMsgSelect, 1);

  if (Mgr()) Mgr()->SetFocusWindow(m_nameEdit);
  defaultOkId = kIdOk;
}

void UIMakeCharWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawBitmap(0, kTitleBarHeight, LoadUiBitmap(UiPath("login_interface\\win_make_jp.bmp")), false);
  DrawTitleBar(true, GetMessageText(kTextMakeTitle), 0);
  DrawButtonBar(kButtonBarVariant, width_, 1);
  m_preview.DrawOnSurface(*this, m_direction, m_frame);
}

std::int64_t UIMakeCharWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgEnter:
      if (m_nameEdit) m_entry.SetName(m_nameEdit->GetText().substr(0, kNameBytes));
      return SendMsg(this, kWndMsgNotice, defaultOkId);
    case kWndMsgNotice:
      switch (v1) {
        case kIdOk:
          // The name edit bears the OK button's id, and every change of its text arrives here as a
          // notice with that id: only the button (or Enter, sent by the window itself) is a press of OK.
          if (sender && sender == m_nameEdit) return 0;
          CheckNameAndRequest();
          return 0;
        case kIdCancel:
          if (Mgr()) Mgr()->PostDestroyWindow(this);
          SendToMode(kLoginButtonCharSelect);
          return 0;
        case kIdSex:
          OnSexButton(sender);
          return 0;
        case kIdRotateRight:
          if (--m_direction < m_baseAction) m_direction = m_baseAction + 7;
          Invalidate();
          return 0;
        case kIdRotateLeft:
          if (++m_direction >= m_baseAction + 8) m_direction = m_baseAction;
          Invalidate();
          return 0;
        default:
          return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
      }
    case kWndMsgDragDelta:
    case kWndMsgStepBack:
    case kWndMsgStepForward: {
      const int delta = message == kWndMsgStepBack      ? -1
                        : message == kWndMsgStepForward ? 1
                                                        : static_cast<int>(v1);
      if (sender && sender == m_styleBar) return MoveStyle(delta);
      if (sender && sender == m_colorBar) return MoveColor(delta);
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

int UIMakeCharWnd::MoveStyle(int delta) {
  const int old = m_stylePos;
  m_stylePos = static_cast<int>(std::clamp<long long>(static_cast<long long>(old) + delta, 0, kMaxStyle));
  m_styleBar->SetPos(m_stylePos);
  m_styleBar->Invalidate();
  Invalidate();
  m_entry.SetHairStyle(m_stylePos + 1);
  ResolveHead();
  return m_stylePos - old;
}

int UIMakeCharWnd::MoveColor(int delta) {
  const int old = m_colorPos;
  m_colorPos = static_cast<int>(std::clamp<long long>(static_cast<long long>(old) + delta, 0, kMaxColor));
  m_colorBar->SetPos(m_colorPos);
  m_colorBar->Invalidate();
  Invalidate();
  m_preview.m_hairColor = m_colorPos;
  if (m_preview.m_hairColor != 0) m_preview.ResolveHairPalette(m_entry.HairStyle(), m_entry.Job(), m_sex);
  m_entry.SetHairColor(m_preview.m_hairColor);
  return m_colorPos - old;
}

void UIMakeCharWnd::OnSexButton(UIWindow* sender) {
  auto* button = dynamic_cast<UIBmpRadioBtn*>(sender);
  if (!button || button == m_checkedSexButton) return;
  if (m_checkedSexButton) {
    m_checkedSexButton->SendMsg(this, kWndMsgSelect, 0);
    m_checkedSexButton->Invalidate();
  }
  button->SendMsg(this, kWndMsgSelect, 1);
  button->Invalidate();
  m_checkedSexButton = button;
  m_sex = button == m_maleButton ? 1 : 0;
  m_entry.SetSex(m_sex);
  m_preview.ResolveBody(m_entry.Job(), m_sex);
  int style = m_entry.HairStyle();
  m_preview.ResolveHead(m_entry.Job(), m_sex, style);
  m_entry.SetHairStyle(style);
  if (m_preview.m_clothesColor > 0) m_preview.ResolveBodyPalette(m_entry.Job(), m_sex);
  if (m_preview.m_hairColor > 0) m_preview.ResolveHairPalette(style, m_entry.Job(), m_sex);
  m_preview.ResolveImf(m_entry.Job(), m_sex);
  Invalidate();
}

void UIMakeCharWnd::CheckNameAndRequest() {
  const std::string name = m_nameEdit ? m_nameEdit->GetText() : std::string();
  const std::size_t length = name.size();
  bool request = false;
  if (length < static_cast<std::size_t>(kShortName)) {
    RunBox(kTextShort, kBoxKindOk, false);
  } else if (!IsLatinOrCyrillicName(name)) {
    RunBox(kTextBadLetters, kBoxKindOk, false);
    return;
  } else {
    bool refused = false;
    if (g_wordFilter.ContainsWord(name.c_str())) {
      RunBox(kTextFiltered, kBoxKindOk, false);
      refused = true;
    }
    if (ServiceType == 1 && !CClientState::IsAsciiOnly(name.c_str())) {
      RunBox(kTextNameNotAscii, kBoxKindOk, false);
      refused = true;
    }
    if (!refused) {
      if (length >= static_cast<std::size_t>(kNameBytes)) {
        RunBox(kTextNameTooLong, kBoxKindOk, false);
        if (m_nameEdit) m_nameEdit->SetText("");
        return;
      }
      m_entry.SetName(name);
      m_entry.SetSex(m_sex);
      g_clientState.m_newCharRecord = m_entry;
      std::string lower = name;
      LowerCaseDbcs(lower);
      if (lower.find(kReservedWord) != std::string::npos) return;
      request = true;
    }
  }
  if (request) {
    SendToMode(kLoginMsgMakeChar);
    if (Mgr()) Mgr()->PostDestroyWindow(this);
  }
  SendToMode(kLoginMsgSetMakeCharText,
             static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(name.c_str())));
  std::int32_t values[8];
  for (int i = 0; i < 6; ++i) values[i] = m_entry.Stat(i);
  values[6] = m_entry.HairColor();
  values[7] = m_entry.HairStyle();
  SendToMode(kLoginMsgSetMakeCharValues, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(values)));
}

void UIMakeCharWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMakeCharWnd; };
  RegisterWindowClass(kMakeCharWnd, std::move(cls));
}
