#pragma once
// A double of the windows the replay snapshots ask (the entry-queue manager, the entry and stand-by
// windows, the memorial dungeon window): it answers what the test sets, notes every call as an event
// ("select 3", "queued 1", "queue name X", "ready name X", "line 2", "stand-by X 4 9", "open 137"), and
// installs itself for its lifetime. An entry id is found when it is listed in `entryIds`.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "state/GroupDWindowsLink.h"

struct RecordingSnapshotWindowLink : IGroupDWindowsLink {
  RecordingSnapshotWindowLink() { SetGroupDWindowsLink(this); }
  ~RecordingSnapshotWindowLink() override { SetGroupDWindowsLink(nullptr); }
  RecordingSnapshotWindowLink(const RecordingSnapshotWindowLink&) = delete;
  RecordingSnapshotWindowLink& operator=(const RecordingSnapshotWindowLink&) = delete;

  bool GetCurrentEntryId(std::int32_t& id) override {
    if (!hasEntry) return false;
    id = entryId;
    return true;
  }
  bool SelectEntryById(std::int32_t id) override {
    events.push_back("select " + std::to_string(id));
    if (entryIds.count(id) == 0) return false;
    hasEntry = true;
    entryId = id;
    return true;
  }
  std::uint8_t GetQueuedFlag() override { return queued; }
  void SetQueuedFlag(std::uint8_t flag) override {
    events.push_back("queued " + std::to_string(flag));
    queued = flag;
  }
  std::string GetQueueName() override { return queueName; }
  std::string GetReadyName() override { return readyName; }
  void SetQueueName(const std::string& name) override {
    events.push_back("queue name " + name);
    queueName = name;
  }
  void SetReadyName(const std::string& name) override {
    events.push_back("ready name " + name);
    readyName = name;
  }
  bool GetEntryWindowLine(std::int32_t& l) override {
    if (!entryWindowOpen) return false;
    l = line;
    return true;
  }
  bool ChooseEntryWindowLine(std::int32_t l) override {
    if (!entryWindowOpen) return false;
    events.push_back("line " + std::to_string(l));
    line = l;
    return true;
  }
  bool GetStandByInfo(std::int32_t& p, std::int32_t& w, std::string& name) override {
    if (!standByOpen) return false;
    p = persons;
    w = waiting;
    name = standByName;
    return true;
  }
  bool SetStandByInfo(const std::string& name, std::int32_t p, std::int32_t w) override {
    if (!standByOpen) return false;
    events.push_back("stand-by " + name + " " + std::to_string(p) + " " + std::to_string(w));
    standByName = name;
    persons = p;
    waiting = w;
    return true;
  }
  void OpenMemorialDungeonWindow() override { events.push_back("open 137"); }

  std::set<std::int32_t> entryIds;  // the ids the battleground table lists
  bool hasEntry = false;
  std::int32_t entryId = 0;
  std::uint8_t queued = 0;
  std::string queueName, readyName;
  bool entryWindowOpen = false;
  std::int32_t line = -1;
  bool standByOpen = false;
  std::int32_t persons = 0, waiting = 0;
  std::string standByName;
  std::vector<std::string> events;
};
