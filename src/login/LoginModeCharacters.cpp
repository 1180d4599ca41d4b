// The login mode's character list: the list packets (whole, unpaged, paged), the creation, deletion,
// deletion-reservation and rename replies, the character menu and the copy of the chosen character
// into the client state.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Mouse.h"
#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "login/CodeMessages.h"
#include "login/LoginMode.h"
#include "login/LoginRequests.h"
#include "net/PacketBytes.h"
#include "platform/api/LocalTime.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"

namespace {

constexpr int kRecord = static_cast<int>(CharacterRecord::kSize);

// Seconds since 1970 plus a server's relative seconds, wrapping in 32 bits as the field does.
std::int32_t NowPlusSeconds(std::int32_t seconds) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(plat::WallTime32()) +
                                   static_cast<std::uint32_t>(seconds));
}

void PressButton(int windowId, int button) {
  CLoginMode::SendToWindow(windowId, kWndMsgNotice, button);
}

}  // namespace

CharacterRecord* CLoginMode::FindCharacterBySlot(int slot) {
  for (int i = 0; i < std::min(charCount, kMaxCharacters); ++i)
    if (characters[i].Slot() == slot) return &characters[i];
  return nullptr;
}

CharacterRecord* CLoginMode::LastCharacter() {
  if (charCount <= 0 || charCount > kMaxCharacters) return nullptr;
  return &characters[charCount - 1];
}

int CLoginMode::StoreRecords(const std::uint8_t* records, int count, int at, bool rewriteMapNames,
                             const char* what) {
  const int room = std::max(kMaxCharacters - at, 0);
  const int kept = std::clamp(count, 0, room);
  if (count > kept)
    Trace(std::string(what) + ": " + std::to_string(count - kept) + " character records beyond " +
          std::to_string(kMaxCharacters) + " dropped");
  for (int i = 0; i < kept; ++i) {
    CharacterRecord& record = characters[at + i];
    record.Assign(records + static_cast<std::size_t>(i) * CharacterRecord::kSize);
    if (rewriteMapNames) record.RewriteMapName();
  }
  return kept;
}

void CLoginMode::OnCharList(const std::uint8_t* p, int length) {
  const int body = length - 7;
  const int count = body > 0 ? body / kRecord : 0;
  charCount = StoreRecords(p + 7, count, 0, true, "character list");
  // The list is replaced whole: no record of an earlier list stays behind it.
  for (int i = charCount; i < kMaxCharacters; ++i) characters[i].Clear();
  g_clientState.m_charCount = charCount;
  if (body < 0 || body % kRecord != 0) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "CHARACTER_INFO size error!! character num : %d  CHARACTER_INFO size : %d", charCount,
                  kRecord);
    Box(text);
  }
}

