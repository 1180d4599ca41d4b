#include "core/SoundMgr.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/ClientInfo.h"
#include "core/ClientStateLink.h"
#include "core/MainWindow.h"
#include "core/SetupRegistry.h"
#include "core/Trace.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Thread.h"
#include "res/ErrorSink.h"
#include "res/ResourceCache.h"
#include "res/WaveRes.h"

namespace {

CSoundMgr* g_soundMgr = nullptr;
using Lock = std::lock_guard<std::recursive_mutex>;

int Clamp127(int value) {
  return std::clamp(value, 0, 127);
}

// Truncation toward zero of a float that may be out of int range or not a number (0).
int Truncate(float value) {
  if (!(value == value)) return 0;
  return static_cast<int>(std::clamp(value, -1.0e9f, 1.0e9f));
}

// Time comparison that survives the clock's wrap at 2^32.
bool Due(std::uint32_t now, std::uint32_t at) {
  return static_cast<std::int32_t>(now - at) >= 0;
}

}  // namespace

CSoundMgr::CSoundMgr() = default;

CSoundMgr::~CSoundMgr() {
  Shutdown();
}

bool CSoundMgr::Startup() {
  std::fill(std::begin(samples2d_), std::end(samples2d_), 0);
  std::fill(std::begin(samples3d_), std::end(samples3d_), 0);
  std::fill(std::begin(providers_), std::end(providers_), 0);
  for (std::string& name : providerNames_) name.clear();

  const SetupRegistryValues& reg = g_setupRegistry;
  if (reg.soundMode == 0) {
    initOk_ = true;
    return true;
  }
  sampleCount_ = reg.numSampleType == 0 ? 48 : reg.numSampleType == 1 ? 32 : 16;
  sample3dCount_ = sampleCount_;

  plat::ISoundPort& port = plat::SoundPort();
  port.Startup();
  channels_ = reg.soundMode == 1 ? 1 : 2;
  rate_ = reg.digitalRateType == 0 ? 22050 : reg.digitalRateType == 1 ? 11025 : 8000;
  bits_ = reg.digitalBitsType == 0 ? 16 : 8;
  port.SetPreference(15, 0);
  driver_ = port.OpenDigitalDriver(rate_, bits_, channels_, 1);
  if (!driver_) return false;
  StopBgm();

  if (reg.soundMode == 1) {
    for (int i = 0; i < sampleCount_; ++i) {
      samples2d_[i] = port.AllocateSample(driver_);
      if (!samples2d_[i]) break;
    }
    initOk_ = true;
    return true;
  }
  if (reg.soundMode == 2) {
    const std::string wanted = plat::kPositionalProviderName;
    int found = -1;
    enumState_ = 0;
    for (int i = 0; i < kMaxProviders; ++i) {
      if (!port.EnumerateProvider(enumState_, providerNames_[i], providers_[i])) break;
      if (providerNames_[i] == wanted) {
        found = i;
        break;
      }
    }
    if (found < 0) {
      initOk_ = true;
      return true;
    }
    if (!port.OpenProvider(providers_[found])) return false;
    provider_ = providers_[found];
    if (port.ProviderSpeakerType(provider_) != -1)
      port.SetSpeakerType(provider_, static_cast<int>(reg.speakerType));
    listener_ = port.OpenListener(provider_);
    if (!listener_) return false;
    for (int i = 0; i < sample3dCount_; ++i) {
      samples3d_[i] = port.Allocate3dSample(provider_);
      if (!samples3d_[i]) break;
    }
    initOk_ = true;
    return true;
  }
  initOk_ = true;
  return true;
}

void CSoundMgr::Shutdown() {
  StopFadeThread();
  Lock lock(mutex_);
  fades_.clear();
  if (g_setupRegistry.soundMode == 0) return;
  plat::ISoundPort& port = plat::SoundPort();
  if (provider_) {
    for (plat::SoundHandle& s : samples3d_) {
      if (s) port.Release3dSample(s);
      s = 0;
    }
    if (listener_) port.CloseListener(listener_);
    listener_ = 0;
    port.CloseProvider(provider_);
    provider_ = 0;
  }
  StopBgm();
  for (plat::SoundHandle& s : samples2d_) {
    if (s) port.ReleaseSample(s);
    s = 0;
  }
  if (driver_) port.CloseDigitalDriver(driver_);
  driver_ = 0;
  port.Shutdown();
}

