#include "platform/sdl/SdlEvents.h"

#include <cstdint>
#include <string>
#include <utility>

namespace plat {
namespace {

struct KeyRow {
  SDL_Keycode key;
  unsigned vk;
};

const KeyRow kKeys[] = {
    {SDLK_BACKSPACE, kVkBack},
    {SDLK_TAB, kVkTab},
    {SDLK_RETURN, kVkReturn},
    {SDLK_KP_ENTER, kVkReturn},
    {SDLK_LSHIFT, kVkShift},
    {SDLK_RSHIFT, kVkShift},
    {SDLK_LCTRL, kVkControl},
    {SDLK_RCTRL, kVkControl},
    {SDLK_LALT, kVkMenu},
    {SDLK_RALT, kVkMenu},
    {SDLK_PAUSE, kVkPause},
    {SDLK_CAPSLOCK, kVkCapital},
    {SDLK_ESCAPE, kVkEscape},
    {SDLK_SPACE, kVkSpace},
    {SDLK_PAGEUP, kVkPrior},
    {SDLK_PAGEDOWN, kVkNext},
    {SDLK_END, kVkEnd},
    {SDLK_HOME, kVkHome},
    {SDLK_LEFT, kVkLeft},
    {SDLK_UP, kVkUp},
    {SDLK_RIGHT, kVkRight},
    {SDLK_DOWN, kVkDown},
    {SDLK_PRINTSCREEN, kVkSnapshot},
    {SDLK_INSERT, kVkInsert},
    {SDLK_DELETE, kVkDelete},
    {SDLK_KP_MULTIPLY, kVkMultiply},
    {SDLK_KP_PLUS, kVkAdd},
    {SDLK_KP_MINUS, kVkSubtract},
    {SDLK_KP_PERIOD, kVkDecimal},
    {SDLK_KP_DIVIDE, kVkDivide},
    {SDLK_NUMLOCKCLEAR, kVkNumLock},
    {SDLK_SCROLLLOCK, kVkScroll},
    {SDLK_SEMICOLON, kVkOem1},
    {SDLK_EQUALS, kVkOemPlus},
    {SDLK_COMMA, kVkOemComma},
    {SDLK_MINUS, kVkOemMinus},
    {SDLK_PERIOD, kVkOemPeriod},
    {SDLK_SLASH, kVkOem2},
    {SDLK_BACKQUOTE, kVkOem3},
    {SDLK_LEFTBRACKET, kVkOem4},
    {SDLK_BACKSLASH, kVkOem5},
    {SDLK_RIGHTBRACKET, kVkOem6},
    {SDLK_QUOTE, kVkOem7},
};

bool IsExtendedKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RCTRL:
    case SDLK_RALT:
    case SDLK_INSERT:
    case SDLK_DELETE:
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_KP_ENTER:
    case SDLK_KP_DIVIDE:
    case SDLK_PRINTSCREEN:
    case SDLK_NUMLOCKCLEAR:
      return true;
    default:
      return false;
  }
}

unsigned MouseKeyFlags() {
  unsigned flags = 0;
  Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
  if (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) flags |= kMkLButton;
  if (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) flags |= kMkRButton;
  SDL_Keymod mod = SDL_GetModState();
  if (mod & KMOD_SHIFT) flags |= kMkShift;
  if (mod & KMOD_CTRL) flags |= kMkControl;
  return flags;
}

