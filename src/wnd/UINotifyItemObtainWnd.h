#pragma once
// The item-obtained notice (window 58): a framed line with the obtained item's icon, name and count,
// or an amount of zeny, that goes 5 seconds after its last change. Clicks pass through it. Its width
// follows the notice text: the text's width + 54, rounded up to a multiple of 28, at least 34; it keeps
// its centre across the screen when its width changes.
#include <cstdint>
#include <string>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

class UINotifyItemObtainWnd : public UIFrameWnd {
 public:
  static constexpr int kMsgItem = 34;        // (const InventoryItem*): the item obtained
  static constexpr int kMsgNotice = 36;      // (kind: 0 item, else zeny; amount; item id text)
  static constexpr int kMsgIdentified = 76;  // (flag): the next item is identified
  static constexpr int kTextZeny = 327, kTextItem = 153, kTextCount = 696;
  static constexpr std::uint32_t kShownMs = 5000;
  static constexpr int kTopY = 100;  // on a 480-line screen

  bool IsHitTestable() override { return false; }
  void OnCreate(int, int) override {}
  void OnProcess() override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The width of a notice whose text is textWidth pixels wide.
  static int WidthForText(int textWidth);

  const std::string& NoticeText() const { return m_noticeText; }
  const std::string& ItemIdText() const { return m_itemIdText; }
  const InventoryItem& Item() const { return m_item; }

  static void Register();

 private:
  void BuildNotice(std::int64_t kind, std::int64_t amount, const char* itemIdText);

  std::string m_itemIdText;
  std::string m_noticeText;
  std::uint32_t m_shownAt = 0;
  bool m_zeny = false;
  std::int64_t m_amount = 0;
  InventoryItem m_item;
  bool m_identified = false;
};