bool CSoundMgr::PlayWave(const char* name, float x, float y, float z, int farDistance, int nearDistance,
                         float factor) {
  Lock lock(mutex_);
  const std::int32_t mode = g_setupRegistry.soundMode;
  if (mode == 0 || !effectsOn_ || !name) return false;
  if (clickOnly_ && std::strcmp(name, kClickWaveName) != 0) return false;
  auto* wave = dynamic_cast<CWave*>(GetResourceCache().GetRes(name));
  if (!wave) return false;
  if (mode == 1) return Play2dSample(wave, x, y, z, farDistance, nearDistance, factor);
  if (mode == 2) return Play3dSample(wave, x, y, z, farDistance, nearDistance, factor);
  return false;
}

bool CSoundMgr::Play2dSample(const CWave* wave, float x, float y, float z, int farDistance, int nearDistance,
                             float factor) {
  Lock lock(mutex_);
  const float flat = std::sqrt(x * x + z * z);
  const float d = std::sqrt(y * y + flat * flat);
  if (!(d < static_cast<float>(farDistance))) return false;  // a position that is not a number too
  int v = effectVolume_;
  if (static_cast<float>(nearDistance) < d) v = Truncate(static_cast<float>(v) * nearDistance / d);
  v = Truncate(static_cast<float>(v) * factor);
  // A wave that holds nothing is not handed to a handle.
  if (!wave || !wave->GetData()) return false;
  plat::ISoundPort& port = plat::SoundPort();
  for (plat::SoundHandle s : samples2d_) {
    if (!s || port.SampleStatus(s) != plat::kSoundDone) continue;
    port.InitSample(s);
    if (!port.SetSampleFile(s, wave->GetData(), wave->GetSize())) return false;
    port.SetSampleVolume(s, Clamp127(v));
    port.StartSample(s);
    return true;
  }
  return false;
}

bool CSoundMgr::Play3dSample(const CWave* wave, float x, float y, float z, int farDistance, int nearDistance,
                             float factor) {
  Lock lock(mutex_);
  const int v = Truncate(static_cast<float>(effect3dVolume_) * factor);
  if (!provider_) return Play2dSample(wave, x, y, z, 250, 40, 1.0f);
  // A place that is not a number has no side nor distance (the 2D sound is not played either); the
  // sound port would refuse it and keep the sample where its last sound was.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
  if (!wave || !wave->GetData()) return false;
  plat::ISoundPort& port = plat::SoundPort();
  for (plat::SoundHandle s : samples3d_) {
    if (!s || port.Sample3dStatus(s) != plat::kSoundDone) continue;
    if (!port.Set3dSampleFile(s, wave->GetData(), wave->GetSize())) return false;
    port.Set3dEffectsLevel(s, 0.0f);
    port.Set3dPosition(s, {x, y, z});
    port.Set3dOrientation(s, {-x, -y, -z}, {0, 1, 0});
    port.Set3dVolume(s, Clamp127(v));
    port.Set3dDistances(s, static_cast<float>(farDistance), static_cast<float>(nearDistance));
    port.Start3dSample(s);
    return true;
  }
  return false;
}

void CSoundMgr::PlayBgm(const char* name, int loops) {
  if (g_setupRegistry.soundMode == 0) return;
  std::string missing;
  {
    Lock lock(mutex_);
    const std::string wanted = name ? name : mapBgmName_;
    if (wanted == bgmName_) return;
    StopBgm();
    bgmName_ = wanted;
    plat::ISoundPort& port = plat::SoundPort();
    stream_ = driver_ ? port.OpenStream(driver_, wanted) : 0;
    if (stream_) {
      port.SetStreamVolume(stream_, streamVolume_);
      port.SetStreamLoopCount(stream_, loops);
      port.StartStream(stream_);
      return;
    }
    missing = wanted;
  }
  // The box is shown without the lock: the fades go on meanwhile.
  if (IsAdminAccount(ClientStateLink().AccountId())) {
    char text[512];
    std::snprintf(text, sizeof text, "can't find %s file(this meessage showed only if you are gm character)",
                  missing.c_str());
    plat::MessageBoxPort().Show("Error Message", SystemBoxText(text), plat::kMbOk, g_mainWindow.window != 0);
  }
}

