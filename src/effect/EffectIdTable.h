#pragma once
// The effect id table: which effect ids the effect manager runs and which CEffect class each creates.
// CEffectMgr::Init registers one allocator per id of every row whose class is built; an id whose class
// is not built yet has no allocator, so HasEffectType answers false for it and its launchers start it
// as a skill effect object instead.
//
// Adding an effect class is one row: its name, its ids, and the maker of its allocator
// (&MakeEffectAllocator<CTheClass>, with the class's header included in EffectIdTable.cpp) in place of
// null.
#include <memory>
#include <vector>

#include "effect/EffectAllocator.h"

struct EffectIdRange {
  int first;
  int last;  // inclusive
};

struct EffectIdRow {
  const char* className;
  std::vector<EffectIdRange> ids;
  std::unique_ptr<CAllocator> (*makeAllocator)();  // null while the class is not built
  // The class also serves the hat-effect ids: kFirstHatEffectId up to kHatEffectBase + the number of
  // entries of the Lua table "hatEffectTable" counted at start-up.
  bool servesHatEffects = false;
};

constexpr int kHatEffectBase = 2302;
constexpr int kFirstHatEffectId = kHatEffectBase + 1;
// The manager runs no id above this.
constexpr int kMaxManagedEffectId = 60000;

// The fixed table (206 ids of 34 classes).
const std::vector<EffectIdRow>& EffectIdTable();
