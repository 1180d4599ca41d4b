#pragma once
// The install lists of the game mode's handler families, each in its family's file; the game mode's
// InstallPacketHandlers calls every one.
#include <cstdint>
#include <span>

#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"

// One handler of a family's install list.
struct GameHandlerEntry {
  std::uint16_t id;
  PacketHandler handler;
};
// Installs a family's handlers as the game mode's; a row that does not name the game mode is traced.
void InstallGameHandlers(std::span<const GameHandlerEntry> entries);

// The connection and map transition packets (GameModeTransitions.cpp).
void InstallTransitionHandlers();
// The character parameter packets (GameModeParameters.cpp).
void InstallParameterHandlers();
// The name replies and small world notices (GameModeNameReplies.cpp).
void InstallNameReplyHandlers();
// The actor appearance packets (GameModeAppear.cpp) and the movement, vanish and action packets
// (GameModeActorMoves.cpp).
void InstallAppearHandlers();
void InstallMovementHandlers();
// The skill list packets (GameModeSkillLists.cpp).
void InstallSkillListHandlers();
// The look, job and pet-look packets (GameModeLooks.cpp).
void InstallLookHandlers();
// The small actor packets (GameModeSmallActor.cpp).
void InstallSmallActorHandlers();
// The effects on actors (GameModeActorEffects.cpp).
void InstallActorEffectHandlers();
// The item list packets (GameModeItems.cpp).
void InstallItemListHandlers();
// The ground item packets (GameModeGroundItems.cpp).
void InstallGroundItemHandlers();
// The single-item change packets (GameModeItemChanges.cpp).
void InstallItemChangeHandlers();
// The cart and storage packets (GameModeCartStorage.cpp).
void InstallCartStorageHandlers();
// The trade packets (GameModeTrade.cpp).
void InstallTradeHandlers();
// The skill use (GameModeSkillUse.cpp), ground skill and skill object (GameModeGroundSkills.cpp) and
// recovery and value effect packets (GameModeRecovery.cpp); the first installs all three.
void InstallSkillUseHandlers();
void InstallGroundSkillHandlers();
void InstallRecoveryHandlers();
// The chat and whisper packets (GameModeChatPackets.cpp), the broadcasts (GameModeBroadcasts.cpp) and
// the notices (GameModeNotices.cpp).
void InstallChatHandlers();
void InstallBroadcastHandlers();
void InstallNoticeHandlers();
// The NPC dialog packets (GameModeNpcDialogs.cpp).
void InstallNpcDialogHandlers();
// The window-driving packets (GameModeWindowPackets.cpp).
void InstallWindowPacketHandlers();
// The status change packets (GameModeStatus.cpp).
void InstallStatusHandlers();
// Social: the chat room packets (GameModeChatRoom.cpp), the party and friend packets
// (GameModeParty.cpp).
void InstallChatRoomHandlers();
void InstallPartyHandlers();
// The companion packets (GameModeCompanions.cpp), the small social notices (GameModeSmallNotices.cpp)
// and the shortcut list, mail attachment and party results (GameModeShortcuts.cpp).
void InstallCompanionHandlers();
void InstallSmallNoticeHandlers();
void InstallShortcutHandlers();
// The street stall packets (GameModeVending.cpp), the item services (GameModeItemServices.cpp) and the
// party booking and store search packets (GameModeBooking.cpp).
void InstallVendingHandlers();
void InstallItemServiceHandlers();
void InstallBookingHandlers();
// The progress notice of the replay snapshots and the live stream (mode/GameModeSnapshot.cpp).
void InstallSnapshotHandlers();
// The guild packets (GameModeGuild.cpp).
void InstallGuildHandlers();
// The mail packets (GameModeMail.cpp) and the quest packets (GameModeQuests.cpp).
void InstallMailHandlers();
void InstallQuestHandlers();
// The casting, skill failure and skill cooldown packets (GameModeCasting.cpp).
void InstallCastingHandlers();
// The NPC shop and point shop packets (GameModeNpcShops.cpp).
void InstallNpcShopHandlers();

// A handler of the packet table that hands the packet, as a bounded view, to a game-mode operation.
template <void (CGameMode::*Operation)(const PacketView&)>
bool GameHandler(void* mode, const std::uint8_t* packet, int length) {
  (static_cast<CGameMode*>(mode)->*Operation)(PacketView(packet, length));
  return true;
}
