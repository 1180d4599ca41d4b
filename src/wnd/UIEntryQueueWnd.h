#pragma once
// The battleground entry window (window 157): the battlegrounds of the entry-queue table in a list, the
// details and picture of the current one, and buttons that apply for it as an individual (id 0), a
// party (id 1) or a guild (id 2) after their checks and a confirmation; the help button (id 3) opens and
// closes the help window (211). Its place is kept in the window manager's record "BATTLEFIELDWNDINFO".
#include <cstdint>

#include "ui/UIFrameWnd.h"

struct EntryQueueRecord;
struct WindowInfoRecord;
class UIEntryQueueListBox;
class UIStaticText;

class UIEntryQueueWnd : public UIFrameWnd {
 public:
  enum : int { kIdIndividual = 0, kIdParty = 1, kIdGuild = 2, kIdHelp = 3, kIdCloseEntry = 4 };
  static constexpr int kWidth = 350, kHeight = 350;
  static constexpr int kInfoCount = 7;

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Shows the record and makes it the manager's current entry.
  void SetEntryInfo(const EntryQueueRecord* record);
  // The list's selected line; -1 when none.
  int GetSelectedLine() const;

  // The checks of the three kinds: false (after a box) when the player may not apply so.
  static bool CheckIndividualApply();
  static bool CheckPartyApply();
  static bool CheckGuildApply();
  // Asks the player to confirm the application; true on yes.
  static bool ConfirmApply(int textNumber);

  UIEntryQueueListBox* List() const { return list_; }
  UIStaticText* Value(int i) const { return values_[i]; }

  static void Register();

 private:
  void Apply(int button);

  UIStaticText* labels_[kInfoCount] = {};
  UIStaticText* values_[kInfoCount] = {};
  UIEntryQueueListBox* list_ = nullptr;
  WindowInfoRecord* placement_ = nullptr;
};
