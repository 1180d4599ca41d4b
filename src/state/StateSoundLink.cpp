#include "state/StateSoundLink.h"

#include "core/SoundMgr.h"

namespace {
IStateSoundLink* g_link = nullptr;
}

void IStateSoundLink::PlayWave(const char* name) {
  if (CSoundMgr* sound = GetSoundMgr()) sound->PlayWave(name, 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
}
int IStateSoundLink::EffectVolume() {
  const CSoundMgr* sound = GetSoundMgr();
  return sound ? sound->GetEffectVolume() : 0;
}
int IStateSoundLink::StreamVolume() {
  const CSoundMgr* sound = GetSoundMgr();
  return sound ? sound->GetStreamVolume() : 0;
}

IStateSoundLink& StateSoundLink() {
  static IStateSoundLink defaults;
  return g_link ? *g_link : defaults;
}

void SetStateSoundLink(IStateSoundLink* link) {
  g_link = link;
}
