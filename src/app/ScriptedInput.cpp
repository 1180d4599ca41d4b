#include "app/ScriptedInput.h"

#include <algorithm>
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
}

void CScriptedInput::ScreenshotAt(int frame, bool bmp) {
  screenshotFrame_ = frame;
  screenshotBmp_ = bmp;
}

namespace {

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
    if (kind == "key") {
      long vk = -1;
      if (!(in >> vk) || vk <= 0 || vk > 255) return fail("expected a virtual-key number from 1 to 255");
      e.kind = Event::kKey;
      e.vk = static_cast<unsigned>(vk);
    } else if (kind == "click") {
      if (!(in >> e.x >> e.y) || e.x < 0 || e.y < 0 || e.x > 32767 || e.y > 32767)
        return fail("expected the x and y of the click");
      e.kind = Event::kClick;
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
    } else {
      return fail("the kind is key, click, text or wait");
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

void CScriptedInput::Post(const Event& e) {
  const plat::WindowHandle w = g_mainWindow.window;
  switch (e.kind) {
    case Event::kKey:
      inner_->PostMessage(
          plat::Msg{w, plat::kWmKeyDown, e.vk, plat::MakeKeyLparam(0, false, false, false, false)});
      inner_->PostMessage(
          plat::Msg{w, plat::kWmKeyUp, e.vk, plat::MakeKeyLparam(0, false, false, true, true)});
      return;
    case Event::kClick: {
      pointerSet_ = true;
      pointerX_ = e.x;
      pointerY_ = e.y;
      const std::intptr_t at = static_cast<std::intptr_t>((e.y << 16) | (e.x & 0xFFFF));
      inner_->PostMessage(plat::Msg{w, plat::kWmMouseMove, 0, at});
      inner_->PostMessage(plat::Msg{w, plat::kWmLButtonDown, plat::kMkLButton, at});
      return;
    }
    case Event::kRelease: {
      const std::intptr_t at = static_cast<std::intptr_t>((pointerY_ << 16) | (pointerX_ & 0xFFFF));
      inner_->PostMessage(plat::Msg{w, plat::kWmLButtonUp, 0, at});
      return;
    }
    case Event::kText:
      for (char32_t c : e.text)
        inner_->PostMessage(plat::Msg{w, plat::kWmChar, static_cast<std::uintptr_t>(c), 1});
      return;
    case Event::kWait:
      return;
  }
}

void CScriptedInput::OnPump(int frame) {
  // While a wait runs, the events still to come move one frame later with every frame.
  if (waiting_ && !plat::ClockReached(plat::TimeGetTime(), waitUntil_)) {
    for (Event& e : events_) ++e.frame;
  } else {
    waiting_ = false;
  }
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
      Post(e);
      // The button comes up in the next frame, so the frame between sees it pressed.
      if (e.kind == Event::kClick) {
        Event release = e;
        release.kind = Event::kRelease;
        release.frame = frame + 1;
        later.push_back(release);
      }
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
  return inner_ && inner_->IsKeyDown(vk);
}
