#pragma once
// What the windows that follow an actor (the guild emblem and the word display) ask of the game, which
// sits in a higher layer. The game mode installs its link when it starts; the default knows no actor,
// so those windows hide.
#include <cstdint>
#include <string>

class IUiActorLink {
 public:
  virtual ~IUiActorLink() = default;
  // The actor's screen anchor (the point under its feet); false when the actor is not on the screen.
  virtual bool GetActorAnchor(std::uint32_t actorId, int& x, int& y);
  // The bitmap name of a guild's emblem of a version ("" when there is none).
  virtual std::string EmblemName(std::int32_t guildId, std::int32_t version);
  // The word shown under an actor ("" for none).
  virtual std::string ActorWord(std::uint32_t actorId);
};
// The link in use; SetUiActorLink(nullptr) restores the default. The caller keeps ownership.
IUiActorLink& UiActorLink();
void SetUiActorLink(IUiActorLink* link);
