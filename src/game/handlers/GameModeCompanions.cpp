// The player's companions as the server reports them: the pet's values (or a pet egg's, for the item
// window), the eggs that can be hatched, a taming attempt's result and the pet's talk; the
// homunculus's values, state changes and single parameters with the hunger warnings; the mercenary's
// values and single parameters. The values live in the client state, whose windows read them again.
#include <cstdint>
#include <cstring>
#include <string>

#include "actor/GameActor.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr int kCompanionNameBytes = 24;
constexpr int kCompanionPetEggLevelBase = 10000;
constexpr int kCompanionPetEggShowMsg = kWndMsgSetText;  // window 12 shows the egg's values
constexpr int kCompanionPetEggClearMsg = 75;
constexpr int kCompanionPetEggAddMsg = kWndMsgAddLine;
constexpr int kCompanionPetEggDoneMsg = kWndMsgRefresh;
constexpr int kCompanionTamingResultMsg = kWndMsgSetAnswer;
constexpr int kCompanionTamingSucceeded = 7, kCompanionTamingFailed = 3;
constexpr int kCompanionPetTalkBalloon = 7;
constexpr int kCompanionPetTalkEmotion = 21;
constexpr int kCompanionPetTalkEmotionKind = 2;
constexpr int kCompanionPetTalkExpandedKind = 0;
constexpr std::uint32_t kCompanionPetTalkColour = 0x00FAFAFA;
constexpr int kCompanionTextHomunHungry = 1018;
constexpr std::uint32_t kCompanionHomunHungryColour = 0x000000FF;
// The hunger values at which the homunculus warns, once for each value reached anew.
constexpr int kCompanionHomunHungerWarnings[] = {1, 5, 10};

// A companion's name: at most 24 bytes of the packet's field, as plain text, always terminated.
template <std::size_t N>
void CompanionCopyName(char (&field)[N], const std::string& name) {
  static_assert(N > kCompanionNameBytes, "the field holds a whole name");
  std::memset(field, 0, N);
  std::memcpy(field, name.data(), std::min<std::size_t>(name.size(), kCompanionNameBytes));
}

bool CompanionChatHidden() {
  return g_clientState.m_isNoTalkMsg != 0 || g_clientState.m_isNoTalkMsg2 != 0;
}

// The homunculus window and those that show its values read the client state again.
void CompanionRefreshHomun() {
  g_clientState.RefreshHomunInfoWnd();
}

// The mercenary's values that a single parameter sets, by the parameter's number.
struct CompanionMercParameterRow {
  int parameter;
  std::int32_t MercValues::*value;
  int stat;  // -1: not one of the eight stats
  int info;  // -1: not one of the shown values
};
constexpr CompanionMercParameterRow kCompanionMercParameterRows[] = {
    {5, &MercValues::hp, -1, -1}, {6, &MercValues::maxHp, -1, -1},
    {7, &MercValues::sp, -1, -1}, {8, &MercValues::maxSp, -1, -1},
    {41, nullptr, 0, -1},         {49, nullptr, 2, -1},
    {165, nullptr, 6, -1},        {53, nullptr, 7, -1},
    {189, nullptr, -1, 2},        {190, nullptr, -1, 0},
};

}  // namespace

// ---- Pet ----

void CGameMode::OnPetValues(const PacketView& packet) {
  CClientState& state = g_clientState;
  const std::string name = packet.Text(2, kCompanionNameBytes);
  const int nameChanged = packet.U8(26);
  const int level = packet.I16(27);
  const int hunger = packet.I16(29);
  const int intimacy = packet.I16(31);
  const int accessory = packet.U16(33);
  state.m_petJob = packet.I16(35);
  if (level >= kCompanionPetEggLevelBase) {
    // An egg's pet, for the item window: the player's own pet values stay as they are.
    PetEggRecord egg;
    egg.level = level - kCompanionPetEggLevelBase;
    egg.hunger = hunger;
    egg.intimacy = intimacy;
    egg.accessory = accessory;
    egg.nameChanged = nameChanged;
    CompanionCopyName(egg.name, name);
    UIWindowMgr* windows = UIWindowMgr::GetInstance();
    if (UIWindow* window = windows ? windows->MakeWindow(kItemCollectionWnd) : nullptr)
      window->SendMsg(nullptr, kCompanionPetEggShowMsg, reinterpret_cast<std::intptr_t>(&egg));
    return;
  }
  CompanionCopyName(state.m_petName, name);
  state.m_petPrevFullness = state.m_petFullness;
  state.m_petFullness = hunger;
  state.m_petIntimacy = intimacy;
  state.m_petAccessory = accessory;
  IWindowMgrLink& windows = WindowMgrLink();
  if (windows.IsWindowOpen(kPetInfoWnd))
    windows.SendToWindow(kPetInfoWnd, kWndMsgSetText, reinterpret_cast<std::intptr_t>(state.m_petName));
  state.m_petNameChanged = nameChanged;
  state.m_petLevel = level;
}

