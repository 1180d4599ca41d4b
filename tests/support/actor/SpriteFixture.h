#pragma once
// What a render object's tests stand on: an empty file store with the test's own sprite files in an
// archive, a fake clock, a replay that plays back only when told, a sound manager that notes the waves,
// an error sink that keeps the boxes, and a game mode whose view has the heading the test sets.
// Everything is installed for the fixture's lifetime.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "math/AngleTables.h"
#include "platform/headless/FakeClock.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/RecordingSoundMgr.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/ScriptedReplay.h"
#include "support/world/WorldDoubles.h"
#include "ui/GameModeLink.h"
#include "world/View.h"
#include "writers/SpriteWriters.h"

class SpriteFixture : public ::testing::Test {
 protected:
  // An action file of `actions` actions, each of the frame counts in `frames` (the last count repeats),
  // with one layer of image 0 a frame, all actions at `delay`. `events` names the event list; a frame's
  // event id comes from `eventOf(action, frame)` (-1 none).
  struct ActShape {
    int actions = 16;
    std::vector<int> frames = {8};
    float delay = 4.0f;
    std::vector<std::string> events;
    std::vector<std::vector<int>> eventIds;  // [action][frame], missing entries are -1
  };
  static fixtures::Bytes MakeAct(const ActShape& shape) {
    fixtures::ActFileDesc act;
    for (int a = 0; a < shape.actions; ++a) {
      const std::size_t at = std::min(static_cast<std::size_t>(a), shape.frames.size() - 1);
      std::vector<fixtures::ActFrameDesc> frames(static_cast<std::size_t>(shape.frames[at]));
      for (std::size_t f = 0; f < frames.size(); ++f) {
        frames[f].layers.push_back(fixtures::ActLayerDesc{});
        if (static_cast<std::size_t>(a) < shape.eventIds.size() && f < shape.eventIds[a].size())
          frames[f].eventId = shape.eventIds[a][f];
      }
      act.actions.push_back(frames);
    }
    act.events = shape.events;
    act.delays.assign(static_cast<std::size_t>(shape.actions), shape.delay);
    return fixtures::WriteAct(act);
  }

  SpriteFixture() {
    BuildTrigTables();
    view_.longitude = 0.0f;
    mode_.view = &view_;
    SetGameModeLink(&mode_);
  }
  ~SpriteFixture() override { SetGameModeLink(nullptr); }

  // Adds files under the data folder ("sprite\t\x.act" is loaded by the name "t\x.act") and makes the
  // archive readable; call once per test.
  void AddFile(const std::string& spriteName, const fixtures::Bytes& bytes) {
    files_.emplace_back("data\\sprite\\" + spriteName, bytes);
  }
  // Adds a file under the data folder by its path there ("imf\x.imf").
  void AddDataFile(const std::string& path, const fixtures::Bytes& bytes) {
    files_.emplace_back("data\\" + path, bytes);
  }
  // Mounts the files added since the last call as one archive.
  void MountFiles() {
    CQPakWriter archive;
    for (const auto& [name, bytes] : files_) archive.Add(name, bytes);
    files_.clear();
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  }

  RecordingErrorSink errors_;  // the boxes of files the test does not make (the NPC sprite)
  ScopedEmptyResources resources_;
  plat::ScopedFakeClock clock_{100000};
  ScriptedReplay replay_;
  RecordingSoundMgr sound_;
  CView view_;
  RecordingGameMode mode_;

 private:
  std::vector<std::pair<std::string, fixtures::Bytes>> files_;
};
