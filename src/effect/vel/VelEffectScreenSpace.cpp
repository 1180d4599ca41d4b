// Effects drawn flat on the screen around the owner's projected point: the stone-curse rings, the light
// rays of signum crucis, the burst of rays, the bash flash, the drifting sand and the player's status
// icons down the screen's right edge.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"

namespace {

// Owner message of the burst of light rays once it has shown (frame 35).
constexpr int kVelRayBurstOwnerMsg = 63;

void VelScreenSpaceTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// One look of the rays that turn around the owner's screen point; each random range is base + rand() %
// span, and the rays draw their values in the order yaw, yaw speed, width, length, length speed.
struct VelRayLook {
  int duration;
  int widthSpan, widthBase;
  int heightSpan, heightBase;
  int heightSpeedSpan, heightSpeedBase;
  float heightSpeedSign;
  float alphaMax;
  bool fades;
};

void VelScreenRays(CVelEffect* e, int count, const VelRayLook& look) {
  for (int i = 0; i < count; ++i) {
    CEffectPrim* p = e->SpawnPrimitive(3, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = look.duration;
    p->m_anchorOffset = Vector3(0.0f, -40.0f, 0.0f);
    p->m_alpha = 0.0f;
    p->m_angle = static_cast<float>(std::rand() % 360);
    p->m_angleSpeed = static_cast<float>(std::rand() % 60 + 10) / 10.0f;
    p->m_angleAccel = p->m_angleSpeed / static_cast<float>(p->m_duration) / -1.5f;
    p->m_segmentAngle = static_cast<float>(std::rand() % look.widthSpan + look.widthBase) / 10.0f;
    p->m_height = static_cast<float>(std::rand() % look.heightSpan + look.heightBase);
    p->m_heightSpeed = look.heightSpeedSign *
                       static_cast<float>(std::rand() % look.heightSpeedSpan + look.heightSpeedBase) / 10.0f;
    p->m_alphaMax = look.alphaMax;
    p->m_alphaSpeed = p->m_alphaMax / 10.0f;
    if (look.fades) p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
    VelScreenSpaceTexture(p, "EFFECT\\alpha_center.tga");
  }
}

// The stone-curse ring: a narrow screen ring growing fast and slowing down.
void VelStoneCurseRing(CVelEffect* e, int duration) {
  CEffectPrim* p = e->SpawnPrimitive(4, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = duration;
  p->m_anchorOffset = Vector3(0.0f, -20.0f, 0.0f);
  p->m_segmentAngle = 10.0f;
  p->m_radiusMax = 10.0f;
  p->m_radiusSpeed = 7.0f;
  p->m_radiusAccel = p->m_radiusSpeed / static_cast<float>(p->m_duration + 40) * -2.0f;
  p->m_fadeOutFrame = 0;
  VelScreenSpaceTexture(p, "effect\\alpha_center.tga");
}

}  // namespace

void CVelEffect::ProcessEffect128() {
  if (m_frame == 0) PlayWaveAtEffect("effect\\black_overthrust.wav");
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  m_duration = 9999;
  PlayWaveAtEffect("effect\\EF_StoneCurse.wav");
  VelStoneCurseRing(this, 40);
}

void CVelEffect::ProcessEffect121() {
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_StoneCurse.wav");
  VelStoneCurseRing(this, m_duration);
}

bool CVelEffect::ProcessEffect40() {
  ProjectOwnerToScreen();
  if (m_frame == 30) {
    PlayWaveAtEffect("effect\\EF_Signum.wav");
    PlayWaveAtEffect("effect\\EF_Bash.wav");
    if (CEffectPrim* p = SpawnPrimitive(4, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 40;
      p->m_flags = 0x1;
      p->m_anchorOffset = Vector3(0.0f, -40.0f, 0.0f);
      p->m_radius = 100.0f;
      p->m_alpha = 0.0f;
      p->m_alphaMax = 170.0f;
      p->m_alphaSpeed = p->m_alphaMax / 6.0f;
      p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
      VelScreenSpaceTexture(p, "effect\\alpha_down.tga");
    }
    VelScreenRays(this, 20, VelRayLook{35, 25, 15, 60, 30, 35, 95, 1.0f, 200.0f, false});
  }
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

void CVelEffect::ProcessEffect215() {
  ProjectOwnerToScreen();
  if (m_frame == 0) VelScreenRays(this, 20, VelRayLook{40, 25, 5, 40, 20, 30, 20, 1.0f, 200.0f, true});
  if (m_frame == 35 && m_owner) m_owner->SendMsg(this, kVelRayBurstOwnerMsg, 0, 0, 0, 0);
}

void CVelEffect::ProcessEffect82() {
  if (m_frame == 37) PlayWaveAtEffect("effect\\EF_Bash.wav");
  ProjectOwnerToScreen();
  if (m_frame == 0) {
    if (CEffectPrim* p = SpawnPrimitive(4, 0.0f, 0.0f, 0.0f)) {
      p->m_radius = 370.0f;
      p->m_radiusSpeed = -p->m_radius / 20.0f;
      p->m_duration = 20;
      p->m_flags = 0x1;
      p->m_anchorOffset = Vector3(0.0f, -40.0f, 0.0f);
      p->m_alpha = 0.0f;
      p->m_alphaMax = 130.0f;
      p->m_alphaSpeed = p->m_alphaMax / 6.0f;
      p->m_fadeOutFrame = p->m_duration - 10;
      VelScreenSpaceTexture(p, "effect\\alpha_down.tga");
    }
    VelScreenRays(this, 5, VelRayLook{20, 25, 5, 30, 350, 30, 150, -1.0f, 150.0f, true});
  }
  MoveToOwner();
  if (m_frame != 50) return;
  CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 30;
  p->m_spin = 90.0f;
  p->m_widthSpeed = 1.5f;
  p->m_heightSpeed = 1.5f;
  p->m_anchorOffset = Vector3(0.0f, -7.0f, 0.0f);
  p->m_widthAccel = p->m_widthSpeed / 10.0f;
  p->m_heightAccel = p->m_heightSpeed / 10.0f;
  p->m_alpha = 150.0f;
  p->m_fadeOutFrame = p->m_duration - 10;
  p->m_keyFrame = 15;
  p->m_widthSpeedTarget = 0.5f;
  p->m_widthAccelTarget = -0.0333333f;
  p->m_heightSpeedTarget = 0.5f;
  p->m_heightAccelTarget = -0.0333333f;
  p->CopyStateToParts();
  VelScreenSpaceTexture(p, "effect\\ring_liner.tga");
}

void CVelEffect::ProcessEffect46() {
  ProjectOwnerToScreen();
  if (m_frame >= 60 || m_frame % 2 != 0) return;
  CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_flags = 0x8;
  // A duration shortened by message 80 still leaves every grain one update.
  p->m_duration = std::max(1, m_duration - std::rand() % 100);
  p->m_speed = static_cast<float>(std::rand() % 300 + 260) / 100.0f;
  p->m_angle = static_cast<float>(std::rand() % 15 + 130);
  p->m_width = 30.0f;
  p->m_height = 30.0f;
  const int x = std::rand() % 640 - 500;
  const int y = std::rand() % 50 - 240;
  p->m_anchorOffset = Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f);
  p->m_stopFrame = std::rand() % 10 + 10;
  p->m_alpha = 128.0f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  p->m_frameCount = 1;
  VelScreenSpaceTexture(p, "effect\\sand1.bmp");
  p->m_mode = 0;
}

void CVelEffect::ProcessEffect164() {
  // Never ends by itself.
  if (m_frame == 99999998) m_frame = 0;
  // A level (message 44) asks for the icons again: the old ones go first.
  if (m_level != 0) {
    m_level = 0;
    m_frame = 0;
    OnMessage(this, kMsgPrimitiveEnded, 100, 0, 0);
  }
  if (m_frame != 0) return;
  const std::vector<IGameModeLink::ActiveStatus> statuses = GameModeLink().ActiveStatuses();
  const int width = g_renderer ? g_renderer->screenWidth : 640;
  const int height = g_renderer ? g_renderer->screenHeight : 480;
  // At most 99 statuses are recorded (and counted for the column); later icons still show.
  constexpr int kVelIconRecordLimit = 99;
  std::vector<int> recorded;
  // The recorded ids, in the order their icons stand, are the window manager's icon list that the
  // status tooltip looks up under the cursor; the flag lets the input pass show that tooltip.
  struct PublishIcons {
    const std::vector<int>& ids;
    ~PublishIcons() {
      g_clientState.m_isStatusTooltip = 1;
      UIWindowMgr* windows = UIWindowMgr::GetInstance();
      if (!windows) return;
      windows->statusIcons.clear();
      for (const int id : ids) windows->statusIcons.push_back({id, {}});
    }
  } publish{recorded};
  int column = 0, inColumn = 0, lastY = 0;
  for (int group = 0; group <= 4; ++group) {
    for (const IGameModeLink::ActiveStatus& status : statuses) {
      int s = status.id;
      const char* icon = g_clientState.GetStatusIconFileName(s, group);
      if (!icon || !*icon) continue;
      // Statuses 12 and 42 share one icon.
      if (s == 42) s = 12;
      if (std::find(recorded.begin(), recorded.end(), s) != recorded.end()) continue;
      if (150 + 35 * inColumn >= height - 50) {
        column -= 45;
        inColumn = 0;
        lastY = 35;
      } else {
        lastY += 35;
      }
      CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f);
      if (!p) return;
      p->m_flags = 0x4;
      p->m_animFrame = 0;
      p->m_duration = 99999999;
      p->m_width = 16.0f;
      p->m_height = 16.0f;
      p->m_anchorOffset =
          Vector3(static_cast<float>(width - 32 + column), static_cast<float>(150 + lastY), 0.0f);
      p->m_mode = 98;
      p->m_statusId = static_cast<std::int16_t>(std::clamp(s, -32768, 32767));
      p->m_frameCount = 2;
      p->m_textures = {g_texMgr.GetTexture(icon, false), g_texMgr.GetTexture("effect\\white02.bmp", false)};
      if (static_cast<int>(recorded.size()) < kVelIconRecordLimit) {
        recorded.push_back(s);
        ++inColumn;
      }
    }
  }
}
