#include "wnd/UISecondPasswordInputWnd.h"

#include <string>

#include "core/CommandLine.h"
#include "core/LoginModeMessages.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/SecondPwdRandom.h"

namespace {

constexpr int kPinTextTitle = 1899;
constexpr int kPinTextWrongLength = 1887;
constexpr int kPinTextDiffer = 1016;
constexpr int kPinTextIntro = 1905;
constexpr int kPinTextHowTo = 1906;

constexpr int kPinPlaces[10][2] = {{219, 78},  {279, 78},  {339, 78},  {219, 138}, {279, 138},
                                   {339, 138}, {219, 198}, {279, 198}, {339, 198}, {219, 258}};
constexpr int kPinResetX = 279, kPinResetY = 258;
constexpr int kPinBigX = 414;
constexpr int kPinMarkX = 416;
constexpr std::uint32_t kPinBoxInside = 0xFFFFFFFFu;

// A big button: four bitmaps under the interface folder (normal, hover, pressed, disabled).
UIBitmapButton* BigButton(UIWindow* parent, const char* normal, const char* hover, const char* pressed,
                          const char* disabled, int id, int y) {
  UIBitmapButton* button = gamewnd::AddButton3(parent, normal, hover, pressed, id, kPinBigX, y);
  button->SetBitmap(UiPath(std::string(disabled) + ".bmp").c_str(), 3);
  return button;
}

void AddLabel(UIWindow* parent, int textNumber, int x, int y, int width) {
  auto* label = new UIStaticText;
  label->Create(width, 15);
  label->Move(x, y);
  label->SetText(GetMessageText(textNumber));
  parent->AddChild(label);
}

}  // namespace

UISecondPasswordInputWnd::UISecondPasswordInputWnd() {
  m_row1Y = 91;
  m_row2Y = 130;
  m_row3Y = 168;
  EnterStage(m_stage);
}

void UISecondPasswordInputWnd::BuildKeypad(std::uint32_t seed) {
  m_row1Y = 91;
  m_row2Y = 130;
  m_row3Y = 168;
  m_currentRowY = m_stage == kStageNew ? m_row2Y : m_stage == kStageRepeat ? m_row3Y : m_row1Y;
  for (int i = 0; i < 10; ++i) m_digitOrder[i] = static_cast<std::uint8_t>(i);
  CSecondPwdRandom random(seed);
  ShuffleDigits(m_digitOrder, 10, random);

  m_okButton = BigButton(this, "btn_big_ok", "btn_big_ok_a", "btn_big_ok_b", "btn_big_ok_b", kIdOk, 192);
  m_changeButton = BigButton(this, "btn_big_change", "btn_big_change_a", "btn_big_change_b",
                             "btn_big_change_c", kIdChange, 220);
  m_unusedButton = BigButton(this, "btn_big_unused", "btn_big_unused_a", "btn_big_unused_b",
                             "btn_big_unused_c", kIdFourth, 248);
  m_nextButton = BigButton(this, "btn_big_next", "btn_big_next_a", "btn_big_next_b", "btn_big_next_b",
                           kIdNextButton, 192);
  m_cancelButton = BigButton(this, "btn_big_cancel", "btn_big_cancel_a", "btn_big_cancel_b",
                             "btn_big_cancel_b", kIdCancel, 276);
  for (int place = 0; place < 10; ++place) {
    const std::string d = std::to_string(m_digitOrder[place]);
    const std::string base = "basic_interface\\" + d;
    m_digitButtons[place] =
        gamewnd::AddButton3(this, base + "-a", base + "-b", base + "-c", kIdDigit0 + m_digitOrder[place],
                            kPinPlaces[place][0], kPinPlaces[place][1]);
  }
  m_resetButton = gamewnd::AddButton3(this, "basic_interface\\reset-a", "basic_interface\\reset-b",
                                      "basic_interface\\reset-c", kIdReset, kPinResetX, kPinResetY);

  const int state = g_clientState.m_secondPasswordState;
  ShowOk(state == 2);
  if (state == 4 || state == 5) {
    m_changeButton->SetDisabled(true);
    m_unusedButton->SetDisabled(true);
  }
  defaultOkId = kIdOk;
  // Escape closes the keypad through cancel: the login flow waiting for the PIN hears of it.
  defaultCancelId = kIdCancel;
  AddLabel(this, kPinTextIntro, 200, 30, 300);
  AddLabel(this, kPinTextHowTo, 200, 50, 320);
  Invalidate();
}

