#include "actor/GrannyCorpse3d.h"

#include "render/RenderGlobals.h"
#include "res/3dGrannyModelRes.h"
#include "ui/GameModeLink.h"

namespace {

// The corpse is lit from straight above the camera's target, brighter than a living actor.
constexpr int kCorpseLightRange = 100, kCorpseLightBase = 155;
// The clock stops this far before the death animation's end: a control that has played out no longer
// shapes the pose, and the corpse is to hold the animation's last pose.
constexpr float kHoldMargin = 1e-3f;

}  // namespace

CGrannyCorpse3d::CGrannyCorpse3d(const char* modelName) : m_modelName(modelName ? modelName : "") {
  m_res = GrannyAcquireModel(m_modelName, true, m_instance, m_meshes);
  m_runtime = m_res ? m_res->GetRuntime() : nullptr;
  if (m_instance) m_control = m_res->PlayAnimation(kDeathAnimation, m_instance, nullptr, 1);
  m_clock.Restart();
}

CGrannyCorpse3d::~CGrannyCorpse3d() {
  if (m_res) m_res->FreeControl(m_control);
  m_control = nullptr;
  m_meshes.Clear();
  if (m_instance && m_runtime) m_runtime->FreeModelInstance(m_instance);
  if (m_res) m_res->Unlock();
}

bool CGrannyCorpse3d::OnProcess() {
  // The fade counts logic ticks: a frame that ran none (the world still updates its objects once then)
  // leaves the corpse as it is.
  if (GameModeLink().GetTicksInFrame() <= 0) return true;
  const int c = m_ticks;
  if (c > kFadeStart) m_alpha = static_cast<std::uint8_t>(c < kLastTick ? kLastTick - c : 0);
  m_ticks = c + 1;
  return c <= kLastTick;
}

void CGrannyCorpse3d::Render(const Matrix3x4& view) {
  if (!m_res || !m_instance) return;
  const float before = m_clock.Value();
  m_clock.Advance();
  if (m_control && m_runtime) {
    // The time left is counted on the instance's clock, which is still at the last sample.
    const float end = before + m_runtime->GetControlDurationLeft(m_control) - kHoldMargin;
    if (m_clock.Value() > end) m_clock.Set(end > before ? end : before);
  }
  m_res->SampleWorldPose(m_clock.Value(), m_instance);
  GrannyDrawStyle style;
  style.model = GrannyModelMatrix(m_modelName.c_str(), m_yaw, m_pos);
  style.light = GrannyLightThroughInverse(Vector3(0.0f, -300.0f, 0.0f), view);
  style.lightRange = kCorpseLightRange;
  style.lightBase = kCorpseLightBase;
  style.alpha = m_alpha;
  m_meshes.Draw(*m_res, nullptr, view, style);
}
