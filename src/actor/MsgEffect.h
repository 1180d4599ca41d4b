#pragma once
// CMsgEffect: the small sprite that belongs to an actor: the damage and heal numbers that fly off it,
// emotions, the MVP banner, state icons (stun, sleep, curse, ice, smoke), the NPC marks, the
// command-target marker, and the companions drawn as sprites beside a player (the cart dragged behind,
// the falcon that circles and swoops, the warg that walks along). One class serves them all: the
// behaviour kind chosen at creation (message 22) says how it follows its owner, animates, fades and
// ends. Its creators start it (message 14, or 64 for a digit) and attach it (message 50); the owner
// tells it when it goes (49).
#include <cstdint>
#include <memory>

#include "actor/AbleToMakeEffect.h"

// Message 14's file record: the sprite and action files, either may be null.
struct MsgEffectFiles {
  const char* sprName = nullptr;
  const char* actName = nullptr;
};

class CMsgEffect : public CAbleToMakeEffect {
 public:
  enum : int {
    kMsgStart = 14,
    kMsgKind = 22,
    kMsgFlyTo = 29,
    kMsgOwnerGone = 49,
    kMsgAttach = 50,
    kMsgEnd = 53,
    kMsgDigit = 64,
  };
  // The action of message 14 that makes the red form of kind 1.
  static constexpr int kRedFormAction = 1000;

  CMsgEffect();
  ~CMsgEffect() override;

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;

  int Kind() const { return m_kind; }
  CRenderObject* Owner() const { return m_owner; }
  bool IsFlying() const { return m_flying != 0; }
  bool RemoveRequested() const { return m_removeRequested != 0; }
  std::int32_t Counter() const { return m_counter; }

  std::uint8_t m_drawEnabled = 1;
  float m_velX = 0.0f, m_velZ = 0.0f;
  float m_heightCorr = 0.0f;
  float m_startX = 0.0f, m_stepY = 0.0f, m_startZ = 0.0f;
  float m_stepX = 0.0f, m_stepZ = 0.0f;  // the flight's velocity on x and z (kinds 18, 27, 31)
  std::uint32_t m_ownerId = 0;

 private:
  void FollowOwner();
  void FollowAsCart();
  void FollowAsWarg();
  void FollowAsFalcon();
  // The kind's step; false when it ends.
  bool Step();
  bool StepFalcon();
  void StepFlyingNumber(float w, float floor, float shrink);
  void SetAlpha(float alpha);
  int FrameCount() const;
  // The frame for a play position counted in frame delays, looping.
  void LoopFrame(float w);
  bool RedForm() const { return m_state == 10000; }

  CRenderObject* m_owner = nullptr;
  std::uint32_t m_removeRequested = 0;
  // Set when the object was told to go (its end, or its owner gone): the falcon's swoop, which asks
  // to go itself for its climb, then still goes when the flight is over.
  bool m_endRequested = false;
  std::int32_t m_counter = 0;
  float m_baseY = 0.0f;
  float m_startScale = 1.0f;
  float m_walked = 0.0f;
  std::int32_t m_lastAction = 0;
  std::int32_t m_kind = 0;
  std::int32_t m_value = 0;
  std::uint32_t m_arrived = 1;
  std::uint32_t m_flying = 0;
  std::uint32_t m_startTime = 0;
  bool m_driftSet = false;
  bool m_climbing = false;
};

// The sprites the game mode shows over actors, started (messages 22 and 14) and not yet attached: a
// sprite kind's files, action and behaviour (kinds without a row show the plain message sprite); the
// emotion sprite with an action (below 0: 0); the rising message sprite.
std::unique_ptr<CMsgEffect> MakeSpriteEffect(int kind, const Vector3* position, std::uint32_t ownerId,
                                             bool shown);
std::unique_ptr<CMsgEffect> MakeEmotionEffect(const Vector3* position, int action, std::uint32_t ownerId);
// The action that shows an emotion: the data script's GetEmotionAction, 0 when it gives no answer.
int EmotionAction(int emotion);
std::unique_ptr<CMsgEffect> MakeMessageEffect(const Vector3& position, std::uint32_t ownerId);