void CGameMode::OnPetEggList(const PacketView& packet) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  UIWindow* list = windows ? windows->MakeWindow(kPetEggListWnd) : nullptr;
  if (!list) return;
  list->SendMsg(nullptr, kCompanionPetEggClearMsg);
  // Whole 2-byte indexes only; a trailing odd byte is no index.
  for (int at = 4; at + 2 <= packet.Length(); at += 2) {
    const int index = packet.U16(at);
    const InventoryItem item = g_clientState.GetInventoryItemByIndex(index);
    if (item.index != index || item.itemId.empty()) continue;
    list->SendMsg(nullptr, kCompanionPetEggAddMsg, reinterpret_cast<std::intptr_t>(item.itemId.c_str()),
                  index);
  }
  list->SendMsg(nullptr, kCompanionPetEggDoneMsg);
}

void CGameMode::OnTamingResult(const PacketView& packet) {
  IWindowMgrLink& windows = WindowMgrLink();
  if (!windows.IsWindowOpen(kPetTamingDeceiveWnd)) return;
  windows.SendToWindow(kPetTamingDeceiveWnd, kCompanionTamingResultMsg, 1,
                       packet.U8(2) != 0 ? kCompanionTamingSucceeded : kCompanionTamingFailed);
}

void CGameMode::OnPetTalk(const PacketView& packet) {
  const std::uint32_t petId = packet.U32(2);
  const std::uint32_t code = packet.U32(6);
  CGameActor* pet = FindWorldActor(petId);
  if (!pet) return;
  const int kind = static_cast<int>(code % 10);
  if (kind == kCompanionPetTalkEmotionKind) {
    SendActorMsg(pet, kCompanionPetTalkEmotion, code / 10);
    return;
  }
  CClientState& state = g_clientState;
  std::string line;
  state.GetPetTalk(static_cast<int>(code / 1000), static_cast<int>(code / 10 % 10),
                   static_cast<int>(code / 100 % 10), line);
  if (line.empty()) return;
  std::string text;
  state.FormatTalkLine(line.c_str(), text, static_cast<int>(petId), kind == kCompanionPetTalkExpandedKind);
  if (text.empty()) return;
  SendActorMsg(pet, kCompanionPetTalkBalloon, reinterpret_cast<std::intptr_t>(text.c_str()));
  if (!CompanionChatHidden()) WriteChatLine(text, kCompanionPetTalkColour, kChatLineSystem);
}

// ---- Homunculus ----

void CGameMode::OnHomunInfo(const PacketView& packet) {
  CClientState& state = g_clientState;
  HomunValues& homun = state.m_homunValues;
  CompanionCopyName(state.m_homunName, packet.Text(2, kCompanionNameBytes));
  homun.flags = packet.U8(26);
  homun.level = packet.I16(27);
  const int hunger = packet.I16(29);
  homun.fullness = hunger;
  homun.intimacy = packet.I16(31);
  homun.iconItemId = packet.U16(33);
  for (int i = 0; i < 8; ++i) homun.battleValues[i] = packet.I16(35 + 2 * i);
  // The wide version carries HP and its maximum in 32 bits; what follows moves by four bytes.
  const bool wide = packet.Id() == 0x09F7;
  const int shift = wide ? 4 : 0;
  homun.hp = wide ? packet.I32(51) : packet.I16(51);
  CompanionRefreshHomun();
  homun.maxHp = wide ? packet.I32(55) : packet.I16(53);
  CompanionRefreshHomun();
  homun.sp = packet.I16(55 + shift);
  CompanionRefreshHomun();
  homun.maxSp = packet.I16(57 + shift);
  CompanionRefreshHomun();
  homun.exp = packet.I32(59 + shift);
  CompanionRefreshHomun();
  homun.expNext = packet.I32(63 + shift);
  CompanionRefreshHomun();
  state.m_homunSkillPoints = packet.I16(67 + shift);
  state.RedrawWindows();
  homun.aiQueryValue = packet.I16(69 + shift);
  IWindowMgrLink& windows = WindowMgrLink();
  if (windows.IsWindowOpen(kHomunSkillListWnd))
    windows.SendToWindow(kHomunSkillListWnd, kWndMsgReadDataAgain);
  bool warns = false;
  for (int value : kCompanionHomunHungerWarnings) warns = warns || hunger == value;
  if (warns && hunger != homun.lastHungerWarning) {
    WriteChatLine(GetMessageText(kCompanionTextHomunHungry), kCompanionHomunHungryColour, kChatLineSystem);
    homun.lastHungerWarning = hunger;
  }
}

