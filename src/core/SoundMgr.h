#pragma once
// The sound manager: effect sounds from wave resources on a pool of 2D or 3D sample handles, one
// background-music stream opened by file name, the 3D listener that follows the camera, and the
// music fades of the modes. One instance, created at start-up from the registry sound values that
// start-up reads into g_setupRegistry.
//
// Music fades run on the clock, not on frames: StartBgmFade queues a fade, and the manager's fade
// thread carries out every step that is due (one volume step each 10 ms of the clock port) whether or
// not frames are drawn (a mode's own fade loop, a map load). A newer fade makes the running one stop at
// its next step and then runs from the volume it left. The fades and their thread belong to the
// manager, so destroying it ends them. One lock guards the manager: the fade thread and the main thread
// take turns on the music stream and the sound port.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/CoreGlobals.h"
#include "platform/api/Sound.h"

class CWave;

// The interface click, the one wave played while the click-only flag is set (code page 949 bytes).
inline constexpr const char* kClickWaveName = "\xB9\xF6\xC6\xB0\xBC\xD2\xB8\xAE.wav";

class CSoundMgr {
 public:
  static constexpr int kMaxSamples = 48;
  static constexpr int kMaxProviders = 64;

  CSoundMgr();
  virtual ~CSoundMgr();
  CSoundMgr(const CSoundMgr&) = delete;
  CSoundMgr& operator=(const CSoundMgr&) = delete;

  bool Startup();
  void Shutdown();

  // A wave resource played at an offset from the listener; false when nothing plays. Virtual so that
  // a test's manager can note the names it is asked for.
  virtual bool PlayWave(const char* name, float x, float y, float z, int farDistance, int nearDistance,
                        float factor);
  bool Play2dSample(const CWave* wave, float x, float y, float z, int farDistance, int nearDistance,
                    float factor);
  bool Play3dSample(const CWave* wave, float x, float y, float z, int farDistance, int nearDistance,
                    float factor);

  // Null plays the map music. Loop count 0 loops for ever.
  void PlayBgm(const char* name, int loops);
  void SetMapBgm(const char* name);
  void StopBgm();
  void PauseBgm(int pause);
  bool IsBgmFinished();
  void StopAllSamples();

  void SetEffectVolume(int value);
  void Set3dEffectVolume(int value);
  void SetBgmVolume(int value);
  void SetStreamVolume(int value);
  int GetStreamVolume() const;
  void SetListenerDirection(float angleDegrees);
  void SetRoomType(int type);

  // Effects on (1) also clears the click-only flag.
  void SetEffectsOn(int on);
  void SetClickOnly(int on) { clickOnly_ = on; }
  void SetMusicOn(int on) { musicOn_ = on; }
  int IsEffectsOn() const { return effectsOn_; }
  // Set by the server's music packet after it started a piece: the game mode goes back to the map's
  // music once that piece has ended.
  bool restoreMapMusic = false;
  int IsClickOnly() const { return clickOnly_; }
  int IsMusicOn() const { return musicOn_; }
  // The switches themselves, for the option commands that set them by address.
  int* MusicOnFlag() { return &musicOn_; }
  int* EffectsOnFlag() { return &effectsOn_; }

  // Music fades: target 0 fades out and pauses, any other target resumes and fades in to it. The fade
  // thread starts with the first fade (unless BgmFadeThread is off); when the system refuses it, the
  // fade is done at once (a trace line says why) and the next fade tries again. ProcessBgmFades carries
  // out the steps that are due now; the fade thread calls it, and tests that step fades by hand.
  void StartBgmFade(int target);
  void ProcessBgmFades();
  int GetFadeCount() const;
  bool FadeThreadRunning() const;

  bool IsInitOk() const { return initOk_; }
  int GetEffectVolume() const { return effectVolume_; }
  int Get3dEffectVolume() const { return effect3dVolume_; }
  int GetBgmVolume() const { return bgmVolume_; }
  int GetSampleCount() const { return sampleCount_; }
  int GetRate() const { return rate_; }
  int GetBits() const { return bits_; }
  int GetChannels() const { return channels_; }
  int GetAllocated2d() const;
  int GetAllocated3d() const;
  bool Has3dProvider() const { return provider_ != 0; }
  bool HasListener() const { return listener_ != 0; }
  int GetRoomTypeFlag() const { return roomTypes_; }
  const std::string& GetBgmName() const { return bgmName_; }
  const std::string& GetMapBgmName() const { return mapBgmName_; }
  plat::SoundHandle GetStream() const { return stream_; }

 private:
  struct Fade {
    int target = 0;
    bool running = false;
    int volume = 0;           // the next volume to set while running
    std::uint32_t dueMs = 0;  // the next step (running) or the next check (waiting)
  };
  void StepFade(std::size_t index, std::uint32_t at);
  // Carries out the steps due now, or (dueOnly false) every step until no fade is left.
  void StepFades(bool dueOnly);
  void FadeThreadMain();
  void StopFadeThread();

  bool initOk_ = false;
  int effectsOn_ = 1;
  int clickOnly_ = 0;
  int musicOn_ = 1;
  plat::SoundHandle driver_ = 0;
  plat::SoundHandle stream_ = 0;
  plat::SoundHandle samples2d_[kMaxSamples] = {};
  int bgmVolume_ = 100;
  int streamVolume_ = 100;
  int effectVolume_ = 100;
  int rate_ = 0, bits_ = 0, channels_ = 0, sampleCount_ = 0;
  std::string bgmName_;
  std::string mapBgmName_;
  int effect3dVolume_ = 100;
  std::string providerNames_[kMaxProviders];
  plat::SoundHandle providers_[kMaxProviders] = {};
  plat::SoundHandle provider_ = 0;
  int enumState_ = 0;
  plat::SoundHandle samples3d_[kMaxSamples] = {};
  plat::SoundHandle listener_ = 0;
  int roomTypes_ = 0;
  int sample3dCount_ = 0;
  std::deque<Fade> fades_;  // oldest first; their number is the fade counter

  mutable std::recursive_mutex mutex_;
  std::condition_variable_any fadeWake_;
  std::thread fadeThread_;
  bool stopFades_ = false;
};

// BgmFadeThread (whether managers run their fades on their own thread): CoreGlobals.h.

// The singleton: null when there is none.
CSoundMgr* GetSoundMgr();
// False when it exists already or its start-up fails (it is then deleted again).
bool CreateSoundMgr();
void DestroySoundMgr();
// Puts a manager the caller owns in place (null: none), for a test or a tool that makes its own; it
// must be taken out again before it goes.
void SetSoundMgr(CSoundMgr* mgr);

// An interface sound at the listener (offset 0, 0, 0, distances 250 and 40, factor 1.0); nothing
// without a sound manager or for an empty name.
void PlayListenerWave(const char* name);

// The modes' fade entry points: StartBgmFade(music volume) fades in, StartBgmFade(0) fades out.
// Nothing happens without a sound manager. ProcessBgmFades carries out the steps due now.
void StartBgmFade(int target);
void ProcessBgmFades();
