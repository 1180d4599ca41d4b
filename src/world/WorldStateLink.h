#pragma once
// The client state's link to the world, its map-property side: the per-map property table is the map
// property manager's (reads 0 while there is none), and the map flags are those of the running game
// mode's world (0 outside the game). The actors are the world's: those of its actor list and its
// player, each as the IStateActor it answers (none for an object that answers none).
#include "state/StateWorldLink.h"

class CWorldStateLink : public IStateWorldLink {
 public:
  // The player for the account id, else the actor list's actor with that id.
  IStateActor* GetActor(int actorId) override;
  IStateActor* GetPlayerActor() override;
  void ClearMapProperties() override;
  int GetMapProperty(int mapType, int property) override;
  void SetMapProperty(int mapType, int property, int value) override;
  // Property 9: the world's guild-war flag; property 19: its property-19 flag.
  int MapFlag(int property) override;
};
