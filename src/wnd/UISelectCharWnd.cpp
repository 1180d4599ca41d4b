#include "wnd/UISelectCharWnd.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

#include "core/LoginModeMessages.h"
#include "core/Mode.h"
#include "core/Mouse.h"
#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/WindowMessages.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "platform/api/Registry.h"
#include "render/DC.h"
#include "res/BitmapRes.h"
#include "res/TimeStamp.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UISlotBitmap.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/LoginRoadSupport.h"
#include "wnd/SlotMenuLink.h"

using loginroad::AddButton;
using loginroad::FieldText;
using loginroad::kLm;
using loginroad::kOffScreen;
using loginroad::Mgr;
using loginroad::PlayButtonSound;
using loginroad::ProgramKey;
using loginroad::RunBox;
using loginroad::SendToMode;

namespace {

constexpr const char* kSavedSlotValue = "CURSLOT";
constexpr int kRowY = 334;
constexpr int kFrameX = 56;
constexpr int kFrameStep = 163;
constexpr int kFrameY = 40;
constexpr int kPinWnds[] = {kSecondPasswordInputWnd, kSecondPasswordEditWnd};
// Texts of the message table.
constexpr int kTextSecondPassword = 1899;
constexpr int kTextDeleteQuestion = 19;
constexpr int kTextBlocked = 823;
constexpr int kTextPageLabel = 2004;
constexpr int kTextPremium = 2006;
constexpr int kTextSlotGroup = 2007;
constexpr int kTextBilling = 2009;
constexpr int kTextUnavailable = 2014;
constexpr int kTextMoveQuestion = 2016;
constexpr int kTextDeletionTime = 2097;
constexpr int kTextWrongSex = 2420;
constexpr int kWrongSexCode = 40001;
constexpr int kInfoTexts = 12;

bool IsOpen(int id) {
  return Mgr() && Mgr()->GetWindow(id) != nullptr;
}

bool ModalRunning() {
  return Mgr() && Mgr()->IsModalRunning();
}

void CloseMenu() {
  if (IsOpen(kMenuWnd)) Mgr()->DeleteWindow(kMenuWnd);
}

// The local time of a deletion time; false when the conversion refuses it.
bool LocalTime(std::int32_t time, std::tm& out) {
  const std::time_t t = time;
  return localtime_r(&t, &out) != nullptr;
}

// Where each button of the row shows.
int ShownX(const UIBitmapButton* b, int id) {
  switch (id) {
    case kIdOk:
    case UISelectCharWnd::kIdMake:
      return 525 - b->Width();
    case kIdCancel:
      return 530;
    case UISelectCharWnd::kIdDelete:
      return 5;
    case UISelectCharWnd::kIdSecondPassword:
      return 200;
    default:
      return kOffScreen;
  }
}

}  // namespace

UISelectCharWnd::UISelectCharWnd() {
  int highest = -1;
  for (int slot = 0; slot < kMaxSlots; ++slot)
    if (Entry(slot)) highest = slot;
  const CClientState& state = g_clientState;
  const long long configured =
      static_cast<long long>(state.m_normalSlots) + state.m_premiumSlots + state.m_billingSlots;
  int slots = static_cast<int>(std::clamp<long long>(configured, 0, kMaxSlots));
  slots = std::max(slots, highest + 1);
  m_pageCount = (slots + 2) / 3;
  m_slotCount = m_pageCount * 3;
  m_previews.assign(static_cast<std::size_t>(m_slotCount), CharacterPreview());
  m_slotEmpty.assign(static_cast<std::size_t>(m_slotCount), 1);
  m_totalSlots = static_cast<std::int32_t>(std::clamp<long long>(configured, INT32_MIN, INT32_MAX));
  m_moveSource = -1;
  m_startTime = plat::TimeGetTime();
}

UISelectCharWnd::~UISelectCharWnd() = default;

CharacterListEntry* UISelectCharWnd::Entry(int slot) {
  if (slot < 0) return nullptr;
  auto* entry = reinterpret_cast<CharacterListEntry*>(
      static_cast<std::intptr_t>(SendToMode(kLoginMsgFindCharacter, slot)));
  // A record with character id 0 ends the list: it holds no character.
  return entry && entry->CharId() != 0 ? entry : nullptr;
}

