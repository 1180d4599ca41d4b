#pragma once
// Doubles of the links through which the application core reaches the layers above it (the window
// manager, the UI framework, the client state), and a catcher of trace lines. Each records what the
// core asks, answers what the test sets, and installs itself for its lifetime.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientStateLink.h"
#include "core/Trace.h"
#include "core/UiLink.h"
#include "core/WindowMgrLink.h"

struct RecordingWindowMgrLink : IWindowMgrLink {
  RecordingWindowMgrLink() { SetWindowMgrLink(this); }
  ~RecordingWindowMgrLink() override { SetWindowMgrLink(nullptr); }
  RecordingWindowMgrLink(const RecordingWindowMgrLink&) = delete;
  RecordingWindowMgrLink& operator=(const RecordingWindowMgrLink&) = delete;

  struct Message {
    int id;
    std::int64_t v1;
    std::string text;  // v1 read as text, for chat lines
    std::int64_t v2;
  };
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t, std::int64_t) override {
    const bool isText = message == kMgrChatLine && v1 != 0;
    messages.push_back({message, v1, isText ? reinterpret_cast<const char*>(v1) : "", v2});
    return 0;
  }
  void DrawBitmap(const char* name, int x, int y) override { bitmaps.push_back({name ? name : "", x, y}); }
  void RefreshAllWindows() override { ++refreshes; }
  void* BalloonCreate() override {
    ++balloonsMade;
    return balloonCanBeMade ? &balloonObject : nullptr;
  }
  void BalloonBringToTop(void*) override { ++balloonRaised; }
  void BalloonSet(void*, const char* text, std::uint32_t colour, std::uint8_t) override {
    balloonText = text;
    balloonColour = colour;
  }
  void BalloonSize(void*, int& w, int& h) override { w = 60, h = 20; }
  void BalloonMove(void*, int x, int y) override { balloonX = x, balloonY = y; }
  void BalloonPostDestroy(void*) override { ++balloonsDestroyed; }

  // The messages of one id, in order.
  std::vector<Message> Of(int id) const {
    std::vector<Message> out;
    for (const Message& m : messages)
      if (m.id == id) out.push_back(m);
    return out;
  }

  struct Bitmap {
    std::string name;
    int x, y;
  };
  std::vector<Message> messages;
  std::vector<Bitmap> bitmaps;
  int refreshes = 0;
  bool balloonCanBeMade = true;
  int balloonObject = 0;
  int balloonsMade = 0, balloonRaised = 0, balloonsDestroyed = 0;
  std::string balloonText;
  std::uint32_t balloonColour = 0;
  int balloonX = 0, balloonY = 0;
};

struct FakeUiLink : IUiLink {
  FakeUiLink() { SetUiLink(this); }
  ~FakeUiLink() override { SetUiLink(nullptr); }
  FakeUiLink(const FakeUiLink&) = delete;
  FakeUiLink& operator=(const FakeUiLink&) = delete;

  std::string LocalizedPath(const std::string& name) override {
    return localized.count(name) ? "lang\\" + name : name;
  }
  std::string CodePageMarker() override { return marker; }
  void LanguageSelected() override { ++languageSelected; }
  int SkinCount() override { return skins; }
  bool HasSelectedSkin() override { return skins > 0; }
  std::string SelectedSkinFolder() override { return "skin\\dark\\"; }
  void UnpackSelectedSkin() override { ++unpacked; }

  std::set<std::string> localized;  // names that have a localised copy under "lang\"
  std::string marker;
  int skins = 0;
  int languageSelected = 0;
  int unpacked = 0;
};

struct FakeClientStateLink : IClientStateLink {
  FakeClientStateLink() { SetClientStateLink(this); }
  ~FakeClientStateLink() override { SetClientStateLink(nullptr); }
  FakeClientStateLink(const FakeClientStateLink&) = delete;
  FakeClientStateLink& operator=(const FakeClientStateLink&) = delete;

  int SelectedCharacterId() override { return characterId; }
  std::uint32_t AccountId() override { return accountId; }
  std::string SelectedServerName() override { return serverName; }
  void SetCmdOnOffValue(const std::string& name, int value) override { cmdSet.emplace_back(name, value); }
  int FindCmdOnOffValue(const std::string& name) override { return name == "/effect" ? 1 : -1; }
  int GetOptionValue(const std::string& name, int defaultValue) override {
    auto it = options.find(name);
    return it == options.end() ? defaultValue : it->second;
  }
  // Recorded as "page id name cell maxLevel value" and "link id needId needLevel".
  void AddSkillTreeEntry(int page, int skillId, const std::string& idName, int treeCell, int maxLevel,
                         int treeValue) override {
    skillTree.push_back(std::to_string(page) + " " + std::to_string(skillId) + " " + idName + " " +
                        std::to_string(treeCell) + " " + std::to_string(maxLevel) + " " +
                        std::to_string(treeValue));
  }
  void AddSkillTreeLink(int skillId, int neededSkillId, int neededLevel) override {
    skillTree.push_back("link " + std::to_string(skillId) + " " + std::to_string(neededSkillId) + " " +
                        std::to_string(neededLevel));
  }

  int characterId = 0;
  std::uint32_t accountId = 0;
  std::string serverName;
  std::vector<std::pair<std::string, int>> cmdSet;
  std::map<std::string, int> options;  // saved options by name
  std::vector<std::string> skillTree;
};

// Catches every trace line for its lifetime.
struct TraceCatcher {
  TraceCatcher() {
    SetTraceCatcher([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceCatcher() { SetTraceCatcher(nullptr); }
  TraceCatcher(const TraceCatcher&) = delete;
  TraceCatcher& operator=(const TraceCatcher&) = delete;

  bool Logged(const std::string& prefix) const {
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
  std::vector<std::string> lines;
};
