// The sound port over OpenAL Soft. Each 2D or 3D sample handle is one OpenAL source with its own
// buffer; 2D sources play relative to the listener at its position, 3D sources are placed in the
// game's left-handed frame (z is negated for OpenAL's right-handed one). A 3D sample follows the
// inverse distance law between its minimum and maximum distance and is muted beyond the maximum.
// Streams decode their file (MP3 through libmpg123, or a PCM wave) into a ring of queued buffers,
// refilled by a feeder thread (or by hand on the loopback device). When the system refuses the feeder
// thread, the samples still play and music stays off (a stream would stop after its first buffers):
// the driver opens, one warning on stderr says why, and each stream opened tries the thread again.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/api/FileSystem.h"
#include "platform/api/Sound.h"
#include "platform/api/Thread.h"

namespace plat {
namespace {

constexpr int kStreamBuffers = 4;
constexpr std::size_t kStreamChunkFrames = 4096;

struct Voice {
  bool is3d = false;
  ALuint source = 0;
  ALuint buffer = 0;
  SoundVec3 position;
  float maxDistance = 0, minDistance = 0;
  float gain = 1.0f;
};

struct Stream {
  ALuint source = 0;
  ALuint buffers[kStreamBuffers] = {};
  std::unique_ptr<MusicStreamDecoder> decoder;
  int loops = 1;   // 0: for ever
  int played = 0;  // whole passes decoded so far
  bool started = false, paused = false, ended = false;
  std::vector<std::int16_t> scratch;
};

class OpenAlPort : public ILoopbackSoundPort {
 public:
  explicit OpenAlPort(bool loopback) : loopback_(loopback) {}
  ~OpenAlPort() override {
    if (driver_) CloseDigitalDriver(driver_);
  }

  // Resolves the loopback entry points; false when the extension is missing.
  bool InitLoopback(std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
      error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
      return false;
    }
    openLoopback_ = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback_ || !render_) {
      error = "OpenAL loopback entry points are missing";
      return false;
    }
    return true;
  }

  bool Startup() override { return true; }
  void Shutdown() override {}
  void SetPreference(int, int) override {}

  SoundHandle OpenDigitalDriver(int rate, int /*bits*/, int /*channels*/, unsigned) override {
    if (driver_) return 0;
    if (rate <= 0) rate = 22050;
    if (loopback_) {
      device_ = openLoopback_(nullptr);
      if (!device_) return 0;
      const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              rate,
                              ALC_HRTF_SOFT,
                              ALC_FALSE,
                              0};
      context_ = alcCreateContext(device_, attrs);
    } else {
      device_ = alcOpenDevice(nullptr);
      if (!device_) return 0;
      const ALCint attrs[] = {ALC_FREQUENCY, rate, 0};
      context_ = alcCreateContext(device_, attrs);
    }
    if (!context_ || !alcMakeContextCurrent(context_)) {
      if (context_) alcDestroyContext(context_);
      alcCloseDevice(device_);
      context_ = nullptr;
      device_ = nullptr;
      return 0;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    driver_ = Next();
    if (!loopback_) {
      stop_ = false;
      feederWarned_ = false;
      StartFeeder();
    }
    return driver_;
  }