std::uint32_t UISelectCharWnd::ReadSavedSlot() {
  std::uint32_t value = 0;
  if (!plat::RegistryPort().KeyExists(kLm, ProgramKey())) return 0;
  if (!plat::RegGetDword(kLm, ProgramKey(), kSavedSlotValue, value)) return 0;
  return value;
}

void UISelectCharWnd::WriteSavedSlot(int slot) {
  if (!plat::RegistryPort().CreateKey(kLm, ProgramKey())) return;
  plat::RegSetDword(kLm, ProgramKey(), kSavedSlotValue, static_cast<std::uint32_t>(slot));
}

bool UISelectCharWnd::IsSlotEmpty(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(m_slotEmpty.size())) return true;
  return m_slotEmpty[static_cast<std::size_t>(slot)] != 0;
}

bool UISelectCharWnd::IsSlotUnavailable(int slot) const {
  const CClientState& state = g_clientState;
  return slot >= state.m_usableSlotLimit || (IsSlotEmpty(slot) && slot >= state.m_creatableSlotLimit);
}

const CharacterPreview* UISelectCharWnd::Preview(int slot) const {
  if (IsSlotEmpty(slot)) return nullptr;
  return &m_previews[static_cast<std::size_t>(slot)];
}

UIBitmapButton* UISelectCharWnd::Button(int id) const {
  switch (id) {
    case kIdOk:
      return m_okButton;
    case kIdMake:
      return m_makeButton;
    case kIdCancel:
      return m_cancelButton;
    case kIdDelete:
      return m_deleteButton;
    case kIdSecondPassword:
      return m_secondPasswordButton;
    case kIdReserveDelete:
      return m_reserveDeleteButton;
    case kIdCancelDelete:
      return m_cancelDeleteButton;
    case kIdPrevPage:
      return m_pageButtons[0];
    case kIdNextPage:
      return m_pageButtons[1];
    default:
      return nullptr;
  }
}

void UISelectCharWnd::SetSelectedSlot() {
  const int s = SelectedSlot();
  g_clientState.m_selectedSlot = s;
  g_clientState.m_newCharRecord.SetSlot(s);
}

