#include "samples/RecordingEffectLink.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

}  // namespace

std::int64_t RecordedEffect::SendMsg(int message, std::int64_t v1) {
  std::string value;
  if (message == IStateEffect::kMsgVector && v1 != 0)
    value = RecordingEffectLink::Format(*reinterpret_cast<const Vector3*>(static_cast<std::intptr_t>(v1)));
  else
    value = std::to_string(v1);
  recorder_.events.push_back("msg " + std::to_string(message) + " " + value + " to " +
                             std::to_string(effectId_));
  return 0;
}

IStateEffect* FakeEffectActor::LaunchEffect(int effectId) {
  IStateEffect* effect = recorder_.Create(effectId);
  recorder_.events.push_back("launch " + std::to_string(effectId) + " on " + name_ + (effect ? "" : " none"));
  return effect;
}

IStateEffect* RecordingEffectLink::Create(int effectId) {
  if (failing.count(effectId)) return nullptr;
  effects_.push_back(std::make_unique<RecordedEffect>(*this, effectId));
  return effects_.back().get();
}

std::string RecordingEffectLink::Format(const Vector3& v) {
  return "(" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + ")";
}

std::string RecordingEffectLink::NameOf(const IStateActor* actor) {
  const auto* fake = dynamic_cast<const FakeEffectActor*>(actor);
  return fake ? fake->Name() : actor ? "?" : "none";
}

IStateEffect* RecordingEffectLink::LaunchEffect(IStateActor* owner, int effectId, const Vector3& position,
                                                IStateActor* target) {
  IStateEffect* effect = Create(effectId);
  events.push_back("manager " + std::to_string(effectId) + " owner " + NameOf(owner) + " at " +
                   Format(position) + " aim " + NameOf(target) + (effect ? "" : " none"));
  return effect;
}

int RecordingEffectLink::DefaultDuration(int effectId) {
  const auto it = durations.find(effectId);
  return it == durations.end() ? 0 : it->second;
}

void RecordingEffectLink::LaunchEffectAt(const Vector3& position, int effectId, int frames, int) {
  events.push_back("at " + std::to_string(effectId) + " " + Format(position) + " " + std::to_string(frames));
}

void RecordingEffectLink::LaunchEffectBetween(int effectId, IStateActor* source, IStateActor* target) {
  events.push_back("between " + std::to_string(effectId) + " " + NameOf(source) + " " + NameOf(target));
}

void RecordingEffectLink::ShootArrowToGround(const Vector3& from, const Vector3& to, float speed) {
  events.push_back("arrow " + Format(from) + " -> " + Format(to) + " " + Number(speed));
}

void RecordingEffectLink::WorldToCell(float x, float z, int& cellX, int& cellY) {
  cellX = static_cast<int>(std::floor(x / 10.0f));
  cellY = static_cast<int>(std::floor(z / 10.0f));
}

void RecordingEffectLink::CellToWorld(int cellX, int cellY, float& x, float& z) {
  x = static_cast<float>(cellX) * 10.0f + 5.0f;
  z = static_cast<float>(cellY) * 10.0f + 5.0f;
}
