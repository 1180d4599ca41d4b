#pragma once
// The sound port: a digital output driver, a pool of 2D sample handles, 3D providers with a listener
// and 3D sample handles, and file streams for music. It is shaped like the calls of the game's sound
// manager: handles are small numbers (0: none), volumes run 0..127, sample and stream statuses use the
// numbers the game compares against (2: done), and 3D positions and orientations are given in the
// game's left-handed frame (x right, y up, z forward for a listener facing (0, 0, 1)).
//
// Backends: the null one (headless runs) accepts everything and plays nothing; the real one plays
// through OpenAL Soft (MP3 streams decoded by libmpg123), on the default device or on a loopback device
// that tests render by hand. Tests install a recorder that keeps every call and lets sample and stream
// statuses advance on the clock port by each sound's length.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

using SoundHandle = std::uint32_t;

enum : int { kSoundFree = 1, kSoundDone = 2, kSoundPlaying = 4, kSoundStopped = 8 };

// The 3D provider the game's sound manager asks for by name; the backends that position sounds
// offer their 3D output under it.
inline constexpr const char* kPositionalProviderName = "Miles Fast 2D Positional Audio";

struct SoundVec3 {
  float x = 0, y = 0, z = 0;
};

class ISoundPort {
 public:
  virtual ~ISoundPort() = default;

  virtual bool Startup() = 0;
  virtual void Shutdown() = 0;
  virtual void SetPreference(int number, int value) = 0;
  // Opens the output at the given rate, bits and channels; 0 when no output could be opened.
  virtual SoundHandle OpenDigitalDriver(int rate, int bits, int channels, unsigned flags) = 0;
  virtual void CloseDigitalDriver(SoundHandle driver) = 0;

  // 2D samples. A new or finished sample has status kSoundDone. SetSampleFile takes an in-memory
  // wave file image (PCM); false when the image cannot be played. The image is copied.
  virtual SoundHandle AllocateSample(SoundHandle driver) = 0;
  virtual void ReleaseSample(SoundHandle sample) = 0;
  virtual void InitSample(SoundHandle sample) = 0;
  virtual bool SetSampleFile(SoundHandle sample, const void* image, std::size_t size) = 0;
  virtual void SetSampleVolume(SoundHandle sample, int volume) = 0;
  virtual void StartSample(SoundHandle sample) = 0;
  virtual void EndSample(SoundHandle sample) = 0;
  virtual int SampleStatus(SoundHandle sample) = 0;

  // 3D providers: Enumerate answers the next provider after `cursor` (start with 0); false at the end.
  virtual bool EnumerateProvider(int& cursor, std::string& name, SoundHandle& provider) = 0;
  virtual bool OpenProvider(SoundHandle provider) = 0;
  virtual void CloseProvider(SoundHandle provider) = 0;
  virtual int ProviderSpeakerType(SoundHandle provider) = 0;  // -1 when it has none
  virtual void SetSpeakerType(SoundHandle provider, int type) = 0;
  virtual bool ProviderHasRoomTypes(SoundHandle provider) = 0;
  virtual void SetRoomType(SoundHandle provider, int type) = 0;
  virtual SoundHandle OpenListener(SoundHandle provider) = 0;
  virtual void CloseListener(SoundHandle listener) = 0;
  virtual void SetListenerOrientation(SoundHandle listener, SoundVec3 face, SoundVec3 up) = 0;

  // 3D samples, positioned relative to the listener. Beyond the maximum distance a sample is silent;
  // within the minimum distance it plays at its full volume.
  virtual SoundHandle Allocate3dSample(SoundHandle provider) = 0;
  virtual void Release3dSample(SoundHandle sample) = 0;
  virtual bool Set3dSampleFile(SoundHandle sample, const void* image, std::size_t size) = 0;
  virtual void Set3dEffectsLevel(SoundHandle sample, float level) = 0;
  virtual void Set3dPosition(SoundHandle sample, SoundVec3 position) = 0;
  virtual void Set3dOrientation(SoundHandle sample, SoundVec3 face, SoundVec3 up) = 0;
  virtual void Set3dVolume(SoundHandle sample, int volume) = 0;
  virtual void Set3dDistances(SoundHandle sample, float maxDistance, float minDistance) = 0;
  virtual void Start3dSample(SoundHandle sample) = 0;
  virtual void End3dSample(SoundHandle sample) = 0;
  virtual int Sample3dStatus(SoundHandle sample) = 0;

  // Streams: a music file (MP3 or PCM wave) named by its game path; 0 when it cannot be opened.
  // Loop count 0 loops for ever; n plays the file n times, then the status is kSoundDone.
  virtual SoundHandle OpenStream(SoundHandle driver, const std::string& gamePath) = 0;
  virtual void CloseStream(SoundHandle stream) = 0;
  virtual void SetStreamVolume(SoundHandle stream, int volume) = 0;
  virtual void SetStreamLoopCount(SoundHandle stream, int loops) = 0;
  virtual void StartStream(SoundHandle stream) = 0;
  virtual void PauseStream(SoundHandle stream, int pause) = 0;
  virtual int StreamStatus(SoundHandle stream) = 0;
};

