#pragma once
// Values of the game mode that the world's drawing reads: the map weather's scene tint and light
// colour, the local player's blind flag and the ground-colour option. They hold their start values
// until the game mode, which owns them, writes them.

// The scene tint: three factors (red, green, blue) that multiply the ground's vertex colours each
// frame; 1.0 each at start.
extern float SceneTint[3];
// The map's light colour (red, green, blue factors): set from each world that loads; 1.0 each at start.
extern float MapLightColour[3];
// Set while the local player is blind: the ground is drawn tinted and never see-through, water white.
extern bool PlayerBlind;
// The ground-colour option: models take the ground's cell colours while it is on (on at start).
extern bool GroundColourOption;

// Sets the map's light colour from a world file's diffuse colour: while the lightmaps are off it is
// brightened by half (each channel at most 1).
void ApplyWorldLightColour(const float worldDiffuse[3]);