int CSoundMgr::GetStreamVolume() const {
  Lock lock(mutex_);
  return streamVolume_;
}

int CSoundMgr::GetFadeCount() const {
  Lock lock(mutex_);
  return static_cast<int>(fades_.size());
}

bool CSoundMgr::FadeThreadRunning() const {
  Lock lock(mutex_);
  return fadeThread_.joinable();
}

void CSoundMgr::SetMapBgm(const char* name) {
  bool play = false;
  {
    Lock lock(mutex_);
    mapBgmName_ = name ? name : "";
    play = musicOn_ != 0;
  }
  // Not under the lock: PlayBgm shows its box about a missing file without it, and the fades go on.
  if (play) PlayBgm(nullptr, 0);
  Lock lock(mutex_);
  if (provider_) {
    plat::ISoundPort& port = plat::SoundPort();
    roomTypes_ = port.ProviderHasRoomTypes(provider_) ? 1 : 0;
    if (roomTypes_) port.SetRoomType(provider_, 0);
  }
}

void CSoundMgr::StopBgm() {
  Lock lock(mutex_);
  bgmName_.clear();
  if (stream_) plat::SoundPort().CloseStream(stream_);
  stream_ = 0;
}

void CSoundMgr::PauseBgm(int pause) {
  Lock lock(mutex_);
  if (stream_) plat::SoundPort().PauseStream(stream_, pause);
}

bool CSoundMgr::IsBgmFinished() {
  Lock lock(mutex_);
  return g_setupRegistry.soundMode != 0 && stream_ &&
         plat::SoundPort().StreamStatus(stream_) == plat::kSoundDone;
}

void CSoundMgr::StopAllSamples() {
  Lock lock(mutex_);
  plat::ISoundPort& port = plat::SoundPort();
  for (plat::SoundHandle s : samples2d_)
    if (s) port.EndSample(s);
  if (provider_)
    for (plat::SoundHandle s : samples3d_)
      if (s) port.End3dSample(s);
}

void CSoundMgr::SetEffectVolume(int value) {
  effectVolume_ = Clamp127(value);
}
void CSoundMgr::Set3dEffectVolume(int value) {
  effect3dVolume_ = Clamp127(value);
}
void CSoundMgr::SetBgmVolume(int value) {
  bgmVolume_ = Clamp127(value);
}

void CSoundMgr::SetStreamVolume(int value) {
  Lock lock(mutex_);
  streamVolume_ = Clamp127(value);
  if (stream_) plat::SoundPort().SetStreamVolume(stream_, streamVolume_);
}

void CSoundMgr::SetListenerDirection(float angleDegrees) {
  Lock lock(mutex_);
  if (!listener_) return;
  const int a = Truncate(180.0f - angleDegrees);
  plat::SoundPort().SetListenerOrientation(listener_, {SinDeg(a), 0.0f, -CosDeg(a)}, {0.0f, 1.0f, 0.0f});
}

void CSoundMgr::SetRoomType(int type) {
  Lock lock(mutex_);
  if (provider_ && roomTypes_) plat::SoundPort().SetRoomType(provider_, type);
}

void CSoundMgr::SetEffectsOn(int on) {
  effectsOn_ = on;
  if (on) clickOnly_ = 0;
}

int CSoundMgr::GetAllocated2d() const {
  return static_cast<int>(
      std::count_if(std::begin(samples2d_), std::end(samples2d_), [](auto s) { return s != 0; }));
}

int CSoundMgr::GetAllocated3d() const {
  return static_cast<int>(
      std::count_if(std::begin(samples3d_), std::end(samples3d_), [](auto s) { return s != 0; }));
}

// ---------------------------------------------------------------------------------------------------
// Fades. The queue's length is the fade counter: a running fade ends at its next step when a newer
// one is queued; a waiting fade starts when it is the only one left. Of several waiting fades only
// the newest survives, so that no fade waits for ever on another waiting one.

