#pragma once
// A path of attribute cells with the server time at which the walker reaches each of them, as the
// path finder writes it. The walker follows it by server time: the path answers which step is being
// walked and where along it the walker stands. Queries are meant to come in non-decreasing time order
// (the position query goes on from the segment it found last).
#include <cstdint>
#include <vector>

struct PathStep {
  int x = 0, y = 0;
  int direction = 0;       // of the step that entered the cell (the start step: step 1's)
  std::uint32_t time = 0;  // server milliseconds at arrival
};

class CActorPath {
 public:
  // The index of the step being walked at the time, with the next step's arrival time and cell; -1
  // when the path is empty (nothing written), or has one step, is untimed (step 0 at time 0) or over
  // (the next step is then the last).
  int GetStepAtTime(std::uint32_t time, std::uint32_t& nextTime, float& nextX, float& nextY) const;
  // The position in cell units and the facing at the time; the segment's index, or -1 at the end of
  // the path (the last cell) and for a path of fewer than two steps (nothing written).
  int GetPositionAtTime(std::uint32_t time, float& x, float& y, int& direction);
  // The last step's arrival time (0 for an empty path).
  std::uint32_t GetLastStepTime() const;
  bool IsEmpty() const { return steps.empty(); }

  std::vector<PathStep> steps;
  int segmentCache = 0;
  float startX = 0.0f, startY = 0.0f;  // the walker's exact start in cell units
};
