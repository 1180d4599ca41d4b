#pragma once
// A replay stream that keeps every record written to it, installed for its lifetime. Its state is what
// the test sets (Idle to begin with), its recording choices too (all off).
#include <cstdint>
#include <vector>

#include "ui/ReplayLink.h"

struct RecordingReplayRecorder : IReplayLink {
  RecordingReplayRecorder() { SetReplayLink(this); }
  ~RecordingReplayRecorder() override { SetReplayLink(nullptr); }
  RecordingReplayRecorder(const RecordingReplayRecorder&) = delete;
  RecordingReplayRecorder& operator=(const RecordingReplayRecorder&) = delete;

  ReplayState GetState() override { return state; }
  void SetState(ReplayState s) override { state = s; }
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                   std::uint32_t extraMs) override {
    records.push_back(Record{std::vector<std::uint8_t>(bytes, bytes + length), stamp, extraMs});
    return true;
  }
  std::uint8_t GetRecordOption(int index) override {
    return index >= 0 && index < kReplayRecordOptionCount ? recordOptions[index] : 0;
  }

  struct Record {
    std::vector<std::uint8_t> bytes;
    RecordStamp stamp;
    std::uint32_t extraMs;
  };
  ReplayState state = ReplayState::kIdle;
  std::vector<Record> records;
  std::uint8_t recordOptions[kReplayRecordOptionCount] = {};  // the recording's choices: all off
};
