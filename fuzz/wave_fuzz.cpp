// Feeds arbitrary bytes to the wave chunk reader and the ADPCM decoders. Whatever parses must point
// inside the input; whatever decodes must come out as a playable 16-bit PCM image, no larger than four
// bytes for every byte of ADPCM data. A file is accepted when its chunks parse.
#include <cstdint>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/Sound.h"
#include "res/WaveRes.h"

namespace {

void Put16(FuzzInput& v, int x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(FuzzInput& v, std::uint32_t x) {
  Put16(v, static_cast<int>(x & 0xFFFF));
  Put16(v, static_cast<int>(x >> 16));
}

FuzzInput Wave(int tag, int channels, int blockAlign, int bits, const FuzzInput& extra,
               const FuzzInput& data) {
  FuzzInput v{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  Put32(v, static_cast<std::uint32_t>(18 + extra.size()));
  Put16(v, tag);
  Put16(v, channels);
  Put32(v, 22050);
  Put32(v, 22050u * static_cast<std::uint32_t>(blockAlign));
  Put16(v, blockAlign);
  Put16(v, bits);
  Put16(v, static_cast<int>(extra.size()));
  v.insert(v.end(), extra.begin(), extra.end());
  if (extra.size() & 1) v.push_back(0);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  Put32(v, static_cast<std::uint32_t>(data.size()));
  v.insert(v.end(), data.begin(), data.end());
  return v;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::WaveImageInfo info;
  if (plat::ParseWaveImage(data, size, info) != plat::WaveParse::kOk) return false;
  FUZZ_CHECK(info.data >= data && info.data + info.dataSize <= data + size);
  if (info.formatExtra) FUZZ_CHECK(info.formatExtra + info.formatExtraSize <= data + size);
  plat::PcmDurationMs(info);
  std::vector<std::uint8_t> pcm;
  if (CWave::DecodeAdpcm(data, size, pcm)) {
    plat::WaveImageInfo out;
    FUZZ_CHECK(plat::ParseWaveImage(pcm.data(), pcm.size(), out) == plat::WaveParse::kOk);
    FUZZ_CHECK(out.formatTag == 1 && out.bitsPerSample == 16 && out.channels == info.channels);
    FUZZ_CHECK(out.dataSize % (2u * out.channels) == 0);
    // Four bits a sample at least: no more than four output bytes for each input byte.
    FUZZ_CHECK(out.dataSize <= 4 * info.dataSize);
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  FuzzInput pcm;
  for (int i = 0; i < 64; ++i) Put16(pcm, i * 300);
  seeds.push_back(Wave(1, 1, 2, 16, {}, pcm));
  FuzzInput ima = {0, 0, 0, 0, 0x44, 0x7C, 0x80, 0x21, 0xF8, 0x7F, 88, 0, 0xF7, 0, 0, 0, 0x10, 0, 5, 0};
  seeds.push_back(Wave(0x11, 1, 8, 4, {9, 0}, ima));
  seeds.push_back(Wave(0x11, 2, 16, 4, {9, 0}, ima));
  FuzzInput msExtra;
  Put16(msExtra, 6);
  Put16(msExtra, 7);
  const int coefs[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
  for (auto& c : coefs) {
    Put16(msExtra, c[0]);
    Put16(msExtra, c[1]);
  }
  FuzzInput ms = {0, 16, 0, 100, 0, 50, 0, 0x1F, 0x78, 1, 16, 0, 100, 0, 50, 0, 0, 0};
  seeds.push_back(Wave(2, 1, 9, 4, msExtra, ms));
  seeds.push_back(Wave(2, 2, 18, 4, msExtra, ms));
}
