#pragma once
// A window manager of one's own for the lifetime of a scope, with an empty class registry, and the
// rule of a window the game has none for. The tool's window commands and the tests of the window
// manager start from these.
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

// A fresh window manager (and factory) for the lifetime of a scope.
struct ScopedWindowMgr {
  ScopedWindowMgr();
  ~ScopedWindowMgr();
  ScopedWindowMgr(const ScopedWindowMgr&) = delete;
  ScopedWindowMgr& operator=(const ScopedWindowMgr&) = delete;
  UIWindowMgr* operator->() const { return UIWindowMgr::GetInstance(); }
  UIWindowMgr& operator*() const { return *UIWindowMgr::GetInstance(); }
};

// A rule for ids outside the game's: a window of that size at (x, y), with a record name or none.
WindowRule MakeTestRule(int id, int width, int height, int x, int y, const char* record = nullptr);
