// The services that work on one inventory item: identifying, compounding a card, refining and
// upgrading, and making items from recipes. The server opens a service with the list to choose from
// and answers the choice with a result; the lists fill the choice windows by id, the results update
// the inventory, play an effect on the player and write a chat line. The identify and card windows
// hand stored copies of their list packets back to these handlers, so every field is read through the
// bounded view of whatever buffer holds the packet.
#include <cstdint>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

// The choice windows' messages.
constexpr int kSvcWndClear = 75;
constexpr int kSvcWndAdd = kWndMsgAddLine;
constexpr int kSvcWndKind = 34;
constexpr int kSvcWndSource = 77;
constexpr int kSvcWndDone = kWndMsgRefresh;
constexpr int kSvcArrowListKind = 2;
constexpr int kSvcSystemKind = 0;

constexpr int kTextSvcIdentified = 491;
constexpr int kTextSvcNotIdentified = 492;
constexpr int kTextSvcCardDone = 493;
constexpr int kTextSvcCardFailed = 494;
constexpr int kTextSvcNothingToMake = 424;
constexpr int kTextSvcMade = 431;
constexpr int kTextSvcNotMade = 430;

constexpr std::uint32_t kSvcDoneColour = 0xFFFF00;
constexpr std::uint32_t kSvcFailedColour = 0x0000FF;

// Effects on the player: success, failure and the two brewing results.
constexpr int kSvcEffectSuccess = 154;
constexpr int kSvcEffectFailure = 155;
constexpr int kSvcEffectBrewed = 305;
constexpr int kSvcEffectBrewFailed = 306;

// The list packets: header and record sizes.
constexpr int kSvcListHeader = 4;
constexpr int kSvcMakeRecordSize = 8;
constexpr int kSvcWeaponRecordSize = 13;

// The refine results: the effect and the line (0: none).
struct SvcRefineOutcome {
  int result, effect, text;
};
constexpr SvcRefineOutcome kSvcRefineOutcomes[] = {
    {0, kSvcEffectSuccess, 498}, {1, kSvcEffectFailure, 499}, {2, kSvcEffectFailure, 1537}};

// The upgrade results: the line and its colour.
struct SvcUpgradeOutcome {
  std::uint32_t result;
  int text;
  std::uint32_t colour;
};
constexpr SvcUpgradeOutcome kSvcUpgradeOutcomes[] = {
    {0, 911, 0xFFFF00}, {1, 912, 0xCDCD00}, {2, 913, 0xC8C8FF}, {3, 914, 0xC8C8FF}};

void SvcLine(const std::string& text, std::uint32_t colour) {
  WindowMgrLink().AddChatLine(text.c_str(), colour, kSvcSystemKind);
}

void SvcToWindow(int id, int message, std::int64_t v1 = 0, std::int64_t v2 = 0) {
  WindowMgrLink().SendToWindow(id, message, v1, v2);
}

// The length the packet gives itself, never past the bytes the view holds; `asSigned` reads it as a
// signed number (a negative one gives no record).
int SvcLength(const PacketView& packet, bool asSigned) {
  const int given = asSigned ? packet.I16(2) : packet.U16(2);
  return given < packet.Length() ? given : packet.Length();
}

int SvcRecordCount(const PacketView& packet, int recordSize, bool asSigned) {
  const int bytes = SvcLength(packet, asSigned) - kSvcListHeader;
  return bytes > 0 ? bytes / recordSize : 0;
}

// The inventory entry of an index, or none (false) when the inventory does not hold it.
bool SvcHeld(std::int32_t index, InventoryItem& item) {
  item = g_clientState.GetInventoryItemByIndex(index);
  return item.index == index && !item.itemId.empty();
}

// The player actor as the maker of its effects.
CAbleToMakeEffect* SvcPlayer(CWorld* world) {
  return world ? dynamic_cast<CAbleToMakeEffect*>(world->player) : nullptr;
}

std::string SvcItemName(int itemId) {
  InventoryItem item;
  item.Clear();
  item.SetItemId(itemId);
  return item.GetDisplayName();
}

}  // namespace

