#include "wnd/UIStorePasswordInputWnd.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/CommandLine.h"
#include "core/LoginModeMessages.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kKeypadTextTitle = 1017;
constexpr int kKeypadTextPassword = 1012;
constexpr int kKeypadTextNewPassword = 1013;
constexpr int kKeypadTextRepeat = 1014;
constexpr int kKeypadTextWrongLength = 1011;
constexpr int kKeypadTextDiffer = 1016;

// The login mode's state number of the character selection, where a cancelled keypad brings the
// character selection window back.
constexpr int kKeypadLoginStateCharSelectNumber = 9;

constexpr int kKeypadBarY = 146;
constexpr int kKeypadKeypadCells[10][2] = {{10, 25}, {40, 25}, {70, 25}, {10, 55}, {40, 55},
                                           {70, 55}, {10, 85}, {40, 85}, {70, 85}, {10, 115}};
constexpr int kKeypadResetX = 40, kKeypadResetY = 115;
constexpr int kKeypadMarkX = 112, kKeypadMarkStep = 5;

// Fills are ARGB, text colours GDI.
constexpr std::uint32_t kKeypadFrameActive = 0xFFAAC8FAu;  // GDI 0xFAC8AA
constexpr std::uint32_t kKeypadFrameGrey = 0xFFE6E6E6u;
constexpr std::uint32_t kKeypadFrameDiffer = 0xFFC8E6FAu;  // GDI 0xFAE6C8
constexpr std::uint32_t kKeypadWhite = 0xFFFFFFFFu;

std::string KeypadBitmap(const std::string& name) {
  return "basic_interface\\" + name;
}

}  // namespace

UIStorePasswordInputWnd::UIStorePasswordInputWnd() {
  if (FirstTime()) {
    m_stage = kStageNew;
    m_currentRowY = m_row2Y;
  }
}

UIStorePasswordInputWnd::~UIStorePasswordInputWnd() {
  ClearEntry();
}

bool UIStorePasswordInputWnd::FirstTime() {
  const CClientState& state = g_clientState;
  return g_modeController.GetLoginMode() ? state.m_pinNewMode != 0 : state.m_storagePasswordNew != 0;
}

std::int32_t UIStorePasswordInputWnd::PasswordMode() {
  const CClientState& state = g_clientState;
  return g_modeController.GetLoginMode() ? state.m_accountPinMode : state.m_storagePasswordState;
}

void UIStorePasswordInputWnd::SetPasswordMode(std::int32_t mode) {
  if (g_modeController.GetLoginMode())
    g_clientState.m_accountPinMode = mode;
  else
    g_clientState.m_storagePasswordState = mode;
}

std::int32_t UIStorePasswordInputWnd::PasswordNumber(const std::string& text) {
  std::uint32_t n = 0;
  for (char c : text)
    if (c >= '0' && c <= '9') n = n * 10u + static_cast<std::uint32_t>(c - '0');
  n += 100000000u * static_cast<std::uint32_t>(text.size());
  // At character selection the account server's key takes part: in its XOR form while its keypad is
  // pending, added otherwise.
  if (g_modeController.GetLoginMode()) {
    const CClientState& state = g_clientState;
    const auto key = static_cast<std::uint32_t>(state.m_accountPinSeed);
    n = state.m_accountPinPending ? n ^ ~key : n + key;
  }
  return static_cast<std::int32_t>(n);
}

const std::string& UIStorePasswordInputWnd::Text(int index) const {
  return index == 0 ? m_password : index == 1 ? m_newPassword : m_confirmPassword;
}

std::string& UIStorePasswordInputWnd::StageText() {
  switch (m_stage) {
    case kStageNew:
      return m_newPassword;
    case kStageRepeat:
      return m_confirmPassword;
    default:
      return m_password;
  }
}

void UIStorePasswordInputWnd::ClearEntry() {
  for (std::string* text : {&m_password, &m_newPassword, &m_confirmPassword}) {
    if (!text->empty()) WipeSecret(text->data(), text->size());
    text->clear();
  }
  m_typedCount = 0;
  m_starX = 0;
}

void UIStorePasswordInputWnd::EnterStage(int stage) {
  m_stage = stage;
  m_currentRowY = stage == kStageNew ? m_row2Y : stage == kStageRepeat ? m_row3Y : m_row1Y;
  m_typedCount = 0;
  m_starX = 0;
}

bool UIStorePasswordInputWnd::Box(int textNumber) {
  const auto alive = m_life.Watch();
  gamewnd::RunBox(GetMessageText(textNumber), kBoxKindOk);
  return *alive;
}

