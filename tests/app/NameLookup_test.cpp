// The character name look-up through the game mode's name cache.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/StandIns.h"
#include "core/ModeController.h"
#include "support/core/RecordingMode.h"
#include "ui/GameModeLink.h"

namespace {

// A game mode's name cache: unknown ids are asked for (and answered later by the test).
struct CachingGameMode : IGameModeLink {
  CachingGameMode() { SetGameModeLink(this); }
  ~CachingGameMode() override { SetGameModeLink(nullptr); }
  std::string GetCharacterName(int id) override {
    auto it = names.find(id);
    if (it != names.end()) return it->second;
    asked.push_back(id);
    return {};
  }
  std::map<int, std::string> names;
  std::vector<int> asked;
};

TEST(NameLookup, GoesThroughTheGameModeOnlyWhileItRuns) {
  CachingGameMode cache;
  std::string name = "left over";
  {
    RecordingMode login(kModeLogin);
    EXPECT_EQ(GetCharacterNameById(name, 150001), "");
    EXPECT_TRUE(cache.asked.empty()) << "no cache outside the game mode";
  }
  RecordingMode game(kModeGame);
  EXPECT_EQ(&GetCharacterNameById(name, 150001), &name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(cache.asked, std::vector<int>{150001});
  cache.names[150001] = "Borin";  // the server's answer stored
  EXPECT_EQ(GetCharacterNameById(name, 150001), "Borin");
}

TEST(NameLookup, TheGameModeStandInKnowsNoName) {
  SetGameModeLink(&StandInGameMode());
  RecordingMode game(kModeGame);
  std::string name;
  EXPECT_EQ(GetCharacterNameById(name, 150002), "");
  SetGameModeLink(nullptr);
}

}  // namespace
