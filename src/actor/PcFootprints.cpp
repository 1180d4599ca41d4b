// The footprint trail of a player character: while a footprint state is on, every c drawn frames that
// ran logic the character compares its position with the last footprint's and, when it moved, launches
// a footprint effect where it stands, turned 135 degrees from the direction of travel, the two effects
// of the mode taking turns.
#include <cmath>
#include <cstdint>

#include "actor/Pc.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"

namespace {

// The lifetime that makes the launcher hand the footprint's angle on to the effect it starts.
constexpr int kPcFootprintHandOn = 333;
// The footprint effects of the two modes: the first print and the second.
constexpr int kPcFootprintIds[2][2] = {{326, 327}, {447, 448}};

// The direction of a ground vector in whole degrees 0 to 359: the first whole angle of 0 to 180 whose
// table cosine is at most x / length (180 when none is), mirrored to 360 less it for a negative z.
int PcFootprintDirection(float dx, float dz) {
  const float length = std::sqrt(dx * dx + dz * dz);
  const float cosine = dx / length;
  for (int g = 0; g <= 180; ++g) {
    if (CosDeg(g) <= cosine) return dz / length < 0.0f ? 360 - g : g;
  }
  return 180;
}

}  // namespace

void CPc::UpdateFootprints(int mode) {
  const int c = mode == 1 ? 12 : 7;
  if (GameModeLink().GetTicksInFrame() <= 0) return;
  // The counter runs 1 to 2c; one set from outside the range starts again (never past the int range).
  const std::int64_t next = static_cast<std::int64_t>(m_trailStep) + 1;
  m_trailStep = next > 2 * c ? 1 : (next < 0 ? 0 : static_cast<std::int32_t>(next));
  if (m_trailStep == 0) m_trailPos = m_pos;
  if (m_trailStep != c && m_trailStep != 2 * c) return;
  const float dx = m_pos.x - m_trailPos.x;
  const float dz = m_pos.z - m_trailPos.z;
  m_trailPos = m_pos;
  if (dx == 0.0f && dz == 0.0f) return;
  const int g = PcFootprintDirection(dx, dz);
  const int angle = g + 135 >= 360 ? g - 225 : g + 135;
  const bool second = m_trailStep == 2 * c;
  if (mode == 1) {
    GameModeLink().LaunchEffectAt(m_trailPos, kPcFootprintIds[0][second ? 1 : 0], kPcFootprintHandOn, angle);
  } else if (m_stateDrawCounter > c) {
    GameModeLink().LaunchEffectAt(m_trailPos, kPcFootprintIds[1][second ? 1 : 0], kPcFootprintHandOn, angle);
  }
}
