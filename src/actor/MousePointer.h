#pragma once
// CMousePointer: the marker on the ground where the player clicked. A looping animation of the cursor
// sprite, white or red, that hides itself after a number of ticks (or stays). The game mode makes one
// at map entry and moves it with two messages.
#include <cstdint>

#include "actor/RenderObject.h"

class CMousePointer : public CRenderObject {
 public:
  enum : int {
    kMsgPlace = 1,      // (pointer to a world x, z pair; non-zero for red)
    kMsgCountdown = 2,  // (ticks until it hides; 0 hides at once)
  };
  // The cursor sprite's marker action.
  static constexpr int kMarkerAction = 3;

  CMousePointer();

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;

  std::int32_t m_cursorCountdown = 0;
};