void CSoundMgr::StartBgmFade(int target) {
  Lock lock(mutex_);
  const std::uint32_t now = plat::TimeGetTime();
  if (streamVolume_ == 0) return;  // counted and uncounted at once: nothing to fade
  // Without the thread (the system refuses one) the fade is done at once: nothing else would step it
  // while no frame calls ProcessBgmFades, and a fade-out left half-way would keep the music playing.
  bool atOnce = false;
  if (BgmFadeThread && !fadeThread_.joinable() && !stopFades_) {
    std::string why;
    fadeThread_ = plat::StartThread([this] { FadeThreadMain(); }, &why);
    if (!fadeThread_.joinable()) {
      Trace("sound: the music fade thread cannot start (" + why + "); the fade is done at once");
      atOnce = true;
    }
  }
  Fade fade;
  fade.target = target;
  fade.dueMs = now;
  fades_.push_back(fade);
  if (fades_.size() == 1)
    StepFade(0, now);
  else
    fades_.back().dueMs = now + 5;
  if (atOnce) StepFades(false);
  fadeWake_.notify_all();
}

// The fade thread: carries out the due steps, then waits a little (or, with no fade left, until one
// is started or the manager ends).
void CSoundMgr::FadeThreadMain() {
  std::unique_lock<std::recursive_mutex> lock(mutex_);
  while (!stopFades_) {
    ProcessBgmFades();
    if (fades_.empty())
      fadeWake_.wait(lock, [this] { return stopFades_ || !fades_.empty(); });
    else
      fadeWake_.wait_for(lock, std::chrono::milliseconds(2));
  }
}

void CSoundMgr::StopFadeThread() {
  std::thread thread;
  {
    Lock lock(mutex_);
    stopFades_ = true;
    thread = std::move(fadeThread_);
  }
  fadeWake_.notify_all();
  if (thread.joinable()) thread.join();
  Lock lock(mutex_);
  stopFades_ = false;
}

void CSoundMgr::StepFade(std::size_t index, std::uint32_t at) {
  Fade& f = fades_[index];
  if (!f.running) {
    if (fades_.size() != 1) {
      if (index + 1 < fades_.size()) {
        fades_.erase(fades_.begin() + static_cast<std::ptrdiff_t>(index));  // a newer one is waiting
      } else {
        f.dueMs = at + 5;
      }
      return;
    }
    f.running = true;
    if (f.target == 0) {
      f.volume = streamVolume_;
    } else {
      PauseBgm(0);
      f.volume = 0;
    }
  }
  if (fades_.size() != 1) {  // a newer fade started: this one ends here
    fades_.erase(fades_.begin() + static_cast<std::ptrdiff_t>(index));
    return;
  }
  if (f.target == 0) {
    if (f.volume >= 1) {
      SetStreamVolume(f.volume--);
      f.dueMs = at + 10;
    } else {
      PauseBgm(1);
      fades_.erase(fades_.begin() + static_cast<std::ptrdiff_t>(index));
    }
  } else {
    if (f.volume <= f.target - 1) {
      SetStreamVolume(f.volume++);
      f.dueMs = at + 10;
    } else {
      fades_.erase(fades_.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
}

void CSoundMgr::ProcessBgmFades() {
  Lock lock(mutex_);
  StepFades(true);
}

void CSoundMgr::StepFades(bool dueOnly) {
  const std::uint32_t now = plat::TimeGetTime();
  // Carry out the steps in time order, the older fade first on a tie.
  while (!fades_.empty()) {
    std::size_t next = 0;
    for (std::size_t i = 1; i < fades_.size(); ++i)
      if (static_cast<std::int32_t>(fades_[i].dueMs - fades_[next].dueMs) < 0) next = i;
    if (dueOnly && !Due(now, fades_[next].dueMs)) break;
    StepFade(next, fades_[next].dueMs);
  }
}

// ---------------------------------------------------------------------------------------------------

CSoundMgr* GetSoundMgr() {
  return g_soundMgr;
}

bool CreateSoundMgr() {
  if (g_soundMgr) return false;
  g_soundMgr = new CSoundMgr;
  if (!g_soundMgr->Startup()) {
    delete g_soundMgr;
    g_soundMgr = nullptr;
    return false;
  }
  return true;
}

void DestroySoundMgr() {
  delete g_soundMgr;
  g_soundMgr = nullptr;
}

void SetSoundMgr(CSoundMgr* mgr) {
  g_soundMgr = mgr;
}

void PlayListenerWave(const char* name) {
  if (g_soundMgr && name && *name) g_soundMgr->PlayWave(name, 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
}

void StartBgmFade(int target) {
  if (g_soundMgr) g_soundMgr->StartBgmFade(target);
}

void ProcessBgmFades() {
  if (g_soundMgr) g_soundMgr->ProcessBgmFades();
}
