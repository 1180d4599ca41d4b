#pragma once
// The after-scene overlays of the game mode: the hourly age-rating notice of service type 0 and the two
// team scores on maps that show them. The game mode calls DrawOverlays after drawing the scene and
// before presenting, on every drawn frame; the quads go to the screen list and are drawn by the next
// frame's flush. They are drawn through the mode base's screen quads, so they live beside them.

// The scene renderer's overlays: the notice when the service type is 0, the scores when the current
// map shows them (MapShowsTeamScores). Textures and the digit sprite come from the texture manager and
// the resource cache; what is missing is not drawn.
void DrawOverlays();