void UISecondPasswordInputWnd::ShowOk(bool ok) {
  if (m_okButton) m_okButton->SetActive(ok);
  if (m_nextButton) m_nextButton->SetActive(!ok);
}

int UISecondPasswordInputWnd::ButtonPlace(int digit) const {
  for (int place = 0; place < 10; ++place)
    if (m_digitOrder[place] == digit) return place;
  return -1;
}

void UISecondPasswordInputWnd::ShuffleKeypadPositions() {
  std::uint8_t places[10];
  for (int i = 0; i < 10; ++i) places[i] = static_cast<std::uint8_t>(i);
  CSecondPwdRandom random(plat::TimeGetTime());
  ShuffleDigits(places, 10, random);
  for (int i = 0; i < 10; ++i)
    if (m_digitButtons[i]) m_digitButtons[i]->Move(kPinPlaces[places[i]][0], kPinPlaces[places[i]][1]);
  Invalidate();
}

void UISecondPasswordInputWnd::DisableButtons() {
  for (UIBitmapButton* button : m_digitButtons)
    if (button) button->SetDisabled(true);
  for (UIBitmapButton* button :
       {m_resetButton, m_okButton, m_changeButton, m_unusedButton, m_nextButton, m_cancelButton})
    if (button) {
      button->SetDisabled(true);
      button->Invalidate();
    }
  Invalidate();
}

void UISecondPasswordInputWnd::OnDraw() {
  const int top = DrawTitleBar(false, GetMessageText(kPinTextTitle), 0);
  DrawBackground(top, 0, UiPath("basic_interface\\2ndpassword_bg.bmp").c_str());
  DrawButtonBar(2, 0, 1);
  const int labelY[3] = {76, 112, 152};
  const int boxY[3] = {89, 127, 166};
  DrawEntryBoxes(kPinBigX, labelY, boxY);
  // The boxes still to be typed into are cleared: the new one from its stage on, the repeat in its own.
  if (m_stage == kStageNew || m_stage == kStageRepeat)
    FillRect(kPinBigX + 1, boxY[1] + 1, 98, 14, kPinBoxInside);
  if (m_stage == kStageRepeat) FillRect(kPinBigX + 1, boxY[2] + 1, 98, 14, kPinBoxInside);
  DrawMarks(kPinMarkX);
}

void UISecondPasswordInputWnd::SendRequest(int id, const std::string& first, const std::string* second) {
  std::uint8_t packet[14] = {};
  const auto account = static_cast<std::uint32_t>(g_clientState.m_pinAccount);
  packet[0] = static_cast<std::uint8_t>(id & 0xFF);
  packet[1] = static_cast<std::uint8_t>((id >> 8) & 0xFF);
  for (int i = 0; i < 4; ++i) packet[2 + i] = static_cast<std::uint8_t>((account >> (8 * i)) & 0xFF);
  for (int i = 0; i < kDigits && i < static_cast<int>(first.size()); ++i)
    packet[6 + i] = static_cast<std::uint8_t>(first[static_cast<std::size_t>(i)]);
  int length = 10;
  if (second) {
    for (int i = 0; i < kDigits && i < static_cast<int>(second->size()); ++i)
      packet[10 + i] = static_cast<std::uint8_t>((*second)[static_cast<std::size_t>(i)]);
    length = 14;
  }
  if (CVelConnection* connection = CVelConnection::GetInstance()) connection->Send(length, packet);
  WipeSecret(packet, sizeof packet);
  DisableButtons();
}

void UISecondPasswordInputWnd::WrongLength(int stage, bool clearAll) {
  if (clearAll) {
    ClearEntry();
  } else if (stage == kStageNew) {
    WipeSecret(m_newPassword.data(), m_newPassword.size());
    WipeSecret(m_confirmPassword.data(), m_confirmPassword.size());
    m_newPassword.clear();
    m_confirmPassword.clear();
  } else {
    WipeSecret(m_confirmPassword.data(), m_confirmPassword.size());
    m_confirmPassword.clear();
  }
  EnterStage(stage);
  Invalidate();
  Box(kPinTextWrongLength);
}

