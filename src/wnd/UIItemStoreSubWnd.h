#pragma once
// A storage category as its own small window (windows 146 to 152, category = id - 146): one column of
// icon, count and name of the storage entries of that category ("ITEMSTOREWNDINFO_<n>"), resizable in
// steps of a row and of a column, with the storage window's drag and drop. It reads the storage list
// when it is made or restored and when the storage window's back button asks (message 231); the sort
// button sorts what it holds (message 349).
#include <cstdint>
#include <string>

#include "wnd/UIItemBaseWnd.h"

class UIStaticText;
struct WindowInfoRecord;

class UIItemStoreSubWnd : public UIItemBaseWnd {
 public:
  static constexpr int kSubWidth = 140, kSubMaxWidth = 320;
  static constexpr int kSubHeight = 145, kSubMaxHeight = 336;
  static constexpr int kColumnLeft = 10;  // the icon column: x from 10 to 41
  enum : int { kMsgBack = 231, kMsgSort = 349 };

  explicit UIItemStoreSubWnd(int category);

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int, int) override {}
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int Category() const { return m_category; }
  bool Sorted() const { return m_sorted; }
  const std::string& CountText() const { return m_countText; }
  UIStaticText* TitleLabel() const { return m_title; }
  // The entry shown in the icon column at a window point, or a cleared record.
  InventoryItem EntryAtPoint(int x, int y) const;

  static void Register();

 protected:
  // The entries the window lists: the storage entries of its category.
  virtual void Refill();
  virtual int TitleText() const;
  void ResizeSub(int width, int height);
  virtual void PlaceExtraControls() {}

  UIStaticText* m_title = nullptr;
  WindowInfoRecord* m_info = nullptr;
  std::string m_countText;
  int m_category = 0;
  bool m_sorted = false;
};
