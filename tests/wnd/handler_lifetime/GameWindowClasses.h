#pragma once
// What the tests that sweep every game window share: the window classes of every in-game group
// registered for the fixture's lifetime (on the map "prontera", whose name some windows read), every
// window destroyed before they go, and the controls of a window, depth first.
#include <cstring>
#include <vector>

#include "state/ClientState.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "wnd/CharInfoWindows.h"
#include "wnd/ChatWindows.h"
#include "wnd/DialogWindows.h"
#include "wnd/GuildWindows.h"
#include "wnd/IngameWindows.h"
#include "wnd/ItemWindows.h"
#include "wnd/SkillWindows.h"
#include "wnd/SystemWindows.h"

class ScopedGameWindowClasses {
 public:
  ScopedGameWindowClasses() {
    std::memset(g_clientState.m_currentMapName, 0, sizeof g_clientState.m_currentMapName);
    std::strcpy(g_clientState.m_currentMapName, "prontera");
    RegisterIngameWindows();
    RegisterChatWindows();
    RegisterItemWindows();
    RegisterCharInfoWindows();
    RegisterDialogWindows();
    RegisterSystemWindows();
    RegisterSkillWindows();
    RegisterGuildWindows();
  }
  ~ScopedGameWindowClasses() {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
    UnregisterIngameWindows();
    UnregisterChatWindows();
    UnregisterItemWindows();
    UnregisterCharInfoWindows();
    UnregisterDialogWindows();
    UnregisterSystemWindows();
    UnregisterSkillWindows();
    UnregisterGuildWindows();
  }
  ScopedGameWindowClasses(const ScopedGameWindowClasses&) = delete;
  ScopedGameWindowClasses& operator=(const ScopedGameWindowClasses&) = delete;
};

inline void CollectControls(UIWindow* w, std::vector<UIWindow*>& out) {
  for (UIWindow* c : w->Children()) {
    if (!c) continue;
    out.push_back(c);
    CollectControls(c, out);
  }
}
