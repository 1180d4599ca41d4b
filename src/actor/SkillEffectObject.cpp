#include "actor/SkillEffectObject.h"

CSkillEffectObject::CSkillEffectObject(CGameObject* owner, int effectId, const Vector3& offset,
                                       int durationTicks)
    : owner_(owner), effectId_(effectId), offset_(offset), duration_(durationTicks) {}

CSkillEffectObject::~CSkillEffectObject() {
  CGameObject* owner = owner_;
  owner_ = nullptr;
  if (owner) owner->SendMsg(this, kMsgEnded, effectId_, 0, 0, 0);
}

bool CSkillEffectObject::OnProcess() {
  if (ended_) return false;
  ++ticks_;
  return duration_ <= 0 || ticks_ < duration_;
}

std::int64_t CSkillEffectObject::SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t a2,
                                         std::int64_t, std::int64_t) {
  switch (message) {
    case kMsgOwnerGone:
      owner_ = nullptr;
      ended_ = true;
      return 0;
    case kMsgVector:
      if (a1) {
        const float* v = reinterpret_cast<const float*>(static_cast<std::intptr_t>(a1));
        offset_ = Vector3(v[0], v[1], v[2]);
      }
      return 0;
    case kMsgLevel:
      level_[0] = a1;
      level_[1] = a2;
      return 0;
    default:
      return 0;
  }
}

std::int64_t CSkillEffectObject::SendMsg(int message, std::int64_t v1) {
  return SendMsg(nullptr, message, v1, 0, 0, 0);
}

void CSkillEffectObject::SetExtraValues(std::int32_t a, std::int32_t b, std::int32_t c) {
  extra_[0] = a;
  extra_[1] = b;
  extra_[2] = c;
}
