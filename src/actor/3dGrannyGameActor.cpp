#include "actor/3dGrannyGameActor.h"

#include <cstring>
#include <vector>

#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "res/3dGrannyModelRes.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

// The guild emblem's size in pixels.
constexpr int kEmblemSize = 24;
// The light of the two drawings: grey = range x (light . normal) + base.
constexpr int kStandardRange = 128, kStandardBase = 127;
constexpr int kFlagRange = 100, kFlagBase = 155;
// The standard drawing stands the model this far off its place in x and z.
constexpr float kStandardShift = -2.0f;
// Turning: the step, and the difference within which the figure stays.
constexpr int kTurnStep = 6, kTurnSlack = 12;
}  // namespace

C3dGrannyGameActor::C3dGrannyGameActor(const char* modelName) : m_modelName(modelName ? modelName : "") {}

C3dGrannyGameActor::~C3dGrannyGameActor() {
  ReleaseModel();
}

void C3dGrannyGameActor::FreeControls() {
  for (plat::ModelControl*& c : m_controls) {
    if (c && m_res) m_res->FreeControl(c);
    c = nullptr;
  }
}

void C3dGrannyGameActor::ReleaseModel() {
  FreeControls();
  m_meshes.Clear();
  if (m_instance && m_runtime) m_runtime->FreeModelInstance(m_instance);
  m_instance = nullptr;
  m_runtime = nullptr;
  if (m_res) m_res->Unlock();
  m_res = nullptr;
}

int C3dGrannyGameActor::AnimationForAction(int action) {
  switch (action) {
    case 8:
      return 1;
    case 24:
      return 5;
    case 32:
      return 11;
    case 40:
      return 12;
    case 48:
      return 4;
    case 64:
      return 3;
    case 80:
    case 88:
      return 2;
    default:
      return 0;
  }
}

void C3dGrannyGameActor::SetJobAndSex(int job, int sex, int) {
  SetJob(job);
  SetSex(sex);
  // A later job replaces the model: what the old one held is freed first.
  ReleaseModel();
  m_res = GrannyAcquireModel(m_modelName, true, m_instance, m_meshes);
  m_runtime = m_res ? m_res->GetRuntime() : nullptr;
  m_clock.Restart();
  if (job == kJobLargeA || job == kJobLargeB) {
    m_renderKind = kRenderLarge;
    if (m_res) m_res->SetBox(m_res->GetCentreOffset(), 30.0f, 30.0f);
  } else if (job == kJobGuildFlag) {
    m_renderKind = kRenderGuildFlag;
    const std::string emblem = g_clientState.MakeEmblemFileName(m_guildId, m_emblemVersion);
    if (!GetResourceCache().Exists(emblem.c_str()))
      GameModeLink().SendMsg(IGameModeLink::kMsgFlagEmblemMissing, m_guildId);
  } else {
    m_renderKind = kRenderStandard;
  }
}

void C3dGrannyGameActor::SetAction(int action, int, int motionType) {
  const int index = AnimationForAction(action);
  m_state = index;
  m_curAnimation = index;
  FreeControls();
  m_clock.Set(0.0f);
  if (m_res && m_instance)
    m_controls[static_cast<std::size_t>(index)] =
        m_res->PlayAnimation(index, m_instance, nullptr, motionType == 1 ? 1 : 0);
}

void C3dGrannyGameActor::EndAttackIfOver() {
  plat::ModelControl* attack = m_controls[2];
  if (m_curAnimation != 2 || !attack || !m_runtime) return;
  if (m_runtime->GetControlDurationLeft(attack) > 0.0f) return;
  m_curAnimation = 0;
  if (m_res) m_controls[0] = m_res->PlayAnimation(0, m_instance, m_controls[0], 0);
}

void C3dGrannyGameActor::ProcessMotion() {
  m_motionFinished = m_state != kActorAttacking ? 1 : 0;
  if (m_state != kActorAttacking || !(m_attackSpeedFactor < 1.0f)) return;
  // A quick attack runs its animation faster than the frames come.
  m_clock.Advance(m_attackSpeedFactor > 0.0f ? m_attackSpeedFactor : 1.0f);
  if (m_res && m_instance) m_res->SampleWorldPose(m_clock.Value(), m_instance);
  EndAttackIfOver();
  m_attackSpeedFactor = 1.0f;
}

bool C3dGrannyGameActor::OnProcess() {
  ProcessMotion();
  ProcessOptionEffects();
  PlayDelayedMessages();
  const bool result = CGameActor::ProcessState();
  Turn();
  return result;
}

