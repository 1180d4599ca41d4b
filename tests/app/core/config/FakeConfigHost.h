#pragma once
// A configuration host that records what the code asks of its neighbours.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ConfigHost.h"

struct FakeConfigHost : IConfigHost {
  FakeConfigHost() { SetConfigHost(this); }
  ~FakeConfigHost() override { SetConfigHost(nullptr); }

  bool ResourceExists(const std::string& path) override {
    asked.push_back(path);
    return resources.count(path) != 0;
  }
  void AddArchive(const std::string& name) override { archives.push_back(name); }
  void SetDiskFirst(bool on) override { diskFirst = on; }
  std::string LocalizedPath(const std::string& name) override {
    return localized.count(name) ? "lang\\" + name : name;
  }
  std::string CodePageMarker() override { return marker; }
  bool InGameMode() override { return gameMode; }
  int SkinCount() override { return skins; }
  bool HasSelectedSkin() override { return skins > 0; }
  std::string SelectedSkinFolder() override { return "skin\\dark\\"; }
  void SetMapWeather(const std::string& map, const std::string& w) override { weather.emplace_back(map, w); }
  long long SendModeMessage(int msg, long long a, long long b, long long c, long long d) override {
    messages.push_back({msg, a, b, c, d});
    return 0;
  }
  void SetCmdOnOffValue(const std::string& name, int value) override { cmdSet.emplace_back(name, value); }
  int FindCmdOnOffValue(const std::string& name) override { return name == "/effect" ? 1 : -1; }

  std::set<std::string> resources;
  std::set<std::string> localized;
  std::vector<std::string> asked;
  std::vector<std::string> archives;
  bool diskFirst = false;
  std::string marker;
  bool gameMode = false;
  int skins = 0;
  std::vector<std::pair<std::string, std::string>> weather;
  struct Msg {
    int id;
    long long a, b, c, d;
  };
  std::vector<Msg> messages;
  std::vector<std::pair<std::string, int>> cmdSet;
};
