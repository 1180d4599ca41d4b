#pragma once
// CGrannyCorpse3d: what a 3D actor leaves when it dies. A plain game object that shows the actor's
// model playing its death animation once and holding the last pose, fully opaque for 356 ticks, then
// fading out over the next 245 and removed by the world on its 602nd tick. It takes no messages and
// cannot be picked. A model that does not load draws nothing; the corpse still expires.
#include <cstdint>
#include <string>

#include "actor/3dGrannyMeshSet.h"
#include "math/Vector3.h"
#include "platform/api/ModelRuntime.h"
#include "world/GameObject.h"

class C3dGrannyModelRes;

class CGrannyCorpse3d : public CGameObject {
 public:
  // The tick after which the fade starts, and the tick on which the corpse is gone.
  static constexpr int kFadeStart = 355, kLastTick = 600;
  // The death animation's index.
  static constexpr int kDeathAnimation = 3;

  explicit CGrannyCorpse3d(const char* modelName);
  ~CGrannyCorpse3d() override;

  bool OnProcess() override;
  void Render(const Matrix3x4& view) override;
  bool GetWorldPos(Vector3& out) const override {
    out = m_pos;
    return true;
  }

  std::uint8_t Alpha() const { return m_alpha; }
  int Ticks() const { return m_ticks; }
  const std::string& ModelName() const { return m_modelName; }
  const C3dGrannyMeshSet& Meshes() const { return m_meshes; }
  plat::ModelControl* Control() const { return m_control; }

  // Set by the game mode after construction.
  Vector3 m_pos;
  float m_yaw = 0.0f;

 private:
  std::string m_modelName;
  C3dGrannyModelRes* m_res = nullptr;  // locked while held
  plat::IModelRuntime* m_runtime = nullptr;
  plat::ModelInstance* m_instance = nullptr;
  plat::ModelControl* m_control = nullptr;
  C3dGrannyMeshSet m_meshes;
  CGrannyClock m_clock;
  int m_ticks = 0;
  std::uint8_t m_alpha = 255;
};