void UISelectCharWnd::OnCreate(int width, int height) {
  (void)width;
  (void)height;
  const std::uint32_t saved = ReadSavedSlot();
  m_page = (m_pageCount > 0 && saved / 3 < static_cast<std::uint32_t>(m_pageCount))
               ? static_cast<int>(saved / 3)
               : 0;
  m_pageSlot = static_cast<int>(saved % 3);
  SetSelectedSlot();

  for (int k = 0; k < 3; ++k) {
    auto* frame = new UISlotBitmap(k);
    frame->SetBitmap(UiPath("login_interface\\box_select.bmp").c_str());
    frame->SetId(kIdSlot);
    frame->Move(kFrameX + kFrameStep * k, kFrameY);
    AddChild(frame);
    frame->SendMsg(this, kWndMsgSelect, k == m_pageSlot ? 0 : 1);
    m_slotBoxes[k] = frame;
  }
  if (m_pageCount > 1) {
    for (const auto& [id, name, x] :
         {std::tuple{kIdPrevPage, "scroll1left.bmp", 44}, std::tuple{kIdNextPage, "scroll1right.bmp", 520}}) {
      auto* b = new UIBitmapButton;
      for (int state = 0; state < 3; ++state) b->SetBitmap(UiPath(name).c_str(), state);
      b->SetId(id);
      b->Move(x, 110);
      AddChild(b);
      m_pageButtons[id == kIdPrevPage ? 0 : 1] = b;
    }
  }
  for (int i = 0; i < kInfoTexts; ++i) {
    auto* text = new UIStaticText;
    text->Create(90, 15);
    text->Move(69 + 144 * (i / 6), 206 + 16 * (i % 6));
    AddChild(text);
    m_infoTexts[i] = text;
  }
  ShowCharacterInfo();

  CClientState& state = g_clientState;
  for (int i = 0; i < m_slotCount; ++i) {
    CharacterListEntry* entry = Entry(i);
    if (!entry) continue;
    if (entry->Sex() == 99) entry->SetSex(state.m_accountSex);
    if (CClientState::IsJobOfOtherSex(entry->Job(), entry->Sex())) {
      const std::string text = FormatDataTemplate(GetMessageText(kTextWrongSex), "dd", {i, kWrongSexCode});
      RunBox(text.c_str(), kBoxKindOk, false);
      SendToMode(kModeMsgQuit);
      break;
    }
    m_charIds[i] = entry->CharId();
    m_slotEmpty[static_cast<std::size_t>(i)] = 0;
    m_previews[static_cast<std::size_t>(i)].FillFromEntry(*entry, i);
  }

  m_okButton = AddButton(this, new UIBitmapButton, "btn_ok", kIdOk, kOffScreen, kOffScreen);
  m_makeButton = AddButton(this, new UIBitmapButton, "btn_make", kIdMake, kOffScreen, kOffScreen);
  m_cancelButton = AddButton(this, new UIBitmapButton, "btn_cancel", kIdCancel, kOffScreen, kOffScreen);
  m_deleteButton = AddButton(this, new UIBitmapButton, "btn_del", kIdDelete, kOffScreen, kOffScreen);
  m_secondPasswordButton =
      AddButton(this, new UIBitmapButton, "btn_big_used", kIdSecondPassword, kOffScreen, kOffScreen);
  for (UIBitmapButton* b : {m_okButton, m_makeButton, m_cancelButton, m_deleteButton, m_secondPasswordButton})
    b->SetActive(false);
  m_secondPasswordLabel = new UIStaticText;
  m_secondPasswordLabel->Create(50, 15);
  m_secondPasswordLabel->Move(140, 338);
  m_secondPasswordLabel->SetText(GetMessageText(kTextSecondPassword));
  m_secondPasswordLabel->SetShow(false);
  AddChild(m_secondPasswordLabel);
  ShowButton(kIdCancel);

  const int s = SelectedSlot();
  if (!IsSlotEmpty(s)) {
    if (s < state.m_usableSlotLimit) ShowButton(kIdOk);
    ShowButton(kIdDelete);
  } else if (s < state.m_usableSlotLimit && s < state.m_creatableSlotLimit) {
    ShowButton(kIdMake);
    HideButton(kIdOk);
    HideButton(kIdDelete);
  }

  m_reserveDeleteButton = AddButton(this, new UIBitmapButton, "btn_del_res", kIdReserveDelete, 5, kRowY);
  m_cancelDeleteButton = AddButton(this, new UIBitmapButton, "btn_cancel_res", kIdCancelDelete, 50, kRowY);
  m_reserveDeleteButton->SetActive(false);
  m_cancelDeleteButton->SetActive(false);
  UpdateDeleteButtons();
  defaultOkId = kIdOk;
}

void UISelectCharWnd::ShowButton(int id) {
  UIBitmapButton* b = Button(id);
  if (!b) return;
  b->Move(ShownX(b, id), kRowY);
  b->SetActive(true);
  if (id == kIdSecondPassword && m_secondPasswordLabel) m_secondPasswordLabel->SetShow(true);
}

void UISelectCharWnd::HideButton(int id) {
  UIBitmapButton* b = Button(id);
  if (!b) return;
  b->Move(kOffScreen, kOffScreen);
  b->SetActive(false);
  if (id == kIdSecondPassword && m_secondPasswordLabel) m_secondPasswordLabel->SetShow(false);
}

bool UISelectCharWnd::IsButtonShown(int id) const {
  const UIBitmapButton* b = Button(id);
  return b && b->IsShown() && b->X() != kOffScreen;
}

void UISelectCharWnd::UpdateDeleteButtons() {
  if (!m_reserveDeleteButton || !m_cancelDeleteButton) return;
  // Only changes are applied: the drawing runs this every frame.
  auto active = [](UIBitmapButton* b, bool on) {
    if (b->IsShown() != on || b->IsDisabled() == on) b->SetActive(on);
  };
  auto disabled = [](UIBitmapButton* b, bool off) {
    if (b && b->IsDisabled() != off) b->SetDisabled(off);
  };
  const int s = SelectedSlot();
  const CharacterListEntry* entry = IsSlotEmpty(s) ? nullptr : Entry(s);
  if (!entry) {
    active(m_reserveDeleteButton, false);
    active(m_cancelDeleteButton, false);
    disabled(m_deleteButton, false);
    return;
  }
  const std::int32_t deletion = entry->DeleteDate();
  active(m_reserveDeleteButton, deletion == 0);
  active(m_cancelDeleteButton, deletion != 0);
  disabled(m_deleteButton, deletion != 0 && !CTimeStamp(deletion).IsPast());
}

