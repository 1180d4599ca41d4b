#pragma once
// The world layer's mutable globals, in one place, and the reset that puts all of them back to their
// start values (ResetWorldGlobals). The plain values are grouped in one record and read by their own
// names; the layer's objects are declared beside their types:
//   g_cellPathFinder (CellPathFinder.h)  the path finder of the game mode and the actors
//   g_actorPickRoot (ActorPickNode.h)    the pick tree of the game mode
#include <cstdint>

struct WorldGlobals {
  // Factors of the sprite drawing, rewritten by every CView::Process (a value that would divide by a
  // zero sine or distance keeps its last one); the view also rewrites the renderer's two depth slopes
  // (SpriteTiltSlope, SpriteTiltSlopeFlat: RenderGlobals.h).
  float SpriteDepthScale = 0.0f;
  float SpriteDepthBiasScale = 0.0f;
  // Values of the game mode that the world's drawing reads (SceneValues.h): the map weather's scene
  // tint (factors that multiply the ground's vertex colours each frame), the map's light colour (set
  // from each world that loads), the local player's blind flag (the ground is drawn tinted and never
  // see-through, water white) and the ground-colour option (models take the ground's cell colours
  // while it is on). They hold their start values until the game mode, which owns them, writes them.
  float SceneTint[3] = {1.0f, 1.0f, 1.0f};
  float MapLightColour[3] = {1.0f, 1.0f, 1.0f};
  bool PlayerBlind = false;
  bool GroundColourOption = true;
  // The game objects' id counter: the last id handed out (0 before the first object). Reset only while
  // no game object exists: ids are never reused.
  std::uint64_t CGameObjectIDGenerator = 0;
};
extern WorldGlobals g_worldGlobals;

inline float& SpriteDepthScale = g_worldGlobals.SpriteDepthScale;
inline float& SpriteDepthBiasScale = g_worldGlobals.SpriteDepthBiasScale;
inline float (&SceneTint)[3] = g_worldGlobals.SceneTint;
inline float (&MapLightColour)[3] = g_worldGlobals.MapLightColour;
inline bool& PlayerBlind = g_worldGlobals.PlayerBlind;
inline bool& GroundColourOption = g_worldGlobals.GroundColourOption;
inline std::uint64_t& CGameObjectIDGenerator = g_worldGlobals.CGameObjectIDGenerator;

// Every global of the layer back to its start value.
void ResetWorldGlobals();
