#pragma once
// The storage search window (window 153): the storage entries whose composed name holds the search
// text (case-sensitive), as the storage window's find button or Enter in its search edit asks for
// ("ITEMSTOREFINDWNDINFO"). It has a close button, and takes drops as the storage does (also while
// trading).
#include <cstdint>
#include <string>

#include "wnd/UIItemStoreSubWnd.h"

class UIBitmapButton;

class UIItemStoreFindWnd : public UIItemStoreSubWnd {
 public:
  static constexpr int kTitleTextFind = 1095;
  enum : int { kMsgSearch = 350 };

  UIItemStoreFindWnd();

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void OnCreate(int width, int height) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  void SetSearchText(const std::string& text) { m_searchText = text; }
  const std::string& SearchText() const { return m_searchText; }

  static void Register();

 protected:
  void Refill() override;
  int TitleText() const override { return kTitleTextFind; }
  void PlaceExtraControls() override;

 private:
  UIBitmapButton* m_closeButton = nullptr;
  std::string m_searchText;
};
