#pragma once
// What the actor packet tests share: the packet loop's fixture on a small open grid (40 x 40 cells of
// type 0, the player on cell (20, 20)), packets built field by field, and the actors the handlers
// listed.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actor/GameActor.h"
#include "game/packets/GamePacketsTest.h"
#include "res/3dAttr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "support/core/NumberedMessages.h"
#include "world/CellPathFinder.h"
#include "writers/SpriteWriters.h"

// One line a recording chat window was given: window message 37 (text, colour, kind, speaker) or,
// with the second entry's message 115, text and colour.
struct SeenChatLine {
  int message = 0;
  std::string text;
  std::uint32_t colour = 0;
  int kind = 0;
  std::string speaker;
};

// The chat window (id 1) or the chat room window (id 28) of a chat test: keeps the lines it is given.
class RecordingChatLines : public UIWindow {
 public:
  explicit RecordingChatLines(std::vector<SeenChatLine>& lines) : lines_(lines) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message != kWndMsgAddChatLine && message != kWndMsgAddChatLine2) return 0;
    const bool full = message == kWndMsgAddChatLine;
    const auto* speaker = full ? reinterpret_cast<const char*>(v4) : nullptr;
    lines_.push_back({message, reinterpret_cast<const char*>(v1), static_cast<std::uint32_t>(v2),
                      full ? static_cast<int>(v3) : 0, speaker ? speaker : ""});
    return 0;
  }

 private:
  std::vector<SeenChatLine>& lines_;
};

class ActorPacketsTest : public GamePacketsTest {
 public:
  // A packet of the id and length (a variable one with its length at 2).
  static Bytes Make(int id, int length, bool variable) {
    Bytes p(static_cast<std::size_t>(length), 0);
    support::PutU16(p, 0, static_cast<std::uint16_t>(id));
    if (variable) support::PutU16(p, 2, static_cast<std::uint16_t>(length));
    return p;
  }
  // Writes a value of 1, 2 or 4 bytes (nothing for an offset below 0).
  static void Put(Bytes& p, int at, int width, std::int64_t value) {
    if (at < 0) return;
    for (int i = 0; i < width; ++i)
      p[static_cast<std::size_t>(at + i)] =
          static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
  }
  static void PutMove(Bytes& p, int at, int x0, int y0, int x1, int y1, int subX, int subY) {
    const std::uint8_t b[6] = {static_cast<std::uint8_t>(x0 >> 2),
                               static_cast<std::uint8_t>((x0 & 3) << 6 | y0 >> 4),
                               static_cast<std::uint8_t>((y0 & 15) << 4 | x1 >> 6),
                               static_cast<std::uint8_t>((x1 & 63) << 2 | y1 >> 8),
                               static_cast<std::uint8_t>(y1 & 255),
                               static_cast<std::uint8_t>(subX << 4 | subY)};
    for (int i = 0; i < 6; ++i) p[static_cast<std::size_t>(at + i)] = b[i];
  }
  // A one-action file for a pet accessory in a new archive of the file store; its name is returned.
  static std::string AddPetAccessoryAct(int accessory) {
    const std::string name = g_clientState.GetPetAccessoryActName(accessory);
    fixtures::ActFileDesc act;
    act.actions.push_back({fixtures::ActFrameDesc{}});
    CQPakWriter archive;
    archive.Add("data\\sprite\\" + name, fixtures::WriteAct(act));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    return name;
  }
  // The message texts "M<n>", but the given numbers take the given texts (those with values; of a
  // number given twice, the last).
  static void LoadTextsWith(std::initializer_list<std::pair<int, const char*>> overrides) {
    std::map<int, std::string> own;
    for (const auto& [n, text] : overrides) own[n] = text;
    ScopedValue<int> korean(ServiceType, 0);
    LoadNumberedMessages(own);
  }
  static void PutPosition(Bytes& p, int at, int x, int y, int direction) {
    p[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(x >> 2);
    p[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>((x & 3) << 6 | y >> 4);
    p[static_cast<std::size_t>(at + 2)] = static_cast<std::uint8_t>((y & 15) << 4 | direction);
  }

 protected:
  ~ActorPacketsTest() override {
    if (mode && mode->m_world) mode->m_world->attr = nullptr;
    g_cellPathFinder.attr = nullptr;
  }
  TestGameMode& StartOnGrid() {
    StartLoop();
    grid.SetSize(40, 40);
    mode->m_world->attr = &grid;
    g_cellPathFinder.attr = &grid;
    Player();
    mode->CellToWorld(20, 20, factory.player->m_pos.x, factory.player->m_pos.z);
    return *mode;
  }
  CGameActor* Actor(std::uint32_t id) const { return mode->FindWorldActor(id); }
  // A player character (job 7) standing on a cell, listed through its appearance packet (0x0078).
  CGameActor* StandPc(std::uint32_t id, int x, int y) {
    Bytes p = Make(0x0078, 55, false);
    Put(p, 3, 4, id);
    Put(p, 15, 2, 7);
    PutPosition(p, 47, x, y, 0);
    FeedAndPass(p);
    return Actor(id);
  }
  // A monster (job 1002) standing on a cell, listed through its appearance packet (0x09DD, type 5).
  CGameActor* StandMonster(std::uint32_t id, int x, int y) {
    Bytes p = Make(0x09DD, 78, true);
    Put(p, 4, 1, 5);
    Put(p, 5, 4, id);
    Put(p, 13, 2, 150);
    Put(p, 23, 2, 1002);
    PutPosition(p, 59, x, y, 0);
    FeedAndPass(p);
    return Actor(id);
  }

  C3dAttr grid;
};
