#include "app/ScriptedInput.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "core/MainWindow.h"
#include "platform/api/Clock.h"

CScriptedInput g_scriptedInput;

void CScriptedInput::Install() {
  if (inner_) return;
  inner_ = &plat::WindowPort();
  plat::SetWindowPort(this);
}

void CScriptedInput::Remove() {
  if (!inner_) return;
  plat::SetWindowPort(inner_ == &plat::DefaultHeadlessWindow() ? nullptr : inner_);
  inner_ = nullptr;
  held_.clear();
  modsHeld_.clear();
  buttons_ = 0;
}

void CScriptedInput::ScreenshotAt(int frame, bool bmp) {
  screenshotFrame_ = frame;
  screenshotBmp_ = bmp;
}

namespace {

// A scripted key's modifier bits, and their keys in the order they go down (Alt first, so that the
// others come as Alt-held system keys); they come up in the reverse order.
enum : unsigned { kModShift = 1, kModCtrl = 2, kModAlt = 4 };
struct Modifier {
  unsigned bit, vk;
};
constexpr Modifier kModifiers[] = {
    {kModAlt, plat::kVkMenu}, {kModShift, plat::kVkShift}, {kModCtrl, plat::kVkControl}};

// UTF-8 to code points; false on a malformed sequence.
bool DecodeUtf8(const std::string& in, std::u32string& out) {
  for (std::size_t i = 0; i < in.size();) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= in.size() + (extra == 0 ? 1 : 0)) return false;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

bool CScriptedInput::LoadScript(const std::string& script, std::string& error) {
  std::istringstream lines(script);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream in(line);
    Event e;
    std::string kind;
    const auto fail = [&](const char* why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (!(in >> e.frame >> kind) || e.frame <= 0)
      return fail("expected a frame number (1 or more) and a kind");
    const auto point = [&in](int& x, int& y) {
      return static_cast<bool>(in >> x >> y) && x >= 0 && y >= 0 && x <= 32767 && y <= 32767;
    };
    if (kind == "key") {
      long vk = -1;
      if (!(in >> vk) || vk <= 0 || vk > 255) return fail("expected a virtual-key number from 1 to 255");
      e.kind = Event::kKey;
      e.vk = static_cast<unsigned>(vk);
      for (std::string mod; in >> mod;) {
        if (mod == "shift")
          e.mods |= kModShift;
        else if (mod == "ctrl")
          e.mods |= kModCtrl;
        else if (mod == "alt")
          e.mods |= kModAlt;
        else
          return fail("the key's modifiers are shift, ctrl and alt");
      }
    } else if (kind == "click" || kind == "rclick") {
      if (!point(e.x, e.y)) return fail("expected the x and y of the click");
      e.kind = Event::kPress;
      e.button = kind == "rclick" ? 1 : 0;
    } else if (kind == "drag" || kind == "rdrag") {
      if (!point(e.x, e.y) || !point(e.x2, e.y2))
        return fail("expected the x and y of both ends of the drag");
      e.kind = Event::kPress;
      e.button = kind == "rdrag" ? 1 : 0;
    } else if (kind == "move") {
      if (!point(e.x, e.y)) return fail("expected the x and y of the pointer");
      e.kind = Event::kMove;
    } else if (kind == "wheel") {
      long delta = 0;
      if (!(in >> delta) || delta == 0 || delta < -32768 || delta > 32767)
        return fail("expected the wheel's turn (not 0, from -32768 to 32767)");
      e.kind = Event::kWheel;
      e.delta = static_cast<int>(delta);
    } else if (kind == "text") {
      std::string rest;
      std::getline(in, rest);
      if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
      if (!DecodeUtf8(rest, e.text)) return fail("the text is not UTF-8");
      e.kind = Event::kText;
    } else if (kind == "wait") {
      long ms = -1;
      if (!(in >> ms) || ms <= 0 || ms > 600000)
        return fail("expected the milliseconds of the wait (1 to 600000)");
      e.kind = Event::kWait;
      e.ms = static_cast<std::uint32_t>(ms);
    } else if (kind == "until") {
      std::string rest;
      std::getline(in, rest);
      const std::size_t from = rest.find_first_not_of(" \t");
      if (from == std::string::npos) return fail("expected the text of the trace line to wait for");
      e.kind = Event::kUntil;
      e.until = untilTexts_.size();
      // Blanks round the text are the script's layout, not a part of the line to wait for.
      untilTexts_.push_back(rest.substr(from, rest.find_last_not_of(" \t") + 1 - from));
    } else {
      return fail("the kind is key, click, rclick, drag, rdrag, move, wheel, text, wait or until");
    }
    events_.push_back(std::move(e));
  }
  return true;
}

void CScriptedInput::GetCursorClientPos(plat::WindowHandle w, int& x, int& y) {
  if (pointerSet_) {
    x = pointerX_;
    y = pointerY_;
    return;
  }
  inner_->GetCursorClientPos(w, x, y);
}

void CScriptedInput::MovePointer(int x, int y) {
  pointerSet_ = true;
  pointerX_ = x;
  pointerY_ = y;
  inner_->PostMessage(
      plat::Msg{g_mainWindow.window, plat::kWmMouseMove, buttons_, plat::MakePointLparam(x, y)});
}

void CScriptedInput::Post(const Event& e) {
  const plat::WindowHandle w = g_mainWindow.window;
  switch (e.kind) {
    case Event::kKey: {
      // As the desktop sends them: the modifiers first; with Alt down every key is a system key, its
      // messages marked with Alt.
      const bool alt = (e.mods & kModAlt) != 0;
      for (const Modifier& m : kModifiers) {
        if (!(e.mods & m.bit)) continue;
        modsHeld_.push_back(m.vk);
        inner_->PostMessage(plat::Msg{w, alt ? plat::kWmSysKeyDown : plat::kWmKeyDown, m.vk,
                                      plat::MakeKeyLparam(0, false, alt, false, false)});
      }
      inner_->PostMessage(plat::Msg{w, alt ? plat::kWmSysKeyDown : plat::kWmKeyDown, e.vk,
                                    plat::MakeKeyLparam(0, false, alt, false, false)});
      inner_->PostMessage(plat::Msg{w, alt ? plat::kWmSysKeyUp : plat::kWmKeyUp, e.vk,
                                    plat::MakeKeyLparam(0, false, alt, true, true)});
      return;
    }
    case Event::kModsUp: {
      const bool alt = (e.mods & kModAlt) != 0;
      for (auto it = std::rbegin(kModifiers); it != std::rend(kModifiers); ++it) {
        const Modifier& m = *it;
        if (!(e.mods & m.bit)) continue;
        const auto held = std::find(modsHeld_.begin(), modsHeld_.end(), m.vk);
        if (held != modsHeld_.end()) modsHeld_.erase(held);
        // Releasing Alt itself is no longer an Alt-held key.
        inner_->PostMessage(
            plat::Msg{w, alt ? plat::kWmSysKeyUp : plat::kWmKeyUp, m.vk,
                      plat::MakeKeyLparam(0, false, alt && m.vk != plat::kVkMenu, true, true)});
      }
      return;
    }
    case Event::kPress: {
      MovePointer(e.x, e.y);
      buttons_ |= e.button ? plat::kMkRButton : plat::kMkLButton;
      inner_->PostMessage(plat::Msg{w, e.button ? plat::kWmRButtonDown : plat::kWmLButtonDown, buttons_,
                                    plat::MakePointLparam(e.x, e.y)});
      return;
    }
    case Event::kMoveTo:
    case Event::kMove:
      MovePointer(e.x, e.y);
      return;
    case Event::kRelease: {
      buttons_ &= ~(e.button ? plat::kMkRButton : plat::kMkLButton);
      inner_->PostMessage(plat::Msg{w, e.button ? plat::kWmRButtonUp : plat::kWmLButtonUp, buttons_,
                                    plat::MakePointLparam(pointerX_, pointerY_)});
      return;
    }
    case Event::kWheel: {
      const std::uintptr_t wparam =
          (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(e.delta)) << 16) | buttons_;
      inner_->PostMessage(plat::Msg{w, plat::kWmMouseWheel, wparam, 0});
      return;
    }
    case Event::kText:
      for (char32_t c : e.text)
        inner_->PostMessage(plat::Msg{w, plat::kWmChar, static_cast<std::uintptr_t>(c), 1});
      return;
    case Event::kWait:
    case Event::kUntil:
      return;
  }
}

