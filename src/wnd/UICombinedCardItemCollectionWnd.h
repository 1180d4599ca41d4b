#pragma once
// The description of a card taken out of another item's description (window 82): the item
// description window under its own window id and saved rectangle. The description it came from sends
// message 76 (the card is identified) and then message 24 with the card.
#include "wnd/UIItemCollectionWnd.h"

class UICombinedCardItemCollectionWnd : public UIItemCollectionWnd {
 public:
  void OnCreate(int width, int height) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
