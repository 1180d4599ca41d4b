#pragma once
// The form the item list request windows share (the repair list 107, the weapon refine list 111, the
// making target list 79): a list of the player's items sent entry by entry (message 31), a row picked
// and confirmed with OK (or a double click, or Enter), or the offer turned down with Cancel. The rows
// are kept as state records for a replay and come back through message 123; during playback OK first
// selects the recorded row.
#include <cstdint>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIListBox;

class UIItemListRequestWnd : public UIFrameWnd {
 public:
  enum : int { kMsgAddEntry = 31 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  UIListBox* List() const { return m_listBox; }
  const std::vector<std::int32_t>& ItemIds() const { return m_itemIds; }

 protected:
  // The window's record ids: begin, end (begin + 1) and one entry (begin + 2).
  struct RecordIds {
    std::uint16_t begin;
    std::uint16_t end;
    std::uint16_t entry;
  };

  UIItemListRequestWnd(int windowId, int titleMessage, RecordIds records, std::uint32_t entrySize);

  // Appends one row: the window keeps the entry, its item id goes to the item ids and the row shows
  // the item's name.
  void AddRow(std::int32_t itemId);
  // The kinds' own parts: keep an entry (message 31), the entry as record data, and the answers.
  virtual void AddEntry(std::int64_t v1, std::int64_t v2) = 0;
  virtual std::vector<std::uint8_t> EntryRecordData(std::size_t row) const = 0;
  // Applies the data of an entry record (at most the entry size, zero-filled to it) as message 31.
  virtual void RestoreEntry(const std::uint8_t* data) = 0;
  virtual void AnswerEmpty() = 0;
  virtual void AnswerRow(std::size_t row) = 0;
  virtual void AnswerCancel() = 0;

  void Close() const;

  UIListBox* m_listBox = nullptr;
  std::vector<std::int32_t> m_itemIds;

 private:
  void Press(int control, std::int64_t v2, std::int64_t v3, std::int64_t v4);
  void RestoreState(const std::uint8_t* data, std::uint32_t length);

  int m_windowId;
  int m_titleMessage;
  RecordIds m_records;
  std::uint32_t m_entrySize;
};
