// Throughput of the login ciphers and the digest.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "net/Aes.h"
#include "net/Crypton.h"
#include "net/Md5.h"
#include "net/PasswordBlock.h"
#include "net/Rijndael.h"

namespace {

void BM_RijndaelEncryptBlock(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  std::vector<uint8_t> key(32, 0x5A), block(32, 0x11);
  CRijndael cipher;
  cipher.MakeKey(key.data(), nullptr, size, size);
  for (auto _ : state) {
    cipher.EncryptBlock(block.data(), block.data());
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_RijndaelEncryptBlock)->Arg(16)->Arg(24)->Arg(32);

void BM_RijndaelDecryptBlock(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  std::vector<uint8_t> key(32, 0x5A), block(32, 0x11);
  CRijndael cipher;
  cipher.MakeKey(key.data(), nullptr, size, size);
  for (auto _ : state) {
    cipher.DecryptBlock(block.data(), block.data());
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_RijndaelDecryptBlock)->Arg(16)->Arg(24)->Arg(32);

// A whole login-field call: object, key schedule and one block.
void BM_LoginFieldAes24(benchmark::State& state) {
  uint8_t field[64] = "password";
  uint8_t out[24];
  for (auto _ : state) {
    EncryptLoginFieldAes(field, out, 24);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_LoginFieldAes24);

void BM_Md5(benchmark::State& state) {
  std::vector<uint8_t> data(static_cast<size_t>(state.range(0)), 0x37);
  for (auto _ : state) benchmark::DoNotOptimize(MD5Digest(data.data(), data.size()));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Md5)->Arg(64)->Arg(4096);

void BM_PasswordBlock(benchmark::State& state) {
  uint8_t out[16];
  int32_t n = 0;
  for (auto _ : state) {
    EncryptPasswordBlock(n++, out);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * 16);
}
BENCHMARK(BM_PasswordBlock);

}  // namespace