void UIStorePasswordInputWnd::OnCreate(int width, int) {
  // The button bar: OK and cancel, and the change button unless no password is registered yet.
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - 91, kKeypadBarY);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - 46, kKeypadBarY);
  if (!FirstTime())
    m_changeButton = gamewnd::AddButton(this, "btn_change", kIdChange, width - 210, kKeypadBarY);
  // The keypad: digit d is "btn_num<d>" with the id 278 + d; the reset button keeps its cell.
  for (int d = 0; d < 10; ++d)
    m_keypad[d] = gamewnd::AddButton(this, KeypadBitmap("btn_num" + std::to_string(d)), kIdDigit0 + d, 0, 0);
  m_keypad[10] = gamewnd::AddButton(this, KeypadBitmap("btn_numR"), kIdReset, kKeypadResetX, kKeypadResetY);
  ShuffleStorageKeypad();
  defaultOkId = kIdOk;
  // Escape closes the keypad through cancel: the login flow waiting for the PIN hears of it.
  defaultCancelId = kIdCancel;
}

void UIStorePasswordInputWnd::ShuffleStorageKeypad() {
  bool taken[10] = {};
  for (int d = 0; d < 10; ++d) {
    int cell = std::rand() % 10;
    while (taken[cell]) cell = std::rand() % 10;
    taken[cell] = true;
    if (m_keypad[d]) m_keypad[d]->Move(kKeypadKeypadCells[cell][0], kKeypadKeypadCells[cell][1]);
  }
  Invalidate();
}

void UIStorePasswordInputWnd::DrawEntryBoxes(int x, const int labelY[3], const int boxY[3]) {
  const bool first = FirstTime();
  const bool newRowsActive = first || m_isChanging;
  for (int row = 0; row < 3; ++row) {
    const bool active = row == 0 ? !first : newRowsActive;
    const int text = row == 0 ? kKeypadTextPassword : row == 1 ? kKeypadTextNewPassword : kKeypadTextRepeat;
    PrintDoubleText(x, labelY[row], GetMessageText(text), active ? 0xE6E6E6u : 0xF0F0F0u,
                    active ? 0x000000u : 0xE6E6E6u, 0, 0, 12);
    DrawRectOutline(x, boxY[row], 100, 16, active ? kKeypadFrameActive : kKeypadFrameGrey);
    if (row == 0 || (row == 1 && first)) FillRect(x + 1, boxY[row] + 1, 98, 14, kKeypadWhite);
  }
  // After a mismatch the repeat's frame is marked until the next digit.
  if (m_markMismatch) DrawRectOutline(x, boxY[2], 100, 16, kKeypadFrameDiffer);
}

void UIStorePasswordInputWnd::DrawMarks(int x) {
  const std::string* texts[3] = {&m_password, &m_newPassword, &m_confirmPassword};
  const int rows[3] = {m_row1Y, m_row2Y, m_row3Y};
  for (int t = 0; t < 3; ++t)
    for (std::size_t i = 0; i < texts[t]->size(); ++i)
      PrintText(x + kKeypadMarkStep * static_cast<int>(i), rows[t], "*", 0, 0, 12);
}

void UIStorePasswordInputWnd::OnDraw() {
  const int top = DrawTitleBar(false, GetMessageText(kKeypadTextTitle), 0);
  DrawBackground(top, 0, "");
  DrawButtonBar(2, 0, 1);
  const int labelY[3] = {27, 63, 103};
  const int boxY[3] = {40, 78, 117};
  DrawEntryBoxes(110, labelY, boxY);
  // The marks are drawn from the texts, so a redraw keeps them.
  DrawMarks(kKeypadMarkX);
}

void UIStorePasswordInputWnd::Send(const std::string& first, const std::string& second) {
  // An empty current PIN (a first registration) counts as 0 and still takes the key.
  // The texts may be this window's own entries, which ClearEntry wipes: all that is sent is taken first.
  const bool withSecond = !second.empty();
  const std::int32_t a = PasswordNumber(first);
  const std::int32_t b = withSecond ? PasswordNumber(second) : 0;
  const std::int32_t mode = PasswordMode();
  ClearEntry();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr) mgr->DeleteWindow(kStorePasswordInputWnd);
  if (g_modeController.GetLoginMode()) {
    gamewnd::SendToMode(kLoginMsgSecondPasswordBlock, a, mode, b);
    return;
  }
  // The game mode takes the numbers as texts, which it wipes once its request is queued.
  std::string firstText = std::to_string(static_cast<std::uint32_t>(a));
  std::string secondText = withSecond ? std::to_string(static_cast<std::uint32_t>(b)) : std::string();
  gamewnd::SendToMode(kModeMsgPassword, gamewnd::ValueOf(firstText.c_str()), mode,
                      withSecond ? gamewnd::ValueOf(secondText.c_str()) : 0);
  WipeSecret(firstText.data(), firstText.size());
  if (!secondText.empty()) WipeSecret(secondText.data(), secondText.size());
}

