#pragma once
// `map render ... --overlays FILE`: the game mode's screen overlays over the drawn map, drawn by the game
// mode's own code (a CGameMode on the run's world and view, its marker tables filled from the file).
// A line each (blank lines and lines from "#" are skipped):
//   party ID CX CY COLOUR    a party member's square (COLOUR 0xAARRGGBB, hexadecimal)
//   blink N CX CY COLOUR     blinking mark number N (a cross; it starts as the frame is drawn)
//   quest NPC CX CY ICON     an NPC's quest icon (kept inside the minimap, an edge arrow when outside)
//   hover ID [layout L]      the name balloon of the actor ID (named "Actor ID") in layout 0 to 3
//   timer KIND VALUE         the timer: kind 0 VALUE seconds, 1 started VALUE seconds ago, 2 ends in
//                            VALUE seconds, 3 VALUE frames
//   aim LEVEL [at X,Y]       the aimed skill's level next to the mouse at X,Y (default the screen centre)
//   zoom Z                   the minimap's zoom factor (default 1)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CView;
class CWorld;

struct MapOverlayFile {
  struct Marker {
    std::uint32_t id = 0;
    int cellX = 0, cellY = 0;
    std::uint32_t value = 0;  // the colour, or the quest icon
  };
  std::vector<Marker> party, blinks, quests;
  struct Hover {
    std::uint32_t id = 0;
    int layout = 0;
  };
  std::vector<Hover> hovers;
  bool hasTimer = false;
  int timerKind = 0;
  std::uint32_t timerValue = 0;
  int aimLevel = 0;
  bool aimAtPoint = false;
  int aimX = 0, aimY = 0;
  float zoom = 1.0f;
};

// Reads the file; false with the wrong line's number in error.
bool ReadMapOverlays(const std::string& path, MapOverlayFile& out, std::string& error);

// The game mode that draws the overlays of a file over a run's world and view.
class MapOverlayDrawer {
 public:
  MapOverlayDrawer(const MapOverlayFile& file, CWorld& world, CView& view, const std::string& worldFile);
  ~MapOverlayDrawer();
  MapOverlayDrawer(const MapOverlayDrawer&) = delete;
  MapOverlayDrawer& operator=(const MapOverlayDrawer&) = delete;
  // After the view queued the scene: the hovered actors' balloons, then the minimap and its markers.
  void DrawUnderWindows();
  // After the windows: the timer and the aimed skill's level.
  void DrawOverWindows();
  // The lines after the frame: the minimap's square and each hover balloon's rectangle.
  void Print() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