void UISelectCharWnd::ShowCharacterInfo() {
  const int s = SelectedSlot();
  CharacterListEntry* entry = Entry(s);
  if (!entry) {
    for (UIStaticText* t : m_infoTexts)
      if (t) t->SetTextWithEllipsis("");
    return;
  }
  if (entry->Sex() == 99) entry->SetSex(g_clientState.m_accountSex);
  const char* job = g_clientState.GetJobName(entry->Job(), entry->Sex());
  const std::string values[kInfoTexts] = {
      entry->Name(),
      job ? job : "",
      std::to_string(entry->BaseLevel()),
      std::to_string(entry->BaseExp()),
      std::to_string(entry->Hp()),
      std::to_string(entry->Sp()),
      std::to_string(entry->Stat(0)),
      std::to_string(entry->Stat(1)),
      std::to_string(entry->Stat(2)),
      std::to_string(entry->Stat(3)),
      std::to_string(entry->Stat(4)),
      std::to_string(entry->Stat(5)),
  };
  for (int i = 0; i < kInfoTexts; ++i)
    if (m_infoTexts[i]) m_infoTexts[i]->SetTextWithEllipsis(values[i].c_str());
}

bool UISelectCharWnd::IsBlocked(std::int32_t charId, const char** until) const {
  const CClientState& state = g_clientState;
  const int count = std::clamp(state.m_blockedCharCount, 0, kMaxBlockedChars);
  for (int i = 0; i < count; ++i) {
    if (state.m_blockedChars[i].charId != charId) continue;
    if (until) *until = state.m_blockedChars[i].until;
    return true;
  }
  return false;
}

bool UISelectCharWnd::OtherWindowOpen() const {
  for (int id : kPinWnds)
    if (IsOpen(id)) return true;
  return IsOpen(kMakeCharWnd);
}

