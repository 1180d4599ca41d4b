#pragma once
// The trade window (31): the player's offer on the left, the partner's on the right, ten item rows and
// the money of each. Items come by dropping them from the inventory (a stack through the amount
// window), money by typing it into the box. OK locks the player's offer (the typed money is offered
// first, held to what the character has), "exchange" concludes the trade once both offers are locked,
// cancel breaks it off; each request goes out once per window. With the check box set, concluding also
// asks for a screenshot named after the partner.
#include <cstdint>
#include <string>
#include <vector>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;

class UIExchangeWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 560;
  static constexpr int kHeight = 377;
  static constexpr int kIdExchange = 215;
  static constexpr int kIdApplyMoney = 211;
  enum : int {
    kMsgDropConfirmed = 38,
    kMsgPartner = 50,  // name, character id, level
    kMsgMyOfferLocked = 51,
    kMsgPartnerLocked = 52,
  };
  enum : int {
    kModeEndDrag = 18,
    kModeAdd = 51,  // index (0: money), count
    kModeLock = 52,
    kModeCancel = 53,
    kModeConclude = 54,
    kModeScreenshot = 68,
  };
  // Buttons moved out of sight go this far below their row.
  static constexpr int kHiddenOffset = 120;

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  UIBitmapButton* OkButton() const { return m_okButton; }
  UIBitmapButton* ExchangeButton() const { return m_exchangeButton; }
  UIBitmapButton* CancelButton() const { return m_cancelButton; }
  UIEditCtrl* MoneyEdit() const { return m_moneyEdit; }
  UICheckBox* ScreenshotCheck() const { return m_screenshotCheck; }
  const std::vector<InventoryItem>& MyItems() const { return m_myItems; }
  const std::vector<InventoryItem>& PartnerItems() const { return m_partnerItems; }
  const std::string& PartnerName() const { return m_partnerName; }
  std::int32_t PartnerCharId() const { return m_partnerCharId; }
  std::int32_t PartnerLevel() const { return m_partnerLevel; }
  bool MyOfferLocked() const { return m_myOfferLocked != 0; }
  bool PartnerOfferLocked() const { return m_partnerOfferLocked != 0; }
  // The item under a point: the list (false: the player's, true: the partner's) and the row; false
  // when none is there.
  bool ItemAt(int x, int y, bool& partner, int& row) const;
  // The partner's line of the title.
  std::string PartnerText() const;

  static void Register();

 private:
  void ApplyMoney();
  void DropMoneyBox();
  void LayoutButtons();
  void ReadOffers();
  void OnButton(int id, std::int64_t value);
  void RestoreState(const std::uint8_t* data, std::uint32_t length);
  void DrawMoney(int rightX, std::int32_t amount);

  UIBitmapButton* m_okButton = nullptr;
  UIBitmapButton* m_exchangeButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
  UIEditCtrl* m_moneyEdit = nullptr;
  std::int32_t m_myOfferLocked = 0;
  std::int32_t m_partnerOfferLocked = 0;
  std::int32_t m_okSent = 0;
  std::int32_t m_concludeSent = 0;
  std::int32_t m_cancelSent = 0;
  std::vector<InventoryItem> m_myItems;
  std::vector<InventoryItem> m_partnerItems;
  std::string m_partnerName;
  std::int32_t m_partnerCharId = 0;
  std::int32_t m_partnerLevel = 0;
  std::int16_t m_rowHeight = 30;
  UICheckBox* m_screenshotCheck = nullptr;
  std::int32_t m_takeScreenshot = 0;
};
