#pragma once
// What the world-input tests start from, on top of the game mode's fixture: the mode on a 40 x 40 grid
// of open cells with the player (account id kInputSelfId) on cell (20, 20); a headless window port whose
// held keys are the test's; the mouse fed the main window's messages; pick records placed under the
// cursor as the drawn actors would add them; the ground cell under the cursor chosen by the test; the
// companion commands the mode hands out, logged; the map-property table and the world's state link.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "actor/Npc.h"
#include "actor/Pc.h"
#include "core/Mouse.h"
#include "game/mode/GameModeTest.h"
#include "res/3dAttr.h"
#include "state/StateWorldLink.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "world/ActorPickNode.h"
#include "world/CellPathFinder.h"
#include "world/MapPropertyMgr.h"
#include "world/WorldStateLink.h"

constexpr std::uint32_t kInputSelfId = 2000001;
constexpr int kInputX = 600, kInputY = 300;

// The game mode with the ground cell under the cursor of the test's choosing, and a log of the
// companion commands: "<homun|merc> <current|reserved> <command> <five values>".
class InputGameMode : public TestGameMode {
 public:
  using TestGameMode::TestGameMode;
  bool groundShown = true;
  int groundX = 25, groundY = 22;
  std::vector<std::string> companionCommands;

 protected:
  bool PickCursorCell(int& x, int& y) override {
    if (!groundShown) return false;
    x = groundX;
    y = groundY;
    return true;
  }
  void GiveCompanionCommand(int index, const AiCommand& c, bool reserved) override {
    std::string line = std::string(index == 0 ? "homun" : "merc") + (reserved ? " reserved " : " current ") +
                       std::to_string(c.type);
    for (std::int32_t v : c.args) line += " " + std::to_string(v);
    companionCommands.push_back(line);
    CGameMode::GiveCompanionCommand(index, c, reserved);
  }
};

class InputTest : public GameModeTest {
 protected:
  InputTest() {
    g_mouse = CMouse();
    CMapPropertyMgr::CreateInstance();
    SetStateWorldLink(&worldLink);
  }
  ~InputTest() override {
    if (mode && mode->m_world) mode->m_world->attr = nullptr;
    Stop();
    g_cellPathFinder.attr = nullptr;
    g_actorPickRoot.Clear();
    SetStateWorldLink(nullptr);
    CMapPropertyMgr::DestroyInstance();
    g_mouse = CMouse();
  }

  // The mode on the grid, after one pass with the cursor at rest at (kInputX, kInputY); the logs empty.
  InputGameMode& StartOnGrid(const char* world = "prontera.rsw") {
    g_mouse = CMouse();
    auto made = std::make_unique<InputGameMode>(&connection);
    input = made.get();
    mode = std::move(made);
    g_modeController.current = mode.get();
    g_modeController.currentType = kModeGame;
    mode->OnInit(world);
    grid.SetSize(40, 40);
    mode->m_world->attr = &grid;
    g_cellPathFinder.attr = &grid;
    g_clientState.m_accountId = static_cast<std::int32_t>(kInputSelfId);
    Player().serverId = kInputSelfId;
    mode->CellToWorld(20, 20, factory.player->m_pos.x, factory.player->m_pos.z);
    Move(kInputX, kInputY);
    Pass();
    Clear();
    return *input;
  }
  void Clear() {
    mode->actorMessages.clear();
    mode->modeMessages.clear();
    connection.sent.clear();
    log.events.clear();
    input->companionCommands.clear();
  }
  // An actor of the job on a cell: NPC, monster and companion jobs as the appearance packets make them,
  // other jobs as player characters.
  CGameActor* Add(int job, std::uint32_t id, int cellX, int cellY) {
    std::unique_ptr<CGameActor> made;
    if (CClientState::IsPlayerJob(job))
      made = std::make_unique<CPc>();
    else
      made = CGameMode::CreateNpcActor(job);
    made->m_actorId = id;
    mode->CellToWorld(cellX, cellY, made->m_pos.x, made->m_pos.z);
    CGameActor* actor = made.get();
    mode->m_world->AddActor(std::move(made));
    return actor;
  }
  // One pick record under the cursor, as a drawn actor, item or skill object adds it.
  static void PickAt(std::uint32_t id, int job, int kind, int pkByte = 0, int x = kInputX, int y = kInputY) {
    g_actorPickRoot.Clear();
    auto box = std::make_unique<PickBox>();
    box->left = static_cast<float>(x - 20);
    box->top = static_cast<float>(y - 60);
    box->right = static_cast<float>(x + 30);
    box->bottom = static_cast<float>(y + 10);
    box->depth1 = box->depth2 = 1.0f;
    box->id = id;
    box->job = static_cast<std::uint32_t>(job);
    box->kind = static_cast<std::uint32_t>(kind);
    box->extra = static_cast<std::uint32_t>(pkByte);
    g_actorPickRoot.Insert(std::move(box));
  }
  static void NothingPicked() { g_actorPickRoot.Clear(); }

  // ---- The player's hands ----
  void Move(int x, int y) {
    port.cursorX = x;
    port.cursorY = y;
    g_mouse.OnMouseMessage(0, plat::kWmMouseMove, 0, 0);
  }
  static void Mouse(unsigned message) { g_mouse.OnMouseMessage(0, message, 0, 0); }
  static void Wheel(int delta) {
    g_mouse.OnMouseMessage(0, plat::kWmMouseWheel,
                           static_cast<std::uintptr_t>(static_cast<std::uint16_t>(delta)) << 16, 0);
  }
  void Keys(std::vector<unsigned> held) { port.keysDown = std::move(held); }
  // One input pass.
  void Pass() { mode->ProcessInput(); }
  // A press in one pass and the release in the next, the clock then moved past the double-click time.
  void Click(unsigned down, unsigned up) {
    Mouse(down);
    Pass();
    Mouse(up);
    Pass();
    clock.Advance(1000);
  }
  void LeftClick() { Click(plat::kWmLButtonDown, plat::kWmLButtonUp); }
  void RightClick() { Click(plat::kWmRButtonDown, plat::kWmRButtonUp); }

  // ---- What came out ----
  // The player's messages: "<message> <a1> <a2> <a3>".
  std::vector<std::string> PlayerMsgs() const {
    std::vector<std::string> out;
    for (const LoggedActorMsg& m : mode->actorMessages)
      if (m.actor == factory.player)
        out.push_back(std::to_string(m.message) + " " + std::to_string(m.a1) + " " + std::to_string(m.a2) +
                      " " + std::to_string(m.a3));
    return out;
  }
  // How many of the player's messages are walks (17).
  static int Walks(const std::vector<std::string>& messages) {
    int n = 0;
    for (const std::string& m : messages) n += m.rfind("17 ", 0) == 0;
    return n;
  }
  // The mode's messages other than the target marker's (4 and 5, sent every pass).
  std::vector<std::string> ModeMsgs() const {
    std::vector<std::string> out;
    for (const std::string& m : mode->modeMessages)
      if (m.rfind("4 ", 0) != 0 && m.rfind("5 ", 0) != 0) out.push_back(m);
    return out;
  }
  bool ModeSent(const std::string& line) const {
    const std::vector<std::string> all = ModeMsgs();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  int Cursor() const { return mode->cursorType; }

  plat::ScopedHeadlessWindow port;
  CWorldStateLink worldLink;
  C3dAttr grid;
  InputGameMode* input = nullptr;
};
