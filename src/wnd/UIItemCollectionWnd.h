#pragma once
// The item description window (window 12; UICombinedCardItemCollectionWnd makes it as window 82 for a
// card taken out of another description): an item's picture, its coloured name, its description and
// expiry date in a scrolling text, the card strip with its four card slots (a right click on a card
// describes the card in window 82), one line per random option, the card illustration button (window
// 47) for cards and, for books the player holds, two buttons that open the book (window 106). The item
// arrives with message 24 (the item, a force flag); the same item again without force closes the
// window. The height follows the lower-right grip between the content's minimum and 450.
#include <cstdint>
#include <string>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIResizer;
class UISpriteButton;
class UITextViewer;
struct WindowInfoRecord;

class UIItemCollectionWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxHeight = 450;
  static constexpr int kStripMinHeight = 149;  // with the card strip
  static constexpr int kPlainMinHeight = 120;  // without it
  static constexpr int kOptionLineHeight = 29;
  static constexpr int kCardSlotStep = 25;
  static constexpr int kNoCardSlot = -1;
  enum : int { kIdView = 235, kIdRead = 272, kIdReadAloud = 273 };
  enum : int {
    kMsgShowItem = 24,        // (item record, force)
    kMsgPetValues = 29,       // (pet egg record): the pet's lines before the description
    kMsgCardIdentified = 76,  // (identified flag of the card about to be shown)
    kMsgIllustration = 62,    // to window 47: (item id text, identified)
    kMsgOpenBook = 94,        // to window 106: (item id text, button)
    kMsgParamChange = 64,     // to window 50: (item id text, identified)
  };
  static constexpr std::uint32_t kReadAloudStepMs = 100;

  bool ListensToDataChange() override { return false; }
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Whether the item is the one shown: the same id text, refine level and four card slots.
  bool IsSameItem(const InventoryItem& item) const;
  // The card slot under a window point (a slot holding a card), or kNoCardSlot; the slot's place on
  // the screen through screenX and screenY.
  int GetCardSlotAt(int x, int y, int& screenX, int& screenY) const;
  // The number of card slots the strip shows for the item.
  static int CardSlotCount(const InventoryItem& item);
  // The height held between the content's minimum and 450; the text and the grip follow it.
  void SetHeight(int height);
  int MinHeight() const;

  int WindowId() const { return windowId_; }
  const InventoryItem& Item() const { return item_; }
  bool CardStrip() const { return cardStrip_ != 0; }
  int OptionCount() const { return optionCount_; }
  const std::string& PicturePath() const { return picturePath_; }
  UITextViewer* Viewer() const { return viewer_; }
  UIBitmapButton* ViewButton() const { return viewButton_; }
  UISpriteButton* ReadButton(int n) const { return read_[n]; }
  std::uint32_t ReadAloudStamp() const { return readAloudStamp_; }

  static void Register();

 protected:
  // The info record of the window (12 or 82), kept from message 34.
  std::int64_t TakeInfoRecord(std::int64_t v1);

  int windowId_ = 0;

 private:
  void ShowItem(const InventoryItem& item, bool force);
  void PlaceButtons(bool force);
  void AddDescription();
  void AddPetLines();
  void OpenBook(int button);
  void AddLine(const std::string& text, int wrapBytes);

  InventoryItem item_;
  UITextViewer* viewer_ = nullptr;
  UIBitmapButton* viewButton_ = nullptr;
  UISpriteButton* read_[2] = {};
  std::uint32_t readAloudStamp_ = 0;
  std::string picturePath_;
  int optionCount_ = 0;
  UIResizer* resizer_ = nullptr;
  std::uint8_t cardStrip_ = 0;
  // The identified flag the opener gave for the next item (-1: the item's own).
  int openerIdentified_ = -1;
  // The pet of a pet egg: shown before the description while petLevel_ is not -1.
  int petLevel_ = -1;
  int petHunger_ = -1, petIntimacy_ = -1, petAccessory_ = 0, petNameChanged_ = 0;
  std::string petName_;
  WindowInfoRecord* info_ = nullptr;
};
