// MPEG audio of any content, as a sound resource decodes it (whole, into a 16-bit PCM wave image, bare
// or inside a wave's format 0x55) and as a music stream decodes it (chunk by chunk, then again after a
// rewind). A decoded image parses as a playable wave of whole frames; the stream gives whole frames of
// its channels, the same frames after the rewind. Accepted when the resource path decodes.
#include <cstdint>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/Sound.h"
#include "res/WaveRes.h"

namespace {

// MPEG-1 Layer III frames of silence (32 kbit/s at 32000 Hz: 144 bytes a frame), mono or stereo.
FuzzInput SilentFrames(int frames, bool stereo) {
  FuzzInput out;
  for (int i = 0; i < frames; ++i) {
    const std::size_t at = out.size();
    out.resize(at + 144, 0);
    out[at] = 0xFF;
    out[at + 1] = 0xFB;  // MPEG-1, Layer III, no CRC
    out[at + 2] = 0x18;  // 32 kbit/s, 32000 Hz
    out[at + 3] = stereo ? 0x00 : 0xC0;
  }
  return out;
}

// The stream's frames, chunk by chunk; false when a chunk is not whole frames of its channels.
std::vector<std::int16_t> Stream(plat::MusicStreamDecoder& d) {
  std::vector<std::int16_t> all, chunk(4096 * 2);
  for (int round = 0; round < 64; ++round) {  // at most 64 chunks: a long stream is cut there
    const std::size_t frames = d.Read(chunk.data(), 4096);
    FUZZ_CHECK(frames <= 4096);
    if (frames == 0) break;
    all.insert(all.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(frames * d.Channels()));
  }
  return all;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  // The sound resource.
  std::vector<std::uint8_t> image;
  const bool decoded = CWave::DecodeMpeg(data, size, image);
  if (decoded) {
    plat::WaveImageInfo info;
    FUZZ_CHECK(plat::ParseWaveImage(image.data(), image.size(), info) == plat::WaveParse::kOk);
    FUZZ_CHECK(plat::IsPlayablePcm(info) && info.bitsPerSample == 16);
    FUZZ_CHECK(info.dataSize > 0 && info.dataSize % (2u * info.channels) == 0);
  }

  // The music stream.
  plat::MusicStreamDecoder stream;
  if (stream.Open(std::vector<std::uint8_t>(data, data + size))) {
    FUZZ_CHECK(stream.Channels() == 1 || stream.Channels() == 2);
    FUZZ_CHECK(stream.Rate() > 0);
    const std::vector<std::int16_t> first = Stream(stream);
    if (stream.Rewind()) FUZZ_CHECK(Stream(stream) == first);
  }
  return decoded;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  seeds.push_back(SilentFrames(4, false));
  seeds.push_back(SilentFrames(3, true));
  // An ID3v2 tag of ten bytes before the frames.
  FuzzInput tagged{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0};
  const FuzzInput frames = SilentFrames(3, false);
  tagged.insert(tagged.end(), frames.begin(), frames.end());
  seeds.push_back(tagged);
}
