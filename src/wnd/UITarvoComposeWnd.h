#pragma once
// The mail compose window (264): a recipient the server must confirm (the confirm button asks with
// 0x0A13; the reply shows the recipient's level, job and id code and puts the server's spelling of the
// name in a read-only box in place of the typed one), a title, a text of up to 500 bytes, up to five item
// stacks dragged in from the inventory (they live in the client state's mail item slots; the window asks
// the game mode to add or take back and shows copies of the slots) and an amount of zeny. It shows the
// postage (2,500 a stack and 2% of the zeny), the attachments' weight and the character's zeny. The send
// button checks the form, each refusal one chat line, and hands the mail to the game mode (message 193),
// which sends it and closes the window. Closing it through the window manager (every close) tells the
// server (0x0A03) and returns the attachments to the inventory.
#include <cstdint>
#include <string>
#include <vector>

#include "state/ClientState.h"
#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIEditCtrl_Currency;
class UIEditCtrl_Custom;
class UIStaticText;
class UITarvoEditCtrl3;

class UITarvoComposeWnd : public UIFrameWnd {
 public:
  static constexpr int kIdConfirm = 198, kIdSend = 330;
  static constexpr int kBodyMaxBytes = 500;
  static constexpr int kNameField = 24;
  static constexpr std::int64_t kFeePerStack = 2500;
  // Window messages: add the dragged stack (from the window's own drop or the drop count window), take
  // the dragged attachment back (from the inventory window).
  static constexpr int kMsgAddDragged = 38, kMsgTakeBack = 104;
  // The attachment slots: where the first icon stands and the pitch.
  static constexpr int kSlotX = 30, kSlotY = 309, kSlotPitch = 34;

  void OnCreate(int width, int height) override;
  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The recipient box's text (the compose reply's name).
  void SetRecipientName(const std::string& name);
  // The recipient the server found: the labels shown, the typed name replaced by the server's.
  void ShowRecipientInfo(std::uint32_t characterId, const std::string& level, const std::string& job,
                         const std::string& idCode, const std::string& name);
  // The amount typed in the zeny box.
  std::int64_t GetZenyAmount() const;
  // The postage of the current attachments and amount.
  std::int64_t ComputeFee() const;
  // The attachment under a point (a cleared item between icons and outside the row).
  InventoryItem GetAttachmentAt(int x, int y);

  UIEditCtrl_Custom* RecipientBox() const { return recipient_; }
  UIEditCtrl_Custom* ConfirmedNameBox() const { return confirmed_; }
  UIBitmapButton* ConfirmButton() const { return confirm_; }
  UIStaticText* LevelLabel() const { return level_; }
  UIStaticText* JobLabel() const { return job_; }
  UIStaticText* CodeLabel() const { return code_; }
  UIEditCtrl_Custom* TitleBox() const { return title_; }
  UITarvoEditCtrl3* BodyBox() const { return body_; }
  UIEditCtrl_Currency* ZenyBox() const { return zeny_; }
  std::uint32_t RecipientId() const { return recipientId_; }
  const std::vector<InventoryItem>& Attachments() const { return attachments_; }
  std::int64_t Fee() const { return fee_; }

  static void Register();

 private:
  void Confirm();
  void Send();
  void ReadAttachments();

  UIEditCtrl_Custom* recipient_ = nullptr;
  UIEditCtrl_Custom* confirmed_ = nullptr;
  UIBitmapButton* confirm_ = nullptr;
  UIStaticText* level_ = nullptr;
  UIStaticText* job_ = nullptr;
  UIStaticText* code_ = nullptr;
  std::uint32_t recipientId_ = 0;
  UIEditCtrl_Custom* title_ = nullptr;
  UITarvoEditCtrl3* body_ = nullptr;
  UIBitmapButton* send_ = nullptr;
  UIEditCtrl_Currency* zeny_ = nullptr;
  std::vector<InventoryItem> attachments_;
  int hovered_ = 0;
  std::int64_t fee_ = 0;
  int zenyVerdict_ = -1;  // the zeny box's colour: 1 red (too much), 0 black, -1 not set yet
};