void UISecondPasswordInputWnd::OnDigit(int digit) {
  ++m_typedCount;
  if (m_typedCount > m_maxDigits) {
    Box(kPinTextWrongLength);
    return;
  }
  const int place = ButtonPlace(digit);
  if (place < 0) return;
  StageText().push_back(static_cast<char>('0' + place));
  m_starX += 5;
  m_markMismatch = false;
  ShuffleKeypadPositions();
}

void UISecondPasswordInputWnd::OnOk() {
  const auto four = [](const std::string& text) { return text.size() == static_cast<std::size_t>(kDigits); };
  switch (m_stage) {
    case kStageEnter:
      if (!four(m_password)) {
        ShowOk(false);
        WrongLength(kStageEnter, true);
        return;
      }
      SendRequest(m_kind == kKindEdit ? kReqEditEnter : kReqEnter, m_password, nullptr);
      return;
    case kStageOld:
      if (m_kind != kKindEdit && !four(m_password)) {
        WrongLength(kStageOld, true);
        return;
      }
      m_newPassword.clear();
      m_confirmPassword.clear();
      EnterStage(kStageNew);
      Invalidate();
      return;
    case kStageNew:
      if (!four(m_newPassword)) {
        WrongLength(kStageNew, false);
        return;
      }
      m_confirmPassword.clear();
      EnterStage(kStageRepeat);
      ShowOk(true);
      Invalidate();
      return;
    case kStageRepeat:
      if (!four(m_confirmPassword)) {
        WrongLength(kStageRepeat, false);
        return;
      }
      if (m_confirmPassword != m_newPassword) {
        WipeSecret(m_newPassword.data(), m_newPassword.size());
        WipeSecret(m_confirmPassword.data(), m_confirmPassword.size());
        m_newPassword.clear();
        m_confirmPassword.clear();
        EnterStage(kStageNew);
        m_markMismatch = true;
        ShowOk(false);
        Invalidate();
        Box(kPinTextDiffer);
        return;
      }
      if (m_kind == kKindEdit)
        SendRequest(kReqEditNew, m_newPassword, nullptr);
      else
        SendRequest(kReqChange, m_password, &m_newPassword);
      return;
    default:
      return;
  }
}

void UISecondPasswordInputWnd::OnFourth() {
  if (m_password.size() == static_cast<std::size_t>(kDigits)) {
    SendRequest(kReqFourth, m_password, nullptr);
    return;
  }
  WrongLength(kStageEnter, true);
}

void UISecondPasswordInputWnd::OnButton(int id) {
  if (id >= kIdDigit0 && id < kIdDigit0 + 10) {
    OnDigit(id - kIdDigit0);
    return;
  }
  switch (id) {
    case kIdOk:
    case kIdNextButton:
      OnOk();
      return;
    case kIdOkAlias:
      SendMsg(this, kWndMsgNotice, kIdOk);
      return;
    case kIdFourth:
      OnFourth();
      return;
    case kIdCancel:
      ClearEntry();
      gamewnd::SendToMode(kLoginMsgDisconnect);
      return;
    case kIdChange:
      SetPasswordMode(2);
      m_isChanging = true;
      ClearEntry();
      EnterStage(kStageOld);
      ShowOk(false);
      if (m_changeButton) m_changeButton->SetDisabled(true);
      if (m_unusedButton) m_unusedButton->SetDisabled(true);
      Invalidate();
      return;
    case kIdReset:
      ClearEntry();
      if (m_stage == kStageEnter) {
        ShowOk(true);
      } else if (FirstTime()) {
        EnterStage(kStageNew);
        ShowOk(true);
      } else {
        EnterStage(kStageOld);
        ShowOk(false);
      }
      ShuffleKeypadPositions();
      return;
    default:
      return;
  }
}

std::int64_t UISecondPasswordInputWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1,
                                               std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice) {
    const auto alive = m_life.Watch();
    OnButton(static_cast<int>(v1));
    if (!*alive) return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UISecondPasswordInputWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UISecondPasswordInputWnd; };
  cls.afterMake = [](UIWindow* window, int) {
    if (auto* keypad = dynamic_cast<UISecondPasswordInputWnd*>(window)) {
      keypad->BuildKeypad(static_cast<std::uint32_t>(g_clientState.m_pinSeed));
      keypad->SetWindowKind(kKindInput);
    }
  };
  RegisterWindowClass(kSecondPasswordInputWnd, std::move(cls));
}
