#pragma once
// The character selection window (window id 5): the account's characters of one server in pages of
// three slots with a preview of each, the details of the selected one, and the buttons to enter,
// create, delete (reserve and cancel a deletion), rename and move. It reads the character list through
// the current mode's message 8 and the slot counts from the client state; it answers the login mode
// through the mode's message slot and sends the deletion, second-password and move requests to the
// character server itself. 576 x 358.
#include <cstdint>
#include <map>
#include <vector>

#include "net/CharacterRecord.h"
#include "ui/UIFrameWnd.h"
#include "wnd/CharacterPreview.h"

class UIBitmapButton;
class UISlotBitmap;
class UIStaticText;

class UISelectCharWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxSlots = 256;
  enum : int {
    kIdSlot = 189,
    kIdMake = 188,
    kIdDelete = 196,
    kIdNextPage = 201,
    kIdPrevPage = 202,
    kIdRightButton = 211,
    kIdReserveDelete = 392,
    kIdCancelDelete = 393,
    kIdSecondPassword = 403,
    kIdPressSlot0 = 419,
  };
  enum : int { kMsgPrevSlot = 20, kMsgNextSlot = 21, kMsgDelete = 33 };
  // Mode messages.
  enum : int {
    kModeFindCharacter = 8,
    kModeQuit = 2,
    kModeEnter = 10002,
    kModeDelete = 10010,
    kModeBackToLogin = 10011,
  };
  // Packets sent to the character server.
  enum : int {
    kPacketReserveDelete = 0x0827,
    kPacketCancelDelete = 0x082B,
    kPacketSecondPassword = 0x08C5,
    kPacketMove = 0x08D4
  };

  UISelectCharWnd();
  ~UISelectCharWnd() override;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Shown: moved to its place in the row and active; hidden: back to (-100, -100) and inactive. The
  // label of 403 goes with it.
  void ShowButton(int id);
  void HideButton(int id);
  bool IsButtonShown(int id) const;
  void UpdateDeleteButtons();
  void ShowCharacterInfo();
  void DrawPageCounter();

  // The selected slot: page x 3 + slot within the page.
  int SelectedSlot() const { return m_page * 3 + m_pageSlot; }
  int Page() const { return m_page; }
  int PageSlot() const { return m_pageSlot; }
  int PageCount() const { return m_pageCount; }
  int SlotCount() const { return m_slotCount; }
  int MoveSource() const { return m_moveSource; }
  bool IsBusy() const { return m_busy != 0; }
  bool IsSlotEmpty(int slot) const;
  // The slot shows message 2014: not usable, or empty and not creatable.
  bool IsSlotUnavailable(int slot) const;
  const CharacterPreview* Preview(int slot) const;
  UIBitmapButton* Button(int id) const;
  UISlotBitmap* SlotFrame(int k) const { return m_slotBoxes[k]; }
  UIStaticText* InfoText(int i) const { return m_infoTexts[i]; }
  std::uint32_t StartTime() const { return m_startTime; }

  // The slot count of a list: the client state's n + p + b, or the highest slot byte of the list + 1
  // when larger (entries read while their character id is not 0, at most 68), at most 256.
  static int CountSlots(const CharacterListEntry* const* entries, int count, int configured);

  static void Register();

 private:
  // The entry of a slot through the mode's message 8, or null.
  static CharacterListEntry* Entry(int slot);
  // The "CURSLOT" registry value (0 when missing).
  static std::uint32_t ReadSavedSlot();
  static void WriteSavedSlot(int slot);
  bool IsBlocked(std::int32_t charId, const char** until) const;
  bool OtherWindowOpen() const;
  void OnSlotClick(UIWindow* sender, bool rightButton);
  void OnEnter();
  void OnDelete();
  void OnMove();
  void Turn(int step);
  void SendSlotPacket(int id, std::uint32_t value);
  void SetSelectedSlot();
  void DrawSlot(int k);

  UISlotBitmap* m_slotBoxes[3] = {};
  UIStaticText* m_infoTexts[12] = {};
  std::vector<CharacterPreview> m_previews;
  std::vector<std::uint8_t> m_slotEmpty;
  std::uint32_t m_startTime = 0;
  std::int32_t m_page = 0;
  std::int32_t m_pageSlot = 0;
  std::int32_t m_pageCount = 1;
  UIBitmapButton* m_okButton = nullptr;
  UIBitmapButton* m_makeButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
  UIBitmapButton* m_deleteButton = nullptr;
  UIBitmapButton* m_secondPasswordButton = nullptr;
  UIBitmapButton* m_reserveDeleteButton = nullptr;
  UIBitmapButton* m_cancelDeleteButton = nullptr;
  UIStaticText* m_secondPasswordLabel = nullptr;
  UIBitmapButton* m_pageButtons[2] = {};  // 202 previous, 201 next; only with more than one page
  std::int32_t m_slotCount = 3;
  std::int32_t m_totalSlots = 0;
  std::map<int, std::int32_t> m_charIds;
  std::uint8_t m_busy = 0;
  std::int32_t m_moveSource = -1;
};
