#pragma once
// What the list tests share: a client state of their own, the recording window side, game side and
// replay, and a working folder with a message table and a few items, so that chat lines carry real
// display names and message texts (a non-Korean service with code page 949).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MsgStringTable.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/state/StateLinkDoubles.h"
#include "writers/GameDataBuilder.h"

namespace lists {

constexpr int kKnife = 1201;  // a weapon, shown as "Knife"
constexpr int kShirt = 2301;  // armour, shown as "Cotton Shirt"
constexpr int kPotion = 501;  // a usable item, shown as "Red Potion"

// The texts of the messages the lists print; every other message n reads "m<n>".
inline std::string MessageText(int n) {
  switch (n) {
    case 170:
      return " on 100%%";  // a template: "%%" prints one percent sign
    case 171:
      return " off";
    case 1041:
      return "%s logged out";
    case 1042:
      return "%s logged in";
    default:
      return "m" + std::to_string(n);
  }
}

struct ListsFixture {
  ListsFixture() {
    std::string messages;
    for (int i = 0; i < kMessageCount; ++i) messages += MessageText(i) + "#\r\n";
    fixtures::GameDataBuilder data;
    data.DataFile("msgStringTable.txt", messages)
        .ItemSameUnidentified(kKnife, "Knife", {})
        .ItemSameUnidentified(kShirt, "Cotton_Shirt", {})
        .ItemSameUnidentified(kPotion, "Red_Potion", {});
    ok = data.WriteFolder(folder.Path());
    LoadMessageTable();
    LoadItemTables();
  }
  ~ListsFixture() { ResetMessageTable(); }
  ListsFixture(const ListsFixture&) = delete;
  ListsFixture& operator=(const ListsFixture&) = delete;

  CClientState& S() { return *state; }

  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScopedValue<int> service{ServiceType, 1};
  ScopedValue<int> codePage{ServiceCodePage, 949};
  RecordingErrorSink errors;
  bool ok = false;
  RecordingStateWindowLink windows;
  RecordingStateGameLink game;
  FakeStateReplayLink replay;
  std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
};

// An identified item of an inventory index and count (a weapon by default).
inline InventoryItem Item(std::int32_t index, std::int32_t count, std::int32_t id = kKnife,
                          std::int32_t type = 5) {
  InventoryItem item;
  item.index = index;
  item.count = count;
  item.type = type;
  item.identified = 1;
  item.SetItemId(id);
  return item;
}

// A list as (index, count) pairs, in order.
using Entries = std::vector<std::pair<int, int>>;
inline Entries EntriesOf(const std::list<InventoryItem>& list) {
  Entries out;
  for (const InventoryItem& e : list) out.emplace_back(e.index, e.count);
  return out;
}
inline std::list<InventoryItem> ListOf(const Entries& entries) {
  std::list<InventoryItem> out;
  for (const auto& [index, count] : entries) out.push_back(Item(index, count));
  return out;
}

using Events = std::vector<std::string>;

}  // namespace lists
