#pragma once
// A fresh headless window installed for the lifetime of a scope. On top of the headless queue it
// records the port calls as text and the messages passed to DefWindowProc, and can fail the window's
// creation.
#include <string>
#include <vector>

#include "platform/api/Window.h"

namespace plat {

class ScopedHeadlessWindow : public HeadlessWindowPort {
 public:
  ScopedHeadlessWindow() { SetWindowPort(this); }
  ~ScopedHeadlessWindow() override { SetWindowPort(nullptr); }
  ScopedHeadlessWindow(const ScopedHeadlessWindow&) = delete;
  ScopedHeadlessWindow& operator=(const ScopedHeadlessWindow&) = delete;

  WindowHandle CreateWindow(const WindowDesc& desc) override;
  void DestroyWindow(WindowHandle window) override;
  void ShowWindow(WindowHandle window, int showCmd) override;
  std::intptr_t DefWindowProc(WindowHandle window, unsigned message, std::uintptr_t wparam,
                              std::intptr_t lparam) override;
  void SetSystemCursor(bool arrow) override;
  void ClipCursorToClient(WindowHandle window, bool confine) override;
  void SetProcessPriority(bool normal) override;
  void SetFocus(WindowHandle window) override;

  bool failCreate = false;         // CreateWindow answers 0
  std::vector<std::string> calls;  // "create T", "show 5", "clip on", "cursor arrow", "priority idle", ...
  std::vector<Msg> defaulted;      // messages passed to DefWindowProc
};

}  // namespace plat
