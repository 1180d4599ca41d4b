#pragma once
// What the client state asks of the game mode, which sits above it: whether it runs, its message
// handler, its status displays and active status list, the names it has learnt of actors and
// characters, and the count of whispers awaiting an answer. The game side installs its link at
// start-up; until then no game runs and every answer is empty.
#include <cstdint>
#include <string>

class IStateGameLink {
 public:
  // Game-mode messages the state sends.
  enum : int {
    kMsgWhisper = 11,       // v1: the name (const char*); sends the pending chat text as a whisper
    kMsgSendShortcut = 253  // v1: shortcut slot 0 to 37, sent to the server
  };
  // The most whispers that may await an answer.
  static constexpr int kMaxWhispersAwaiting = 40;

  virtual ~IStateGameLink() = default;

  virtual bool IsRunning();
  // The game mode's message handler (the current mode's while the game runs).
  virtual std::int64_t SendMsg(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0);
  // Redraws the status displays (after the basic information changed).
  virtual void RefreshStatusDisplays();
  // Empties the player's active status list (status id and expiry time).
  virtual void ClearActiveStatuses();
  // Whether the player's active status list holds the status.
  virtual bool HasStatus(int statusId);
  // The name of an actor id from the actor-appear packets; empty when unknown.
  virtual std::string FindActorName(int actorId);
  // The name of a character id; empty while unknown (the game mode then asks the server for it).
  virtual std::string GetCharacterName(int characterId);
  virtual int WhispersAwaiting();
  virtual void SetWhispersAwaiting(int count);
};

// The link in use; SetStateGameLink(nullptr) restores the default (no game). The caller keeps
// ownership.
IStateGameLink& StateGameLink();

// The name of a character id from the game mode's name cache, written into `name` and answered: empty
// while the game mode is not the current mode (there is no cache then) or while the name is not known
// yet (the game mode then asks the server for it). Item descriptions name the maker of a forged item
// through it and show their own text for an empty name.
std::string& GetCharacterNameById(std::string& name, std::int32_t characterId);
void SetStateGameLink(IStateGameLink* link);
