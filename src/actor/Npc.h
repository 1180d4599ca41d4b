#pragma once
// CNpc: the sprite actor of every job that is not a player's: monsters, NPCs, pets, the companions
// (homunculi, mercenaries and the third kind), warp portals and the invisible NPCs. To the actor it adds
// the body sprite paths by job range, its own state-to-action table, the four special jobs (45 warp
// portal, 104 invisible effect emitter, 111 invisible area NPC, 139 invisible NPC), the HP gauge over
// it, the NPC mark (the quest icon over an NPC), the marker on a companion's command target and the
// homunculus's and mercenary's AI script hosts.
#include <cstdint>

#include "actor/GameActor.h"

class CMercenaryAI;
class UIPcGage;
class UIPlayerGage;
class UIWindow;

class CNpc : public CGameActor {
 public:
  // The special jobs.
  enum : int { kJobPortal = 45, kJobEmitter = 104, kJobArea = 111, kJobHidden = 139 };
  // Actor messages it answers itself.
  enum : int { kMsgGauge = 34 };

  CNpc();
  ~CNpc() override;

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;
  void SetState(int state, int flag) override;
  void ReportCell() override;
  void ClearReportedCell() override;
  void SetJobAndSex(int job, int sex, int flag) override;
  void SetBodySprite(int displayJob) override;
  void SetHair(int) override {}
  void SetWeaponLook(int) override {}
  void SetHeadgearBottom(int) override {}
  void UpdateImfName() override {}

  // Whether the homunculus's (index 0) or the mercenary's (1) script runs on this actor.
  bool IsAIRunning() const;
  bool IsMercenaryAIRunning() const;
  CMercenaryAI* HomunAi() const { return static_cast<CMercenaryAI*>(m_homunAi); }
  CMercenaryAI* MercAi() const { return static_cast<CMercenaryAI*>(m_mercAi); }

  // The gauges, null while not shown (or once the window manager destroyed them).
  UIPcGage* HpGauge() const { return m_hpGauge; }
  UIPlayerGage* CompanionGauge() const { return m_companionGauge; }
  // The mark shown and its type (kNoMark: none).
  CGameObject* MarkEffect() const { return m_markEffect; }

  float m_portalRect[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // min x, min z, max x, max z
  std::uint32_t m_inPortal = 0;
  std::uint32_t m_lastEffectTime = 0;
  std::uint32_t m_portalEffectStarted = 0;
  std::int16_t m_markType = 9999;
  std::uint16_t m_markValue = 0;

 protected:
  // Every width x 1000 ms the effect held in m_moveSpeed (job 104).
  void ProcessEffectEmitter();
  void StepAiHosts();
  void PlaceGauges(bool scaled);
  void ShowGauge(std::int64_t hp, std::int64_t maxHp);
  void UpdateMark();
  // The states of monsters, pets, companions and job 565; false when the state does not change.
  bool SetMonsterState(int state, int flag, int job, std::uint32_t now);
  void UpdateCommandMarker();
  // Drops a gauge the window manager no longer lists (it destroyed it, at a mode change).
  void ForgetGoneGauges();

 private:
  UIPlayerGage* m_companionGauge = nullptr;
  UIPcGage* m_hpGauge = nullptr;
  CGameObject* m_markEffect = nullptr;
};
