#pragma once
// A replay manager and stream that answer from a script and keep what the windows ask of them,
// installed as the replay object for their lifetime. Files are given with
// their header and whether they open; the clocks, the speed, the options and the state are fields the
// test sets and reads.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ui/ReplayLink.h"

struct ScriptedReplay : IReplayLink {
  ScriptedReplay() { SetReplayLink(this); }
  ~ScriptedReplay() override { SetReplayLink(nullptr); }
  ScriptedReplay(const ScriptedReplay&) = delete;
  ScriptedReplay& operator=(const ScriptedReplay&) = delete;

  struct File {
    std::string name;
    ReplayHeader header;
    bool opens = true;
  };
  // A header with the texts copied into their fields.
  static ReplayHeader Header(int serverType, const char* character, const char* map) {
    ReplayHeader h;
    h.serverType = serverType;
    std::memcpy(h.characterName, character, std::min(std::strlen(character), sizeof h.characterName));
    std::memcpy(h.mapName, map, std::min(std::strlen(map), sizeof h.mapName));
    return h;
  }

  // ---- The stream's state and records ----
  ReplayState GetState() override { return state; }
  void SetState(ReplayState s) override {
    state = s;
    states.push_back(s);
  }
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp, std::uint32_t) override {
    records.emplace_back(bytes, bytes + length);
    return true;
  }

  // ---- The manager and the stream ----
  void ScanReplayFolder() override {
    listed = folder;
    selected = -1;
  }
  int GetFileCount() override { return static_cast<int>(listed.size()); }
  const char* GetFileName(int index) override {
    return index >= 0 && index < GetFileCount() ? listed[static_cast<std::size_t>(index)].name.c_str()
                                                : nullptr;
  }
  bool SelectFile(int index) override {
    if (index < 0) return false;
    selected = std::min(index, GetFileCount() - 1);
    return true;
  }
  int Open(int mode, int = 0, const int* = nullptr) override {
    opens.push_back(mode);
    if (selected < 0 || selected >= GetFileCount()) return 0;
    const File& f = listed[static_cast<std::size_t>(selected)];
    if (!f.opens) return 0;
    header = f.header;
    isOpen = true;
    return kReplayOpenOk;
  }
  void BindStream() override { bound = true; }
  void SetAccount(std::int32_t id, std::int32_t s) override {
    accountId = id;
    sex = s;
  }
  std::uint8_t GetManagerOption(int index) override { return managerOptions[index]; }
  void SetManagerOption(int index, std::uint8_t value) override { managerOptions[index] = value; }
  void SetRecordFileName(const char* name) override { recordFileNames.push_back(name); }
  void Close() override {
    isOpen = false;
    ++closes;
  }
  ReplayHeader GetHeader() override { return header; }
  std::uint32_t GetTotalTimeHms() override { return totalHms; }
  std::uint32_t GetPlaybackClock() override { return clock; }
  std::uint32_t GetTotalLength() override { return total; }
  bool IsPlayingBack() override { return playingBack; }
  float GetSpeed() override { return speed; }
  void SetSpeed(float s) override { speed = s; }
  std::uint32_t GetRecordStartTime() override { return recordStart; }
  std::uint8_t GetRecordOption(int index) override { return recordOptions[index]; }
  void SetRecordOptions(const std::uint8_t (&flags)[kReplayRecordOptionCount]) override {
    optionCalls.emplace_back(std::begin(flags), std::end(flags));
  }
  void GetSavedPosition(std::int32_t& x, std::int32_t& y) override {
    x = savedX;
    y = savedY;
  }
  void SetSavedPosition(std::int32_t x, std::int32_t y) override {
    savedX = x;
    savedY = y;
  }
  void SeekForward(std::uint32_t ms) override { seeks.push_back(ms); }
  void SetSeekTarget(std::uint32_t ms) override { seekTargets.push_back(ms); }

  // The script.
  std::vector<File> folder;
  std::uint32_t clock = 0, total = 0, totalHms = 0, recordStart = 0;
  float speed = 1.0f;
  bool playingBack = false;  // the manager's playback flag
  std::uint8_t managerOptions[kReplayManagerOptionCount] = {};
  std::uint8_t recordOptions[kReplayRecordOptionCount] = {};
  ReplayState state = ReplayState::kIdle;

  // What happened.
  std::vector<File> listed;
  int selected = -1;
  ReplayHeader header;
  bool isOpen = false, bound = false;
  int closes = 0;
  std::vector<int> opens;
  std::int32_t accountId = 0, sex = 0;
  std::int32_t savedX = 0, savedY = 0;
  std::vector<std::string> recordFileNames;
  std::vector<std::vector<std::uint8_t>> optionCalls;
  std::vector<std::uint32_t> seeks, seekTargets;
  std::vector<ReplayState> states;
  std::vector<std::vector<std::uint8_t>> records;
};
