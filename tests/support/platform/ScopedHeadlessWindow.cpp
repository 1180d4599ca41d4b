#include "support/platform/ScopedHeadlessWindow.h"

namespace plat {

WindowHandle ScopedHeadlessWindow::CreateWindow(const WindowDesc& d) {
  calls.push_back("create " + d.title);
  return failCreate ? 0 : HeadlessWindowPort::CreateWindow(d);
}

void ScopedHeadlessWindow::DestroyWindow(WindowHandle w) {
  calls.push_back("destroy");
  HeadlessWindowPort::DestroyWindow(w);
}

void ScopedHeadlessWindow::ShowWindow(WindowHandle w, int showCmd) {
  calls.push_back("show " + std::to_string(showCmd));
  HeadlessWindowPort::ShowWindow(w, showCmd);
}

std::intptr_t ScopedHeadlessWindow::DefWindowProc(WindowHandle w, unsigned message, std::uintptr_t wparam,
                                                  std::intptr_t lparam) {
  defaulted.push_back(Msg{w, message, wparam, lparam});
  return HeadlessWindowPort::DefWindowProc(w, message, wparam, lparam);
}

void ScopedHeadlessWindow::SetSystemCursor(bool arrow) {
  calls.push_back(arrow ? "cursor arrow" : "cursor none");
}

void ScopedHeadlessWindow::ClipCursorToClient(WindowHandle, bool confine) {
  calls.push_back(confine ? "clip on" : "clip off");
}

void ScopedHeadlessWindow::SetProcessPriority(bool normal) {
  calls.push_back(normal ? "priority normal" : "priority idle");
}

void ScopedHeadlessWindow::SetFocus(WindowHandle) {
  calls.push_back("focus");
}

}  // namespace plat