// Decodes UTF-8 into UTF-16; a malformed byte is skipped. `starts` (when given) gets the UTF-16 offset
// at which each code point begins, and the length at the end.
std::u16string Utf8ToUtf16(const char* text, std::vector<int>* starts = nullptr) {
  std::u16string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    std::uint32_t cp = 0;
    int extra = 0;
    if (*p < 0x80) {
      cp = *p;
    } else if ((*p & 0xE0) == 0xC0) {
      cp = *p & 0x1F;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      cp = *p & 0x0F;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      cp = *p & 0x07;
      extra = 3;
    } else {
      ++p;
      continue;
    }
    ++p;
    bool ok = true;
    for (int i = 0; i < extra; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (*p & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) continue;
    if (starts) starts->push_back(static_cast<int>(out.size()));
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  if (starts) starts->push_back(static_cast<int>(out.size()));
  return out;
}

// One WM_CHAR per UTF-16 unit.
void AppendUtf16Chars(const char* text, WindowHandle window, std::vector<Msg>& out) {
  for (char16_t unit : Utf8ToUtf16(text)) out.push_back(Msg{window, kWmChar, unit, 1});
}

// A code-point offset of the composition as a UTF-16 offset, clamped to the text.
int UnitOffset(const std::vector<int>& starts, int codePoints) {
  if (codePoints <= 0) return 0;
  const std::size_t i = static_cast<std::size_t>(codePoints);
  return i < starts.size() ? starts[i] : starts.back();
}

// The composition text changed (an empty text ends it).
void Composition(const char* text, int start, int length, WindowHandle window, ImeMessageQueue& ime,
                 std::deque<Msg>& queue) {
  ImeState state = ime.Last();
  std::vector<int> starts;
  std::u16string units = Utf8ToUtf16(text, &starts);
  if (units.empty()) {
    if (!state.composing) return;
    state.composing = false;
    state.composition = ImeComposition{};
    ime.Post(queue, Msg{window, kWmImeEndComposition, 0, 0}, state);
    return;
  }
  if (!state.composing) {
    state.composing = true;
    state.composition = ImeComposition{};
    ime.Post(queue, Msg{window, kWmImeStartComposition, 0, 0}, state);
  }
  state.composition.text = std::move(units);
  state.composition.cursor = UnitOffset(starts, start);
  state.composition.clauseStart = length > 0 ? state.composition.cursor : 0;
  state.composition.clauseLength =
      length > 0 ? UnitOffset(starts, start + length) - state.composition.cursor : 0;
  ime.Post(queue, Msg{window, kWmImeComposition, 0, static_cast<std::intptr_t>(kGcsCompStr | kGcsCursorPos)},
           state);
}

}  // namespace

bool TranslateSdlImeEvent(const SDL_Event& e, WindowHandle window, ImeMessageQueue& ime,
                          std::deque<Msg>& queue) {
  switch (e.type) {
    case SDL_TEXTEDITING:
      Composition(e.edit.text, e.edit.start, e.edit.length, window, ime, queue);
      return true;
    case SDL_TEXTEDITING_EXT:
      Composition(e.editExt.text ? e.editExt.text : "", e.editExt.start, e.editExt.length, window, ime,
                  queue);
      return true;
    case SDL_TEXTINPUT: {
      // The committed text: the composition it came from ends first.
      Composition("", 0, 0, window, ime, queue);
      std::vector<Msg> chars;
      AppendUtf16Chars(e.text.text, window, chars);
      for (const Msg& m : chars) ime.Post(queue, m, ime.Last());
      return true;
    }
    default:
      return false;
  }
}

unsigned VkFromSdlKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<unsigned>(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<unsigned>(key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return kVkF1 + static_cast<unsigned>(key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kVkNumpad0 + 1 + static_cast<unsigned>(key - SDLK_KP_1);
  if (key == SDLK_KP_0) return kVkNumpad0;
  for (const KeyRow& row : kKeys)
    if (row.key == key) return row.vk;
  return 0;
}

bool IsVkDownInState(unsigned vk, const Uint8* state, int count) {
  if (vk == 0 || !state) return false;
  for (int scancode = 0; scancode < count; ++scancode) {
    if (state[scancode] && VkFromSdlKey(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode))) == vk)
      return true;
  }
  return false;
}

namespace {

// value * to / from, rounded toward minus infinity (a pointer left of or above the window stays off it).
int Rescale(int value, int from, int to) {
  if (from <= 0 || to <= 0 || from == to) return value;
  const long long product = static_cast<long long>(value) * to;
  long long q = product / from;
  if (product % from != 0 && product < 0) --q;
  return static_cast<int>(q);
}

}  // namespace

int WindowToClient(int value, int windowSize, int clientSize) {
  return Rescale(value, windowSize, clientSize);
}

int ClientToWindow(int value, int clientSize, int windowSize) {
  return Rescale(value, clientSize, windowSize);
}

