#pragma once
// The hot-key window (window 156): rebinds the keys of the hot-key script's three lists (entry i of the
// first list is the key of shortcut-bar slot i). One list at a time, chosen by a tab, in two columns of
// 18 rows (pages of 36 entries for a longer list). A click selects a row; the next key pressed (every key
// comes here while the window exists, through the window manager) becomes its key once it passes the
// rules and the other entries (a key another action has is taken from it when the player says so);
// Escape unbinds it. The changes stay pending until OK hands them to the script, which writes the
// player's key file "SaveData\UserKeys.lua" (through a grant for that file alone) and the chat says
// whether it was saved; Cancel forgets them, Reset proposes the script's default keys, Close drops
// them. The check box switches the chat window's enter-to-chat mode.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/HotKeyInfo.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"

class UIBitmapButton;
class UICheckBox;
class UITabControl;
class UITransBalloonText;

// One action of a hot-key list: its key (a virtual-key code, 0 none), its modifier (0 none, 9 Tab, 16
// Shift, 17 Ctrl, 18 Alt), how the key is shown (text1) and the action's name (text2).
using HotKeyEntry = HotKeyInfo;

class UIHotKeyWnd : public UIFrameWnd {
 public:
  static constexpr int kLists = 3;
  static constexpr int kRowsPerColumn = 18;
  static constexpr int kPageEntries = 36;
  static constexpr int kDefaultWidth = 446, kDefaultHeight = 430;
  // Controls.
  enum : int { kIdReset = 348, kIdEnterToChat = 198, kIdPrevPage = 301, kIdNextPage = 302 };
  // Texts.
  enum : int {
    kTextPrevPage = 1053,
    kTextNextPage = 1054,
    kTextPressKey = 1486,
    kTextModifierAlone = 1487,
    kTextForbidden = 1488,
    kTextTaken = 1489,
    kTextFirstTab = 1491,
    kTextTitle = 1494,
    kTextUnbound = 1518,
    kTextNoDescription = 1700,
    kTextSaved = 1707,
    kTextEnterToChat = 1775,
  };
  static constexpr char kKeyFileName[] = "SaveData\\UserKeys.lua";

  ~UIHotKeyWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // A key from the window manager (its class: 0 Escape, 1 a box runs, 2 a modifier alone, 3 forbidden,
  // 4 usable; the key code and the held modifier).
  void OnKeyInput(int keyClass, unsigned key, unsigned modifier);
  // The row (0 to 35 of the page) under a window point that names an entry, or -1.
  int HitTestRow(int x, int y) const;
  // The entry of a list's script index: the pending one when there is one, else the script's.
  HotKeyEntry GetEntry(int list, int scriptIndex) const;
  void SetPendingEntry(int list, int scriptIndex, const HotKeyEntry& entry);
  const std::map<int, HotKeyEntry>& Pending(int list) const { return m_pending[list]; }
  // Hands the pending keys to the script, has it write the key file, tells the chat, closes.
  void SaveUserKeys();

  int CurrentList() const { return m_list; }
  int SelectedRow() const { return m_selectedRow; }
  int Page() const { return m_page; }
  int PageCount() const { return m_pageCount; }
  bool Paged() const { return m_paged; }
  // The script index of a row of the current page, or -1.
  int ScriptIndexOfRow(int row) const;
  UITransBalloonText* Balloon() const;
  UIBitmapButton* PrevPageButton() const { return m_prevPage; }
  UIBitmapButton* NextPageButton() const { return m_nextPage; }
  UICheckBox* EnterToChatBox() const { return m_check; }
  UITabControl* Tabs() const { return m_tabs; }

  static void Register();

 private:
  // The script indexes of the named entries on the current page, in row order.
  std::vector<int> PageEntries() const;
  void SelectList(int list, bool force);
  void UpdatePageButtons();
  int ClassifyKey(int keyClass, unsigned key, unsigned modifier) const;
  // 1: the key stays refused (it is this entry's already, or the player kept the other action's); 0:
  // free (possibly taken from another action now).
  int FindDuplicate(unsigned key, unsigned modifier);
  void ResetToDefaults();
  void ShowBalloon(int text, std::uint32_t colour);
  void HideBalloon();
  int RowTop(int rowOnColumn) const;

  int m_selectedRow = -1;
  int m_rowsPerColumn = kRowsPerColumn;
  int m_titleHeight = kTitleBarHeight;
  int m_bottomBarHeight = kDefaultButtonBarHeight;
  int m_tabHeight = 20;
  int m_leftMargin = 3;
  int m_topMargin = 3;
  int m_rowHeight = 20;
  int m_keyBoxWidth = 80;
  int m_nameWidth = 135;
  std::map<int, HotKeyEntry> m_pending[kLists];
  UITransBalloonText* m_balloon = nullptr;
  std::shared_ptr<const bool> m_balloonAlive;
  UITabControl* m_tabs = nullptr;
  int m_list = 0;
  UICheckBox* m_check = nullptr;
  bool m_paged = false;
  int m_page = 1;
  int m_pageCount = 1;
  UIBitmapButton* m_prevPage = nullptr;
  UIBitmapButton* m_nextPage = nullptr;
  LifeToken m_life;
};
