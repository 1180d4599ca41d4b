#pragma once
// The cart choice (95): one cart sprite per look the player may pick, five to a row; a click on one
// sends its number (mode message 154 with the look from 1 and the list's value) and closes the window.
// The looks are those the base level allows, or a list the server sends (message 34: the looks from
// 1, their count and a value; with a value other than 0 every look shown may be picked).
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UISelectCartWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 385;
  static constexpr int kRowHeight = 98;
  static constexpr int kPerRow = 5;
  static constexpr int kKindCount = 12;
  static constexpr int kFirstButtonId = 9000;
  static constexpr int kModeChoice = 154;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The looks a base level allows: 1 up to 40, 2 to 65, 3 to 80, 4 to 90, 5 above.
  static int GetCartCountForLevel(int baseLevel);
  // The sprite of a look (0 to 11), "" outside them.
  static const char* GetCartSpriteName(int kind);
  // Where the button of a look stands in a grid slot.
  static void GetCartButtonPos(int slot, int kind, int& x, int& y);
  // A click on a look's button.
  void SelectCart(int id);
  void AddCartButton(int slot, int kind);

  int CartCount() const { return m_cartCount; }
  std::int32_t AnyChoiceValue() const { return m_anyChoiceValue; }

  static void Register();

 private:
  // The height of a window of that many looks (98 per row of five).
  static int HeightFor(int count);

  int m_cartCount = 0;
  std::int32_t m_anyChoiceValue = 0;
};
