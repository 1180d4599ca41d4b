#pragma once
// The recording sound port: keeps one line per call and the live samples, listener and streams, and
// lets sample and stream statuses advance on the clock port by each sound's length. The test scripts
// what fails (the driver, the provider, the listener, allocations past a limit) and what the
// providers report.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/api/Sound.h"

namespace plat {

class RecordingSoundPort : public ISoundPort {
 public:
  struct Voice {
    bool is3d = false;
    bool hasData = false;
    int volume = 127;
    std::uint32_t lengthMs = 0;
    bool playing = false;
    std::uint32_t startMs = 0;
    SoundVec3 position, face, up;
    float effectsLevel = 0, maxDistance = 0, minDistance = 0;
  };
  struct Stream {
    std::string path;
    int volume = 127;
    int loops = 1;
    bool started = false, paused = false;
    std::uint32_t lengthMs = 0;
    std::uint32_t playedMs = 0;    // before the current run
    std::uint32_t runStartMs = 0;  // clock time the current run started (while playing)
  };

  bool Startup() override;
  void Shutdown() override;
  void SetPreference(int number, int value) override;
  SoundHandle OpenDigitalDriver(int rate, int bits, int channels, unsigned flags) override;
  void CloseDigitalDriver(SoundHandle driver) override;
  SoundHandle AllocateSample(SoundHandle driver) override;
  void ReleaseSample(SoundHandle sample) override;
  void InitSample(SoundHandle sample) override;
  bool SetSampleFile(SoundHandle sample, const void* image, std::size_t size) override;
  void SetSampleVolume(SoundHandle sample, int volume) override;
  void StartSample(SoundHandle sample) override;
  void EndSample(SoundHandle sample) override;
  int SampleStatus(SoundHandle sample) override;
  bool EnumerateProvider(int& cursor, std::string& name, SoundHandle& provider) override;
  bool OpenProvider(SoundHandle provider) override;
  void CloseProvider(SoundHandle provider) override;
  int ProviderSpeakerType(SoundHandle provider) override;
  void SetSpeakerType(SoundHandle provider, int type) override;
  bool ProviderHasRoomTypes(SoundHandle provider) override;
  void SetRoomType(SoundHandle provider, int type) override;
  SoundHandle OpenListener(SoundHandle provider) override;
  void CloseListener(SoundHandle listener) override;
  void SetListenerOrientation(SoundHandle listener, SoundVec3 face, SoundVec3 up) override;
  SoundHandle Allocate3dSample(SoundHandle provider) override;
  void Release3dSample(SoundHandle sample) override;
  bool Set3dSampleFile(SoundHandle sample, const void* image, std::size_t size) override;
  void Set3dEffectsLevel(SoundHandle sample, float level) override;
  void Set3dPosition(SoundHandle sample, SoundVec3 position) override;
  void Set3dOrientation(SoundHandle sample, SoundVec3 face, SoundVec3 up) override;
  void Set3dVolume(SoundHandle sample, int volume) override;
  void Set3dDistances(SoundHandle sample, float maxDistance, float minDistance) override;
  void Start3dSample(SoundHandle sample) override;
  void End3dSample(SoundHandle sample) override;
  int Sample3dStatus(SoundHandle sample) override;
  SoundHandle OpenStream(SoundHandle driver, const std::string& gamePath) override;
  void CloseStream(SoundHandle stream) override;
  void SetStreamVolume(SoundHandle stream, int volume) override;
  void SetStreamLoopCount(SoundHandle stream, int loops) override;
  void StartStream(SoundHandle stream) override;
  void PauseStream(SoundHandle stream, int pause) override;
  int StreamStatus(SoundHandle stream) override;

  // Script.
  bool failDriver = false;
  std::vector<std::string> providers{kPositionalProviderName};
  bool failProviderOpen = false;
  bool failListener = false;
  int speakerType = 0;  // what providers report (-1: none)
  bool roomTypes = false;
  int sampleLimit = 1000;  // allocations beyond it fail (2D and 3D each)
  // Length of a stream file that is not a PCM wave (MP3 is not decoded here).
  std::uint32_t defaultStreamMs = 60000;
  std::map<std::string, std::uint32_t> streamLengthMs;  // by game path as opened

  // Record: one line per call ("OpenDigitalDriver 22050 16 2 1 -> 1"), and the live objects.
  std::vector<std::string> calls;
  std::map<SoundHandle, Voice> voices;
  std::map<SoundHandle, Stream> streams;
  SoundHandle driver = 0, provider = 0, listener = 0;
  int driverRate = 0, driverBits = 0, driverChannels = 0;
  int providerSpeakerTypeSet = -1, roomTypeSet = -1;
  SoundVec3 listenerFace, listenerUp;
  int CountCalls(const std::string& prefix) const;
  Voice* FindVoice(SoundHandle h);
  Stream* FindStream(SoundHandle h);

 private:
  void Log(const std::string& line) { calls.push_back(line); }
  SoundHandle NewHandle() { return next_++; }
  int VoiceStatus(SoundHandle h);
  bool SetVoiceFile(SoundHandle h, const void* image, std::size_t size, const char* what);
  int allocated2d_ = 0, allocated3d_ = 0;
  SoundHandle next_ = 1;
};

// Installs a fresh recorder for the lifetime of a scope.
class ScopedSoundRecorder : public RecordingSoundPort {
 public:
  ScopedSoundRecorder() { SetSoundPort(this); }
  ~ScopedSoundRecorder() override { SetSoundPort(nullptr); }
  ScopedSoundRecorder(const ScopedSoundRecorder&) = delete;
  ScopedSoundRecorder& operator=(const ScopedSoundRecorder&) = delete;
};

}  // namespace plat
