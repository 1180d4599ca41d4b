#include "uidriver/ScopedWindowMgr.h"

#include "ui/WindowRules.h"

ScopedWindowMgr::ScopedWindowMgr() {
  ClearWindowClasses();
  UIWindowMgr::DestroyInstance();
  UIWindowMgr::CreateInstance();
}

ScopedWindowMgr::~ScopedWindowMgr() {
  UIWindowMgr::DestroyInstance();
  ClearWindowClasses();
}

WindowRule MakeTestRule(int id, int width, int height, int x, int y, const char* record) {
  WindowRule rule;
  rule.id = id;
  rule.width = width;
  rule.height = height;
  rule.xv = x;
  rule.yv = y;
  rule.record = record;
  rule.infoMessage = record ? kWndMsgInfoRecord : 0;
  return rule;
}
