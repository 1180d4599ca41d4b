#pragma once
// A sound manager that notes the name of every wave it is asked to play instead of playing it,
// installed as the program's sound manager for its lifetime; the manager in place before comes back
// afterwards. Everything else is the manager's own (the volumes: SetEffectVolume, SetStreamVolume).
#include <functional>
#include <string>
#include <vector>

#include "core/SoundMgr.h"

struct RecordingSoundMgr : CSoundMgr {
  RecordingSoundMgr() : before_(GetSoundMgr()) { SetSoundMgr(this); }
  ~RecordingSoundMgr() override { SetSoundMgr(before_); }
  RecordingSoundMgr(const RecordingSoundMgr&) = delete;
  RecordingSoundMgr& operator=(const RecordingSoundMgr&) = delete;

  bool PlayWave(const char* name, float, float, float, int, int, float) override {
    waves.push_back(name ? name : "");
    if (onWave) onWave(waves.back());
    return true;
  }

  std::vector<std::string> waves;
  std::function<void(const std::string&)> onWave;  // called with each name as it is asked for

 private:
  CSoundMgr* before_;
};
