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
  std::uint32_t v = (static_cast<std::uint32_t>(x) & 0xFFFFu) | ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16);
  return static_cast<std::intptr_t>(v);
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

}  // namespace plat
