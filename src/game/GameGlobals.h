#pragma once
// The game layer's mutable globals, in one place, and the reset that puts them back to their start
// values (ResetGameGlobals). The layer's global objects stay beside their classes:
//   g_mapWeather (mode/MapWeather.h)  the map ambience of the whole run
//   g_tarvoSystemMgr (TarvoSystemMgr.h)  the mail boxes
#include <bitset>
#include <cstdint>
#include <string>

struct GameGlobals {
  // The logic ticks the current frame ran: written once a pass by the game mode, read by the next pass
  // and by the effects and the view.
  std::int32_t g_frameTicks = 0;
  // When unused cached textures are expired next (0: at the first due check).
  std::uint32_t TextureExpiryTime = 0;
  // Whether map entry offered the tips of the day in this run.
  bool TipsShownThisRun = false;
  // The debug line's switch.
  bool DebugLineOn = false;
  // The debug line's round trips, in ms: the last walk request to its move reply, and the database
  // round trip (both written by the packet handlers that measure them while the debug line is on).
  std::int32_t WalkPingMs = 0;
  std::int32_t DbPingMs = 0;
  // When the last measured request was sent: the walk request and the party requests keep it while
  // the debug line is on, the answers measure their round trip from it.
  std::uint32_t WalkRequestTime = 0;
  // The option switches of the chat commands whose readers live in the game layer: the fixed camera
  // (command 54), the text drawing flag (108), the light-map option (119), two further options (197,
  // 229) and the second copy of option 229's value.
  std::int32_t OptionFixedCamera = 0;
  std::int32_t OptionTextDraw = 0;
  std::int32_t OptionLightmap = 1;
  std::int32_t Option197 = 0;
  std::int32_t Option229 = 0;
  std::int32_t Option229Copy = 0;
  // The loading-screen switch of chat command 145 (clear at start-up): while it is set the loading
  // window picks a random picture.
  std::int32_t LoadingScreenFlag = 0;
  // The automatic chat log's file ("Chat\Chat.txt" or a numbered one), named when chat saving is
  // switched on and kept for the whole run: the game mode of every later map goes on writing into it.
  std::string ChatLogName;
  // Whether the aimed skill may target a friendly actor (set by game message 72, cleared by 71); the
  // actors' pick boxes read it through the game mode.
  std::int32_t g_aimFriendly = 0;
  // The ranking number packet: when the player took rank 1 (0: not at rank 1) and the player's last
  // rank; the flag that the effect-by-type packet's type 4 sets (read by the interface).
  std::uint32_t RankOneTime = 0;
  std::int32_t PlayerRank = 0;
  std::int32_t EffectType4Flag = 0;
  // World input: Shift as the last input pass saw it (the actors' pick boxes read it through the game
  // mode); the followed actor with the time of the last move order and the time it went missing (0
  // while present); the ground cursor's cell, whether it is blocked, and its tint (ARGB).
  std::int32_t g_pickShiftHeld = 0;
  std::uint32_t g_followTargetId = 0;
  std::uint32_t g_followOrderTime = 0;
  std::uint32_t g_followLostTime = 0;
  std::int32_t g_groundCursorX = 0, g_groundCursorY = 0;
  std::int32_t g_groundCursorBlocked = 0;
  std::uint32_t g_groundCursorColor = 0;
  // The packet ids the game mode's loop has said once are not handled yet.
  std::bitset<0x10000> NotHandledSaid;
  // The game's shortcut mode (on, locked), read by the window procedure's key handling: while it is on
  // and not locked, every key press refreshes the chat input line. Nothing in the game switches it on
  // yet, so both stay clear.
  struct ShortcutModeFlags {
    bool on = false;
    bool locked = false;
  } ShortcutMode;
};
extern GameGlobals g_gameGlobals;

inline std::int32_t& g_frameTicks = g_gameGlobals.g_frameTicks;
inline std::uint32_t& TextureExpiryTime = g_gameGlobals.TextureExpiryTime;
inline bool& DebugLineOn = g_gameGlobals.DebugLineOn;
inline bool& TipsShownThisRun = g_gameGlobals.TipsShownThisRun;
inline std::int32_t& WalkPingMs = g_gameGlobals.WalkPingMs;
inline std::int32_t& DbPingMs = g_gameGlobals.DbPingMs;
// The debug line is the ping display: while it is on, the walk request keeps its send time.
inline bool& g_pingDisplayOn = g_gameGlobals.DebugLineOn;
inline std::uint32_t& g_walkRequestTime = g_gameGlobals.WalkRequestTime;
inline std::uint32_t& g_partyRequestTime = g_gameGlobals.WalkRequestTime;
inline std::int32_t& g_aimFriendly = g_gameGlobals.g_aimFriendly;
inline std::int32_t& g_pickShiftHeld = g_gameGlobals.g_pickShiftHeld;
inline std::uint32_t& g_followTargetId = g_gameGlobals.g_followTargetId;
inline std::uint32_t& g_followOrderTime = g_gameGlobals.g_followOrderTime;
inline std::uint32_t& g_followLostTime = g_gameGlobals.g_followLostTime;
inline std::int32_t& g_groundCursorX = g_gameGlobals.g_groundCursorX;
inline std::int32_t& g_groundCursorY = g_gameGlobals.g_groundCursorY;
inline std::int32_t& g_groundCursorBlocked = g_gameGlobals.g_groundCursorBlocked;
inline std::uint32_t& g_groundCursorColor = g_gameGlobals.g_groundCursorColor;
inline std::int32_t& OptionFixedCamera = g_gameGlobals.OptionFixedCamera;
inline std::int32_t& OptionTextDraw = g_gameGlobals.OptionTextDraw;
inline std::int32_t& OptionLightmap = g_gameGlobals.OptionLightmap;
inline std::int32_t& Option197 = g_gameGlobals.Option197;
inline std::int32_t& Option229 = g_gameGlobals.Option229;
inline std::int32_t& Option229Copy = g_gameGlobals.Option229Copy;
inline std::int32_t& LoadingScreenFlag = g_gameGlobals.LoadingScreenFlag;
inline std::string& ChatLogName = g_gameGlobals.ChatLogName;

// Every global of the layer back to its start value (the map weather and the mail boxes too).
void ResetGameGlobals();