// The port in use: the null port unless another one is installed. SetSoundPort(nullptr) restores it;
// the caller keeps ownership.
ISoundPort& SoundPort();
void SetSoundPort(ISoundPort* port);

// ---------------------------------------------------------------------------------------------------
// Wave file images (RIFF "WAVE"), as stored on disk.

struct WaveImageInfo {
  std::uint16_t formatTag = 0;  // 1 PCM, 2 MS ADPCM, 0x11 IMA ADPCM, ...
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
  const std::uint8_t* formatExtra = nullptr;  // the bytes after the 16 common ones of "fmt "
  std::size_t formatExtraSize = 0;
  const std::uint8_t* data = nullptr;  // the "data" chunk
  std::size_t dataSize = 0;
};

enum class WaveParse { kOk, kNotWave, kMalformed };

// kNotWave when the image does not start with a RIFF "WAVE" header; kMalformed when a chunk runs past
// the end of the image, "fmt " is missing or too short, or "data" is missing.
WaveParse ParseWaveImage(const void* image, std::size_t size, WaveImageInfo& info);
// True for uncompressed 8- or 16-bit PCM with 1 or 2 channels at a rate above 0.
bool IsPlayablePcm(const WaveImageInfo& info);
// Milliseconds of a playable PCM image (0 otherwise).
std::uint32_t PcmDurationMs(const WaveImageInfo& info);
// Builds a 16-bit PCM wave file image.
std::vector<std::uint8_t> MakePcm16WaveImage(int channels, std::uint32_t sampleRate,
                                             const std::int16_t* samples, std::size_t frames);

// True when the bytes begin like an MP3 stream: an ID3v2 tag or an MPEG audio frame header.
bool LooksLikeMp3(const void* bytes, std::size_t size);
// Decodes MPEG audio (libmpg123) into interleaved 16-bit samples of 1 or 2 channels. False when the
// bytes hold no decodable stream or more than maxFrames frames; nothing is printed.
bool DecodeMp3(const void* bytes, std::size_t size, std::size_t maxFrames, int& channels,
               std::uint32_t& sampleRate, std::vector<std::int16_t>& samples);

// Decodes a music file for a stream: a playable PCM wave, or MPEG audio through libmpg123, into
// interleaved 16-bit frames, chunk by chunk, from the start again after Rewind.
class MusicStreamDecoder {
 public:
  MusicStreamDecoder() = default;
  ~MusicStreamDecoder();
  MusicStreamDecoder(const MusicStreamDecoder&) = delete;
  MusicStreamDecoder& operator=(const MusicStreamDecoder&) = delete;

  // False when the bytes are neither a playable PCM wave nor MPEG audio of 1 or 2 channels.
  bool Open(std::vector<std::uint8_t> bytes);
  bool Rewind();
  // Frames decoded into out (room for maxFrames x Channels() samples); 0 at the end of the file.
  std::size_t Read(std::int16_t* out, std::size_t maxFrames);
  int Channels() const { return channels_; }
  long Rate() const { return rate_; }

 private:
  bool OpenMp3();
  void CloseMp3();

  std::vector<std::uint8_t> file_;
  bool isWave_ = false;
  WaveImageInfo wave_;
  std::size_t wavePos_ = 0;
  struct mpg123_handle_struct* mh_ = nullptr;
  int channels_ = 0;
  long rate_ = 0;
};

// ---------------------------------------------------------------------------------------------------
// The null port.

// Plays nothing and keeps nothing: every open and allocation succeeds, samples are always done,
// streams of existing files open and play for ever. The port of headless runs (DefaultNullSoundPort)
// and of a machine where no audio device opens.
std::unique_ptr<ISoundPort> MakeNullSoundPort();
ISoundPort& DefaultNullSoundPort();

// ---------------------------------------------------------------------------------------------------
// The OpenAL backend.

class ILoopbackSoundPort : public ISoundPort {
 public:
  // Renders `frames` stereo frames of float samples (left, right) from the loopback device; the
  // driver must be open. False when it is not.
  virtual bool Render(float* out, std::size_t frames) = 0;
  // Feeds every open stream now (the real device does it on its own thread).
  virtual void ServiceStreams() = 0;
};

// A port on the default output device, or null (with the reason) when no device opens.
std::unique_ptr<ISoundPort> MakeOpenAlSoundPort(std::string& error);
// A port on an OpenAL Soft loopback device (no sound card needed), or null when the extension is
// missing.
std::unique_ptr<ILoopbackSoundPort> MakeOpenAlLoopbackPort(std::string& error);

// Installs the real sound port, or, when no device opens, the null port after one warning on stderr.
// Answers true when a real device is in use.
bool InstallRealSound();
// Puts the null port back and frees the installed port.
void RemoveRealSound();

}  // namespace plat
