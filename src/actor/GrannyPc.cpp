#include "actor/GrannyPc.h"

#include <algorithm>
#include <cmath>

#include "actor/3dGrannyGameActor.h"
#include "actor/RenderObject.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "render/RenderGlobals.h"
#include "render/Texture.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "ui/GameModeLink.h"
#include "ui/UIPcGage.h"
#include "ui/UiState.h"
#include "world/3dGround15.h"
#include "world/World.h"

// "SWM@hd기본_3.gr2": the head of the only figure there is.
const char* const CGrannyPc::kHeadModel = "SWM@hd\xB1\xE2\xBA\xBB_3.gr2";

namespace {

// Turning: the step, and the difference within which the figure stays.
constexpr int kPcTurnStep = 16;
// The figure is drawn at this scale, this far off its place in x and z.
constexpr float kPcScale = 0.3f, kPcShift = -2.0f;
// The light: grey = range x (1 - light . normal) + base.
constexpr int kPcLightRange = 128, kPcLightBase = 127;
// The part codes behind the head's "@" that replace "hd", by part.
constexpr const char* kPartCodes[] = {"hd", "hr", "bd", "pt", "le"};
constexpr int kAssembledParts = 5;
// The shadow's pixels: a point, and what it lends its right and lower neighbours.
constexpr std::uint32_t kShadowPoint = 0x5F000000u, kShadowEdge = 0x2F000000u;
// The decal's colour over the 5 x 5 cells around the figure.
constexpr std::uint32_t kDecalColour = 0x70FFFFFFu;

}  // namespace

CGrannyPc::CGrannyPc() {
  m_isPlayerChar = 1;
  m_guildId = 0;
  m_emblemVersion = 0;
  m_shadowTexture.reset(CreateTexture(kShadowSize, kShadowSize, 1));
  m_shadowPoints.reserve(static_cast<std::size_t>(kShadowSize * kShadowSize * 4));
}

CGrannyPc::~CGrannyPc() {
  ReleaseModels();
  HideGauge();  // a gauge the window manager still lists is destroyed with the character
}

int CGrannyPc::AnimationForAction(int action) {
  // The 3D actor's table, and sitting.
  return action == 16 ? 6 : C3dGrannyGameActor::AnimationForAction(action);
}

std::string CGrannyPc::PartModelName(const std::string& head, int part) {
  if (part < 1 || part >= kAssembledParts) return {};
  const std::size_t at = head.find("@hd");
  if (at == std::string::npos) return {};
  std::string name = head;
  name.replace(at + 1, 2, kPartCodes[part]);
  if (part == kHairPart) {
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos) return {};
    name = name.substr(0, underscore + 1) + "99.gr2";
  }
  return name;
}

void CGrannyPc::ReleaseModels() {
  C3dGrannyModelRes* head = m_parts[0].res;
  for (plat::ModelControl*& c : m_controls) {
    if (c && head) head->FreeControl(c);
    c = nullptr;
  }
  for (Part& p : m_parts) {
    if (p.control && p.res) p.res->FreeControl(p.control);
    p.control = nullptr;
    p.meshes.Clear();
    if (p.instance && p.res && p.res->GetRuntime()) p.res->GetRuntime()->FreeModelInstance(p.instance);
    p.instance = nullptr;
    if (p.res) {
      if (p.res->GetHairPivot() == &m_pivot) p.res->SetHairPivot(nullptr);
      p.res->Unlock();
    }
    p.res = nullptr;
  }
  m_headPose = plat::ModelWorldPose{};
  m_hairAttached = false;
  m_pivot = GrannyHairPivot{};
}

void CGrannyPc::LoadPart(int part, const std::string& name) {
  Part& p = m_parts[static_cast<std::size_t>(part)];
  // The head and the hair keep poses of their own; the other parts follow the head's skeleton.
  p.res = GrannyAcquireModel(name, part <= kHairPart, p.instance, p.meshes);
  if (p.res && part > kHairPart && m_parts[0].res) p.res->BindToSkeletonOf(*m_parts[0].res);
}

