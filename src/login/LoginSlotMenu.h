#pragma once
// The character selection window's slot menu as the login mode builds it: each item the window asks
// for goes to the current login mode's menu (the first item of a click opens a fresh menu at the
// mouse). Nothing happens outside the login mode. The application installs one for the whole run.
#include "wnd/SlotMenuLink.h"

class CLoginSlotMenu : public ISlotMenuLink {
 public:
  void AddItem(int code, bool first) override;
};
