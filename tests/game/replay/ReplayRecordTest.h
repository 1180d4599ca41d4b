#pragma once
// What the recording tests start from: the actor packets' fixture (the loop on a 40 x 40 open grid,
// message texts "M<n>", boxes recorded), a fixed local date, and a replay stream double that logs what
// the game mode asks of it in order ("reset", "header", "open 31", "state 2", "chunk 14", ...), keeps
// the chunks and records written, answers its open with `openAnswer` (keeping the window ids it is given),
// keeps a clock start that the mode starts and moves, and while Playing hands the mode's loop the
// records of `due`.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/packets/ActorPacketsTest.h"
#include "platform/api/LocalTime.h"
#include "support/platform/FakeWallClock.h"
#include "ui/ReplayLink.h"

struct RecordReplayDouble : IReplayLink {
  explicit RecordReplayDouble(GameTestClock& time) : clock(time) { SetReplayLink(this); }
  ~RecordReplayDouble() override { SetReplayLink(nullptr); }
  RecordReplayDouble(const RecordReplayDouble&) = delete;
  RecordReplayDouble& operator=(const RecordReplayDouble&) = delete;

  ReplayState GetState() override { return state; }
  void SetState(ReplayState s) override {
    state = s;
    calls.push_back("state " + std::to_string(static_cast<int>(s)));
  }
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp, std::uint32_t) override {
    records.emplace_back(bytes, bytes + length);
    return true;
  }
  void ResetHeader() override { calls.push_back("reset"); }
  bool SetHeaderInfo(const ReplayHeaderInfo& info) override {
    header = info;
    headerName = info.name ? info.name : "";
    headerMap = info.map ? info.map : "";
    calls.push_back("header");
    return true;
  }
  void BindStream() override { calls.push_back("bind"); }
  bool ReadNextRecord(std::uint8_t* buffer, std::size_t size, std::uint16_t& id,
                      std::uint16_t& length) override {
    if (state != ReplayState::kPlaying || due.empty() || due.front().size() > size || due.front().size() < 2)
      return false;
    const std::vector<std::uint8_t> next = due.front();
    due.pop_front();
    std::copy(next.begin(), next.end(), buffer);
    id = static_cast<std::uint16_t>(next[0] | next[1] << 8);
    length = static_cast<std::uint16_t>(next.size());
    return true;
  }
  int Open(int mode, int count = 0, const int* windowIds = nullptr) override {
    calls.push_back("open " + std::to_string(mode));
    openedWith.assign(windowIds, windowIds + (windowIds && count > 0 ? count : 0));
    return openAnswer;
  }
  bool WriteChunk(std::uint16_t id, const std::vector<std::uint8_t>& bytes) override {
    chunks.emplace_back(id, bytes);
    calls.push_back("chunk " + std::to_string(id));
    return true;
  }
  void WriteStartHeader() override { calls.push_back("start header"); }
  void MarkRecordStreamStart() override { calls.push_back("mark"); }
  void WriteStartPackets() override { calls.push_back("start packets"); }
  void StartClocks() override {
    clockStart = clock.NowMs();
    calls.push_back("clocks");
  }
  void StoreTotalTime() override { calls.push_back("total"); }
  std::uint32_t GetTotalTimeHms() override { return 2 | 3 << 16 | 4 << 24; }
  void Close() override { calls.push_back("close"); }
  void MoveClockStart(std::uint32_t ms) override {
    clockStart += ms;
    calls.push_back("move " + std::to_string(ms));
  }
  void SpeedUp() override { calls.push_back("faster"); }
  void SlowDown() override { calls.push_back("slower"); }
  std::string CurrentFilePath() override { return path; }
  std::uint8_t GetRecordOption(int index) override { return index == 6 ? chatOption : 0; }

  // Every byte the recording holds: its records and its chunks.
  std::vector<std::uint8_t> AllBytes() const {
    std::vector<std::uint8_t> all;
    for (const auto& r : records) all.insert(all.end(), r.begin(), r.end());
    for (const auto& [id, bytes] : chunks) all.insert(all.end(), bytes.begin(), bytes.end());
    return all;
  }
  const std::vector<std::uint8_t>* Chunk(std::uint16_t id) const {
    for (const auto& [chunkId, bytes] : chunks)
      if (chunkId == id) return &bytes;
    return nullptr;
  }

  GameTestClock& clock;
  ReplayState state = ReplayState::kIdle;
  int openAnswer = kReplayOpenOk;
  std::vector<int> openedWith;                // the window ids the last open was given
  std::deque<std::vector<std::uint8_t>> due;  // what a playback delivers to the mode's loop, in order
  std::string path = "Replay\\walk.vrf";
  std::uint8_t chatOption = 1;
  std::uint32_t clockStart = 0;
  ReplayHeaderInfo header;
  std::string headerName, headerMap;
  std::vector<std::string> calls;
  std::vector<std::vector<std::uint8_t>> records;
  std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> chunks;
};

class ReplayRecordTest : public ActorPacketsTest {
 protected:
  ReplayRecordTest() { plat::SetTimeZone("UTC0"); }
  ~ReplayRecordTest() override { plat::SetTimeZone(""); }

  // 2026-03-04 05:06:07 UTC.
  plat::ScopedFakeWallClock wall{1772600767000};
  RecordReplayDouble replay{clock};
  GameRecordingGroupBWindows groupB{log};
};