void CGrannyPc::SetLook(int job, int sex, int hair, int weapon, int headBottom, int headTop, int headMid,
                        int shield, int hairColour, int bodyPalette) {
  SetSex(sex);
  m_hairStyle = hair;
  m_weapon = weapon;
  m_headgear[0] = headBottom;
  m_headgear[1] = headTop;
  m_headgear[2] = headMid;
  m_shield = shield;
  m_hairColour = hairColour;
  m_paletteNum = static_cast<std::uint32_t>(bodyPalette);
  SetJob(job);
  SetHair(m_hairStyle);
  SetWeaponLook(m_weapon);
  SetHeadgearBottom(m_headgear[0]);
  SetHeadgearTop(m_headgear[1]);
  SetHeadgearMid(m_headgear[2]);
  SetShield(m_shield);
  UpdateImfName();
  UpdateHairPalette();

  ReleaseModels();
  LoadPart(0, kHeadModel);
  m_clock.Restart();
  if (!m_parts[0].res) return;
  for (int part = 1; part < kAssembledParts; ++part) LoadPart(part, PartModelName(kHeadModel, part));
  if (m_parts[kHairPart].res) {
    m_parts[0].res->SetHairPivot(&m_pivot);
    m_parts[0].res->FindHairPivot();
    m_hairAttached = true;
  }
  PlayHair();
}

void CGrannyPc::SetBodySprite(int displayJob) {
  m_shadowScale = g_clientState.GetJobSpriteScale(displayJob);
}

void CGrannyPc::SetAttackSpeed(int motionMs) {
  const float ms =
      m_weapon == 11 ? static_cast<float>(motionMs) : std::min(static_cast<float>(motionMs), 432.0f);
  m_speedFactor = ms / 432.0f;
}

void CGrannyPc::PlayHair() {
  Part& hair = m_parts[kHairPart];
  if (!hair.res || !hair.instance) return;
  if (hair.control) hair.res->FreeControl(hair.control);
  hair.control = hair.res->PlayAnimation(m_curAnimation, hair.instance, nullptr, 0);
}

void CGrannyPc::SetAction(int action, int, int motionType) {
  Part& head = m_parts[0];
  if (!head.res) return;
  const int index = AnimationForAction(action);
  m_state = index;
  m_curAnimation = index;
  for (plat::ModelControl*& c : m_controls) {
    head.res->FreeControl(c);
    c = nullptr;
  }
  m_clock.Set(0.0f);
  // Sitting (6) loops whatever the motion type.
  const int loops = motionType == 1 && index != 6 ? 1 : 0;
  m_controls[static_cast<std::size_t>(index)] = head.res->PlayAnimation(index, head.instance, nullptr, loops);
  PlayHair();
}

void CGrannyPc::ProcessMotion() {
  if (m_state != kActorAttacking) {
    m_motionFinished = 1;
    return;
  }
  plat::ModelControl* attack = m_controls[2];
  plat::IModelRuntime* runtime = m_parts[0].res ? m_parts[0].res->GetRuntime() : nullptr;
  const float left = attack && runtime ? runtime->GetControlDurationLeft(attack) : 0.0f;
  m_motionFinished = left < 0.1f ? 1 : 0;
}

int CGrannyPc::SitAttackAction() const {
  switch (GetDisplayJob()) {
    case 14:
    case 19:
    case 20:
    case 4015:
    case 4020:
    case 4021:
    case 4037:
    case 4042:
    case 4043:
    case 4066:
    case 4068:
    case 4069:
    case 4073:
    case 4075:
    case 4076:
      return 32;
    case 15:
    case 4016:
    case 4038:
    case 4070:
    case 4077:
      return m_sex == 1 ? 96 : 32;
    default:
      return 96;
  }
}

