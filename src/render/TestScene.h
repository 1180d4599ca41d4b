#pragma once
// A frame of test primitives (`velmoria --test-scene`): screen rectangles, a textured image, lines, an
// additive and a custom-blended quad and a projected, fogged triangle, so a person can see that the
// device draws what the render lists hold.
#include "render/RenderGlobals.h"

class CSceneRenderer;

// TestSceneRequested: RenderGlobals.h.

// Clears to the scene's background and files the test primitives (the same in every frame).
void FileTestScene(CSceneRenderer& renderer, int frame);
// Gives up the scene's texture (before the device closes).
void ReleaseTestScene();
