#pragma once
// The game mode's messages 1 to 296: one row per id with the family that handles it, the kind of each
// of its four values and its handler. CGameMode::SendMsg dispatches through this table alone: a base
// row (and any id outside 1 to 296) goes to the mode base, a row of no family is accepted and ignored,
// a row whose family is not built yet answers 0 and says so once in the trace.
//
// The value kinds tell which values the handler reads as the caller's pointers (a text or a record):
// callers that hold values from outside (a replay file, a script) ask TakesPointers and refuse such a
// message instead of handing it numbers that would be read as addresses.
#include <cstdint>
#include <span>

class CGameMode;

// What the handler reads a message value as.
enum class MsgValue : std::uint8_t {
  kUnused,  // not read
  kNumber,  // a number (floats are passed by their bits where a row says so)
  kText,    // a pointer to a zero-terminated text of the caller's
  kRecord,  // a pointer to a record of the caller's
};

// The family of messages a row belongs to, and so the part of the game mode that handles it.
enum class MsgFamily : std::uint8_t {
  kBase,           // handed to the mode base (CMode::SendMsg)
  kNone,           // accepted and ignored
  kMovement,       // walking, facing, actions, emotions, status points, restart, quitting
  kSkills,         // skill use and the aimed-skill state
  kItems,          // item use, equipment, drops, drag and item services
  kNpcAndShops,    // NPC dialogs, NPC shops, vending and buying stores
  kTrade,          // trade, storage and cart
  kChat,           // chat lines and the flood rules
  kChatRoom,       // chat rooms, parties, friends and guilds
  kOtherRequests,  // pets, companions, mail, administrator and other requests
  kWindowActions,  // popup menu actions and messages that only change the mode or its windows
  kChatCommands,   // the chat-command executor
  kReplay,         // replay recording and playback control
};
// The family's name in words ("movement", "chat room"; "base", "none").
const char* MsgFamilyName(MsgFamily family);

// One message's arguments: its id and four values (numbers, or the caller's pointers by the row).
struct GameMessage {
  int id = 0;
  std::int64_t v[4] = {0, 0, 0, 0};
  const char* Text(int index) const { return reinterpret_cast<const char*>(v[index]); }
  template <class T>
  T* Record(int index) const {
    return reinterpret_cast<T*>(v[index]);
  }
};

using GameMessageHandler = std::int64_t (CGameMode::*)(const GameMessage& message);

struct GameMessageRow {
  int id = 0;
  MsgFamily family = MsgFamily::kNone;
  MsgValue values[4] = {MsgValue::kUnused, MsgValue::kUnused, MsgValue::kUnused, MsgValue::kUnused};
  const char* what = "";                 // what the message does, in words
  GameMessageHandler handler = nullptr;  // null: its family is not built yet
};

class GameModeMessageTable {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 296;
  // The row of an id, null outside 1 to 296.
  static const GameMessageRow* Find(int id);
  // Every row, by id.
  static std::span<const GameMessageRow> Rows();
  // Whether the message reads any value as the caller's pointer (false for ids without a row).
  static bool TakesPointers(int id);
};
