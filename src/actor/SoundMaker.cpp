#include "actor/SoundMaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "math/Saturating.h"
#include "platform/api/Clock.h"
#include "res/3dWorldRes.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"

namespace {

float HalfDiagonal(std::int32_t w, std::int32_t h) {
  return static_cast<float>(std::sqrt(static_cast<double>(w) * w + static_cast<double>(h) * h));
}

}  // namespace

CSoundMaker::CSoundMaker() {
  m_halfDiagonal = HalfDiagonal(m_width, m_height);
  m_lastPlayTime = plat::TimeGetTime() - 4000;
}

std::int64_t CSoundMaker::SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t,
                                  std::int64_t, std::int64_t) {
  if (message != kMsgStart || !a1) return 0;
  const WorldSoundSource& s = *reinterpret_cast<const WorldSoundSource*>(a1);
  m_waveName = s.waveName;
  m_volume = s.volume;
  m_width = s.width;
  m_height = s.height;
  m_range = s.range;
  m_pos = s.position;
  m_halfDiagonal = HalfDiagonal(m_width, m_height);
  // Seconds to ms; a period that is negative or not a number repeats at every tick.
  m_period = static_cast<std::uint32_t>(std::max(0, ClampToInt(static_cast<double>(s.cycle) * 1000.0)));
  m_lastPlayTime = plat::TimeGetTime() - m_period;
  // A position from a file may be anything: the trace shows it held within the int range.
  Trace("sound maker: " + m_waveName + " at " + std::to_string(ClampToInt(m_pos.x)) + "," +
        std::to_string(ClampToInt(m_pos.z)) + " every " + std::to_string(m_period) + " ms");
  return 0;
}

void CSoundMaker::Render(const Matrix3x4&) {}

void CSoundMaker::EdgeOffset(float dx, float dz, float& ox, float& oz) const {
  ox = oz = 0.0f;
  if (dx == 0.0f && dz == 0.0f) return;  // on the source: no direction, heard from the source
  const float sx = dx >= 0.0f ? 1.0f : -1.0f;
  const float sz = dz >= 0.0f ? 1.0f : -1.0f;
  const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
  if (dx == 0.0f) {  // straight along z: half the height toward the listener
    oz = h * sz * 0.5f;
    return;
  }
  const float q = dz / dx;
  // The rectangle's own slope in whole units; a width of 0 has none and takes the height side.
  const bool widthSide =
      m_width != 0 && static_cast<float>(static_cast<std::int64_t>(m_height) / m_width) >= std::fabs(q);
  if (widthSide) {
    ox = w * sx * 0.5f;
    oz = q * ox;
  } else {
    oz = h * sz * 0.5f;
    // A q of 0 reaches here only with a width of 0: the point stays on the centre line.
    ox = q != 0.0f ? oz / q : w * sx * 0.5f;
  }
}

bool CSoundMaker::OnProcess() {
  IStateActor* player = GameModeLink().PlayerActor();
  if (!player) return true;
  const Vector3 p = player->Position();
  const float d = DistanceTo(p.x, p.z);
  if (d - (m_halfDiagonal + m_range) > kNearDistance) return true;
  float ox = 0.0f, oz = 0.0f;
  EdgeOffset(p.x - m_pos.x, p.z - m_pos.z, ox, oz);
  const float ex = m_pos.x + ox, ez = m_pos.z + oz;
  const float r = std::hypot(p.x - ex, p.z - ez);
  if (r - m_range > kHearDistance || m_waveName.empty()) return true;
  const std::uint32_t now = plat::TimeGetTime();
  if (static_cast<std::int32_t>(now - (m_lastPlayTime + m_period)) <= 0) return true;
  m_lastPlayTime = now;
  if (CSoundMgr* sound = GetSoundMgr())
    sound->PlayWave(m_waveName.c_str(), ex - p.x, 0.0f, ez - p.z, ClampToInt(m_range),
                    ClampToInt(static_cast<double>(m_range) / 6.0), m_volume);
  return true;
}
