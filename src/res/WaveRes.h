#pragma once
// The wave resource ("wav", folder "wav\\"): the memory image of a sound effect file, ready for a
// sample handle. Plain PCM files and files that are not RIFF waves at all keep their own bytes (the
// sound port judges them when they are played). IMA and MS ADPCM waves, MPEG audio waves (format 0x50
// and 0x55) and MP3 files without a wave header are decoded into a 16-bit PCM wave image. Other
// compressed waves, and compressed waves the decoders cannot take, load without data (a file without
// a wave header that does not decode keeps its bytes). A wave whose chunks run past the end of the file
// does not load.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "res/Res.h"

class CWave : public CRes {
 public:
  CWave() = default;
  ~CWave() override;

  CRes* Clone() override { return new CWave; }
  bool Load(const char* path) override;
  void Reset() override;

  // The wave file image, or null when the wave holds none.
  const std::uint8_t* GetData() const { return data_.empty() ? nullptr : data_.data(); }
  std::size_t GetSize() const { return data_.size(); }
  // 1 when the image was produced by decoding, 0 when it is the file's own bytes.
  int IsDecoded() const { return decoded_; }

  // Decodes an ADPCM wave (format 2 or 0x11) of a parsed image into a 16-bit PCM wave image; false
  // when the format is another one or its parameters do not hold together.
  static bool DecodeAdpcm(const void* image, std::size_t size, std::vector<std::uint8_t>& pcmImage);
  // Decodes an MPEG audio stream into a 16-bit PCM wave image; false when it does not decode.
  static bool DecodeMpeg(const void* stream, std::size_t size, std::vector<std::uint8_t>& pcmImage);

 private:
  std::vector<std::uint8_t> data_;
  int decoded_ = 0;
};
