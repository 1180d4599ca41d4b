// MPEG audio in wave resources, decoded whole through libmpg123, and the decoder of music streams
// (MPEG audio or PCM waves), decoded chunk by chunk.
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/api/Sound.h"

namespace plat {

bool LooksLikeMp3(const void* bytes, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  if (!p || size < 4) return false;
  if (std::memcmp(p, "ID3", 3) == 0) return true;
  // Frame sync (11 bits), a version other than "reserved", a layer, a bitrate other than "bad" and a
  // sample rate other than "reserved".
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
  const int version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3;
  const int bitrate = p[2] >> 4, rate = (p[2] >> 2) & 3;
  return version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

bool DecodeMp3(const void* bytes, std::size_t size, std::size_t maxFrames, int& channels,
               std::uint32_t& sampleRate, std::vector<std::int16_t>& samples) {
  samples.clear();
  if (!bytes || size == 0) return false;
  mpg123_handle* mh = mpg123_new(nullptr, nullptr);
  if (!mh) return false;
  struct Closer {
    mpg123_handle* h;
    ~Closer() {
      mpg123_close(h);
      mpg123_delete(h);
    }
  } closer{mh};
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  mpg123_format_none(mh);
  const long* rates = nullptr;
  std::size_t count = 0;
  mpg123_rates(&rates, &count);
  for (std::size_t i = 0; i < count; ++i)
    mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  int encoding = 0, ch = 0;
  long rate = 0;
  if (mpg123_open_feed(mh) != MPG123_OK ||
      mpg123_feed(mh, static_cast<const unsigned char*>(bytes), size) != MPG123_OK ||
      mpg123_getformat(mh, &rate, &ch, &encoding) != MPG123_OK || rate <= 0 || (ch != 1 && ch != 2) ||
      encoding != MPG123_ENC_SIGNED_16)
    return false;
  std::vector<unsigned char> chunk(16384);
  for (;;) {
    std::size_t done = 0;
    const int rc = mpg123_read(mh, chunk.data(), chunk.size(), &done);
    if (done > 0) {
      const std::size_t n = done / 2;
      if ((samples.size() + n) / static_cast<std::size_t>(ch) > maxFrames) return false;
      const std::size_t at = samples.size();
      samples.resize(at + n);
      std::memcpy(samples.data() + at, chunk.data(), n * 2);
    }
    if (rc == MPG123_NEW_FORMAT) {
      // A stream that changes its format midway is not one sound.
      long r = 0;
      int c = 0, e = 0;
      if (mpg123_getformat(mh, &r, &c, &e) != MPG123_OK || r != rate || c != ch) return false;
      continue;
    }
    if (rc != MPG123_OK) break;  // MPG123_NEED_MORE / MPG123_DONE: the end of what was fed
  }
  samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(ch));
  if (samples.empty()) return false;
  channels = ch;
  sampleRate = static_cast<std::uint32_t>(rate);
  return true;
}

// ---- Music streams ----

MusicStreamDecoder::~MusicStreamDecoder() {
  CloseMp3();
}

bool MusicStreamDecoder::Open(std::vector<std::uint8_t> bytes) {
  file_ = std::move(bytes);
  WaveImageInfo info;
  if (ParseWaveImage(file_.data(), file_.size(), info) == WaveParse::kOk) {
    if (!IsPlayablePcm(info)) return false;
    wave_ = info;
    isWave_ = true;
    channels_ = info.channels;
    rate_ = static_cast<long>(info.sampleRate);
    wavePos_ = 0;
    return true;
  }
  return OpenMp3();
}

bool MusicStreamDecoder::Rewind() {
  if (isWave_) {
    wavePos_ = 0;
    return true;
  }
  CloseMp3();
  return OpenMp3();
}

std::size_t MusicStreamDecoder::Read(std::int16_t* out, std::size_t maxFrames) {
  if (isWave_) {
    std::size_t frameBytes = static_cast<std::size_t>(wave_.channels) * (wave_.bitsPerSample / 8);
    std::size_t left = (wave_.dataSize - wavePos_) / frameBytes;
    std::size_t frames = std::min(left, maxFrames);
    const std::uint8_t* src = wave_.data + wavePos_;
    std::size_t count = frames * wave_.channels;
    for (std::size_t i = 0; i < count; ++i) {
      if (wave_.bitsPerSample == 8)
        out[i] = static_cast<std::int16_t>((src[i] - 128) << 8);
      else
        out[i] = static_cast<std::int16_t>(src[2 * i] | (src[2 * i + 1] << 8));
    }
    wavePos_ += frames * frameBytes;
    return frames;
  }
  if (!mh_) return 0;
  std::size_t want = maxFrames * static_cast<std::size_t>(channels_) * 2, got = 0;
  auto* dest = reinterpret_cast<unsigned char*>(out);
  while (got < want) {
    std::size_t done = 0;
    int rc = mpg123_read(mh_, dest + got, want - got, &done);
    got += done;
    if (rc == MPG123_NEW_FORMAT || (rc == MPG123_OK && done > 0)) continue;
    if (rc != MPG123_OK || done == 0) break;  // MPG123_NEED_MORE / MPG123_DONE: the end
  }
  return got / (static_cast<std::size_t>(channels_) * 2);
}

bool MusicStreamDecoder::OpenMp3() {
  mh_ = mpg123_new(nullptr, nullptr);
  if (!mh_) return false;
  mpg123_param(mh_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  mpg123_format_none(mh_);
  const long* rates = nullptr;
  std::size_t count = 0;
  mpg123_rates(&rates, &count);
  for (std::size_t i = 0; i < count; ++i)
    mpg123_format(mh_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  int encoding = 0, channels = 0;
  long rate = 0;
  if (mpg123_open_feed(mh_) != MPG123_OK || mpg123_feed(mh_, file_.data(), file_.size()) != MPG123_OK ||
      mpg123_getformat(mh_, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
      (channels != 1 && channels != 2) || encoding != MPG123_ENC_SIGNED_16) {
    CloseMp3();
    return false;
  }
  rate_ = rate;
  channels_ = channels;
  return true;
}

void MusicStreamDecoder::CloseMp3() {
  if (mh_) {
    mpg123_close(mh_);
    mpg123_delete(mh_);
    mh_ = nullptr;
  }
}

}  // namespace plat
