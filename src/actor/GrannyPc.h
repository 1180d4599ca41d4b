#pragma once
// CGrannyPc: a player character drawn as a skinned 3D figure instead of sprite layers, assembled from
// five models: the head (which carries the skeleton and the animations), the hair hung from the head's
// "hair_pivot" mesh, and the body, trousers and legs bound to the head's skeleton. It turns in 16-degree
// steps and draws in a three-frame rhythm: frame 0 samples, deforms, lights and projects every mesh and
// rebuilds its soft ground shadow; frames 1 and 2 project the stored vertices again with the current
// camera and place, and only lay the shadow. No game path makes one (players are CPcs); the tool and
// the tests do.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/3dGrannyMeshSet.h"
#include "actor/GameActor.h"
#include "platform/api/ModelRuntime.h"
#include "res/3dGrannyModelRes.h"

class CTexture;
class UIPcGage;
struct ActorStandRecord;
struct ActorMoveAppearRecord;

class CGrannyPc : public CGameActor {
 public:
  static constexpr int kParts = 10;  // the head (0) and up to nine parts; the assembly fills 1 to 4
  static constexpr int kHairPart = 1;
  static constexpr int kControls = 20;
  static constexpr int kShadowSize = 35;
  // The head model every look loads.
  static const char* const kHeadModel;

  CGrannyPc();
  ~CGrannyPc() override;

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;
  bool ProcessState() override;
  void SetAction(int action, int unused, int motionType) override;
  void ProcessMotion() override;
  void SetState(int state, int flag) override;
  void SetLook(int job, int sex, int hair, int weapon, int headBottom, int headTop, int headMid, int shield,
               int hairColour, int bodyPalette) override;
  // The packed look: SetLook with the stored shield; the option word is not used.
  void SetLookPacked(int job, int sex, int hair, int weaponAndShield, int headBottom, int headTop,
                     int headMid, int hairColour, int bodyPalette, std::uint32_t option) override;
  void SetBodySprite(int displayJob) override;
  void UpdateImfName() override;
  void UpdateHairPalette() override;
  void SetMarkValue(int value) override;
  void SetMarkRecord(const void* record, int value) override;
  void SetHair(int style) override { m_hairStyle = style; }
  void SetWeaponLook(int weapon) override { m_weapon = weapon; }
  void SetWeapon(int) override {}
  void SetHeadgearBottom(int item) override { m_headgear[0] = item; }
  void SetHeadgearTop(int item) override { m_headgear[1] = item; }
  void SetHeadgearMid(int item) override { m_headgear[2] = item; }
  void SetShield(int) override {}
  int GetWeapon() const override { return m_weapon; }
  void SetAttackSpeed(int motionMs) override;

  // The animation index a sprite action plays.
  static int AnimationForAction(int action);
  // The file name of a part made from the head's: "hr" (then "_99"), "bd", "pt" or "le" for "hd".
  static std::string PartModelName(const std::string& head, int part);

  int CurrentAnimation() const { return m_curAnimation; }
  plat::ModelControl* Control(int index) const {
    return index >= 0 && index < kControls ? m_controls[static_cast<std::size_t>(index)] : nullptr;
  }
  float DisplayedYaw() const { return m_displayedYaw; }
  int DrawFrame() const { return m_drawFrame; }
  C3dGrannyModelRes* PartRes(int part) const { return m_parts[static_cast<std::size_t>(part)].res; }
  const C3dGrannyMeshSet& PartMeshes(int part) const {
    return m_parts[static_cast<std::size_t>(part)].meshes;
  }
  CTexture* ShadowTexture() const { return m_shadowTexture.get(); }
  int ShadowRebuilds() const { return m_shadowRebuilds; }
  // The shadow points gathered by the last full draw (emptied when the shadow is rebuilt).
  std::size_t ShadowPointsGathered() const { return m_lastShadowPoints; }
  const GrannyHairPivot& HairPivot() const { return m_pivot; }

  UIPcGage* HpGauge() const { return m_hpGauge; }

  std::string m_imfName, m_hairPaletteName;
  std::int32_t m_markValue = 0;
  const void* m_markRecord = nullptr;
  std::int32_t m_ranking = 0, m_rankingValue = 0;
  std::int32_t m_headDir = 0;
  std::int32_t m_hairStyle = 0, m_hairColour = 0, m_weapon = 0, m_shield = 0;
  std::int32_t m_headgear[3] = {0, 0, 0};

 private:
  struct Part {
    C3dGrannyModelRes* res = nullptr;         // locked while held
    plat::ModelInstance* instance = nullptr;  // the head's and the hair's own
    plat::ModelControl* control = nullptr;    // the hair's animation
    C3dGrannyMeshSet meshes;
  };
  void ReleaseModels();
  // The look records: the standing (3, 4, 121, 124) and moving (5, 6, 122, 123) ones.
  void OnStandRecord(bool isNew, const ActorStandRecord& r, std::int64_t a2);
  void OnMoveRecord(bool isNew, const ActorMoveAppearRecord& r);
  template <class Record>
  void ApplyRecordLook(const Record& r, int job, std::uint32_t option);
  void ForgetGoneGauge();
  void ShowGauge(std::int64_t hp, std::int64_t maxHp);
  void HideGauge();
  // The action state 7 shows for the display job (the sitting attack).
  int SitAttackAction() const;
  void LoadPart(int part, const std::string& name);
  void PlayHair();
  void Turn();
  Matrix3x4 ModelMatrix() const;
  void DrawPartFull(const Matrix3x4& view, const Vector3& light, int part);
  void DrawPartCached(const Matrix3x4& view, int part);
  void PlacePickBox(const Matrix3x4& view, const Matrix3x4& model);
  void RebuildShadow();
  void DrawShadow(const Matrix3x4& view);

  std::array<Part, kParts> m_parts;
  CGrannyClock m_clock;
  int m_curAnimation = 0;
  std::array<plat::ModelControl*, kControls> m_controls{};
  plat::ModelWorldPose m_headPose;
  float m_displayedYaw = 0.0f;
  bool m_firstTick = true;
  std::uint8_t m_alpha = 255;
  int m_drawFrame = 0;
  GrannyHairPivot m_pivot;
  bool m_hairAttached = false;
  UIPcGage* m_hpGauge = nullptr;
  std::unique_ptr<CTexture> m_shadowTexture;
  std::vector<Vector3> m_shadowPoints;
  std::size_t m_lastShadowPoints = 0;
  int m_shadowRebuilds = 0;
};