std::int64_t UISelectCharWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  if (OtherWindowOpen()) return 0;
  switch (message) {
    case kWndMsgSelect:
      m_pageSlot = static_cast<int>(std::clamp<std::int64_t>(v1, 0, 2));
      return 0;
    case kMsgPrevSlot:
      Turn(-1);
      return 0;
    case kMsgNextSlot:
      Turn(1);
      return 0;
    case kMsgDelete:
      OnDelete();
      return 0;
    case kWndMsgNotice:
      break;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
  const CClientState& state = g_clientState;
  const int s = SelectedSlot();
  switch (v1) {
    case kIdSlot:
      OnSlotClick(sender, v2 == kIdRightButton);
      return 0;
    case kIdOk:
      OnEnter();
      return 0;
    case kIdMake:
      if (IsButtonShown(kIdMake) && IsSlotEmpty(s) && s < state.m_usableSlotLimit && Mgr())
        Mgr()->MakeWindow(kMakeCharWnd);
      return 0;
    case kIdCancel:
      SendToMode(kLoginMsgDisconnect);
      return 0;
    case kIdDelete:
      OnDelete();
      return 0;
    case kIdNextPage:
    case kIdPrevPage:
      if (!m_busy) SendMsg(this, v1 == kIdNextPage ? kMsgNextSlot : kMsgPrevSlot);
      return 0;
    case kIdRename: {
      if (!Mgr()) return 0;
      if (IsOpen(kChangeNameWnd)) Mgr()->DeleteWindow(kChangeNameWnd);
      UIWindow* rename = Mgr()->MakeWindow(kChangeNameWnd);
      CharacterListEntry* entry = Entry(s);
      if (rename && entry)
        rename->SendMsg(this, kWndMsgInfoRecord,
                        static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(entry)));
      return 0;
    }
    case kIdRenamed: {
      CharacterListEntry* entry = Entry(s);
      if (!entry || entry->CharId() != state.m_changedNameCharId) return 0;
      std::memcpy(entry->Bytes() + CharacterListEntry::kNameAt, state.m_changedName,
                  CharacterListEntry::kNameWidth);
      if (m_infoTexts[0]) m_infoTexts[0]->SetTextWithEllipsis(entry->Name().c_str());
      return 0;
    }
    case kIdReserveDelete:
      if (!IsSlotEmpty(s)) {
        const auto it = m_charIds.find(s);
        SendSlotPacket(kPacketReserveDelete,
                       static_cast<std::uint32_t>(it == m_charIds.end() ? 0 : it->second));
      }
      return 0;
    case kIdCancelDelete: {
      const auto it = m_charIds.find(s);
      SendSlotPacket(kPacketCancelDelete, static_cast<std::uint32_t>(it == m_charIds.end() ? 0 : it->second));
      return 0;
    }
    case kIdSecondPassword:
      SendSlotPacket(kPacketSecondPassword, static_cast<std::uint32_t>(state.m_accountId));
      return 0;
    case kIdMarkMove:
      m_moveSource = s;
      return 0;
    case kIdMove:
      OnMove();
      return 0;
    case kIdPressSlot0:
    case kIdPressSlot0 + 1:
    case kIdPressSlot0 + 2: {
      UISlotBitmap* frame = m_slotBoxes[v1 - kIdPressSlot0];
      if (frame) frame->OnLBtnDown(0, 0);
      SendMsg(this, kWndMsgNotice, kIdMarkMove);
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISelectCharWnd::SendSlotPacket(int id, std::uint32_t value) {
  std::uint8_t packet[6];
  packet[0] = static_cast<std::uint8_t>(id & 0xFF);
  packet[1] = static_cast<std::uint8_t>((id >> 8) & 0xFF);
  for (int i = 0; i < 4; ++i) packet[2 + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
  if (CVelConnection* connection = CVelConnection::GetInstance()) connection->Send(sizeof packet, packet);
}

void UISelectCharWnd::OnSlotClick(UIWindow* sender, bool rightButton) {
  if (ModalRunning()) return;
  Invalidate();
  for (int k = 0; k < 3; ++k) {
    UISlotBitmap* frame = m_slotBoxes[k];
    if (!frame) continue;
    if (frame == sender) {
      m_pageSlot = k;
      SetSelectedSlot();
      frame->SendMsg(this, kWndMsgSelect, 0);
    } else {
      frame->SendMsg(this, kWndMsgSelect, 1);
    }
  }
  ShowCharacterInfo();

  const CClientState& state = g_clientState;
  const int s = SelectedSlot();
  const bool empty = IsSlotEmpty(s);
  if (s >= state.m_usableSlotLimit) {
    HideButton(kIdOk);
    HideButton(kIdMake);
    if (!empty) {
      HideButton(kIdMake);
      ShowButton(kIdDelete);
      ShowButton(kIdOk);
    }
  } else if (empty) {
    if (s < state.m_creatableSlotLimit) {
      ShowButton(kIdMake);
    } else {
      HideButton(kIdOk);
      HideButton(kIdMake);
      HideButton(kIdDelete);
    }
  } else {
    ShowButton(kIdOk);
    HideButton(kIdMake);
    ShowButton(kIdDelete);
  }
  UpdateDeleteButtons();

  if (rightButton) {
    const CharacterListEntry* entry = empty ? nullptr : Entry(s);
    bool first = true;
    auto add = [&first](int code) {
      SlotMenuLink().AddItem(code, first);
      first = false;
    };
    if (m_moveSource != s && (s < m_totalSlots || entry)) {
      if (m_moveSource != -1) add(ISlotMenuLink::kMoveHere);
      if (entry && entry->MoveCount() > 0) add(ISlotMenuLink::kReserveMove);
    }
    if (entry && entry->RenameFlag() > 0) add(ISlotMenuLink::kRename);
  }
  WriteSavedSlot(s);
}

void UISelectCharWnd::OnEnter() {
  if (!IsButtonShown(kIdOk)) return;
  const int s = SelectedSlot();
  CharacterListEntry* entry = IsSlotEmpty(s) ? nullptr : Entry(s);
  if (!entry || entry->DeleteDate() != 0) return;
  CClientState& state = g_clientState;
  state.SetCharName(entry->Name().c_str());
  state.SetCharSex(entry->Sex() == 99 ? state.m_accountSex : entry->Sex());
  m_busy = 1;
  const char* until = nullptr;
  if (IsBlocked(entry->CharId(), &until)) {
    const std::string text =
        FormatDataTemplate(GetMessageText(kTextBlocked), "s", {FieldText(until, sizeof BlockedChar::until)});
    RunBox(text.c_str(), kBoxKindOk, false, true);
    m_busy = 0;
    return;
  }
  PlayButtonSound();
  SendToMode(kLoginButtonSelect);
}

void UISelectCharWnd::OnDelete() {
  if (!IsButtonShown(kIdDelete) || (m_deleteButton && m_deleteButton->IsDisabled())) return;
  const int s = SelectedSlot();
  const CharacterListEntry* entry = IsSlotEmpty(s) ? nullptr : Entry(s);
  if (!entry) return;
  const char* until = nullptr;
  if (IsBlocked(entry->CharId(), &until)) {
    const std::string text =
        FormatDataTemplate(GetMessageText(kTextBlocked), "s", {FieldText(until, sizeof BlockedChar::until)});
    RunBox(text.c_str(), kBoxKindOk, false, true);
    return;
  }
  if (RunBox(kTextDeleteQuestion, kBoxKindYesNo, false) != kIdYes) return;
  m_busy = 1;
  if (Mgr() && Mgr()->MakeEmailAddressWnd() == kIdOk) {
    SendToMode(kLoginButtonDelete);
    Mgr()->PostDestroyWindow(this);
  }
  m_busy = 0;
}

void UISelectCharWnd::OnMove() {
  const int source = m_moveSource;
  if (RunBox(kTextMoveQuestion, kBoxKindYesNo, false) == kIdYes && source >= 0) {
    if (const CharacterListEntry* entry = Entry(source)) {
      const int target = SelectedSlot();
      const std::uint32_t count = static_cast<std::uint32_t>(entry->MoveCount());
      std::uint8_t packet[8] = {
          static_cast<std::uint8_t>(kPacketMove & 0xFF), static_cast<std::uint8_t>(kPacketMove >> 8),
          static_cast<std::uint8_t>(source & 0xFF),      static_cast<std::uint8_t>((source >> 8) & 0xFF),
          static_cast<std::uint8_t>(target & 0xFF),      static_cast<std::uint8_t>((target >> 8) & 0xFF),
          static_cast<std::uint8_t>(count & 0xFF),       static_cast<std::uint8_t>((count >> 8) & 0xFF)};
      if (CVelConnection* connection = CVelConnection::GetInstance()) connection->Send(sizeof packet, packet);
    }
  }
  m_moveSource = -1;
}

void UISelectCharWnd::Turn(int step) {
  CloseMenu();
  if (ModalRunning() || m_busy || m_pageCount <= 0) return;
  m_pageSlot += step;
  if (m_pageSlot < 0) {
    m_pageSlot = 2;
    m_page = m_page <= 0 ? m_pageCount - 1 : m_page - 1;
  } else if (m_pageSlot > 2) {
    m_pageSlot = 0;
    m_page = m_page >= m_pageCount - 1 ? 0 : m_page + 1;
  }
  SendMsg(m_slotBoxes[m_pageSlot], kWndMsgNotice, kIdSlot);
}

void UISelectCharWnd::OnProcess() {
  UIFrameWnd::OnProcess();
  const int left = g_mouse.GetLButton();
  if (left == 3) CloseMenu();
  if (left != 0) Invalidate();
}

void UISelectCharWnd::OnDraw() {
  // The panel covers the whole window; the surface is cleared only where it would not.
  const CBitmapRes* panel = LoadUiBitmap(UiPath("login_interface\\win_select2.bmp"));
  if (!panel || panel->width < width_ || panel->height < height_) ClearSurface(kDCColorKey);
  DrawBitmap(0, 0, panel, false);
  DrawPageCounter();
  const int s = SelectedSlot();
  if (const CharacterListEntry* entry = IsSlotEmpty(s) ? nullptr : Entry(s)) {
    const std::string map = entry->MapName();
    const char* shown = g_clientState.GetMapDisplayName(map.c_str());
    PrintText(70, 302, shown ? shown : "", 0, 0, 12);
  }
  for (int k = 0; k < 3; ++k) DrawSlot(k);
}

void UISelectCharWnd::DrawSlot(int k) {
  const CClientState& state = g_clientState;
  const int s = m_page * 3 + k;
  const long long n = state.m_normalSlots, p = state.m_premiumSlots, b = state.m_billingSlots;
  int label = 0;
  if (p > 0 && n <= s && s < n + p)
    label = kTextPremium;
  else if (b > 0 && n + p <= s && s < n + p + b)
    label = kTextBilling;
  if (label != 0) {
    PrintText(136 + kFrameStep * k, 50, GetMessageText(label), 0, 0, 11, 255);
    PrintText(142 + kFrameStep * k, 63, GetMessageText(kTextSlotGroup), 0, 0, 11, 255);
  }
  const bool empty = IsSlotEmpty(s);
  const CharacterListEntry* entry = empty ? nullptr : Entry(s);
  if (entry) {
    if (entry->MoveCount() > 0 || entry->RenameFlag() > 0) {
      const UISlotBitmap* frame = m_slotBoxes[k];
      DrawBitmap((frame ? frame->X() : kFrameX + kFrameStep * k) + 6, (frame ? frame->Y() : kFrameY) + 5,
                 LoadUiBitmap(UiPath("Add_Ons.bmp")), false);
    }
    m_previews[static_cast<std::size_t>(s)].DrawOnScreen(*this, m_startTime);
  }
  if (IsSlotUnavailable(s))
    PrintText(82 + kFrameStep * k, 107, GetMessageText(kTextUnavailable), 0, 0, 16, 0);
  if (entry && entry->DeleteDate() != 0) {
    std::tm local{};
    if (LocalTime(entry->DeleteDate(), local)) {
      const std::string text =
          FormatDataTemplate(GetMessageText(kTextDeletionTime), "ddddd",
                             {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
      const int w = GetTextWidth(text.c_str(), 0, 0, 11);
      const bool past = CTimeStamp(entry->DeleteDate()).IsPast();
      PrintText(64 + kFrameStep * k + (126 - w) / 2, 80, text.c_str(), 0, 0, 11, past ? 0xFF0000u : 255u);
    }
  }
  UpdateDeleteButtons();
}

void UISelectCharWnd::DrawPageCounter() {
  const CClientState& state = g_clientState;
  const std::string c = std::to_string(state.m_charCount) + " / " + std::to_string(m_totalSlots);
  const char* label = GetMessageText(kTextPageLabel);
  const int labelWidth = GetTextWidth(label, 0, 0, 11);
  PrintText(width_ - labelWidth - 10, 200, label, 0, 0, 11, 0x5C5C5C);
  const int x = width_ - labelWidth - GetTextWidth(c.c_str(), 0, 0, 11) - 20;
  DrawRoundRectOutline(x - 10, 195, width_ - x, 20, 0xFFC5CFE3u);  // GDI 0xE3CFC5
  PrintTextOutlined(x, 200, c.c_str(), 0, 0x996F5A, 0xFFFFFF, 0, 11);
  const std::string page = std::to_string(m_page + 1);
  const std::string rest = " / " + std::to_string(m_pageCount);
  const int px = static_cast<int>((width_ - GetTextWidth((page + rest).c_str())) * 0.5);
  PrintTextOutlined(px, 187, page.c_str(), 0, 0x7F3CFF, 0xFFFFFF);
  PrintTextOutlined(px + GetTextWidth(page.c_str()), 187, rest.c_str(), 0, 0x666666, 0xFFFFFF);
}

void UISelectCharWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UISelectCharWnd; };
  cls.afterMake = [](UIWindow* window, int) {
    auto* w = dynamic_cast<UISelectCharWnd*>(window);
    if (!w) return;
    if (g_clientState.m_secondPasswordState == 1) {
      w->ShowButton(kIdSecondPassword);
    } else {
      for (int id : {static_cast<int>(kIdSecondPassword), 401, 402}) w->HideButton(id);
    }
  };
  RegisterWindowClass(kSelectCharWnd, std::move(cls));
}
