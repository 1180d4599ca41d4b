#pragma once
// The SDL2 window port (see platform/api/Window.h).
#include <deque>

#include "platform/api/Window.h"

namespace plat {

class SdlWindowPort : public IWindowPort {
 public:
  ~SdlWindowPort() override;
  WindowHandle CreateWindow(const WindowDesc& desc) override;
  void DestroyWindow(WindowHandle window) override;
  void ShowWindow(WindowHandle window, int showCmd) override;
  bool PeekMessage(Msg& out) override;
  void PostMessage(const Msg& msg) override;
  std::intptr_t DispatchMessage(const Msg& msg) override;
  std::intptr_t DefWindowProc(WindowHandle window, unsigned message, std::uintptr_t wparam,
                              std::intptr_t lparam) override;
  void GetScreenSize(int& width, int& height) override;
  void GetCursorClientPos(WindowHandle window, int& x, int& y) override;
  void SetSystemCursor(bool arrow) override;
  void ClipCursorToClient(WindowHandle window, bool confine) override;
  void SetProcessPriority(bool normal) override;
  bool IsMinimized(WindowHandle window) override;
  bool IsForeground(WindowHandle window) override;
  void SetFocus(WindowHandle window) override;
  bool IsKeyDown(unsigned vk) override;
  unsigned ImeVirtualKey(WindowHandle window) override;
  bool GetWindowPosition(WindowHandle window, int& x, int& y) override;
  void SetTextInput(WindowHandle window, bool on) override;
  bool IsTextInputOn(WindowHandle window) override;
  void SetTextInputRect(WindowHandle window, int x, int y, int width, int height) override;
  ImeState GetImeState(WindowHandle window) override;
  void CancelComposition(WindowHandle window) override;

 private:
  // The size of the game's screen, onto which the window's points are mapped.
  void ClientSize(int& width, int& height) const;
  WindowDesc desc_;
  WindowHandle handle_ = 0;
  std::deque<Msg> queue_;
  ImeMessageQueue ime_;
  // The pointer of the last mouse message dispatched, in client coordinates.
  int pointerX_ = 0, pointerY_ = 0;
  bool pointerKnown_ = false;
};

}  // namespace plat
