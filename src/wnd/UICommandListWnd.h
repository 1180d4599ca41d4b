#pragma once
// The command list (window 112): the chat commands in two columns on two tabs, tab 0 the switchable
// ones (the client state's option switches, each with an on or off lamp), tab 1 the plain ones (the
// client state's command list shortcuts). A pointer resting on an entry shows the script's help text
// ("l_GetCmdHelpMsg") in the mode's balloon; a click runs the command through the game mode (message
// 42) and makes the graphics settings (57) read their switches again. The lines scroll by the bar, the
// wheel and the page keys' messages.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIScrollBar;
class UITab;

class UICommandListWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 250, kHeight = 200;
  static constexpr int kRowHeight = 20;
  static constexpr int kModeChatCommand = 42;
  static constexpr int kMsgRedraw = 35;  // the game mode after a command ran
  static constexpr int kTextTitle = 2010;

  struct Entry {
    std::string text;
    std::int32_t id = 0;
    const std::int32_t* value = nullptr;  // tab 0: the switch's value
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  virtual void UpdateScrollBar();

  // The entry under a point of the window in the selected tab's list, or -1.
  int HitTest(int x, int y) const;
  int SelectedTab() const;
  const std::vector<Entry>& List(int tab) const { return tab == 0 ? m_switches : m_commands; }
  int Rows() const { return m_rows; }
  int FirstLine() const { return m_firstLine; }
  bool CanScroll() const { return m_canScroll != 0; }
  int HoverIndex() const { return m_hoverIndex; }
  UITab* Tab() const { return m_tab; }
  UIScrollBar* ScrollBar() const { return m_scrollBar; }

  // The two lists from the client state's command tables.
  static std::vector<Entry> SwitchEntries();
  static std::vector<Entry> CommandEntries();

  static void Register();

 private:
  const std::vector<Entry>& Shown() const { return List(SelectedTab()); }
  int ScrollBy(int lines);
  void SetHover(int index);

  UITab* m_tab = nullptr;
  UIScrollBar* m_scrollBar = nullptr;
  int m_hoverIndex = -1;
  int m_columns = 2;
  int m_rows = 0;
  int m_canScroll = 0;
  int m_firstLine = 0;
  std::vector<Entry> m_switches, m_commands;
};
