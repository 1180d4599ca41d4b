#pragma once
// C3dGrannyGameActor: an actor drawn from a skinned 3D model (".gr2") instead of sprites. It keeps the
// whole actor behaviour (messages, states, paths, effects) and replaces the body: the model is loaded
// when the job is set, sprite actions become animation indices, the figure turns toward the facing
// angle in 6-degree steps, and each frame the animated meshes are skinned, lit and queued. On death it
// leaves a CGrannyCorpse3d through the game mode. Job 722 is the guild flag: its cloth shows the
// guild's emblem; jobs 1181 and 1284 are large models (render kind 1).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "actor/3dGrannyMeshSet.h"
#include "actor/GameActor.h"
#include "platform/api/ModelRuntime.h"

class C3dGrannyModelRes;
class CTexture;

class C3dGrannyGameActor : public CGameActor {
 public:
  // Animation controls: one slot per animation index.
  static constexpr int kControls = 20;
  // The special jobs: the guild flag, and the two large models.
  static constexpr int kJobGuildFlag = 722, kJobLargeA = 1181, kJobLargeB = 1284;
  // Job 1181 keeps effect 373 running at vertex 64 of its mesh 28.
  static constexpr int kGlowEffect = 373, kGlowMesh = 28, kGlowVertex = 64;
  // The render kinds (m_renderKind).
  enum : int { kRenderStandard = 0, kRenderLarge = 1, kRenderGuildFlag = 2 };

  explicit C3dGrannyGameActor(const char* modelName);
  ~C3dGrannyGameActor() override;

  bool OnProcess() override;
  void Render(const Matrix3x4& view) override;
  void SetAction(int action, int unused, int motionType) override;
  void ProcessMotion() override;
  void SetJobAndSex(int job, int sex, int flag) override;
  void UpdateWalkFrame() override {}
  int GetAttackFrame() const override { return 0; }
  void LeaveCorpse() override;

  // The animation index a sprite action plays.
  static int AnimationForAction(int action);

  const std::string& ModelName() const { return m_modelName; }
  C3dGrannyModelRes* ModelRes() const { return m_res; }
  int CurrentAnimation() const { return m_curAnimation; }
  plat::ModelControl* Control(int index) const {
    return index >= 0 && index < kControls ? m_controls[static_cast<std::size_t>(index)] : nullptr;
  }
  float DisplayedYaw() const { return m_displayedYaw; }
  // The animation clock (seconds times 2); the tool sets it to show a moment of an animation.
  float AnimationClock() const { return m_clock.Value(); }
  void SetAnimationClock(float value) { m_clock.Set(value); }
  CTexture* EmblemTexture() const { return m_emblem.get(); }
  const C3dGrannyMeshSet& Meshes() const { return m_meshes; }

 private:
  // Frees every control (the owner frees what it started), the instance and the meshes.
  void ReleaseModel();
  void FreeControls();
  // The end of a one-shot attack: back to the endless stand animation, the state kept.
  void EndAttackIfOver();
  void Turn();
  void DrawModel(const Matrix3x4& view, bool guildFlag);
  CTexture* Emblem();

  std::string m_modelName;
  C3dGrannyModelRes* m_res = nullptr;  // locked while held
  plat::IModelRuntime* m_runtime = nullptr;
  plat::ModelInstance* m_instance = nullptr;
  C3dGrannyMeshSet m_meshes;
  CGrannyClock m_clock;
  int m_curAnimation = 0;
  std::array<plat::ModelControl*, kControls> m_controls{};
  float m_displayedYaw = 0.0f;
  bool m_firstTick = true;
  std::uint8_t m_alpha = 255;
  std::unique_ptr<CTexture> m_emblem;
};