void CGrannyPc::SetState(int state, int flag) {
  if (m_state == kActorDead || m_isStateLocked || state == -1) return;
  if (m_state == kActorHit && flag == 1) {
    m_pos.x = m_slideDestX;
    m_pos.z = m_slideDestZ;
  }
  const int previous = m_state;
  switch (state) {
    case kActorIdle:
      CGameActor::SetState(kActorIdle, flag);
      if (previous == kActorHit || previous == kActorAttacking || previous == 8 || m_pickTag != 0)
        SetAction(32, 4, 0);
      m_curFrame = m_headDir;
      GameModeLink().SetRequestWait(false);
      break;
    case kActorWalking:
      ReleaseStateMotion();
      m_headDir = 0;
      CGameActor::SetState(kActorWalking, flag);
      break;
    case kActorAttacking:
    case kActorAttacking2: {
      ReleaseStateMotion();
      const bool alt = CClientState::UsesAltAttackMotion(GetDisplayJob(), m_sex, m_weapon);
      CGameActor::SetState(alt ? kActorAttacking2 : kActorAttacking, flag);
      // The shot tests the stored weapon itself.
      const bool shoots = state == kActorAttacking ? m_weapon == 11 || m_weapon == 75 || m_weapon == 76
                                                   : m_weapon == 13 || m_weapon == 14;
      if (shoots) {
        // The delay comes from file values: it is held within the int range.
        const double delay = static_cast<double>(m_attackFrame) * static_cast<double>(m_frameDelay);
        GameModeLink().ShootArrowAtActor(
            m_pos, m_targetId,
            delay == delay ? static_cast<int>(std::clamp(delay, -2147483648.0, 2147483647.0)) : 0,
            GetDisplayJob());
        if (m_frameDelay > 0.0f) m_attackFrame += 8.0f / m_frameDelay;
      }
      break;
    }
    case kActorSitting:
      ReportCell();
      SetAction(16, 4, 1);
      m_motionFinished = 1;
      m_curFrame = m_headDir;
      break;
    case kActorAttackFromSit: {
      if (m_state == kActorSitting) return;
      const int action = SitAttackAction();
      SetAction(action, 6, 1);
      const int j = GetDisplayJob();
      if (action == 96 && m_sex == 1 && (j == 15 || j == 4016 || j == 4038 || j == 4070 || j == 4077)) {
        SetTicksPerFrame(4);
        PlayFixedMotion(96, 0, 0, 96, 0, true, 400, false);
      }
      m_attackFrame = 6.0f;
      break;
    }
    case 8:
      ReportCell();
      SetAction(96, 6, 1);
      m_motionFinished = 1;
      break;
    default:
      CGameActor::SetState(state, flag);
      if (m_state == kActorDead && m_parts[0].res) {
        // The death plays once and holds.
        for (plat::ModelControl*& c : m_controls) {
          m_parts[0].res->FreeControl(c);
          c = nullptr;
        }
        m_clock.Set(0.0f);
        m_curAnimation = 3;
        m_controls[3] = m_parts[0].res->PlayAnimation(3, m_parts[0].instance, nullptr, 1);
        PlayHair();
      }
      return;
  }
  // Only the state and its start: the animation was chosen by the fixed action above.
  m_state = state == kActorAttacking && m_state == kActorAttacking2 ? kActorAttacking2 : state;
  m_motionStartTime = plat::TimeGetTime();
}

bool CGrannyPc::ProcessState() {
  return ProcessPlayerState(false);
}

bool CGrannyPc::OnProcess() {
  TickPlayerOverhead(m_hpGauge);
  const bool result = ProcessState();
  PlayFrameSounds();
  PlayPendingSound();
  Turn();
  return result;
}

