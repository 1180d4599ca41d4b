// The null sound port: plays nothing and keeps nothing.
#include "platform/api/Sound.h"

#include "platform/api/FileSystem.h"

namespace plat {
namespace {

ISoundPort* g_soundPort = nullptr;

class NullSound : public ISoundPort {
 public:
  bool Startup() override { return true; }
  void Shutdown() override {}
  void SetPreference(int, int) override {}
  SoundHandle OpenDigitalDriver(int, int, int, unsigned) override { return Next(); }
  void CloseDigitalDriver(SoundHandle) override {}
  SoundHandle AllocateSample(SoundHandle) override { return Next(); }
  void ReleaseSample(SoundHandle) override {}
  void InitSample(SoundHandle) override {}
  bool SetSampleFile(SoundHandle, const void*, std::size_t) override { return true; }
  void SetSampleVolume(SoundHandle, int) override {}
  void StartSample(SoundHandle) override {}
  void EndSample(SoundHandle) override {}
  int SampleStatus(SoundHandle) override { return kSoundDone; }
  bool EnumerateProvider(int& cursor, std::string& name, SoundHandle& prov) override {
    if (cursor != 0) return false;
    cursor = 1;
    name = kPositionalProviderName;
    prov = Next();
    return true;
  }
  bool OpenProvider(SoundHandle) override { return true; }
  void CloseProvider(SoundHandle) override {}
  int ProviderSpeakerType(SoundHandle) override { return -1; }
  void SetSpeakerType(SoundHandle, int) override {}
  bool ProviderHasRoomTypes(SoundHandle) override { return false; }
  void SetRoomType(SoundHandle, int) override {}
  SoundHandle OpenListener(SoundHandle) override { return Next(); }
  void CloseListener(SoundHandle) override {}
  void SetListenerOrientation(SoundHandle, SoundVec3, SoundVec3) override {}
  SoundHandle Allocate3dSample(SoundHandle) override { return Next(); }
  void Release3dSample(SoundHandle) override {}
  bool Set3dSampleFile(SoundHandle, const void*, std::size_t) override { return true; }
  void Set3dEffectsLevel(SoundHandle, float) override {}
  void Set3dPosition(SoundHandle, SoundVec3) override {}
  void Set3dOrientation(SoundHandle, SoundVec3, SoundVec3) override {}
  void Set3dVolume(SoundHandle, int) override {}
  void Set3dDistances(SoundHandle, float, float) override {}
  void Start3dSample(SoundHandle) override {}
  void End3dSample(SoundHandle) override {}
  int Sample3dStatus(SoundHandle) override { return kSoundDone; }
  SoundHandle OpenStream(SoundHandle, const std::string& gamePath) override {
    return Exists(gamePath) && !IsFolder(gamePath) ? Next() : 0;
  }
  void CloseStream(SoundHandle) override {}
  void SetStreamVolume(SoundHandle, int) override {}
  void SetStreamLoopCount(SoundHandle, int) override {}
  void StartStream(SoundHandle) override {}
  void PauseStream(SoundHandle, int) override {}
  int StreamStatus(SoundHandle) override { return kSoundPlaying; }

 private:
  SoundHandle Next() { return next_++; }
  SoundHandle next_ = 1;
};

}  // namespace

std::unique_ptr<ISoundPort> MakeNullSoundPort() {
  return std::make_unique<NullSound>();
}

ISoundPort& DefaultNullSoundPort() {
  static NullSound port;
  return port;
}

ISoundPort& SoundPort() {
  return g_soundPort ? *g_soundPort : DefaultNullSoundPort();
}
void SetSoundPort(ISoundPort* port) {
  g_soundPort = port;
}

}  // namespace plat