void WindowPointToClient(int& x, int& y, int windowWidth, int windowHeight, int clientWidth,
                         int clientHeight) {
  if (clientWidth <= 0 || clientHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return;
  const PictureRect r = FitPictureInWindow(clientWidth, clientHeight, windowWidth, windowHeight);
  x = WindowToClient(x - r.x, r.width, clientWidth);
  y = WindowToClient(y - r.y, r.height, clientHeight);
}

void ClientPointToWindow(int& x, int& y, int clientWidth, int clientHeight, int windowWidth,
                         int windowHeight) {
  if (clientWidth <= 0 || clientHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return;
  const PictureRect r = FitPictureInWindow(clientWidth, clientHeight, windowWidth, windowHeight);
  x = ClientToWindow(x, clientWidth, r.width) + r.x;
  y = ClientToWindow(y, clientHeight, r.height) + r.y;
}

void ScaleMousePoints(std::vector<Msg>& msgs, int windowWidth, int windowHeight, int clientWidth,
                      int clientHeight) {
  for (Msg& m : msgs) {
    if (m.message < kWmMouseMove || m.message > kWmRButtonDblClk) continue;
    const auto lparam = static_cast<std::uintptr_t>(m.lparam);
    int x = static_cast<std::int16_t>(LowWord(lparam));
    int y = static_cast<std::int16_t>(HighWord(lparam));
    WindowPointToClient(x, y, windowWidth, windowHeight, clientWidth, clientHeight);
    m.lparam = MakePointLparam(x, y);
  }
}

void TranslateSdlEvent(const SDL_Event& e, WindowHandle window, std::vector<Msg>& out) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      unsigned vk = VkFromSdlKey(e.key.keysym.sym);
      if (vk == 0) return;
      bool up = e.type == SDL_KEYUP;
      bool alt = (e.key.keysym.mod & KMOD_ALT) != 0 || vk == kVkMenu;
      bool sys = alt || vk == kVkF10;
      unsigned message = up ? (sys ? kWmSysKeyUp : kWmKeyUp) : (sys ? kWmSysKeyDown : kWmKeyDown);
      // Releasing Alt itself is no longer an Alt-held key.
      bool altBit = alt && !(up && vk == kVkMenu);
      std::intptr_t lparam =
          MakeKeyLparam(static_cast<unsigned>(e.key.keysym.scancode) & 0xFF, IsExtendedKey(e.key.keysym.sym),
                        altBit, up || e.key.repeat != 0, up);
      out.push_back(Msg{window, message, vk, lparam});
      return;
    }
    case SDL_TEXTINPUT:
      AppendUtf16Chars(e.text.text, window, out);
      return;
    case SDL_MOUSEMOTION:
      out.push_back(Msg{window, kWmMouseMove, MouseKeyFlags(), MakePointLparam(e.motion.x, e.motion.y)});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      unsigned message = 0;
      if (e.button.button == SDL_BUTTON_LEFT) message = down ? kWmLButtonDown : kWmLButtonUp;
      if (e.button.button == SDL_BUTTON_RIGHT) message = down ? kWmRButtonDown : kWmRButtonUp;
      if (message == 0) return;
      out.push_back(Msg{window, message, MouseKeyFlags(), MakePointLparam(e.button.x, e.button.y)});
      return;
    }
    case SDL_MOUSEWHEEL: {
      // Only the vertical wheel turns: a sideways tilt, or a touchpad's step smaller than a notch,
      // carries no vertical count and must not replace the turn of the frame.
      if (e.wheel.y == 0) return;
      int delta = e.wheel.y * 120;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      std::uintptr_t wparam =
          (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(delta)) << 16) | MouseKeyFlags();
      out.push_back(Msg{window, kWmMouseWheel, wparam, 0});
      return;
    }
    case SDL_QUIT:
      out.push_back(Msg{window, kWmClose, 0, 0});
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back(Msg{window, kWmNcActivate, 1, 0});
          out.push_back(Msg{window, kWmActivate, kWaActive, 0});
          out.push_back(Msg{window, kWmSetFocus, 0, 0});
          return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.push_back(Msg{window, kWmNcActivate, 0, 0});
          out.push_back(Msg{window, kWmActivate, kWaInactive, 0});
          out.push_back(Msg{window, kWmKillFocus, 0, 0});
          return;
        case SDL_WINDOWEVENT_MOVED:
          out.push_back(Msg{window, kWmMove, 0, MakePointLparam(e.window.data1, e.window.data2)});
          return;
        case SDL_WINDOWEVENT_EXPOSED:
          out.push_back(Msg{window, kWmPaint, 0, 0});
          return;
        case SDL_WINDOWEVENT_CLOSE:
          out.push_back(Msg{window, kWmClose, 0, 0});
          return;
        case SDL_WINDOWEVENT_ENTER:
          out.push_back(Msg{window, kWmSetCursor, window, MakePointLparam(kHtClient, kWmMouseMove)});
          return;
        case SDL_WINDOWEVENT_LEAVE:
          out.push_back(Msg{window, kWmSetCursor, window, MakePointLparam(kHtNowhere, kWmMouseMove)});
          return;
        default:
          return;
      }
    default:
      return;
  }
}

}  // namespace plat
