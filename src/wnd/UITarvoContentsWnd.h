#pragma once
// The mail reading window (265): the mail being read (the mail data's open mail id in its current box)
// with its sender, title, text, attached item stacks (copies of the client state's mail item slots) and
// zeny. It asks for the items (0x09F3) and the zeny (0x09F1) itself, each button disabled until the
// server answers and gone once received; deleting (game-mode message 197) asks first and is refused
// while items or zeny are still attached; a reply opens the compose window for the sender (game-mode
// message 269). Closing it through the window manager empties the mail item slots.
#include <cstdint>
#include <string>
#include <vector>

#include "state/ClientState.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"

class UIBitmapButton;
class UITarvoEditCtrl3;

// What the window shows of a mail.
struct MailContents {
  std::string sender;
  std::string title;
  std::string body;
  std::uint8_t itemCount = 0;
  std::int64_t zeny = 0;
  std::uint8_t attachmentFlags = 0;
};

class UITarvoContentsWnd : public UIFrameWnd {
 public:
  static constexpr int kIdReceiveItems = 174, kIdReceiveZeny = 175, kIdDelete = 196, kIdReply = 290;
  static constexpr int kIdBody = 489;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Fills the window: the text box and the buttons the mail calls for.
  void SetContents(MailContents contents);
  // The receive buttons disabled while their request is on its way (when they exist).
  void SetReceiveItemsBusy(bool busy);
  void SetReceiveZenyBusy(bool busy);
  // The receive buttons gone after a successful reply.
  void HideReceiveItemsButton();
  void HideReceiveZenyButton();
  // The attachment under a point (a cleared item elsewhere).
  InventoryItem GetAttachmentAt(int x, int y);

  UITarvoEditCtrl3* BodyBox() const { return body_; }
  UIBitmapButton* ReceiveItemsButton() const { return receiveItems_; }
  UIBitmapButton* ReceiveZenyButton() const { return receiveZeny_; }
  UIBitmapButton* DeleteButton() const { return delete_; }
  UIBitmapButton* ReplyButton() const { return reply_; }
  const std::vector<InventoryItem>& Attachments() const { return attachments_; }
  std::int64_t Zeny() const { return zeny_; }

  static void Register();

 private:
  void ReadAttachments();
  void ReceiveItems();
  void ReceiveZeny();
  void Delete();
  void SendForOpenMail(std::uint16_t id);

  UITarvoEditCtrl3* body_ = nullptr;
  std::string sender_;
  std::string title_;
  std::int64_t zeny_ = 0;
  std::vector<InventoryItem> attachments_;
  int hovered_ = 0;
  UIBitmapButton* receiveItems_ = nullptr;
  UIBitmapButton* receiveZeny_ = nullptr;
  UIBitmapButton* delete_ = nullptr;
  UIBitmapButton* reply_ = nullptr;
  LifeToken life_;
};
