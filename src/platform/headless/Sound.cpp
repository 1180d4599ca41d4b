// The headless sound recorder and the null sound port.
#include "platform/api/Sound.h"

#include <cstdio>
#include <sstream>

#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"

namespace plat {
namespace {

ISoundPort* g_port = nullptr;

std::string Fmt(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}
std::string Fmt(SoundVec3 v) {
  return "(" + Fmt(v.x) + "," + Fmt(v.y) + "," + Fmt(v.z) + ")";
}
std::string Num(long long v) {
  return std::to_string(v);
}

// Length of a stream file that is a PCM wave, else 0.
std::uint32_t WaveFileMs(const std::string& gamePath) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(gamePath, bytes)) return 0;
  WaveImageInfo info;
  if (ParseWaveImage(bytes.data(), bytes.size(), info) != WaveParse::kOk) return 0;
  return PcmDurationMs(info);
}

}  // namespace

ISoundPort& SoundPort() {
  return g_port ? *g_port : DefaultSoundRecorder();
}
void SetSoundPort(ISoundPort* port) {
  g_port = port;
}

HeadlessSoundPort& DefaultSoundRecorder() {
  static HeadlessSoundPort recorder;
  return recorder;
}

int HeadlessSoundPort::CountCalls(const std::string& prefix) const {
  int n = 0;
  for (const std::string& c : calls)
    if (c.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

HeadlessSoundPort::Voice* HeadlessSoundPort::FindVoice(SoundHandle h) {
  auto it = voices.find(h);
  return it == voices.end() ? nullptr : &it->second;
}

HeadlessSoundPort::Stream* HeadlessSoundPort::FindStream(SoundHandle h) {
  auto it = streams.find(h);
  return it == streams.end() ? nullptr : &it->second;
}

bool HeadlessSoundPort::Startup() {
  Log("Startup");
  return true;
}
void HeadlessSoundPort::Shutdown() {
  Log("Shutdown");
}
void HeadlessSoundPort::SetPreference(int number, int value) {
  Log("SetPreference " + Num(number) + " " + Num(value));
}

SoundHandle HeadlessSoundPort::OpenDigitalDriver(int rate, int bits, int channels, unsigned flags) {
  SoundHandle h = failDriver || driver ? 0 : NewHandle();
  Log("OpenDigitalDriver " + Num(rate) + " " + Num(bits) + " " + Num(channels) + " " + Num(flags) + " -> " +
      Num(h));
  if (h) {
    driver = h;
    driverRate = rate;
    driverBits = bits;
    driverChannels = channels;
  }
  return h;
}

void HeadlessSoundPort::CloseDigitalDriver(SoundHandle h) {
  Log("CloseDigitalDriver " + Num(h));
  if (h == driver) driver = 0;
}

SoundHandle HeadlessSoundPort::AllocateSample(SoundHandle drv) {
  SoundHandle h = 0;
  if (drv && drv == driver && allocated2d_ < sampleLimit) {
    h = NewHandle();
    ++allocated2d_;
    voices[h] = Voice();
  }
  Log("AllocateSample -> " + Num(h));
  return h;
}

void HeadlessSoundPort::ReleaseSample(SoundHandle h) {
  Log("ReleaseSample " + Num(h));
  if (voices.erase(h)) --allocated2d_;
}

void HeadlessSoundPort::InitSample(SoundHandle h) {
  Log("InitSample " + Num(h));
  if (Voice* v = FindVoice(h)) *v = Voice();
}

bool HeadlessSoundPort::SetVoiceFile(SoundHandle h, const void* image, std::size_t size, const char* what) {
  Voice* v = FindVoice(h);
  WaveImageInfo info;
  bool ok = v && ParseWaveImage(image, size, info) == WaveParse::kOk && IsPlayablePcm(info);
  Log(std::string(what) + " " + Num(h) + " " + Num(static_cast<long long>(size)) + " -> " + (ok ? "1" : "0"));
  if (!v) return false;
  v->hasData = ok;
  v->playing = false;
  v->lengthMs = ok ? PcmDurationMs(info) : 0;
  return ok;
}

bool HeadlessSoundPort::SetSampleFile(SoundHandle h, const void* image, std::size_t size) {
  return SetVoiceFile(h, image, size, "SetSampleFile");
}

void HeadlessSoundPort::SetSampleVolume(SoundHandle h, int volume) {
  Log("SetSampleVolume " + Num(h) + " " + Num(volume));
  if (Voice* v = FindVoice(h)) v->volume = volume;
}

void HeadlessSoundPort::StartSample(SoundHandle h) {
  Log("StartSample " + Num(h));
  if (Voice* v = FindVoice(h); v && v->hasData) {
    v->playing = true;
    v->startMs = TimeGetTime();
  }
}

void HeadlessSoundPort::EndSample(SoundHandle h) {
  Log("EndSample " + Num(h));
  if (Voice* v = FindVoice(h)) v->playing = false;
}

int HeadlessSoundPort::VoiceStatus(SoundHandle h) {
  Voice* v = FindVoice(h);
  if (!v) return kSoundFree;
  if (v->playing && TimeGetTime() - v->startMs >= v->lengthMs) v->playing = false;
  return v->playing ? kSoundPlaying : kSoundDone;
}

int HeadlessSoundPort::SampleStatus(SoundHandle h) {
  return VoiceStatus(h);
}

bool HeadlessSoundPort::EnumerateProvider(int& cursor, std::string& name, SoundHandle& prov) {
  if (cursor < 0 || cursor >= static_cast<int>(providers.size())) return false;
  name = providers[static_cast<std::size_t>(cursor)];
  prov = 1000 + static_cast<SoundHandle>(cursor);
  ++cursor;
  Log("EnumerateProvider -> " + name);
  return true;
}

bool HeadlessSoundPort::OpenProvider(SoundHandle prov) {
  Log("OpenProvider " + Num(prov) + " -> " + (failProviderOpen ? "0" : "1"));
  if (failProviderOpen) return false;
  provider = prov;
  return true;
}

void HeadlessSoundPort::CloseProvider(SoundHandle prov) {
  Log("CloseProvider " + Num(prov));
  if (prov == provider) provider = 0;
}

int HeadlessSoundPort::ProviderSpeakerType(SoundHandle) {
  return speakerType;
}
void HeadlessSoundPort::SetSpeakerType(SoundHandle prov, int type) {
  Log("SetSpeakerType " + Num(prov) + " " + Num(type));
  providerSpeakerTypeSet = type;
}
bool HeadlessSoundPort::ProviderHasRoomTypes(SoundHandle) {
  return roomTypes;
}
void HeadlessSoundPort::SetRoomType(SoundHandle prov, int type) {
  Log("SetRoomType " + Num(prov) + " " + Num(type));
  roomTypeSet = type;
}

SoundHandle HeadlessSoundPort::OpenListener(SoundHandle prov) {
  SoundHandle h = failListener || prov != provider ? 0 : NewHandle();
  Log("OpenListener " + Num(prov) + " -> " + Num(h));
  if (h) listener = h;
  return h;
}

void HeadlessSoundPort::CloseListener(SoundHandle h) {
  Log("CloseListener " + Num(h));
  if (h == listener) listener = 0;
}

void HeadlessSoundPort::SetListenerOrientation(SoundHandle h, SoundVec3 face, SoundVec3 up) {
  Log("SetListenerOrientation " + Num(h) + " " + Fmt(face) + " " + Fmt(up));
  listenerFace = face;
  listenerUp = up;
}

SoundHandle HeadlessSoundPort::Allocate3dSample(SoundHandle prov) {
  SoundHandle h = 0;
  if (prov && prov == provider && allocated3d_ < sampleLimit) {
    h = NewHandle();
    ++allocated3d_;
    voices[h] = Voice();
    voices[h].is3d = true;
  }
  Log("Allocate3dSample -> " + Num(h));
  return h;
}

void HeadlessSoundPort::Release3dSample(SoundHandle h) {
  Log("Release3dSample " + Num(h));
  if (voices.erase(h)) --allocated3d_;
}

bool HeadlessSoundPort::Set3dSampleFile(SoundHandle h, const void* image, std::size_t size) {
  return SetVoiceFile(h, image, size, "Set3dSampleFile");
}

void HeadlessSoundPort::Set3dEffectsLevel(SoundHandle h, float level) {
  Log("Set3dEffectsLevel " + Num(h) + " " + Fmt(level));
  if (Voice* v = FindVoice(h)) v->effectsLevel = level;
}

void HeadlessSoundPort::Set3dPosition(SoundHandle h, SoundVec3 p) {
  Log("Set3dPosition " + Num(h) + " " + Fmt(p));
  if (Voice* v = FindVoice(h)) v->position = p;
}

void HeadlessSoundPort::Set3dOrientation(SoundHandle h, SoundVec3 face, SoundVec3 up) {
  Log("Set3dOrientation " + Num(h) + " " + Fmt(face) + " " + Fmt(up));
  if (Voice* v = FindVoice(h)) {
    v->face = face;
    v->up = up;
  }
}

void HeadlessSoundPort::Set3dVolume(SoundHandle h, int volume) {
  Log("Set3dVolume " + Num(h) + " " + Num(volume));
  if (Voice* v = FindVoice(h)) v->volume = volume;
}

void HeadlessSoundPort::Set3dDistances(SoundHandle h, float maxDistance, float minDistance) {
  Log("Set3dDistances " + Num(h) + " " + Fmt(maxDistance) + " " + Fmt(minDistance));
  if (Voice* v = FindVoice(h)) {
    v->maxDistance = maxDistance;
    v->minDistance = minDistance;
  }
}

void HeadlessSoundPort::Start3dSample(SoundHandle h) {
  Log("Start3dSample " + Num(h));
  if (Voice* v = FindVoice(h); v && v->hasData) {
    v->playing = true;
    v->startMs = TimeGetTime();
  }
}

void HeadlessSoundPort::End3dSample(SoundHandle h) {
  Log("End3dSample " + Num(h));
  if (Voice* v = FindVoice(h)) v->playing = false;
}

int HeadlessSoundPort::Sample3dStatus(SoundHandle h) {
  return VoiceStatus(h);
}

SoundHandle HeadlessSoundPort::OpenStream(SoundHandle drv, const std::string& gamePath) {
  SoundHandle h = 0;
  if (drv && drv == driver && Exists(gamePath) && !IsFolder(gamePath)) {
    h = NewHandle();
    Stream s;
    s.path = gamePath;
    auto it = streamLengthMs.find(gamePath);
    if (it != streamLengthMs.end()) {
      s.lengthMs = it->second;
    } else {
      s.lengthMs = WaveFileMs(gamePath);
      if (s.lengthMs == 0) s.lengthMs = defaultStreamMs;
    }
    streams[h] = s;
  }
  Log("OpenStream " + gamePath + " -> " + Num(h));
  return h;
}

void HeadlessSoundPort::CloseStream(SoundHandle h) {
  Log("CloseStream " + Num(h));
  streams.erase(h);
}

void HeadlessSoundPort::SetStreamVolume(SoundHandle h, int volume) {
  Log("SetStreamVolume " + Num(h) + " " + Num(volume));
  if (Stream* s = FindStream(h)) s->volume = volume;
}

void HeadlessSoundPort::SetStreamLoopCount(SoundHandle h, int loops) {
  Log("SetStreamLoopCount " + Num(h) + " " + Num(loops));
  if (Stream* s = FindStream(h)) s->loops = loops;
}

void HeadlessSoundPort::StartStream(SoundHandle h) {
  Log("StartStream " + Num(h));
  if (Stream* s = FindStream(h)) {
    s->started = true;
    s->paused = false;
    s->playedMs = 0;
    s->runStartMs = TimeGetTime();
  }
}

void HeadlessSoundPort::PauseStream(SoundHandle h, int pause) {
  Log("PauseStream " + Num(h) + " " + Num(pause));
  Stream* s = FindStream(h);
  if (!s || !s->started) return;
  if (pause && !s->paused) {
    s->playedMs += TimeGetTime() - s->runStartMs;
    s->paused = true;
  } else if (!pause && s->paused) {
    s->runStartMs = TimeGetTime();
    s->paused = false;
  }
}

int HeadlessSoundPort::StreamStatus(SoundHandle h) {
  Stream* s = FindStream(h);
  if (!s) return kSoundFree;
  if (!s->started) return kSoundDone;
  std::uint64_t played = s->playedMs + (s->paused ? 0u : TimeGetTime() - s->runStartMs);
  if (s->loops > 0 && played >= static_cast<std::uint64_t>(s->lengthMs) * static_cast<unsigned>(s->loops))
    return kSoundDone;
  return s->paused ? kSoundStopped : kSoundPlaying;
}

// ---------------------------------------------------------------------------------------------------

namespace {

class NullSoundPort : public ISoundPort {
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
  return std::make_unique<NullSoundPort>();
}

}  // namespace plat
