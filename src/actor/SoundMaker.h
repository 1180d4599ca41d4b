#pragma once
// CSoundMaker: an invisible sound source of the map. It repeats its wave at a fixed period while the
// player is near the rectangle it covers, played from the point where the line from its centre toward
// the player leaves that rectangle. The map loading makes one per sound source of the world file and
// starts it with message 14 and the source's record.
#include <cstdint>
#include <string>

#include "actor/RenderObject.h"

class CSoundMaker : public CRenderObject {
 public:
  // Message 14: start from a WorldSoundSource.
  static constexpr int kMsgStart = 14;
  // How far beyond its rectangle and range the source is still looked at, and heard.
  static constexpr float kNearDistance = 130.0f;
  static constexpr float kHearDistance = 75.0f;

  CSoundMaker();

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;

  // The point on the rectangle's border toward a listener at an offset (dx, dz) from the source, as an
  // offset from the source; the source itself for a listener standing on it.
  void EdgeOffset(float dx, float dz, float& ox, float& oz) const;

  std::string m_waveName;
  float m_volume = 100.0f;
  std::int32_t m_width = 3, m_height = 3;
  float m_range = 1.0f;
  float m_halfDiagonal = 0.0f;
  std::uint32_t m_lastPlayTime = 0;
  std::uint32_t m_period = 0;
};
