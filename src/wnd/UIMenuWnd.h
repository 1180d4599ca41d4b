#pragma once
// The popup menu (window 18): a framed column of items and separators that its opener fills (31 an
// item, 72 a separator), names its owner (83), fits (30) and places near the mouse. A left release on
// an item chooses it: its number, counted over the items only, goes to the owner window as message 48
// when that window is open, or, when the owner is the game world (347, the start value), to the current
// mode as its message 24; the menu closes either way, before the choice is delivered. A menu placed
// past the screen's right or bottom edge opens to the left of or above its point.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIMenuWnd : public UIFrameWnd {
 public:
  static constexpr int kOwnerGameWorld = 347;
  static constexpr int kMsgSeparator = 72;
  static constexpr int kMsgNothing = 75;
  static constexpr int kMsgChosen = 48;      // to the owner: (item number)
  static constexpr int kModeMenuEntry = 24;  // to the current mode: (item number)
  static constexpr int kItemHeight = 14;     // an entry is half of it
  static constexpr int kMinTextWidth = 20;
  static constexpr int kTextPad = 6;

  void OnCreate(int, int) override {}
  void Move(int x, int y) override;
  void OnDraw() override;
  // A press starts no move: the menu stays where its opener put it.
  void OnLBtnDown(int, int) override {}
  void OnMouseMove(int x, int y) override { OnMouseHover(x, y); }
  void OnMouseHover(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The entry under a point of the window: -1 outside, else its index held to the entries.
  int EntryAt(int x, int y) const;
  // The item number of an entry (-1 for a separator or an index outside the entries).
  int ItemOfEntry(int entry) const;
  int OwnerWindowId() const { return m_ownerWindowId; }
  int HoverEntry() const { return m_hoverEntry; }
  const std::vector<std::string>& Entries() const { return m_entries; }

  static void Register();

 private:
  bool IsSeparator(int entry) const;
  // The first entry of the last item (-1 without items): where its text is drawn.
  int LastItemEntry() const;

  int m_ownerWindowId = kOwnerGameWorld;
  int m_hoverEntry = -1;
  std::vector<std::string> m_entries;
  std::vector<bool> m_separator;  // beside each entry: whether it is a separator
};
