#pragma once
// The install lists of the game mode's handler families, each in its family's file; the game mode's
// InstallPacketHandlers calls every one.
#include <cstdint>
#include <cstdio>
#include <span>

#include "core/Trace.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"

// The connection and map transition packets (GameModeTransitions.cpp).
void InstallTransitionHandlers();
// The actor appearance packets (GameModeAppear.cpp) and the movement, vanish and action packets
// (GameModeMovement.cpp).
void InstallAppearHandlers();
void InstallMovementHandlers();

// A handler of the packet table that hands the packet, as a bounded view, to a game-mode operation.
template <void (CGameMode::*Operation)(const PacketView&)>
bool GameHandler(void* mode, const std::uint8_t* packet, int length) {
  (static_cast<CGameMode*>(mode)->*Operation)(PacketView(packet, length));
  return true;
}

// One entry of a family's install list.
struct GameHandlerEntry {
  std::uint16_t id;
  PacketHandler handler;
};

// Installs a family's handlers for the game mode; an id whose row does not name the game mode is
// traced and left out.
inline void InstallGameHandlers(std::span<const GameHandlerEntry> entries) {
  for (const GameHandlerEntry& e : entries) {
    if (PacketTable().Install(PacketOwner::kGame, e.id, e.handler)) continue;
    char line[80];
    std::snprintf(line, sizeof line, "game handler of 0x%04X: its packet row does not name the game mode",
                  e.id);
    Trace(line);
  }
}