void C3dGrannyGameActor::Turn() {
  if (m_angle > 360.0f) m_angle = static_cast<float>(static_cast<int>(m_angle) % 360);
  if (m_firstTick) {
    m_displayedYaw = 180.0f - m_angle;
    m_firstTick = false;
    return;
  }
  const int target = 180 - static_cast<int>(m_angle);
  if (m_displayedYaw > 360.0f)
    m_displayedYaw = static_cast<float>(static_cast<int>(m_displayedYaw) % 360);
  else if (m_displayedYaw < 0.0f)
    m_displayedYaw += 360.0f;
  int d = static_cast<int>(m_displayedYaw - static_cast<float>(target));
  if (d < -360 || d > 360) d %= 360;
  if (d < 0) d += 360;
  // The step is per logic tick: a frame that ran none (the world still updates its objects once then)
  // does not turn.
  if (d > kTurnSlack && GameModeLink().GetTicksInFrame() > 0)
    m_displayedYaw += static_cast<float>(d < 180 ? -kTurnStep : kTurnStep);
}

void C3dGrannyGameActor::Render(const Matrix3x4& view) {
  if (m_res && m_instance) {
    m_clock.Advance();
    m_res->SampleWorldPose(m_clock.Value(), m_instance);
    EndAttackIfOver();
  }
  if (m_actorId == 0xFFFFFFFFu || !m_res || !m_instance || !g_renderer) return;
  DrawModel(view, m_renderKind == kRenderGuildFlag);
}

CTexture* C3dGrannyGameActor::Emblem() {
  if (m_emblem) return m_emblem.get();
  m_emblem.reset(CreateTexture(kEmblemSize, kEmblemSize, 0));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kEmblemSize * kEmblemSize), 0u);
  const std::string name = g_clientState.MakeEmblemFileName(m_guildId, m_emblemVersion);
  const auto* bitmap = dynamic_cast<const CBitmapRes*>(GetResourceCache().GetRes(name.c_str()));
  // Only an image of the emblem's size is copied; anything else leaves the square transparent.
  if (bitmap && bitmap->width == kEmblemSize && bitmap->height == kEmblemSize &&
      bitmap->pixels.size() >= pixels.size())
    std::memcpy(pixels.data(), bitmap->pixels.data(), pixels.size() * sizeof(std::uint32_t));
  if (m_emblem) m_emblem->UploadPixels(0, 0, kEmblemSize, kEmblemSize, pixels.data(), false, kEmblemSize);
  return m_emblem.get();
}

void C3dGrannyGameActor::DrawModel(const Matrix3x4& view, bool guildFlag) {
  GrannyDrawStyle style;
  Vector3 place = m_pos;
  if (!guildFlag) {
    place.x += kStandardShift;
    place.z += kStandardShift;
  }
  style.model = GrannyModelMatrix(m_modelName.c_str(), m_displayedYaw, place);
  style.alpha = m_alpha;
  CView* camera = GameModeLink().GetView();
  if (guildFlag) {
    Vector3 towards(0.0f, 0.0f, 1.0f);
    if (camera) camera->GetViewDirection(towards);
    Vector3 l = view.TransformPoint(towards);
    const float length = l.Length();
    if (length > 0.0f) l = Vector3(l.x / length, l.y / length, l.z / length);
    style.light = l;
    style.lightRange = kFlagRange;
    style.lightBase = kFlagBase;
    style.meshMatrix = false;
    style.emblemMesh = 1;
    style.emblem = Emblem();
  } else {
    style.light = GrannyLightThroughInverse(GameModeLink().GetShadowVector(), view);
    style.lightRange = kStandardRange;
    style.lightBase = kStandardBase;
  }

  const bool glows = m_job == kJobLargeA;
  m_meshes.Draw(*m_res, nullptr, view, style, [&](int mesh, const GrannyDrawnMesh& d) {
    // The glow stays at its vertex while it runs; a new one starts only once it has ended.
    if (!glows || mesh != kGlowMesh || d.vertexCount <= static_cast<std::size_t>(kGlowVertex)) return;
    if (HasEffect(kGlowEffect)) return;
    const plat::ModelVertex& v = d.vertices[kGlowVertex];
    LaunchEffect(kGlowEffect, v.px, v.py, v.pz, -static_cast<int>(m_displayedYaw));
  });

  PickRect box;
  int sx = 0, sy = 0;
  if (GrannyScreenBox(*m_res, view, style.model, m_pos, box, sx, sy)) {
    AddPickBox(box, sx, sy);
  } else {
    SetScreenPos(sx, sy);
  }
}

void C3dGrannyGameActor::LeaveCorpse() {
  GameModeLink().SpawnGrannyCorpse(m_pos, m_displayedYaw, m_modelName);
}
