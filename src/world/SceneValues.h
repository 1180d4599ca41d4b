#pragma once
// Values of the game mode that the world's drawing reads: the map weather's scene tint and light
// colour, the local player's blind flag and the ground-colour option. They hold their start values
// until the game mode, which owns them, writes them.
#include "world/WorldGlobals.h"

// SceneTint, MapLightColour, PlayerBlind and GroundColourOption are globals of the layer:
// WorldGlobals.h.

// Sets the map's light colour from a world file's diffuse colour: while the lightmaps are off it is
// brightened by half (each channel at most 1).
void ApplyWorldLightColour(const float worldDiffuse[3]);
