#pragma once
// The item choice list (73, items to identify) and the base of the other choice lists: the entries
// the server offers, four rows of 32 pixels with a scroll bar; a click selects a row (not during a
// replay's playback), a double click chooses it; OK (or Enter) answers with the selected entry's
// inventory index (mode message 121) and closes the list, cancel answers -1. OK without a selection
// does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

class UIScrollBar;
struct WindowInfoRecord;

class UIItemIdentifyWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 200;
  static constexpr int kRowHeight = 32;
  static constexpr int kFirstRowY = 34;
  enum : int {
    kMsgAdd = 31,     // the identify list: -, inventory index
    kMsgLayout = 60,  // the rows laid out again
    kMsgEmpty = 75,
  };
  static constexpr int kModeAnswer = 121;

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  // Rows, the scroll bar's range and the first row brought in line with the entries.
  void UpdateScroll();
  // The entry drawn at a point (-1 none).
  int GetEntryIndexAt(int x, int y) const;
  InventoryItem GetEntryAt(int index, bool& found) const;
  InventoryItem GetSelectedEntry(bool& found) const;

  int FirstRow() const { return m_firstRow; }
  int Selected() const { return m_selected; }
  int VisibleRows() const { return m_visibleRows; }
  bool Scrolling() const { return m_scrolling != 0; }
  const std::vector<InventoryItem>& Entries() const { return m_entries; }
  const std::string& Title() const { return m_title; }
  UIScrollBar* ScrollBar() const { return m_scrollBar; }

  static void Register();

 protected:
  // What OK (169) and cancel (170) answer; the list closes itself.
  virtual void Answer(int button);
  // Message 31: the entry it carries.
  virtual void AddEntry(std::int64_t v1, std::int64_t v2);
  // Message 123; the identify list hands its list back to the game mode's handler.
  virtual void RestoreState(const std::uint8_t* data, std::uint32_t length);
  // The title drawn at each draw (the egg and crafting lists change it there).
  virtual void UpdateTitle() {}
  // The list as a list packet (u16 id, u16 length, one u16 inventory index per entry) inside the
  // records begin, packet, end.
  void WriteListPacket(std::vector<std::uint8_t>& out, std::uint16_t begin, std::uint16_t record,
                       std::uint16_t end, std::uint16_t packetId) const;
  // The packet of such a record handed to the game mode (false when there is none).
  static bool ReadListPacket(const std::uint8_t* data, std::uint32_t length, std::uint16_t begin,
                             std::uint16_t record, std::uint16_t end, std::vector<std::uint8_t>& packet);
  int Scroll(int rows);
  void DrawRows();
  void DrawSelection(int row);

  UIScrollBar* m_scrollBar = nullptr;
  int m_firstRow = 0;
  int m_selected = -1;
  int m_columns = 1;
  int m_visibleRows = 4;
  std::vector<InventoryItem> m_entries;
  std::string m_title;
  WindowInfoRecord* m_infoRecord = nullptr;
  std::uint8_t m_scrolling = 0;
};
