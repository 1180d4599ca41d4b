#pragma once
// What tests of the window manager (and of its callers) need: windows that write everything that
// reaches them into a journal and test classes registered under window ids; with them the window
// manager of their own and the mouse driven frame by frame, which the tools share (tools/uidriver).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "uidriver/ScopedWindowMgr.h"
#include "uidriver/ScriptedMouse.h"

// A framed window (or, as a child, a control that passes Enter and Escape to its parent) whose handlers
// write one journal line each:
// "<name> press 20 23", "<name> move 4 5", "<name> msg 6 172 0", "<name> msg 0 from #7 0 0" (a sender
// that is no journal window by its id) ... Message 34 keeps the record it
// points at (and, when record is set, moves and sizes the window by it); StoreInfo writes the
// rectangle back into it.
class JournalWindow : public UIFrameWnd {
 public:
  JournalWindow(std::vector<std::string>* journal, std::string name);
  ~JournalWindow() override;

  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
  void OnWheel(int delta) override;
  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void OnProcess() override;
  void OnDraw() override;
  void StoreInfo() override;
  bool IsHitTestable() override { return hitTestable; }
  bool TakesTextInput() override { return editable; }
  bool ListensToDataChange() override { return listensToData; }
  bool GetTransBoxInfo(TransBoxInfo& info) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The name written in the journal: the name given, and the id when it has one ("902").
  std::string Label() const;
  void Write(const std::string& line) const;

  std::vector<std::string>* journal;
  std::string name;
  bool hitTestable = true;
  bool editable = false;
  bool listensToData = false;
  bool dragTitle = false;   // presses on the title strip move the window (the framed window's drag)
  bool logMoves = true;     // moves are written
  bool logHover = false;    // hovers are written too
  bool logProcess = false;  // OnProcess is written too
  bool transBox = false;
  std::uint32_t fill = 0xFFC0C8D8u;
  WindowInfoRecord* record = nullptr;
  int draws = 0;
  // Called at the end of every OnLBtnDown (for handlers that open or close windows).
  std::function<void(JournalWindow&)> onPress;
  // The answer to message 256 (a key for the focused control).
  std::int64_t keyAnswer = 0;
};

// Registers a class making JournalWindows for an id (with the id's own rule, or the given one for ids
// the manager has none for).
void RegisterJournalClass(int id, std::vector<std::string>* journal, const WindowRule* rule = nullptr);
