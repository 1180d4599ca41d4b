#pragma once
// The setting of the replay tests: a fresh working folder with its "Replay" folder, a fake clock at
// 1000 ms, and a stream of the test's own, with helpers that put fixture files there and record files
// the way the game mode does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/FakeClock.h"
#include "replay/ReplayStream.h"
#include "support/FileBytes.h"
#include "support/TempWorkFolder.h"
#include "support/replay/VrfFixture.h"

class ReplayTestBase : public ::testing::Test {
 protected:
  ReplayTestBase() { work_.Write("Replay/.keep", std::string()); }
  ~ReplayTestBase() override { stream_.SetState(ReplayState::kIdle); }

  // Writes the fixture as "Replay/<name>" and answers its game path.
  std::string Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    work_.Write("Replay/" + name, bytes);
    return "Replay\\" + name;
  }
  std::vector<std::uint8_t> Bytes(const std::string& name) const {
    return ReadFileBytes(work_.Host("Replay/" + name));
  }

  // Opens a fixture for playback and lets it play.
  bool Load(const vrf::Fixture& fixture, const std::string& name = "f.vrf") {
    if (!stream_.OpenFile(Put(name, fixture.Build()), ReplayOpenMode::kPlay)) return false;
    stream_.SetState(ReplayState::kPlayStopped);
    stream_.ResetPlayCounters();
    stream_.SeekToRecords();
    stream_.Advance();
    stream_.SetState(ReplayState::kPlaying);
    return true;
  }
  // One game-mode pass: every due record (their ids), then the clock step.
  std::vector<std::uint16_t> Pass(bool* advanced = nullptr) {
    std::vector<std::uint16_t> ids;
    std::uint16_t id = 0;
    while (stream_.ReadNextRecord(buffer_, id)) ids.push_back(id);
    stream_.ApplySeek();
    const bool more = stream_.Advance();
    if (advanced) *advanced = more;
    return ids;
  }
  // Starts a recording into "Replay/<name>" as the game mode does, without snapshot chunks.
  bool StartRecording(const std::string& name = "r.vrf") {
    stream_.ResetHeader();
    if (!stream_.SetHeaderInfo(2026u | 12u << 16 | 14u << 24, 17u << 8 | 41u << 16 | 30u << 24, "Tester",
                               "prontera", 0, 150, 180, 4, 0, 1, 1))
      return false;
    if (!stream_.OpenFile("Replay\\" + name, ReplayOpenMode::kRecord)) return false;
    stream_.SetState(ReplayState::kRecording);
    std::vector<std::uint8_t> chunk3(40, 0x33);
    stream_.WriteChunk(3, chunk3, ChunkWrite::kAppend);
    if (!stream_.WriteHeader(HeaderWrite::kStart)) return false;
    stream_.MarkRecordStreamStart();
    stream_.StartClocks();
    return true;
  }
  bool Record(const std::vector<std::uint8_t>& payload) {
    return stream_.WriteRecord(static_cast<std::uint16_t>(payload.size()), payload.data(),
                               RecordStamp::kElapsed, 0);
  }

  TempWorkFolder work_;
  plat::ScopedFakeClock clock_{1000};
  CReplayStream stream_;
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(65536);
};