// The identify and card lists: each index the inventory holds becomes an entry (its item id text and
// its index); the card list first names the card being compounded.
void CGameMode::OnIdentifyList(const PacketView& packet) {
  OpenWindow(kItemIdentifyWnd);
  SvcToWindow(kItemIdentifyWnd, kSvcWndClear);
  const int count = SvcRecordCount(packet, 2, false);
  for (int i = 0; i < count; ++i) {
    InventoryItem held;
    if (!SvcHeld(packet.I16(kSvcListHeader + 2 * i), held)) continue;
    SvcToWindow(kItemIdentifyWnd, kSvcWndAdd, reinterpret_cast<std::intptr_t>(held.itemId.c_str()),
                held.index);
  }
  SvcToWindow(kItemIdentifyWnd, kSvcWndDone);
}

void CGameMode::OnIdentifyResult(const PacketView& packet) {
  switch (packet.U8(4)) {
    case 0: {
      SvcLine(GetMessageText(kTextSvcIdentified), kSvcDoneColour);
      InventoryItem held;
      if (SvcHeld(packet.I16(2), held)) {
        held.identified = 1;
        g_clientState.UpdateInventoryItem(held, true);
      }
      WindowMgrLink().RefreshItemWindows();
      return;
    }
    case 1:
      SvcLine(GetMessageText(kTextSvcNotIdentified), kSvcFailedColour);
      return;
    default:
      return;
  }
}

void CGameMode::OnCardList(const PacketView& packet) {
  OpenWindow(kItemCompositionWnd);
  SvcToWindow(kItemCompositionWnd, kSvcWndClear);
  SvcToWindow(kItemCompositionWnd, kSvcWndSource, m_cardItemIndex);
  const int count = SvcRecordCount(packet, 2, false);
  for (int i = 0; i < count; ++i) {
    InventoryItem held;
    if (!SvcHeld(packet.I16(kSvcListHeader + 2 * i), held)) continue;
    SvcToWindow(kItemCompositionWnd, kSvcWndAdd, reinterpret_cast<std::intptr_t>(held.itemId.c_str()),
                held.index);
  }
  SvcToWindow(kItemCompositionWnd, kSvcWndDone);
}

void CGameMode::OnCardResult(const PacketView& packet) {
  switch (packet.U8(6)) {
    case 0: {
      SvcLine(GetMessageText(kTextSvcCardDone), kSvcDoneColour);
      InventoryItem equipment, card;
      if (!SvcHeld(packet.I16(2), equipment) || !SvcHeld(packet.I16(4), card)) return;
      for (std::uint32_t& slot : equipment.card) {
        if (slot != 0) continue;
        slot = static_cast<std::uint32_t>(card.GetItemIdNumber());
        break;
      }
      g_clientState.RemoveInventoryItem(card.index, 1);
      g_clientState.UpdateInventoryItem(equipment, true);
      return;
    }
    case 1:
      SvcLine(GetMessageText(kTextSvcCardFailed), kSvcFailedColour);
      return;
    default:
      return;
  }
}

void CGameMode::OnRefineResult(const PacketView& packet) {
  const int result = packet.I16(2);
  for (const SvcRefineOutcome& outcome : kSvcRefineOutcomes) {
    if (outcome.result != result) continue;
    if (CAbleToMakeEffect* player = SvcPlayer(m_world))
      player->LaunchEffect(outcome.effect, 0.0f, 0.0f, 0.0f, 0);
    SvcLine(GetMessageText(outcome.text), kSvcDoneColour);
  }
  // The new level is written back whatever the result; an index the inventory lacks changes nothing.
  InventoryItem held;
  if (!SvcHeld(packet.I16(4), held)) return;
  held.refine = packet.I16(6);
  g_clientState.UpdateInventoryItem(held, true);
}

void CGameMode::OnMakeList(const PacketView& packet) {
  const int count = SvcRecordCount(packet, kSvcMakeRecordSize, true);
  if (count == 0) {
    RunStallBox(GetMessageText(kTextSvcNothingToMake));
    return;
  }
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kMakeTargetListWnd);
  OpenWindow(kMakeTargetListWnd);
  for (int i = 0; i < count; ++i)
    SvcToWindow(kMakeTargetListWnd, kSvcWndAdd, packet.U16(kSvcListHeader + kSvcMakeRecordSize * i));
}

