#include "app/ScriptedInput.h"

#include <algorithm>

#include "app/core/MainWindow.h"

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

void CScriptedInput::OnPump(int frame) {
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