void CScriptedInput::FollowUp(const Event& e, int frame, std::vector<Event>& later) const {
  Event next = e;
  next.frame = frame + 1;
  if (e.kind == Event::kKey && e.mods != 0) {
    next.kind = Event::kModsUp;
  } else if (e.kind == Event::kPress && e.x2 >= 0) {
    // A drag: the move, then the release at its end.
    next.kind = Event::kMoveTo;
    next.x = e.x2;
    next.y = e.y2;
  } else if (e.kind == Event::kPress || e.kind == Event::kMoveTo) {
    next.kind = Event::kRelease;
  } else {
    return;
  }
  later.push_back(next);
}

void CScriptedInput::OnTrace(const std::string& line) {
  std::size_t met = untilsMet_.load();
  if (met < untilTexts_.size() && line.find(untilTexts_[met]) != std::string::npos)
    untilsMet_.compare_exchange_strong(met, met + 1);
}

void CScriptedInput::OnPump(int frame) {
  // While a wait runs, the events still to come move one frame later with every frame; while an until
  // waits for its line, so does the run's end.
  bool hold = false;
  if (waiting_ && !plat::ClockReached(plat::TimeGetTime(), waitUntil_))
    hold = true;
  else
    waiting_ = false;
  if (untilWaiting_ && untilsMet_ <= untilIndex_ &&
      plat::ClockReached(plat::TimeGetTime(), untilSince_ + kUntilTimeoutMs)) {
    std::fprintf(stderr, "velmoria: --input: no trace line with \"%s\" in %u ms; the script goes on\n",
                 untilTexts_[untilIndex_].c_str(), static_cast<unsigned>(kUntilTimeoutMs));
    untilsMet_ = untilIndex_ + 1;
  }
  if (untilWaiting_ && untilsMet_ <= untilIndex_) {
    hold = true;
    ExtendFrameLimit(1);
  } else {
    untilWaiting_ = false;
  }
  if (hold)
    for (Event& e : events_) ++e.frame;
  if (inner_ && g_mainWindow.window && !events_.empty()) {
    std::vector<Event> later;
    for (const Event& e : events_) {
      if (e.frame != frame) {
        later.push_back(e);
        continue;
      }
      if (e.kind == Event::kWait) {
        waiting_ = true;
        waitUntil_ = plat::TimeGetTime() + e.ms;
        continue;
      }
      if (e.kind == Event::kUntil) {
        if (untilsMet_ <= e.until) {
          untilWaiting_ = true;
          untilIndex_ = e.until;
          untilSince_ = plat::TimeGetTime();
        }
        continue;
      }
      Post(e);
      // A button comes up (and a key's modifiers are let go) in the next frame, so the frame between
      // sees it pressed.
      FollowUp(e, frame, later);
    }
    events_.swap(later);
  }
  if (!inner_ || screenshotFrame_ <= 0 || frame != screenshotFrame_ || !g_mainWindow.window) return;
  if (screenshotBmp_) HoldKey(plat::kVkControl);
  // Print Screen reaches the window only as its release (scan code 0x37, an extended key).
  inner_->PostMessage(plat::Msg{g_mainWindow.window, plat::kWmKeyUp, plat::kVkSnapshot,
                                plat::MakeKeyLparam(0x37, true, false, true, true)});
}

void CScriptedInput::HoldKey(unsigned vk) {
  if (std::find(held_.begin(), held_.end(), vk) == held_.end()) held_.push_back(vk);
}

bool CScriptedInput::IsKeyDown(unsigned vk) {
  if (std::find(held_.begin(), held_.end(), vk) != held_.end()) return true;
  if (std::find(modsHeld_.begin(), modsHeld_.end(), vk) != modsHeld_.end()) return true;
  return inner_ && inner_->IsKeyDown(vk);
}
