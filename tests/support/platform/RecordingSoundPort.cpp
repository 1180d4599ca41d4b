#include "support/platform/RecordingSoundPort.h"

#include <cstdio>

#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"

namespace plat {
namespace {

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

int RecordingSoundPort::CountCalls(const std::string& prefix) const {
  int n = 0;
  for (const std::string& c : calls)
    if (c.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

RecordingSoundPort::Voice* RecordingSoundPort::FindVoice(SoundHandle h) {
  auto it = voices.find(h);
  return it == voices.end() ? nullptr : &it->second;
}

RecordingSoundPort::Stream* RecordingSoundPort::FindStream(SoundHandle h) {
  auto it = streams.find(h);
  return it == streams.end() ? nullptr : &it->second;
}

bool RecordingSoundPort::Startup() {
  Log("Startup");
  return true;
}
void RecordingSoundPort::Shutdown() {
  Log("Shutdown");
}
void RecordingSoundPort::SetPreference(int number, int value) {
  Log("SetPreference " + Num(number) + " " + Num(value));
}

SoundHandle RecordingSoundPort::OpenDigitalDriver(int rate, int bits, int channels, unsigned flags) {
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

void RecordingSoundPort::CloseDigitalDriver(SoundHandle h) {
  Log("CloseDigitalDriver " + Num(h));
  if (h == driver) driver = 0;
}

SoundHandle RecordingSoundPort::AllocateSample(SoundHandle drv) {
  SoundHandle h = 0;
  if (drv && drv == driver && allocated2d_ < sampleLimit) {
    h = NewHandle();
    ++allocated2d_;
    voices[h] = Voice();
  }
  Log("AllocateSample -> " + Num(h));
  return h;
}

void RecordingSoundPort::ReleaseSample(SoundHandle h) {
  Log("ReleaseSample " + Num(h));
  if (voices.erase(h)) --allocated2d_;
}

void RecordingSoundPort::InitSample(SoundHandle h) {
  Log("InitSample " + Num(h));
  if (Voice* v = FindVoice(h)) *v = Voice();
}

bool RecordingSoundPort::SetVoiceFile(SoundHandle h, const void* image, std::size_t size, const char* what) {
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

bool RecordingSoundPort::SetSampleFile(SoundHandle h, const void* image, std::size_t size) {
  return SetVoiceFile(h, image, size, "SetSampleFile");
}

void RecordingSoundPort::SetSampleVolume(SoundHandle h, int volume) {
  Log("SetSampleVolume " + Num(h) + " " + Num(volume));
  if (Voice* v = FindVoice(h)) v->volume = volume;
}

void RecordingSoundPort::StartSample(SoundHandle h) {
  Log("StartSample " + Num(h));
  if (Voice* v = FindVoice(h); v && v->hasData) {
    v->playing = true;
    v->startMs = TimeGetTime();
  }
}

void RecordingSoundPort::EndSample(SoundHandle h) {
  Log("EndSample " + Num(h));
  if (Voice* v = FindVoice(h)) v->playing = false;
}

int RecordingSoundPort::VoiceStatus(SoundHandle h) {
  Voice* v = FindVoice(h);
  if (!v) return kSoundFree;
  if (v->playing && TimeGetTime() - v->startMs >= v->lengthMs) v->playing = false;
  return v->playing ? kSoundPlaying : kSoundDone;
}

int RecordingSoundPort::SampleStatus(SoundHandle h) {
  return VoiceStatus(h);
}

bool RecordingSoundPort::EnumerateProvider(int& cursor, std::string& name, SoundHandle& prov) {
  if (cursor < 0 || cursor >= static_cast<int>(providers.size())) return false;
  name = providers[static_cast<std::size_t>(cursor)];
  prov = 1000 + static_cast<SoundHandle>(cursor);
  ++cursor;
  Log("EnumerateProvider -> " + name);
  return true;
}

bool RecordingSoundPort::OpenProvider(SoundHandle prov) {
  Log("OpenProvider " + Num(prov) + " -> " + (failProviderOpen ? "0" : "1"));
  if (failProviderOpen) return false;
  provider = prov;
  return true;
}

void RecordingSoundPort::CloseProvider(SoundHandle prov) {
  Log("CloseProvider " + Num(prov));
  if (prov == provider) provider = 0;
}

int RecordingSoundPort::ProviderSpeakerType(SoundHandle) {
  return speakerType;
}
void RecordingSoundPort::SetSpeakerType(SoundHandle prov, int type) {
  Log("SetSpeakerType " + Num(prov) + " " + Num(type));
  providerSpeakerTypeSet = type;
}
bool RecordingSoundPort::ProviderHasRoomTypes(SoundHandle) {
  return roomTypes;
}
void RecordingSoundPort::SetRoomType(SoundHandle prov, int type) {
  Log("SetRoomType " + Num(prov) + " " + Num(type));
  roomTypeSet = type;
}

SoundHandle RecordingSoundPort::OpenListener(SoundHandle prov) {
  SoundHandle h = failListener || prov != provider ? 0 : NewHandle();
  Log("OpenListener " + Num(prov) + " -> " + Num(h));
  if (h) listener = h;
  return h;
}

void RecordingSoundPort::CloseListener(SoundHandle h) {
  Log("CloseListener " + Num(h));
  if (h == listener) listener = 0;
}

void RecordingSoundPort::SetListenerOrientation(SoundHandle h, SoundVec3 face, SoundVec3 up) {
  Log("SetListenerOrientation " + Num(h) + " " + Fmt(face) + " " + Fmt(up));
  listenerFace = face;
  listenerUp = up;
}

SoundHandle RecordingSoundPort::Allocate3dSample(SoundHandle prov) {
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

void RecordingSoundPort::Release3dSample(SoundHandle h) {
  Log("Release3dSample " + Num(h));
  if (voices.erase(h)) --allocated3d_;
}

bool RecordingSoundPort::Set3dSampleFile(SoundHandle h, const void* image, std::size_t size) {
  return SetVoiceFile(h, image, size, "Set3dSampleFile");
}

void RecordingSoundPort::Set3dEffectsLevel(SoundHandle h, float level) {
  Log("Set3dEffectsLevel " + Num(h) + " " + Fmt(level));
  if (Voice* v = FindVoice(h)) v->effectsLevel = level;
}

void RecordingSoundPort::Set3dPosition(SoundHandle h, SoundVec3 p) {
  Log("Set3dPosition " + Num(h) + " " + Fmt(p));
  if (Voice* v = FindVoice(h)) v->position = p;
}

void RecordingSoundPort::Set3dOrientation(SoundHandle h, SoundVec3 face, SoundVec3 up) {
  Log("Set3dOrientation " + Num(h) + " " + Fmt(face) + " " + Fmt(up));
  if (Voice* v = FindVoice(h)) {
    v->face = face;
    v->up = up;
  }
}

void RecordingSoundPort::Set3dVolume(SoundHandle h, int volume) {
  Log("Set3dVolume " + Num(h) + " " + Num(volume));
  if (Voice* v = FindVoice(h)) v->volume = volume;
}

void RecordingSoundPort::Set3dDistances(SoundHandle h, float maxDistance, float minDistance) {
  Log("Set3dDistances " + Num(h) + " " + Fmt(maxDistance) + " " + Fmt(minDistance));
  if (Voice* v = FindVoice(h)) {
    v->maxDistance = maxDistance;
    v->minDistance = minDistance;
  }
}

void RecordingSoundPort::Start3dSample(SoundHandle h) {
  Log("Start3dSample " + Num(h));
  if (Voice* v = FindVoice(h); v && v->hasData) {
    v->playing = true;
    v->startMs = TimeGetTime();
  }
}

void RecordingSoundPort::End3dSample(SoundHandle h) {
  Log("End3dSample " + Num(h));
  if (Voice* v = FindVoice(h)) v->playing = false;
}

int RecordingSoundPort::Sample3dStatus(SoundHandle h) {
  return VoiceStatus(h);
}

SoundHandle RecordingSoundPort::OpenStream(SoundHandle drv, const std::string& gamePath) {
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

void RecordingSoundPort::CloseStream(SoundHandle h) {
  Log("CloseStream " + Num(h));
  streams.erase(h);
}

void RecordingSoundPort::SetStreamVolume(SoundHandle h, int volume) {
  Log("SetStreamVolume " + Num(h) + " " + Num(volume));
  if (Stream* s = FindStream(h)) s->volume = volume;
}

void RecordingSoundPort::SetStreamLoopCount(SoundHandle h, int loops) {
  Log("SetStreamLoopCount " + Num(h) + " " + Num(loops));
  if (Stream* s = FindStream(h)) s->loops = loops;
}

void RecordingSoundPort::StartStream(SoundHandle h) {
  Log("StartStream " + Num(h));
  if (Stream* s = FindStream(h)) {
    s->started = true;
    s->paused = false;
    s->playedMs = 0;
    s->runStartMs = TimeGetTime();
  }
}

void RecordingSoundPort::PauseStream(SoundHandle h, int pause) {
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

int RecordingSoundPort::StreamStatus(SoundHandle h) {
  Stream* s = FindStream(h);
  if (!s) return kSoundFree;
  if (!s->started) return kSoundDone;
  std::uint64_t played = s->playedMs + (s->paused ? 0u : TimeGetTime() - s->runStartMs);
  if (s->loops > 0 && played >= static_cast<std::uint64_t>(s->lengthMs) * static_cast<unsigned>(s->loops))
    return kSoundDone;
  return s->paused ? kSoundStopped : kSoundPlaying;
}

}  // namespace plat