void CGrannyPc::Turn() {
  if (m_angle > 360.0f) m_angle = static_cast<float>(static_cast<int>(m_angle) % 360);
  if (m_firstTick) {
    m_displayedYaw = 180.0f - m_angle;
    m_firstTick = false;
  } else {
    int d = static_cast<int>(m_displayedYaw - static_cast<float>(180 - static_cast<int>(m_angle)));
    if (d < -360 || d > 360) d %= 360;
    if (d < 0) d += 360;
    // The step is per logic tick: a frame that ran none (the world still updates its objects once
    // then) does not turn.
    if (d > kPcTurnStep && GameModeLink().GetTicksInFrame() > 0)
      m_displayedYaw += static_cast<float>(d < 180 ? -kPcTurnStep : kPcTurnStep);
  }
  if (m_displayedYaw > 360.0f)
    m_displayedYaw = static_cast<float>(static_cast<int>(m_displayedYaw) % 360);
  else if (m_displayedYaw < 0.0f)
    m_displayedYaw += 360.0f;
}

Matrix3x4 CGrannyPc::ModelMatrix() const {
  Matrix3x4 m;
  m.MakeRotationX(1.570796f);
  m.RotateY((m_displayedYaw + 180.0f) / 180.0f * 3.141592f);
  m.Scale(kPcScale, kPcScale, kPcScale);
  m.Translate(Vector3(m_pos.x + kPcShift, m_pos.y, m_pos.z + kPcShift));
  return m;
}

void CGrannyPc::Render(const Matrix3x4& view) {
  if (!m_parts[0].res || !m_parts[0].instance) return;
  const Vector3 light = GameModeLink().GetShadowVector();
  if (m_drawFrame == 0) {
    m_parts[0].res->SetHairPivot(&m_pivot);
    for (int part = 0; part < kParts; ++part)
      if (m_parts[static_cast<std::size_t>(part)].res) DrawPartFull(view, light, part);
    RebuildShadow();
  } else {
    for (int part = 0; part < kParts; ++part)
      if (m_parts[static_cast<std::size_t>(part)].res) DrawPartCached(view, part);
  }
  DrawShadow(view);
  m_drawFrame = (m_drawFrame + 1) % 3;
}

void CGrannyPc::DrawPartFull(const Matrix3x4& view, const Vector3& lightDirection, int part) {
  if (!m_isVisible || m_actorId == 0xFFFFFFFFu) return;
  Part& p = m_parts[static_cast<std::size_t>(part)];
  const plat::ModelWorldPose* pose = &m_headPose;
  if (part == 0) {
    m_clock.Advance();
    plat::ModelControl* attack = m_controls[2];
    plat::IModelRuntime* runtime = p.res->GetRuntime();
    if (m_curAnimation == 2 && attack && runtime && runtime->GetControlDurationLeft(attack) <= 0.0f) {
      m_curAnimation = 0;
      m_controls[0] = p.res->PlayAnimation(0, p.instance, m_controls[0], 0);
    }
    const plat::ModelWorldPose* sampled = p.res->SampleWorldPose(m_clock.Value() * 0.5f, p.instance);
    if (sampled) m_headPose = *sampled;
  } else if (part == kHairPart) {
    pose = p.instance ? p.res->SampleWorldPose(m_clock.Value(), p.instance) : nullptr;
  }
  GrannyDrawStyle style;
  style.model = ModelMatrix();
  style.light = GrannyLightThroughInverse(lightDirection, view);
  style.lightRange = kPcLightRange;
  style.lightBase = kPcLightBase;
  style.lightFromBehind = true;
  style.alpha = m_alpha;
  if (part == kHairPart && m_hairAttached) {
    const Matrix3x4 pivot = m_pivot.matrix;
    style.placement = [pivot](int mesh, const Matrix3x4& own) {
      if (mesh == 0) return pivot;
      Matrix3x4 m;
      m.Multiply(own, pivot);
      return m;
    };
  }
  const bool gathers = part != kHairPart;
  p.meshes.Draw(*p.res, pose, view, style, [&](int, const GrannyDrawnMesh& d) {
    if (!gathers) return;
    for (int t = 0; t < d.triangles; ++t) {
      const std::uint16_t index = d.indices[3 * t + 2];
      if (index < d.vertexCount)
        m_shadowPoints.emplace_back(d.vertices[index].px, d.vertices[index].py, d.vertices[index].pz);
    }
  });
  if (part == 0) PlacePickBox(view, style.model);
}

