#include "actor/AbleToMakeEffect.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "math/AngleTables.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// The effect ids launched even while effects are not shown (sorted).
constexpr int kAlwaysShown[] = {35,  36,  60,  114, 137, 138, 154, 155, 159, 160, 164, 295, 296, 334,
                                338, 357, 371, 419, 424, 426, 445, 446, 449, 475, 476, 477, 478, 479,
                                480, 481, 482, 483, 484, 542, 544, 548, 549, 582, 655, 656, 718, 1072};

constexpr int kSlotEffectId = 127;

}  // namespace

CAbleToMakeEffect::CAbleToMakeEffect() = default;

CAbleToMakeEffect::~CAbleToMakeEffect() {
  StopAllEffects();
}

bool CAbleToMakeEffect::IsAlwaysShownEffect(int effectId) {
  return std::binary_search(std::begin(kAlwaysShown), std::end(kAlwaysShown), effectId);
}

ISkillEffect* CAbleToMakeEffect::LaunchEffect(int effectId, float x, float y, float z, int angle) {
  if (effectId == kSlotEffectId) m_effect127Launched = 1;
  if (!IsAlwaysShownEffect(effectId) &&
      (!GameModeLink().EffectsEnabled() || effectId < 0 || effectId > kMaxEffectId))
    return nullptr;
  if (effectId == kPlayerOnlyEffect && !m_isPlayerChar) return nullptr;
  CWorld* world = GameModeLink().GetWorld();
  if (!world) return nullptr;
  const float c = CosDeg(angle), s = SinDeg(angle);
  const Vector3 offset(x * c - z * s, y, z * c + x * s);
  ISkillEffect* effect = EffectMgrLink().MakeSkillEffect(this, effectId, offset);
  if (!effect) return nullptr;
  world->AddObject(std::unique_ptr<CGameObject>(effect->Object()));
  m_effectList.push_back(effect);
  return effect;
}

IStateEffect* CAbleToMakeEffect::LaunchEffect(int effectId) {
  return LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
}

bool CAbleToMakeEffect::HasEffect(int effectId) const {
  return FindEffect(effectId) != nullptr;
}

ISkillEffect* CAbleToMakeEffect::FindEffect(int effectId) const {
  for (ISkillEffect* e : m_effectList)
    if (e && e->EffectId() == effectId) return e;
  return nullptr;
}

bool CAbleToMakeEffect::OwnsEffect(const CGameObject* effect) const {
  if (!effect) return false;
  return std::any_of(m_effectList.begin(), m_effectList.end(),
                     [effect](ISkillEffect* e) { return e && e->Object() == effect; });
}

void CAbleToMakeEffect::StopAllEffects() {
  // The list is taken first: an effect answering message 24 reaches this owner no more.
  std::list<ISkillEffect*> effects;
  effects.swap(m_effectList);
  m_effectA = m_effectB = nullptr;
  for (ISkillEffect* e : effects)
    if (e) e->Object()->SendMsg(this, ISkillEffect::kMsgOwnerGone, 0, 0, 0, 0);
}

void CAbleToMakeEffect::Forget(const CGameObject* effect) {
  m_effectList.remove_if([effect](ISkillEffect* e) { return !e || e->Object() == effect; });
  if (m_effectA && m_effectA->Object() == effect) m_effectA = nullptr;
  if (m_effectB && m_effectB->Object() == effect) m_effectB = nullptr;
}

void CAbleToMakeEffect::EndEffect(ISkillEffect* effect) {
  CGameObject* object = effect->Object();
  Forget(object);
  object->SendMsg(this, ISkillEffect::kMsgOwnerGone, 0, 0, 0, 0);
}

void CAbleToMakeEffect::StopEffectById(CGameObject* sender, int effectId) {
  IEffectMgrLink& mgr = EffectMgrLink();
  if (sender && mgr.HasEffectType(effectId)) {
    mgr.StopEffect(static_cast<int>(sender->GetServerId()), effectId);
    return;
  }
  m_effectList.remove(nullptr);
  if (ISkillEffect* e = FindEffect(effectId)) EndEffect(e);
}

std::int64_t CAbleToMakeEffect::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1,
                                        std::int64_t a2, std::int64_t, std::int64_t) {
  const int effectId = static_cast<int>(a1);
  switch (message) {
    case kMsgEffectEnded:
      if (sender) Forget(sender);
      return 0;
    case kMsgStopSlotA:
      if (m_effectA) EndEffect(m_effectA);
      return 0;
    case kMsgStopSlotB:
      if (m_effectB) EndEffect(m_effectB);
      return 0;
    case kMsgLaunchSlotA:
      if (!m_effectA) {
        m_effectA = LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
        if (!m_effectA) return 0;
        if (a1 > 0) {
          SendMsg(this, kMsgStopEffect, a1, 0, 0, 0);
          m_effectA = LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
        }
      }
      if (m_effectA) m_effectA->Object()->SendMsg(this, ISkillEffect::kMsgSetValue, a2, 0, 0, 0);
      return 0;
    case kMsgLaunchSlotB:
      if (!m_effectB) m_effectB = LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
      if (m_effectB) m_effectB->Object()->SendMsg(this, ISkillEffect::kMsgSetValue, a2, 0, 0, 0);
      return 0;
    case kMsgStopEffect:
      StopEffectById(sender, effectId);
      return 0;
    case kMsgQueryEffect: {
      if (!a1) return 0;
      auto* id = reinterpret_cast<std::int32_t*>(static_cast<std::intptr_t>(a1));
      IEffectMgrLink& mgr = EffectMgrLink();
      if (sender && mgr.HasEffectType(*id)) {
        if (mgr.IsEffectRunning(static_cast<int>(sender->GetServerId()), *id)) *id = -1;
        return 0;
      }
      m_effectList.remove(nullptr);
      if (FindEffect(*id)) *id = -1;
      return 0;
    }
    case kMsgForwardToEffect: {
      m_effectList.remove(nullptr);
      // A copy: an effect may end (and report) while it is told.
      const std::list<ISkillEffect*> effects = m_effectList;
      for (ISkillEffect* e : effects)
        if (std::find(m_effectList.begin(), m_effectList.end(), e) != m_effectList.end() &&
            e->EffectId() == effectId)
          e->Object()->SendMsg(this, kMsgForwardToEffect, a1, a2, 0, 0);
      return 0;
    }
    default:
      return 0;
  }
}
