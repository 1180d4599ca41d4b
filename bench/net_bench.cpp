// Framing and dispatch of received packets from one receive buffer, against a plain memcpy of the same
// bytes in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "net/Connection.h"
#include "net/PacketLengthMap.h"

namespace {

std::vector<int> g_lengths;  // each packet's length, in stream order

// About 32 KB of packets: mostly small fixed ones with some variable ones, as a map server sends.
const std::vector<std::uint8_t>& Stream(int* packets) {
  static int count = 0;
  static const std::vector<std::uint8_t> bytes = [] {
    const CPacketLengthMap& map = PacketLengthMap();
    std::vector<int> fixed, variable;
    for (int id : map.Ids()) {
      auto [kind, size] = map.GetInfo(id);
      if (kind == CPacketLengthMap::kFixed && size <= 32) fixed.push_back(id);
      if (kind == CPacketLengthMap::kVariable && size <= 32) variable.push_back(id);
    }
    std::mt19937 rng(7);
    std::vector<std::uint8_t> out;
    while (out.size() < 32 * 1024) {
      bool isVariable = rng() % 8 == 0;
      int id = isVariable ? variable[rng() % variable.size()] : fixed[rng() % fixed.size()];
      int length = map.GetInfo(id).second + (isVariable ? static_cast<int>(rng() % 48) : 0);
      std::size_t at = out.size();
      out.resize(at + static_cast<std::size_t>(length), 0x5A);
      out[at] = static_cast<std::uint8_t>(id);
      out[at + 1] = static_cast<std::uint8_t>(id >> 8);
      if (isVariable) {
        out[at + 2] = static_cast<std::uint8_t>(length);
        out[at + 3] = static_cast<std::uint8_t>(length >> 8);
      }
      g_lengths.push_back(length);
      ++count;
    }
    return out;
  }();
  *packets = count;
  return bytes;
}

void BM_FrameAndDispatch(benchmark::State& state) {
  int packets = 0;
  const auto& bytes = Stream(&packets);
  CConnection conn;
  std::vector<std::uint8_t> packet(CConnection::kPacketBufferSize);
  std::uint64_t handled[4] = {};
  for (auto _ : state) {
    state.PauseTiming();
    conn.InjectReceived(bytes.data(), static_cast<int>(bytes.size()));
    state.ResumeTiming();
    std::uint16_t length = 0;
    while (conn.ReadPacket(packet.data(), &length)) {
      // Dispatch by id, as a packet loop's switch does.
      int id = packet[0] | (packet[1] << 8);
      handled[id & 3] += length;
    }
  }
  benchmark::DoNotOptimize(handled);
  state.SetItemsProcessed(state.iterations() * packets);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_FrameAndDispatch);

void BM_MemcpySameBytes(benchmark::State& state) {
  int packets = 0;
  const auto& bytes = Stream(&packets);
  std::vector<std::uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * packets);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_MemcpySameBytes);

// The same bytes copied packet by packet with the boundaries known in advance: what framing adds on top
// of the copies it must make anyway.
void BM_MemcpyPerPacket(benchmark::State& state) {
  int packets = 0;
  const auto& bytes = Stream(&packets);
  std::vector<std::uint8_t> packet(CConnection::kPacketBufferSize);
  for (auto _ : state) {
    const std::uint8_t* p = bytes.data();
    for (int length : g_lengths) {
      std::memcpy(packet.data(), p, static_cast<std::size_t>(length));
      benchmark::ClobberMemory();
      p += length;
    }
  }
  state.SetItemsProcessed(state.iterations() * packets);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_MemcpyPerPacket);

}  // namespace