void UIStorePasswordInputWnd::OnDigit(int digit) {
  ++m_typedCount;
  if (m_typedCount > kMaxDigits) {
    Box(kKeypadTextWrongLength);
    return;
  }
  StageText().push_back(static_cast<char>('0' + digit));
  m_starX += kKeypadMarkStep;
  m_markMismatch = false;
  Invalidate();
}

void UIStorePasswordInputWnd::OnOk() {
  const auto fits = [](const std::string& text) {
    return text.size() >= static_cast<std::size_t>(kMinDigits) &&
           text.size() <= static_cast<std::size_t>(kMaxDigits);
  };
  switch (m_stage) {
    case kStageEnter:
      if (!fits(m_password)) {
        ClearEntry();
        EnterStage(kStageEnter);
        Invalidate();
        Box(kKeypadTextWrongLength);
        return;
      }
      Send(m_password, std::string());
      return;
    case kStageOld:
      if (!fits(m_password)) {
        ClearEntry();
        EnterStage(kStageOld);
        Invalidate();
        Box(kKeypadTextWrongLength);
        return;
      }
      m_newPassword.clear();
      m_confirmPassword.clear();
      EnterStage(kStageNew);
      Invalidate();
      return;
    case kStageNew:
      if (!fits(m_newPassword)) {
        ClearEntry();
        EnterStage(kStageNew);
        Invalidate();
        Box(kKeypadTextWrongLength);
        return;
      }
      m_confirmPassword.clear();
      EnterStage(kStageRepeat);
      Invalidate();
      return;
    case kStageRepeat:
      if (!fits(m_confirmPassword)) {
        ClearEntry();
        EnterStage(kStageRepeat);
        Invalidate();
        Box(kKeypadTextWrongLength);
        return;
      }
      if (m_confirmPassword != m_newPassword) {
        WipeSecret(m_newPassword.data(), m_newPassword.size());
        WipeSecret(m_confirmPassword.data(), m_confirmPassword.size());
        m_newPassword.clear();
        m_confirmPassword.clear();
        EnterStage(kStageNew);
        m_markMismatch = true;
        Invalidate();
        Box(kKeypadTextDiffer);
        return;
      }
      Send(m_password, m_confirmPassword);
      return;
    default:
      return;
  }
}

void UIStorePasswordInputWnd::OnCancel() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ClearEntry();
  if (mgr) mgr->DeleteWindow(kStorePasswordInputWnd);
  if (g_modeController.GetLoginMode() && g_clientState.m_accountPinPending) {
    gamewnd::SendToMode(kLoginMsgLoginTimeOut);
    return;
  }
  CMode* mode = g_modeController.GetCurrentMode();
  if (mgr && mode && mode->subState == kKeypadLoginStateCharSelectNumber && g_modeController.GetLoginMode())
    mgr->MakeWindow(kSelectCharWnd);
}

void UIStorePasswordInputWnd::OnButton(int id) {
  if (id >= kIdDigit0 && id < kIdDigit0 + 10) {
    OnDigit(id - kIdDigit0);
    return;
  }
  switch (id) {
    case kIdOk:
      OnOk();
      return;
    case kIdOkAlias:
      SendMsg(this, kWndMsgNotice, kIdOk);
      return;
    case kIdCancel:
      OnCancel();
      return;
    case kIdChange:
      SetPasswordMode(2);
      m_isChanging = true;
      ClearEntry();
      EnterStage(kStageOld);
      ShuffleStorageKeypad();
      return;
    case kIdReset:
      ClearEntry();
      if (m_stage != kStageEnter) EnterStage(FirstTime() ? kStageNew : kStageOld);
      ShuffleStorageKeypad();
      return;
    default:
      return;
  }
}

std::int64_t UIStorePasswordInputWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                              std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice) {
    const auto alive = m_life.Watch();
    OnButton(static_cast<int>(v1));
    if (!*alive) return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIStorePasswordInputWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIStorePasswordInputWnd; };
  RegisterWindowClass(kStorePasswordInputWnd, std::move(cls));
}
