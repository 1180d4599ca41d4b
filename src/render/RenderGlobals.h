#pragma once
// The render layer's mutable globals, in one place, and the reset that puts them back to their start
// values (ResetRenderGlobals). The values are grouped in one record; the rest of the program reads them
// by their own names. Besides these values the layer keeps:
//   g_presenter (Presentation.h)      frame counting and the frame-rate sample      reset
//   g_ageNotice (Presentation.h)      the hourly age-rating notice                  reset
//   the font cache (TextDC.h)         fonts made on request                          released
//   g_displayDevice (DisplayDevice.h), g_texMgr (TextureMgr.h), g_renderer (SceneRenderer.h) and
//   ScreenDefaultTexture (ScreenDraw.h): the device and what it owns, made at start-up and destroyed
//   at shut-down; the reset leaves them alone.
#include <cstdint>

#include "platform/api/Device3D.h"

struct RenderGlobals {
  // Set by `velmoria --frame-stats`: the modes draw the frame statistics on every frame before
  // presenting.
  bool FrameStatsRequested = false;
  // Set by `velmoria --dump-screenshots`: beside every screenshot the back buffer it was made from is
  // written as a PPM file of the same name (".ppm"), for the end-to-end check of the screenshot path.
  bool DumpScreenshotsRequested = false;
  // Set by `velmoria --test-scene`: the modes draw the frame of test primitives (TestScene.h).
  bool TestSceneRequested = false;
  // The two team scores (-1: none), written by the packet handlers and reset at map load.
  int TeamScores[2] = {-1, -1};
  // Whether the current map shows the team scores (its flag 19), set by the world at map load; false
  // while no map is loaded.
  bool MapShowsTeamScores = false;
  // 4, 2 or 1: the saved texture detail divides every file texture's size.
  int TextureQualityDivisor = 1;
  // The user's interface language (a primary language id: German 7, Italian 16, Portuguese 22,
  // Turkish 31, everything else English 9). The language object sets it when it is made.
  int UserLanguageId = 9;
  // The fog, the sprite scale and the view, and the ground pass switch (on at start; the game mode's
  // chat command toggles it).
  float FogStartFraction = 0.0f;
  float FogEndFraction = 1.0f;
  std::uint32_t FogColor = 0;
  float FogDensity = 0.0f;
  std::uint32_t FogMode = plat::kFogLinear;
  std::uint32_t RangeFog = 0;
  float SpriteScreenScale = 0.0f;
  // The depth slopes of sprite drawing: how a standing (SpriteTiltSlope) and a lying
  // (SpriteTiltSlopeFlat) sprite's depth changes per screen row. 0.16 at start; SetScreenSize sets both
  // to 0.16 / height scale and the view rewrites them every frame from the camera's latitude.
  float SpriteTiltSlope = 0.16f;
  float SpriteTiltSlopeFlat = 0.16f;
  bool LightmapSwitch = true;
  // The scene's ambient light colour (red, green, blue), set from each world that loads.
  float SceneAmbientColour[3] = {0, 0, 0};
  // The device's capabilities and the services that depend on them.
  float TexelOffsetU = 0.5f;
  float TexelOffsetV = 0.5f;
  unsigned char LightmapStageSupported = 1;
  std::uint32_t TextureMipmapFlags = 0;
  std::uint32_t TextureMipmapCaps = 0;
  std::uint32_t PaletteTransparentValue = 0x0421;
  int TrilinearFilterOption = 0;  // the registry option "TRILINEARFILTER", read at start-up
  // The configured clip rectangle in screen pixels (left, top, right, bottom) and its switch (off at
  // start): while on, clipped models keep only the faces that lie strictly inside it.
  bool ClipRectSwitch = false;
  int ClipRect[4] = {0, 0, 0, 0};
};
extern RenderGlobals g_renderGlobals;

inline bool& FrameStatsRequested = g_renderGlobals.FrameStatsRequested;
inline bool& DumpScreenshotsRequested = g_renderGlobals.DumpScreenshotsRequested;
inline bool& TestSceneRequested = g_renderGlobals.TestSceneRequested;
inline int (&TeamScores)[2] = g_renderGlobals.TeamScores;
inline bool& MapShowsTeamScores = g_renderGlobals.MapShowsTeamScores;
inline int& TextureQualityDivisor = g_renderGlobals.TextureQualityDivisor;
inline int& UserLanguageId = g_renderGlobals.UserLanguageId;
inline float& FogStartFraction = g_renderGlobals.FogStartFraction;
inline float& FogEndFraction = g_renderGlobals.FogEndFraction;
inline std::uint32_t& FogColor = g_renderGlobals.FogColor;
inline float& FogDensity = g_renderGlobals.FogDensity;
inline std::uint32_t& FogMode = g_renderGlobals.FogMode;
inline std::uint32_t& RangeFog = g_renderGlobals.RangeFog;
inline float& SpriteScreenScale = g_renderGlobals.SpriteScreenScale;
inline float& SpriteTiltSlope = g_renderGlobals.SpriteTiltSlope;
inline float& SpriteTiltSlopeFlat = g_renderGlobals.SpriteTiltSlopeFlat;
inline bool& LightmapSwitch = g_renderGlobals.LightmapSwitch;
inline float (&SceneAmbientColour)[3] = g_renderGlobals.SceneAmbientColour;
inline float& TexelOffsetU = g_renderGlobals.TexelOffsetU;
inline float& TexelOffsetV = g_renderGlobals.TexelOffsetV;
inline unsigned char& LightmapStageSupported = g_renderGlobals.LightmapStageSupported;
inline std::uint32_t& TextureMipmapFlags = g_renderGlobals.TextureMipmapFlags;
inline std::uint32_t& TextureMipmapCaps = g_renderGlobals.TextureMipmapCaps;
inline std::uint32_t& PaletteTransparentValue = g_renderGlobals.PaletteTransparentValue;
inline int& TrilinearFilterOption = g_renderGlobals.TrilinearFilterOption;
inline bool& ClipRectSwitch = g_renderGlobals.ClipRectSwitch;
inline int (&ClipRect)[4] = g_renderGlobals.ClipRect;

// Every value above back to its start value, the frame counting and the age notice reset, the font
// cache released.
void ResetRenderGlobals();