void CGameMode::OnHomunState(const PacketView& packet) {
  CClientState& state = g_clientState;
  HomunValues& homun = state.m_homunValues;
  const std::uint32_t id = packet.U32(4);
  const std::int32_t value = packet.I32(8);
  CGameActor* actor = FindWorldActor(id);
  auto takeJob = [&] {
    if (actor) homun.jobId = actor->GetDisplayJob();
  };
  switch (packet.U8(3)) {
    case 0:
      state.m_homunId = static_cast<std::int32_t>(id);
      if (actor) {
        homun.present = 1;
        takeJob();
      }
      break;
    case 1:
      homun.intimacy = value;
      takeJob();
      CompanionRefreshHomun();
      break;
    case 2:
      homun.fullness = value;
      CompanionRefreshHomun();
      takeJob();
      CompanionRefreshHomun();
      break;
    case 3:
      if (!actor) break;
      homun.iconItemId = value;
      if (value == 0) actor->SetBodyByJob(actor->GetDisplayJob());
      if (state.IsMyHomunculus(static_cast<int>(id))) CompanionRefreshHomun();
      break;
    default:
      break;
  }
}

void CGameMode::OnHomunParameter(const PacketView& packet) {
  HomunValues& homun = g_clientState.m_homunValues;
  const std::int32_t value = packet.I32(4);
  bool known = true;
  switch (packet.I16(2)) {
    case 5:
      homun.hp = value;
      break;
    case 7:
      homun.sp = value;
      break;
    case 1:
      homun.exp = value;
      break;
    default:
      known = false;
      break;
  }
  if (known) CompanionRefreshHomun();
  CompanionRefreshHomun();
}

// ---- Mercenary ----

void CGameMode::OnMercInfo(const PacketView& packet) {
  CClientState& state = g_clientState;
  MercValues& merc = state.m_mercValues;
  state.m_mercSkills.clear();
  const std::uint32_t id = packet.U32(2);
  state.m_mercId = static_cast<std::int32_t>(id);
  merc.present = 1;
  if (CGameActor* actor = FindWorldActor(id)) merc.jobId = actor->GetDisplayJob();
  for (int i = 0; i < 8; ++i) merc.battleValues[i] = packet.I16(6 + 2 * i);
  CompanionCopyName(state.m_mercName, packet.Text(22, kCompanionNameBytes));
  merc.level = packet.I16(46);
  merc.hp = packet.I32(48);
  state.RefreshMerInfoWnd();
  merc.maxHp = packet.I32(52);
  state.RefreshMerInfoWnd();
  merc.sp = packet.I32(56);
  state.RefreshMerInfoWnd();
  merc.maxSp = packet.I32(60);
  state.RefreshMerInfoWnd();
  merc.contractEnd = packet.U32(64);
  merc.infoValues[0] = packet.I16(68);
  merc.infoValues[1] = packet.I32(70);
  merc.infoValues[2] = packet.I32(74);
  merc.aiQueryValue = packet.I16(78);
}

void CGameMode::OnMercParameter(const PacketView& packet) {
  CClientState& state = g_clientState;
  MercValues& merc = state.m_mercValues;
  if (!merc.present) return;
  const int parameter = packet.U16(2);
  const std::int32_t value = packet.I32(4);
  for (const CompanionMercParameterRow& row : kCompanionMercParameterRows) {
    if (row.parameter != parameter) continue;
    if (row.value) merc.*row.value = value;
    if (row.stat >= 0) merc.battleValues[row.stat] = value;
    if (row.info >= 0) merc.infoValues[row.info] = value;
  }
  state.RefreshMerInfoWnd();
}

void InstallCompanionHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x01A0, GameHandler<&CGameMode::OnTamingResult>},   {0x01A2, GameHandler<&CGameMode::OnPetValues>},
      {0x01A6, GameHandler<&CGameMode::OnPetEggList>},     {0x01AA, GameHandler<&CGameMode::OnPetTalk>},
      {0x022E, GameHandler<&CGameMode::OnHomunInfo>},      {0x0230, GameHandler<&CGameMode::OnHomunState>},
      {0x029B, GameHandler<&CGameMode::OnMercInfo>},       {0x02A2, GameHandler<&CGameMode::OnMercParameter>},
      {0x07DB, GameHandler<&CGameMode::OnHomunParameter>}, {0x09F7, GameHandler<&CGameMode::OnHomunInfo>},
  };
  InstallGameHandlers(kEntries);
}
