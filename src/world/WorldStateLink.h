#pragma once
// The client state's link to the world, its map-property side: the per-map property table is the map
// property manager's (reads 0 while there is none), and the map flags are those of the running game
// mode's world (0 outside the game). The actors' side stays the link's default (no actors); the
// application puts its own in front of it.
#include "state/StateWorldLink.h"

class CWorldStateLink : public IStateWorldLink {
 public:
  void ClearMapProperties() override;
  int GetMapProperty(int mapType, int property) override;
  void SetMapProperty(int mapType, int property, int value) override;
  // Property 9: the world's guild-war flag; property 19: its property-19 flag.
  int MapFlag(int property) override;
};
