#pragma once
// The install lists of the game mode's handler families, each in its family's file; the game mode's
// InstallPacketHandlers calls every one.
#include <cstdint>
#include <span>

#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"

// The connection and map transition packets (GameModeTransitions.cpp).
void InstallTransitionHandlers();
// The skill list packets (GameModeSkillLists.cpp).
void InstallSkillListHandlers();

// A game-mode handler of a packet id, and the installing of a family's list of them (a row that does
// not name the game mode is said in the trace).
struct GameHandlerEntry {
  std::uint16_t id;
  PacketHandler handler;
};
void InstallGameHandlers(std::span<const GameHandlerEntry> entries);

// A handler of the packet table that hands the packet, as a bounded view, to a game-mode operation.
template <void (CGameMode::*Operation)(const PacketView&)>
bool GameHandler(void* mode, const std::uint8_t* packet, int length) {
  (static_cast<CGameMode*>(mode)->*Operation)(PacketView(packet, length));
  return true;
}
