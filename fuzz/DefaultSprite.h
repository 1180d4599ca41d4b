#pragma once
// The sprite every render object loads as it is made or reset (the default NPC's), as one action of one
// empty frame in an archive in memory. Mounted once per process by the targets that make actors for
// every input: the resource cache keeps it, so it is not searched for on disk again for each object
// (which cost most of such a run). Mount it after the file store was emptied.
#include <memory>
#include <string>

#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "writers/SpriteWriters.h"

// A sprite of `actions` actions of one empty frame each, as "<base>.act" and "<base>.spr" in an archive
// in memory.
inline void MountEmptySprite(const std::string& base, int actions) {
  fixtures::ActFileDesc act;
  for (int i = 0; i < actions; ++i) act.actions.push_back({fixtures::ActFrameDesc{}});
  fixtures::SprFileDesc spr;
  spr.paletteImages.push_back({1, 1, {1}});
  CQPakWriter archive;
  archive.Add(base + ".act", fixtures::WriteAct(act));
  archive.Add(base + ".spr", fixtures::WriteSpr(spr));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

inline void MountDefaultSprite() {
  constexpr int kDefaultNpcJob = 46;
  const char* job = g_clientState.GetJobName(kDefaultNpcJob, 1);
  MountEmptySprite(std::string("data\\sprite\\NPC\\") + (job ? job : ""), 1);
}

// The mouse pointer's sprite, made again with the game mode's world: one action for each of its kinds.
inline void MountCursorSprite() {
  MountEmptySprite("data\\sprite\\cursors", 16);
}
