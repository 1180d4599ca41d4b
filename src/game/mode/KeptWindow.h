#pragma once
// A window the game mode keeps by pointer in a slot (CGameMode::WindowSlot): the window clears the slot
// when it goes, by whatever path (the window manager's map change, a posted destruction, the manager
// going), so the mode never uses a window that is gone.
#include <utility>

#include "game/mode/GameMode.h"
#include "ui/UIWindowMgr.h"

template <class Base, class Slot = Base>
class KeptWindow : public Base {
 public:
  explicit KeptWindow(CGameMode::WindowSlot<Slot> slot) : slot_(std::move(slot)) {}
  ~KeptWindow() override {
    if (*slot_ == this) *slot_ = nullptr;
  }
  KeptWindow(const KeptWindow&) = delete;
  KeptWindow& operator=(const KeptWindow&) = delete;

 private:
  CGameMode::WindowSlot<Slot> slot_;
};

// Queues the slot's window for destruction and empties the slot (nothing when it is empty).
template <class W>
void PostDestroyKept(CGameMode::WindowSlot<W>& slot) {
  W* window = *slot;
  if (!window) return;
  *slot = nullptr;
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->PostDestroyWindow(window);
}
