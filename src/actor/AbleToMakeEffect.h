#pragma once
// CAbleToMakeEffect: a render object that starts skill and status effects on itself. Each effect it
// launches is a skill effect object of its own in the world's object list (the world owns it) that
// follows this owner; the owner lists the effects it launched, in launch order, so that it can ask for
// them, stop them, and stop them all when it goes. Effects the effect manager runs by itself are asked
// for and stopped through the manager, by the sender's server id.
//
// The list never holds a freed effect: an effect leaving the world reports its end (message 23) and
// is taken out of the list; the owner's destructor tells every listed effect that it goes (message 24)
// and forgets them.
#include <cstdint>
#include <list>

#include "actor/RenderObject.h"
#include "state/EffectMgrLink.h"
#include "state/StateWorldLink.h"

class CAbleToMakeEffect : public CRenderObject, public virtual IStateEffectActor {
 public:
  // Actor messages of the effect owner (the effect id in the first argument).
  enum : int {
    kMsgEffectEnded = 23,      // the sender, an effect, has ended
    kMsgStopSlotA = 84,        // ends the effect of slot A
    kMsgLaunchSlotA = 85,      // (id, value): slot A's effect, launched afresh when its id runs, told value
    kMsgLaunchSlotB = 86,      // (id, value): slot B's effect, told value
    kMsgStopSlotB = 87,        // ends the effect of slot B
    kMsgStopEffect = 109,      // (id): ends the first effect of that id
    kMsgQueryEffect = 120,     // (pointer to an int32 id): the id becomes -1 when such an effect runs
    kMsgForwardToEffect = 143  // (id, value): passed on to every listed effect of that id
  };
  // The highest effect id that can be launched (unless always shown).
  static constexpr int kMaxEffectId = 60000;
  // The effect id shown only on player characters.
  static constexpr int kPlayerOnlyEffect = 166;

  CAbleToMakeEffect();
  // Tells every listed effect that its owner goes (StopAllEffects).
  ~CAbleToMakeEffect() override;

  // Whether an effect id starts even while effects are not shown.
  static bool IsAlwaysShownEffect(int effectId);

  // Launches a skill effect object at an offset from the object, turned by a whole-degree angle; it
  // joins the world's object list and this owner's list. None when effects are off (unless the id is
  // always shown), the id is outside 0..60000, id 166 is asked of an object that is no player
  // character, no world is there or no object is made.
  ISkillEffect* LaunchEffect(int effectId, float x, float y, float z, int angle);
  // The same with no offset (the client state's skill presentation).
  IStateEffect* LaunchEffect(int effectId) override;
  bool HasEffect(int effectId) const override;
  // The first listed effect with that id, or none.
  ISkillEffect* FindEffect(int effectId) const;
  // Whether the list holds that object.
  bool OwnsEffect(const CGameObject* effect) const;
  // Tells every listed effect that its owner goes (message 24); the list and both slots are emptied.
  void StopAllEffects();
  Vector3 Position() const override { return m_pos; }
  // The colour is held while the colour lock (a status tint) is set.
  bool HasColourOverride() const override { return m_colorLocked != 0; }

  // The messages above; every other id does nothing and answers 0.
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;

  const std::list<ISkillEffect*>& Effects() const { return m_effectList; }

  std::int32_t m_effect127Launched = 0;
  ISkillEffect* m_effectA = nullptr;
  ISkillEffect* m_effectB = nullptr;

 private:
  // Ends one listed effect: message 24, out of the list, out of its slot.
  void EndEffect(ISkillEffect* effect);
  // Ends the first listed effect of an id (109); through the manager when it runs that id.
  void StopEffectById(CGameObject* sender, int effectId);
  void Forget(const CGameObject* effect);

  std::list<ISkillEffect*> m_effectList;
};