void CLoginMode::OnCharListUnpaged(const std::uint8_t* p, int length) {
  const int body = length - 4;
  const int count = body > 0 ? body / kRecord : 0;
  charCount = StoreRecords(p + 4, count, 0, false, "character list");
  for (int i = charCount; i < kMaxCharacters; ++i) characters[i].Clear();
  g_clientState.m_charCount = charCount;
  nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnSlotCounts(const std::uint8_t* p) {
  CClientState& state = g_clientState;
  state.m_normalSlots = p[4];
  state.m_premiumSlots = p[5];
  state.m_billingSlots = p[6];
  state.m_creatableSlotLimit = p[7];
  state.m_usableSlotLimit = p[8];
  for (CharacterRecord& record : characters) record.Clear();
  charCount = 0;
  pagedCount = 0;
  state.m_charCount = 0;
}

void CLoginMode::OnCharPage(const std::uint8_t* p, int length) {
  const int body = length - 4;
  if (body < 0 || body % kRecord != 0) {
    char text[96];
    std::snprintf(text, sizeof text, "CHARACTER_INFO size error!! CHARACTER_INFO size : %d", kRecord);
    Box(text);
    return;
  }
  const int n = body / kRecord;
  if (pagedCount + n > kMaxCharacters) {
    char text[96];
    std::snprintf(text, sizeof text, "CHARACTER_INFO Cnt Over %d / %d", pagedCount + n, kMaxCharacters);
    Box(text);
    return;
  }
  StoreRecords(p + 4, n, pagedCount, false, "character page");
  for (int i = pagedCount; i < pagedCount + n; ++i) {
    // The server sends the time left; the list keeps when it ends.
    if (characters[i].DeleteDate() != 0)
      characters[i].SetDeleteDate(NowPlusSeconds(characters[i].DeleteDate()));
  }
  pagedCount += n;
  if (n == kPageRecords) return;
  charCount = pagedCount;
  g_clientState.m_charCount = charCount;
  pagedCount = 0;
  deleteWaitFlag = 0;
  for (int i = 0; i < charCount; ++i) characters[i].RewriteMapName();
  nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnCharCreated(const std::uint8_t* p) {
  // The reply answers the creation this mode asked for: without one awaiting its answer it would add
  // a character nobody made to the list and leave the screen the player is on.
  if (subState != kLoginStateSendCreate) {
    Trace("login: character-created reply without a creation awaiting it; ignored");
    return;
  }
  CClientState& state = g_clientState;
  state.m_newCharRecord.Assign(p + 2);
  if (StoreRecords(p + 2, 1, charCount, true, "new character") == 1) {
    ++charCount;
    state.m_charCount = charCount;
  }
  nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnCreateRefused(int code) {
  static constexpr CodeMessage kMessages[] = {{0, 10},   {1, 298},   {2, 1272},
                                              {3, 1355}, {11, 1363}, {12, 2018}};
  Box(Msg(MessageOf(kMessages, code, 11)));
  nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnCharDeleted() {
  // The reply names no character: it answers the deletion this mode asked for, of the selected slot.
  // Without one awaiting its answer it would take whichever character is selected off the list.
  if (subState != kLoginStateSendDelete) {
    Trace("login: character-deleted reply without a deletion awaiting it; ignored");
    return;
  }
  const int slot = g_clientState.m_selectedSlot;
  const int count = std::min(charCount, kMaxCharacters);
  for (int i = 0; i < count; ++i) {
    if (characters[i].Slot() != slot) continue;
    for (int k = i; k + 1 < count; ++k) characters[k] = characters[k + 1];
    characters[count - 1].Clear();
    charCount = count - 1;
    g_clientState.m_charCount = charCount;
    break;
  }
  nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnDeleteRefused(int code) {
  static constexpr CodeMessage kMessages[] = {{1, 1356}, {2, 1928}};
  const int message = code == 0 ? (ServiceType == 0 ? 303 : 301) : MessageOf(kMessages, code, 12);
  Box(Msg(message));
  nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnDeleteReserved(std::int32_t charId, std::int32_t code, std::int32_t seconds) {
  static constexpr CodeMessage kMessages[] = {{3, 1817}, {4, 1818}, {5, 1819}, {6, 2981}, {7, 3092}};
  if (code == 1) {
    for (int i = 0; i < std::min(charCount, kMaxCharacters); ++i)
      if (characters[i].CharId() == charId) characters[i].SetDeleteDate(NowPlusSeconds(seconds));
    nextSubState = kLoginStateCharSelect;
    return;
  }
  if (code == 2) return;
  Box(Msg(MessageOf(kMessages, code, 1816)));
}

void CLoginMode::OnDeleteReply(std::int32_t code) {
  static constexpr CodeMessage kMessages[] = {{1, -1},   {2, 1820}, {3, 1817}, {4, 1821},
                                              {5, 1822}, {6, 2369}, {7, 301},  {8, 3044}};
  if (code == 1) deleteWaitFlag = 1;
  const int message = MessageOf(kMessages, code, 1816);
  if (message >= 0) Box(Msg(message));
  if (!deleteWaitFlag) nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnDeleteCancelled(std::int32_t charId, std::int32_t code) {
  if (code == 1) {
    for (int i = 0; i < std::min(charCount, kMaxCharacters); ++i)
      if (characters[i].CharId() == charId) characters[i].SetDeleteDate(0);
    nextSubState = kLoginStateCharSelect;
    return;
  }
  Box(Msg(code == 2 ? 1817 : 1816));
}

void CLoginMode::OnCharReplaced(const std::uint8_t* p) {
  CharacterRecord* record = FindCharacterBySlot(p[2 + CharacterRecord::kSlotAt]);
  if (!record || record->CharId() != g_clientState.m_changedNameCharId) return;
  record->Assign(p + 2);
  record->RewriteMapName();
  nextSubState = kLoginStateCharSelect;
}

void CLoginMode::OnRenameCheck(int result) {
  CClientState& state = g_clientState;
  if (result != 0) {
    const std::string newName(state.m_changedName, strnlen(state.m_changedName, sizeof state.m_changedName));
    const std::string text = FormatDataTemplate(GetMessageText(1213), "s", {newName});
    if (Box(text, kBoxKindYesNo) == kIdYes) {
      RequestBytes bytes = BuildRenameConfirm(state.m_changedNameCharId);
      Send(bytes);
      return;
    }
    PressButton(kSelectCharWnd, 336);
    return;
  }
  if (Box(Msg(10)) == kIdOk) PressButton(kSelectCharWnd, 336);
}

void CLoginMode::OnRenameResult(int code, bool secondForm) {
  static constexpr CodeMessage kMessages[] = {{0, 1214}, {1, 1218}, {2, 1219}, {3, 1215},
                                              {4, 1220}, {5, 2022}, {6, 2023}, {10, 2024}};
  // Codes only the second form knows.
  static constexpr CodeMessage kSecondFormMessages[] = {{7, 2027}, {8, 2028}, {9, 2029}};
  int message = MessageOf(kMessages, code, -1);
  if (message < 0 && secondForm) message = MessageOf(kSecondFormMessages, code, -1);
  if (message < 0) return;
  const int answer = Box(Msg(message));
  if (code == 0) {
    PressButton(kSelectCharWnd, 337);
    return;
  }
  if (answer != kIdOk) return;
  if (!secondForm) {
    if (code == 3 || code == 4)
      PressButton(kSelectCharWnd, 336);
    else
      PressButton(kSelectCharWnd, 170);
    return;
  }
  switch (code) {
    case 2:
      PressButton(kSelectCharWnd, 170);
      break;
    case 4:
    case 7:
    case 8:
    case 9:
      PressButton(kSelectCharWnd, 336);
      break;
    default:
      if (FindWindow(kChangeNameWnd)) DeleteWindow(kChangeNameWnd);
      break;
  }
}

bool CLoginMode::OpenCharMenu(int key, bool keep) {
  if (!keep) {
    menuKeys.clear();
    if (FindWindow(kMenuWnd)) DeleteWindow(kMenuWnd);
  }
  MakeWindow(kMenuWnd);
  int message = 0;
  switch (key) {
    case 45:
      message = 2163;
      break;
    case 46:
      message = 2164;
      break;
    case 47:
      message = 2165;
      break;
    default:
      break;
  }
  if (message != 0) {
    const char* entry = GetMessageText(message);
    SendToWindow(kMenuWnd, kWndMsgAddLine, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(entry)));
    SendToWindow(kMenuWnd, kWndMsgMenuFit);
    menuKeys.push_back(key);
  }
  if (menuKeys.empty()) return false;
  UIWindow* menu = FindWindow(kMenuWnd);
  const int width = menu ? menu->Width() : 0;
  const int height = menu ? menu->Height() : 0;
  const int x = std::max(std::min(g_mouse.GetX() + 1, UiScreenWidth() - width), 1);
  const int y = std::max(std::min(g_mouse.GetY() + 1, UiScreenHeight() - height), 1);
  if (menu) menu->Move(x, y);
  return true;
}

void CLoginMode::CopyCharacterToClientState(int slot) {
  CClientState& state = g_clientState;
  state.m_selectedSlot = slot;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    mgr->LoadShortcutItems();
    mgr->LoadSkillUseLevels();
  }
  const CharacterRecord* record = FindCharacterBySlot(slot);
  if (!record) return;
  const CharacterRecord& r = *record;
  // Each value is followed by a redraw request, as the windows showing it expect.
  auto set = [](std::int32_t& field, std::int32_t value) {
    field = value;
    g_clientState.RedrawWindows();
  };
  set(state.m_charId, r.CharId());
  set(state.m_baseExp, r.BaseExp());
  set(state.m_money, r.Zeny());
  set(state.m_jobExp, r.JobExp());
  set(state.m_jobLevel, r.JobLevel());
  set(state.m_bodyState, r.StateWord1());
  set(state.m_healthState, r.StateWord2());
  state.m_effectState = static_cast<std::uint32_t>(r.StateWord3());
  state.RedrawWindows();
  set(state.m_statusValue3, r.Karma());
  set(state.m_manner, r.Manner());
  set(state.m_statusPoints, r.StatusPoints());
  set(state.m_hp, r.Hp());
  set(state.m_maxHp, r.MaxHp());
  set(state.m_sp, r.Sp());
  set(state.m_maxSp, r.MaxSp());
  set(state.m_walkSpeed, r.WalkSpeed());
  state.ChangeJob(r.Job());
  set(state.m_lookHead, r.HairStyle());
  set(state.m_lookWeapon, r.Weapon());
  set(state.m_baseLevel, r.BaseLevel());
  set(state.m_skillPoints, r.SkillPoints());
  set(state.m_lookHeadBottom, r.HeadBottom());
  set(state.m_lookShield, r.Shield());
  set(state.m_lookHeadTop, r.HeadTop());
  set(state.m_lookHeadMid, r.HeadMid());
  set(state.m_lookHairColor, r.HairColor());
  int palette = r.BodyPalette();
  if (r.Job() >= 4001 && r.Job() <= 4007 && palette <= 0) palette = 1;
  set(state.m_lookClothColor, palette);
  std::int32_t* stats[6] = {&state.m_str, &state.m_agi, &state.m_vit,
                            &state.m_int, &state.m_dex, &state.m_luk};
  for (int i = 0; i < 6; ++i) set(*stats[i], r.Stat(i));
  set(state.m_selectedSlot, r.Slot());
  set(state.m_extraLook, r.ExtraLook());
  set(state.m_lookRobe, r.Garment());
}
