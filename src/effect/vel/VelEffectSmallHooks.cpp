// Small effect hooks: an effect that only plays its .str animation at the owner's screen point, and
// one that has the player say a random line through the game mode.
#include "effect/vel/VelEffect.h"
#include "ui/GameModeLink.h"

namespace {

// The game-mode message that makes the player say a random line of one of two text files.
constexpr int kVelHookSayLine = 166;

}  // namespace

bool CVelEffect::ProcStrOnly() {
  return ProcessStrAnimation(0.0f, 0.0f, 0.0f);
}

void CVelEffect::ProcSayRandomLine(int value) {
  if (m_frame == 0) GameModeLink().SendMsg(kVelHookSayLine, value, 0, 0, 0);
}