  void CloseDigitalDriver(SoundHandle driver) override {
    if (!driver || driver != driver_) return;
    if (feeder_.joinable()) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
      }
      wake_.notify_all();
      feeder_.join();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [h, s] : streams_) FreeStream(s);
    streams_.clear();
    for (auto& [h, v] : voices_) FreeVoice(v);
    voices_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
    driver_ = 0;
    provider_ = listener_ = 0;
  }

  SoundHandle AllocateSample(SoundHandle driver) override {
    return NewVoice(driver == driver_ && driver, false);
  }
  void ReleaseSample(SoundHandle h) override { DropVoice(h); }
  void InitSample(SoundHandle h) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(h)) {
      alSourceStop(v->source);
      alSourcei(v->source, AL_BUFFER, 0);
      v->gain = 1.0f;
      alSourcef(v->source, AL_GAIN, 1.0f);
    }
  }
  bool SetSampleFile(SoundHandle h, const void* image, std::size_t size) override {
    return SetFile(h, image, size);
  }
  void SetSampleVolume(SoundHandle h, int volume) override { SetVolume(h, volume); }
  void StartSample(SoundHandle h) override { Start(h); }
  void EndSample(SoundHandle h) override { End(h); }
  int SampleStatus(SoundHandle h) override { return Status(h); }

  bool EnumerateProvider(int& cursor, std::string& name, SoundHandle& prov) override {
    if (cursor != 0 || !driver_) return false;
    cursor = 1;
    name = kPositionalProviderName;
    prov = kProvider;
    return true;
  }
  bool OpenProvider(SoundHandle prov) override {
    if (prov != kProvider || !driver_) return false;
    provider_ = prov;
    return true;
  }
  void CloseProvider(SoundHandle prov) override {
    if (prov == provider_) provider_ = 0;
  }
  int ProviderSpeakerType(SoundHandle) override { return -1; }
  void SetSpeakerType(SoundHandle, int) override {}
  bool ProviderHasRoomTypes(SoundHandle) override { return false; }
  void SetRoomType(SoundHandle, int) override {}
  SoundHandle OpenListener(SoundHandle prov) override {
    if (!prov || prov != provider_ || listener_) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = Next();
    alListener3f(AL_POSITION, 0, 0, 0);
    SetListenerOrientationLocked({0, 0, 1}, {0, 1, 0});
    return listener_;
  }
  void CloseListener(SoundHandle h) override {
    if (h == listener_) listener_ = 0;
  }
  void SetListenerOrientation(SoundHandle h, SoundVec3 face, SoundVec3 up) override {
    if (!h || h != listener_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    SetListenerOrientationLocked(face, up);
  }

  SoundHandle Allocate3dSample(SoundHandle prov) override {
    return NewVoice(prov && prov == provider_, true);
  }
  void Release3dSample(SoundHandle h) override { DropVoice(h); }
  bool Set3dSampleFile(SoundHandle h, const void* image, std::size_t size) override {
    return SetFile(h, image, size);
  }
  void Set3dEffectsLevel(SoundHandle, float) override {}
  void Set3dPosition(SoundHandle h, SoundVec3 p) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(h)) {
      v->position = p;
      alSource3f(v->source, AL_POSITION, p.x, p.y, -p.z);
      ApplyGain(*v);
    }
  }
  void Set3dOrientation(SoundHandle h, SoundVec3 face, SoundVec3) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(h)) alSource3f(v->source, AL_DIRECTION, face.x, face.y, -face.z);
  }
  void Set3dVolume(SoundHandle h, int volume) override { SetVolume(h, volume); }
  void Set3dDistances(SoundHandle h, float maxDistance, float minDistance) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(h)) {
      v->maxDistance = maxDistance;
      v->minDistance = minDistance;
      alSourcef(v->source, AL_REFERENCE_DISTANCE, minDistance > 0 ? minDistance : 1.0f);
      alSourcef(v->source, AL_MAX_DISTANCE, maxDistance > 0 ? maxDistance : 1e30f);
      alSourcef(v->source, AL_ROLLOFF_FACTOR, 1.0f);
      ApplyGain(*v);
    }
  }
  void Start3dSample(SoundHandle h) override { Start(h); }
  void End3dSample(SoundHandle h) override { End(h); }
  int Sample3dStatus(SoundHandle h) override { return Status(h); }

  SoundHandle OpenStream(SoundHandle driver, const std::string& gamePath) override {
    if (!driver || driver != driver_) return 0;
    if (!loopback_ && !StartFeeder()) return 0;  // nothing would feed it past its first buffers
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(gamePath, bytes)) return 0;
    auto decoder = std::make_unique<MusicStreamDecoder>();
    if (!decoder->Open(std::move(bytes))) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    Stream s;
    alGetError();  // an error an earlier call left behind is not this stream's
    alGenSources(1, &s.source);
    alGenBuffers(kStreamBuffers, s.buffers);
    if (alGetError() != AL_NO_ERROR) {
      FreeStream(s);
      return 0;
    }
    alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s.source, AL_POSITION, 0, 0, 0);
    s.decoder = std::move(decoder);
    s.scratch.resize(kStreamChunkFrames * 2);
    SoundHandle h = Next();
    streams_[h] = std::move(s);
    return h;
  }

  void CloseStream(SoundHandle h) override {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = streams_.find(h);
    if (it == streams_.end()) return;
    FreeStream(it->second);
    streams_.erase(it);
  }

  void SetStreamVolume(SoundHandle h, int volume) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Stream* s = FindStream(h)) alSourcef(s->source, AL_GAIN, Gain(volume));
  }

  void SetStreamLoopCount(SoundHandle h, int loops) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Stream* s = FindStream(h)) s->loops = loops < 0 ? 1 : loops;
  }

  void StartStream(SoundHandle h) override {
    std::lock_guard<std::mutex> lock(mutex_);
    Stream* s = FindStream(h);
    if (!s) return;
    alSourceStop(s->source);
    alSourcei(s->source, AL_BUFFER, 0);
    s->decoder->Rewind();
    s->played = 0;
    s->ended = false;
    s->paused = false;
    s->started = true;
    for (ALuint b : s->buffers)
      if (!FillBuffer(*s, b)) break;
    alSourcePlay(s->source);
  }

  void PauseStream(SoundHandle h, int pause) override {
    std::lock_guard<std::mutex> lock(mutex_);
    Stream* s = FindStream(h);
    if (!s || !s->started) return;
    s->paused = pause != 0;
    if (s->paused)
      alSourcePause(s->source);
    else if (!s->ended || Queued(*s) > 0)
      alSourcePlay(s->source);
  }

  int StreamStatus(SoundHandle h) override {
    std::lock_guard<std::mutex> lock(mutex_);
    Stream* s = FindStream(h);
    if (!s) return kSoundFree;
    if (!s->started) return kSoundDone;
    if (s->paused) return kSoundStopped;
    ALint state = 0;
    alGetSourcei(s->source, AL_SOURCE_STATE, &state);
    if (s->ended && state != AL_PLAYING) return kSoundDone;
    return kSoundPlaying;
  }

  bool Render(float* out, std::size_t frames) override {
    if (!loopback_ || !device_) return false;
    ServiceStreams();
    render_(device_, out, static_cast<ALCsizei>(frames));
    return true;
  }

  void ServiceStreams() override {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [h, s] : streams_) Service(s);
  }

 private:
  static constexpr SoundHandle kProvider = 0x7000;

  SoundHandle Next() { return next_++; }
  static float Gain(int volume) { return static_cast<float>(std::clamp(volume, 0, 127)) / 127.0f; }
  Voice* Find(SoundHandle h) {
    auto it = voices_.find(h);
    return it == voices_.end() ? nullptr : &it->second;
  }
  Stream* FindStream(SoundHandle h) {
    auto it = streams_.find(h);
    return it == streams_.end() ? nullptr : &it->second;
  }

  void SetListenerOrientationLocked(SoundVec3 face, SoundVec3 up) {
    const ALfloat o[6] = {face.x, face.y, -face.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, o);
  }

  SoundHandle NewVoice(bool allowed, bool is3d) {
    if (!allowed) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    Voice v;
    v.is3d = is3d;
    alGetError();
    alGenSources(1, &v.source);
    if (alGetError() != AL_NO_ERROR) return 0;
    if (!is3d) {
      alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(v.source, AL_POSITION, 0, 0, 0);
    }
    SoundHandle h = Next();
    voices_[h] = v;
    return h;
  }

  void DropVoice(SoundHandle h) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(h);
    if (it == voices_.end()) return;
    FreeVoice(it->second);
    voices_.erase(it);
  }

  static void FreeVoice(Voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
    if (v.buffer) alDeleteBuffers(1, &v.buffer);
  }

  void FreeStream(Stream& s) {
    if (s.source) {
      alSourceStop(s.source);
      alSourcei(s.source, AL_BUFFER, 0);
      alDeleteSources(1, &s.source);
    }
    alDeleteBuffers(kStreamBuffers, s.buffers);
    alGetError();
  }

  bool SetFile(SoundHandle h, const void* image, std::size_t size) {
    WaveImageInfo info;
    if (ParseWaveImage(image, size, info) != WaveParse::kOk || !IsPlayablePcm(info)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(h);
    if (!v) return false;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    if (v->buffer) alDeleteBuffers(1, &v->buffer);
    v->buffer = 0;
    alGetError();
    alGenBuffers(1, &v->buffer);
    if (alGetError() != AL_NO_ERROR) {
      v->buffer = 0;
      return false;
    }
    std::size_t frameBytes = static_cast<std::size_t>(info.channels) * (info.bitsPerSample / 8);
    std::size_t frames = info.dataSize / frameBytes;
    if (v->is3d && info.channels == 2) {
      // Only a mono buffer is positioned: mix the two channels down.
      std::vector<std::int16_t> mono(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        int l, r;
        if (info.bitsPerSample == 8) {
          l = (info.data[2 * i] - 128) << 8;
          r = (info.data[2 * i + 1] - 128) << 8;
        } else {
          const std::uint8_t* p = info.data + 4 * i;
          l = static_cast<std::int16_t>(p[0] | (p[1] << 8));
          r = static_cast<std::int16_t>(p[2] | (p[3] << 8));
        }
        mono[i] = static_cast<std::int16_t>((l + r) / 2);
      }
      alBufferData(v->buffer, AL_FORMAT_MONO16, mono.data(), static_cast<ALsizei>(frames * 2),
                   static_cast<ALsizei>(info.sampleRate));
    } else {
      ALenum format = info.channels == 1 ? (info.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                                         : (info.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
      alBufferData(v->buffer, format, info.data, static_cast<ALsizei>(frames * frameBytes),
                   static_cast<ALsizei>(info.sampleRate));
    }
    if (alGetError() != AL_NO_ERROR) return false;
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(v->buffer));
    return true;
  }

  void SetVolume(SoundHandle h, int volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(h)) {
      v->gain = Gain(volume);
      ApplyGain(*v);
    }
  }

  // A 3D voice beyond its maximum distance is muted; OpenAL alone would hold it at the level of the
  // maximum distance.
  static void ApplyGain(const Voice& v) {
    float gain = v.gain;
    if (v.is3d && v.maxDistance > 0) {
      const SoundVec3& p = v.position;
      float d = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
      if (d >= v.maxDistance) gain = 0;
    }
    alSourcef(v.source, AL_GAIN, gain);
  }

  void Start(SoundHandle h) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(h); v && v->buffer) {
      alSourceRewind(v->source);
      alSourcePlay(v->source);
    }
  }

  void End(SoundHandle h) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(h)) alSourceStop(v->source);
  }

  int Status(SoundHandle h) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(h);
    if (!v) return kSoundFree;
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING ? kSoundPlaying : kSoundDone;
  }

  static ALint Queued(const Stream& s) {
    ALint queued = 0;
    alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
    return queued;
  }

  // Decodes the next chunk into buffer b and queues it; false at the end of the last pass.
  bool FillBuffer(Stream& s, ALuint b) {
    if (s.ended) return false;
    std::size_t frames = s.decoder->Read(s.scratch.data(), kStreamChunkFrames);
    if (frames == 0) {
      ++s.played;
      if ((s.loops != 0 && s.played >= s.loops) || !s.decoder->Rewind()) {
        s.ended = true;
        return false;
      }
      frames = s.decoder->Read(s.scratch.data(), kStreamChunkFrames);
      if (frames == 0) {
        s.ended = true;
        return false;
      }
    }
    ALenum format = s.decoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(b, format, s.scratch.data(),
                 static_cast<ALsizei>(frames * static_cast<std::size_t>(s.decoder->Channels()) * 2),
                 static_cast<ALsizei>(s.decoder->Rate()));
    alSourceQueueBuffers(s.source, 1, &b);
    return true;
  }

  void Service(Stream& s) {
    if (!s.started || s.paused) return;
    ALint processed = 0;
    alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
    bool refilled = false;
    while (processed-- > 0) {
      ALuint b = 0;
      alSourceUnqueueBuffers(s.source, 1, &b);
      if (FillBuffer(s, b)) refilled = true;
    }
    ALint state = 0;
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    // A source that ran dry before it was fed again restarts with what is queued.
    if (state != AL_PLAYING && refilled) alSourcePlay(s.source);
  }

  // Starts the feeder thread unless it runs; false (after one warning a driver) when the system
  // refuses it.
  bool StartFeeder() {
    if (feeder_.joinable()) return true;
    std::string why;
    feeder_ = StartThread([this] { FeedLoop(); }, &why);
    if (feeder_.joinable()) return true;
    if (!feederWarned_)
      std::fprintf(stderr, "warning: music is off: no thread to feed it (%s)\n", why.c_str());
    feederWarned_ = true;
    return false;
  }

  void FeedLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::milliseconds(20));
      if (stop_) break;
      for (auto& [h, s] : streams_) Service(s);
    }
  }

  bool loopback_;
  LPALCLOOPBACKOPENDEVICESOFT openLoopback_ = nullptr;
  LPALCRENDERSAMPLESSOFT render_ = nullptr;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  SoundHandle driver_ = 0, provider_ = 0, listener_ = 0;
  SoundHandle next_ = 1;
  std::map<SoundHandle, Voice> voices_;
  std::map<SoundHandle, Stream> streams_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread feeder_;
  bool stop_ = false;
  bool feederWarned_ = false;  // the refused feeder was told on stderr
};

