#pragma once
// What the balloon, tooltip and popup menu tests share, on top of the actor packets' fixture: actors of
// any job listed through their appearance packet and named through the name reply, a screen anchor
// for them, a data script for the status tooltip, and windows that log the menu's messages
// ("<window> <message>", with the text of an added line).
#include <lua.hpp>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "core/LuaBridge.h"
#include "core/WindowIds.h"
#include "game/packets/ActorPacketsTest.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

class HoverLogWnd : public UIWindow {
 public:
  HoverLogWnd(int id, std::vector<std::string>& lines) : id_(id), lines_(lines) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t, std::int64_t,
                       std::int64_t) override {
    if (message != 30 && message != 31 && message != 72 && !(message == 34 && id_ == kProhibitListWnd))
      return 0;
    std::string line = std::to_string(id_) + " " + std::to_string(message);
    if (message == 31) line += " " + std::string(reinterpret_cast<const char*>(v1));
    if (message == 34) line += " " + std::to_string(v1);
    lines_.push_back(line);
    return 0;
  }

 private:
  int id_;
  std::vector<std::string>& lines_;
};

class HoverTest : public ActorPacketsTest {
 protected:
  static constexpr std::uint32_t kOwnId = 2000001;
  HoverTest() {
    for (int id : HoverWindowIds()) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new HoverLogWnd(windowId, menuLines); };
      RegisterWindowClass(id, c);
    }
    lua.Open();
    g_clientState.m_accountId = static_cast<std::int32_t>(kOwnId);
    g_clientState.m_luaHost = &lua;
  }
  ~HoverTest() override {
    Stop();
    g_clientState.m_luaHost = nullptr;
    for (int id : HoverWindowIds()) UnregisterWindowClass(id);
  }
  static std::vector<int> HoverWindowIds() {
    return {kMenuWnd, kPetInfoWnd, kHomunInfoWnd, kMerInfoWnd, kProhibitListWnd, kItemStoreWnd};
  }
  void RunScript(const char* script) { ASSERT_EQ(luaL_dostring(lua.State(), script), 0); }
  // An actor of a job standing on a cell (0x0078), named by the name reply (0x0095) unless the name
  // is empty, anchored on the screen.
  CGameActor* Stand(std::uint32_t id, int job, const std::string& name, int screenX = 500, int screenY = 400,
                    int level = 0) {
    Bytes p = Make(0x0078, 55, false);
    Put(p, 3, 4, id);
    Put(p, 15, 2, job);
    PutPosition(p, 47, 22, 22, 0);
    FeedAndPass(p);
    if (!name.empty()) {
      Bytes reply = Make(0x0095, 30, false);
      Put(reply, 2, 4, id);
      for (std::size_t i = 0; i < name.size() && i < 23; ++i)
        reply[6 + i] = static_cast<std::uint8_t>(name[i]);
      FeedAndPass(reply);
    }
    CGameActor* actor = Actor(id);
    if (actor) {
      actor->m_screenX = screenX;
      actor->m_screenY = screenY;
      actor->m_screenScale = 1.0f;
      actor->m_level = static_cast<std::int16_t>(level);
    }
    return actor;
  }
  static UIWindowMgr& Windows() { return *UIWindowMgr::GetInstance(); }
  // One input pass as the interaction code runs it: the hover work first, then what the cursor points
  // at (0: nothing).
  void Pass(std::uint32_t pointed) {
    mode->UpdateHoverTexts();
    if (pointed) mode->ShowNameBalloon(pointed);
  }

  CLuaBridge lua;
  std::vector<std::string> menuLines;
};