void CGrannyPc::DrawPartCached(const Matrix3x4& view, int part) {
  if (!m_isVisible || m_actorId == 0xFFFFFFFFu) return;
  Part& p = m_parts[static_cast<std::size_t>(part)];
  const Matrix3x4 model = ModelMatrix();
  std::function<Matrix3x4(int, const Matrix3x4&)> placement;
  if (part == kHairPart && m_hairAttached) {
    const Matrix3x4 pivot = m_pivot.matrix;
    placement = [pivot](int mesh, const Matrix3x4& own) {
      if (mesh == 0) return pivot;
      Matrix3x4 m;
      m.Multiply(own, pivot);
      return m;
    };
  }
  p.meshes.Redraw(view, model, true, placement);
  if (part == 0) PlacePickBox(view, model);
}

void CGrannyPc::PlacePickBox(const Matrix3x4& view, const Matrix3x4& model) {
  PickRect box;
  int sx = 0, sy = 0;
  if (GrannyScreenBox(*m_parts[0].res, view, model, m_pos, box, sx, sy)) {
    AddPickBox(box, sx, sy);
  } else {
    SetScreenPos(sx, sy);
  }
}

void CGrannyPc::RebuildShadow() {
  ++m_shadowRebuilds;
  m_lastShadowPoints = m_shadowPoints.size();
  int cx = 0, cy = 0, subX = 0, subY = 0;
  GameModeLink().WorldToCellFine(m_pos.x, m_pos.z, cx, cy, subX, subY);
  float wx = 0, wz = 0;
  GameModeLink().CellToWorld(cx, cy, wx, wz);
  const int ox = static_cast<int>(m_pos.x - wx), oz = static_cast<int>(m_pos.z - wz);
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(kShadowSize * kShadowSize), 0u);
  const int turn = static_cast<int>(m_displayedYaw) + 90;
  const float s = SinDeg(turn), c = CosDeg(turn);
  for (const Vector3& p : m_shadowPoints) {
    const float fc = 0.35f * p.y * c + 0.35f * p.x * s + 17.0f;
    const float fr = 0.35f * p.x * c - 0.35f * p.y * s + 17.0f;
    // Points far outside (or not numbers) cannot land in the square.
    if (!(std::fabs(fc) < 1e6f) || !(std::fabs(fr) < 1e6f)) continue;
    const int column = static_cast<int>(fc) + ox, row = static_cast<int>(fr) + oz;
    if (column < 0 || column > 33 || row < 0 || row > 33) continue;
    const std::size_t at = static_cast<std::size_t>(row * kShadowSize + column);
    buffer[at + 1] |= kShadowEdge;
    buffer[at + kShadowSize] |= kShadowEdge;
    buffer[at] = kShadowPoint;
  }
  m_shadowPoints.clear();
  if (m_shadowTexture)
    m_shadowTexture->UploadPixels(0, 0, kShadowSize, kShadowSize, buffer.data(), false, kShadowSize);
}

void CGrannyPc::DrawShadow(const Matrix3x4& view) {
  CWorld* world = GameModeLink().GetWorld();
  if (!world || !world->ground || !m_shadowTexture) return;
  int cx = 0, cy = 0, subX = 0, subY = 0;
  GameModeLink().WorldToCellFine(m_pos.x, m_pos.z, cx, cy, subX, subY);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const float u0 = static_cast<float>(column) / 5.0f, u1 = static_cast<float>(column + 1) / 5.0f;
      const float v0 = static_cast<float>(row) / 5.0f, v1 = static_cast<float>(row + 1) / 5.0f;
      const float uv[8] = {u0, v0, u1, v0, u0, v1, u1, v1};
      world->ground->DrawCellTexture(view, cx - 2 + column, cy - 2 + row, kDecalColour, m_shadowTexture.get(),
                                     uv);
    }
  }
}