std::unique_ptr<ISoundPort> g_openAlSound;

}  // namespace

std::unique_ptr<ISoundPort> MakeOpenAlSoundPort(std::string& error) {
  // Probe the default device so that a machine without one gets the reason at once. The audio
  // libraries below OpenAL print their own failures of this probe; they are held back so that the
  // one warning of the caller is all a player sees.
  ALCdevice* probe = nullptr;
  {
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    probe = alcOpenDevice(nullptr);
    if (saved >= 0 && null >= 0) dup2(saved, STDERR_FILENO);
    if (null >= 0) close(null);
    if (saved >= 0) close(saved);
  }
  if (!probe) {
    error = "no audio output device could be opened";
    return nullptr;
  }
  alcCloseDevice(probe);
  return std::make_unique<OpenAlPort>(false);
}

std::unique_ptr<ILoopbackSoundPort> MakeOpenAlLoopbackPort(std::string& error) {
  auto port = std::make_unique<OpenAlPort>(true);
  if (!port->InitLoopback(error)) return nullptr;
  return port;
}

bool InstallRealSound() {
  std::string error;
  std::unique_ptr<ISoundPort> port = MakeOpenAlSoundPort(error);
  bool real = port != nullptr;
  if (!real) {
    std::fprintf(stderr, "warning: sound is off: %s\n", error.c_str());
    port = MakeNullSoundPort();
  }
  SetSoundPort(port.get());
  g_openAlSound = std::move(port);
  return real;
}

void RemoveRealSound() {
  SetSoundPort(nullptr);
  g_openAlSound.reset();
}

}  // namespace plat
