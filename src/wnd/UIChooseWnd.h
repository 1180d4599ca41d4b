#pragma once
// The NPC menu (17): the script's answers in a list; OK (or a double click on a row, or Enter) answers
// with the chosen line's number counted from 1 (mode message 23 with the NPC's id) and closes the menu;
// cancel answers -1 and ends the NPC talk (mode message 40). Lines holding message text 666 are not
// shown but keep their numbers; a line "^nItemID^" with 1 to 9 digits shows that item's name.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIListBox;
struct WindowInfoRecord;

class UIChooseWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  enum : int {
    kMsgAddLine = 27,  // menu line text
    kMsgNpcId = 28,
  };
  static constexpr int kModeAnswer = 23;
  static constexpr int kModeEndTalk = 40;

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  UIListBox* List() const { return m_listBox; }
  const std::vector<int>& LineIndexes() const { return m_lineIndexes; }
  std::int32_t NpcId() const { return m_npcId; }
  // What a menu line shows: the line itself, the item name of "^nItemID^" and its digits, or nothing
  // (false) for a hidden line.
  static bool ShownText(const std::string& line, std::string& shown);
  // Menus shown since the program started.
  static int MenusShown();

  static void Register();

 private:
  void AddLine(const char* text);
  void Answer(int button);
  void RestoreState(const std::uint8_t* data, std::uint32_t length);

  int m_lineCounter = -1;
  std::vector<int> m_lineIndexes;
  UIListBox* m_listBox = nullptr;
  std::int32_t m_npcId = 0;
  WindowInfoRecord* m_infoRecord = nullptr;
};
