#pragma once
// What the world, the view and the game objects ask of the game mode, which sits in a layer above
// them: the world file of the map, where the map's bounds go, the cell conversion, the player's start
// cell, the camera values, the cell marks and how many logic ticks the current frame runs. The game
// mode implements it and hands itself to the world it makes (CWorld::gameMode); objects reach the game
// mode that runs through CurrentGameModeLink.
#include <cstdint>
#include <string>

class CView;
class CWorld;

// The two cell marks of the ground-click handling.
struct CellMarks {
  bool hoverHidden = true;  // the hovered-cell mark is hidden
  int hoverX = 0, hoverY = 0;
  std::uint32_t hoverColour = 0;
  bool destinationShown = false;  // the walk destination's mark
  int destinationX = 0, destinationY = 0;
};

class IGameModeLink {
 public:
  virtual ~IGameModeLink() = default;

  // The world file of the map ("%s.rsw" made from the map name; the mode's message 9).
  virtual std::string GetWorldFileName() = 0;
  // Takes the world file's four map bounds.
  virtual void SetMapBounds(const std::int32_t bounds[4]) = 0;
  // The world x and z of a cell's centre on the current map's attribute grid.
  virtual void CellToWorld(int cellX, int cellY, float& x, float& z) = 0;
  // The player's start cell on the map being loaded.
  virtual void GetStartCell(int& cellX, int& cellY) = 0;
  // The reference camera distance (300 at start; the zoom settings change it).
  virtual float GetCameraDistance() = 0;
  // Set: the view's target jumps to the requested target instead of gliding.
  virtual bool GetCameraSnap() = 0;
  virtual CellMarks GetCellMarks() = 0;
  // The logic ticks run in the frame being drawn (models animate only when it is above 0).
  virtual int GetTicksInFrame() = 0;
  // The mode's view and world; null when it has none.
  virtual CView* GetView() = 0;
  virtual CWorld* GetWorld() = 0;
};

// The game mode that runs (the mode controller's game mode, when it answers this link), or null.
IGameModeLink* CurrentGameModeLink();