void CGameMode::OnMakeResult(const PacketView& packet) {
  const int result = packet.I16(2);
  const std::string name = SvcItemName(packet.U16(4));
  if (CAbleToMakeEffect* player = SvcPlayer(m_world)) {
    if (result == 0 || result == 1) {
      player->LaunchEffect(result == 0 ? kSvcEffectSuccess : kSvcEffectFailure, 0.0f, 0.0f, 0.0f, 0);
    } else {
      // A brewing effect already running is stopped before it starts again.
      const int effect = result == 2 ? kSvcEffectBrewed : kSvcEffectBrewFailed;
      if (player->HasEffect(effect)) SendActorMsg(player, CAbleToMakeEffect::kMsgStopEffect, effect);
      player->LaunchEffect(effect, 0.0f, 0.0f, 0.0f, 0);
    }
  }
  const int text = result == 0 || result == 2 ? kTextSvcMade : kTextSvcNotMade;
  SvcLine(FormatMessageText(text, {name}), kSvcDoneColour);
}

// The arrow and recipe lists hand window 94 the item ids as values.
void CGameMode::OnArrowList(const PacketView& packet) {
  OpenWindow(kMakingArrowListWnd);
  SvcToWindow(kMakingArrowListWnd, kSvcWndClear);
  const int count = SvcRecordCount(packet, 2, false);
  for (int i = 0; i < count; ++i)
    SvcToWindow(kMakingArrowListWnd, kSvcWndAdd, packet.U16(kSvcListHeader + 2 * i));
  SvcToWindow(kMakingArrowListWnd, kSvcWndKind, kSvcArrowListKind);
}

void CGameMode::OnRecipeList(const PacketView& packet) {
  OpenWindow(kMakingArrowListWnd);
  SvcToWindow(kMakingArrowListWnd, kSvcWndClear);
  const int count = SvcRecordCount(packet, 2, false);
  if (count == 0) return;
  SvcToWindow(kMakingArrowListWnd, kSvcWndKind, packet.U16(kSvcListHeader));
  for (int i = 1; i < count; ++i)
    SvcToWindow(kMakingArrowListWnd, kSvcWndAdd, packet.U16(kSvcListHeader + 2 * i));
}

void CGameMode::OnWeaponRefineList(const PacketView& packet) {
  const int count = SvcRecordCount(packet, kSvcWeaponRecordSize, true);
  if (count == 0) {
    RunStallBox(GetMessageText(kTextSvcNothingToMake));
    return;
  }
  OpenWindow(kWeaponRefineWnd);
  for (int i = 0; i < count; ++i) {
    const int at = kSvcListHeader + kSvcWeaponRecordSize * i;
    SvcToWindow(kWeaponRefineWnd, kSvcWndAdd, packet.U16(at + 2), packet.I16(at));
  }
}

void CGameMode::OnUpgradeResult(const PacketView& packet) {
  const std::uint32_t result = packet.U32(2);
  for (const SvcUpgradeOutcome& outcome : kSvcUpgradeOutcomes)
    if (outcome.result == result)
      SvcLine(FormatMessageText(outcome.text, {SvcItemName(packet.U16(6))}), outcome.colour);
}

void InstallItemServiceHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0177, GameHandler<&CGameMode::OnIdentifyList>},
      {0x0179, GameHandler<&CGameMode::OnIdentifyResult>},
      {0x017B, GameHandler<&CGameMode::OnCardList>},
      {0x017D, GameHandler<&CGameMode::OnCardResult>},
      {0x0188, GameHandler<&CGameMode::OnRefineResult>},
      {0x018D, GameHandler<&CGameMode::OnMakeList>},
      {0x018F, GameHandler<&CGameMode::OnMakeResult>},
      {0x01AD, GameHandler<&CGameMode::OnArrowList>},
      {0x0221, GameHandler<&CGameMode::OnWeaponRefineList>},
      {0x0223, GameHandler<&CGameMode::OnUpgradeResult>},
      {0x025A, GameHandler<&CGameMode::OnRecipeList>},
  };
  InstallGameHandlers(kEntries);
}
