#include <algorithm>
#include <utility>

#include "platform/api/Window.h"

namespace plat {

std::intptr_t MakeKeyLparam(unsigned scanCode, bool extended, bool altDown, bool wasDown, bool goingUp) {
  std::uint32_t v = 1u | ((scanCode & 0xFFu) << 16);
  if (extended) v |= 1u << 24;
  if (altDown) v |= 1u << 29;
  if (wasDown) v |= 1u << 30;
  if (goingUp) v |= 1u << 31;
  return static_cast<std::intptr_t>(v);
}

std::intptr_t MakePointLparam(int x, int y) {
  std::uint32_t v =
      (static_cast<std::uint32_t>(x) & 0xFFFFu) | ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16);
  return static_cast<std::intptr_t>(v);
}

PictureRect FitPictureInWindow(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0)
    return PictureRect{0, 0, windowWidth, windowHeight};
  // The narrower of the two scales, compared without division: window width / picture width against
  // window height / picture height.
  const long long byWidth = static_cast<long long>(windowWidth) * pictureHeight;
  const long long byHeight = static_cast<long long>(windowHeight) * pictureWidth;
  PictureRect r;
  if (byWidth <= byHeight) {
    r.width = windowWidth;
    r.height = static_cast<int>(byWidth / pictureWidth);
  } else {
    r.width = static_cast<int>(byHeight / pictureHeight);
    r.height = windowHeight;
  }
  r.width = std::max(r.width, 1);
  r.height = std::max(r.height, 1);
  r.x = (windowWidth - r.width) / 2;
  r.y = (windowHeight - r.height) / 2;
  return r;
}

bool DeriveSystemCommand(const Msg& in, Msg& out) {
  out = Msg{in.window, kWmSysCommand, 0, 0};
  if (in.message == kWmSysKeyDown) {
    if (in.wparam == kVkSpace) {
      out.wparam = kScKeyMenu;
      out.lparam = ' ';
      return true;
    }
    if (in.wparam == kVkF4 && (static_cast<std::uint32_t>(in.lparam) & (1u << 29))) {
      out.wparam = kScClose;
      return true;
    }
  }
  if (in.message == kWmSysKeyUp && (in.wparam == kVkMenu || in.wparam == kVkF10)) {
    out.wparam = kScKeyMenu;
    return true;
  }
  return false;
}

// ---- The input method ----

bool IsImeStateMessage(unsigned message) {
  return message == kWmImeStartComposition || message == kWmImeComposition ||
         message == kWmImeEndComposition || message == kWmImeNotify;
}

void ImeMessageQueue::Post(std::deque<Msg>& queue, const Msg& msg, const ImeState& state) {
  queue.push_back(msg);
  if (!IsImeStateMessage(msg.message)) return;
  pending_.push_back(state);
  last_ = state;
}

void ImeMessageQueue::Taken(const Msg& msg) {
  if (!IsImeStateMessage(msg.message) || pending_.empty()) return;
  current_ = std::move(pending_.front());
  pending_.pop_front();
}

void ImeMessageQueue::Cancel() {
  for (ImeState* s : {&current_, &last_}) {
    s->composing = false;
    s->composition = ImeComposition{};
    s->candidatesOpen = false;
    s->candidates = ImeCandidateList{};
  }
  for (ImeState& s : pending_) s = last_;
}

void ImeMessageQueue::Clear() {
  pending_.clear();
  current_ = ImeState{};
  last_ = ImeState{};
}

// Ports without an input method: no text input, nothing composed.
void IWindowPort::SetTextInput(WindowHandle, bool) {}
bool IWindowPort::IsTextInputOn(WindowHandle) {
  return false;
}
void IWindowPort::SetTextInputRect(WindowHandle, int, int, int, int) {}
ImeState IWindowPort::GetImeState(WindowHandle) {
  return ImeState{};
}
void IWindowPort::CancelComposition(WindowHandle) {}

}  // namespace plat
