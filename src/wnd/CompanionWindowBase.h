#pragma once
// What the homunculus, mercenary and pet windows share: the framed window with a saved rectangle
// (message 34), the battle values column, the doubled name, and the rename dialogue (a new name of
// 24 bytes or more is refused; the confirmation box's "no" puts the old name back).
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIEditCtrl2;
class UIBitmapButton;
struct WindowInfoRecord;

class CompanionWindowBase : public UIFrameWnd {
 public:
  static constexpr std::size_t kMaxNameBytes = 24;
  static constexpr int kDefaultX = 150, kDefaultY = 100;

  void StoreInfo() override;
  WindowInfoRecord* InfoRecord() const { return m_info; }
  UIEditCtrl2* NameEdit() const { return m_nameEdit; }
  UIBitmapButton* RenameButton() const { return m_renameButton; }
  // The name a companion shows: its field, or its job's name when the field is empty.
  static std::string CompanionName(const char* field, std::size_t fieldSize, int job);

 protected:
  // Message 34: an invalid record becomes (150, 100, 280, defaultHeight); the window moves to it.
  void AdoptRecord(WindowInfoRecord* record, int defaultHeight);
  // The messages every companion window answers alike; true when the message was one of them. Enter
  // does nothing; a button's notice goes to OnButton (recorded for the replay first when
  // `recordNotice`; a window that records in OnButton itself passes false); message 34 adopts the
  // saved rectangle at the window's default height. The name edit's notices of typed changes are no
  // button's: they are taken and nothing is done or recorded for them.
  bool HandleCompanionMessage(const UIWindow* sender, int message, std::int64_t v1, int defaultHeight,
                              bool recordNotice);
  // A button of the window was pressed (a notice with its id).
  virtual void OnButton(int id) = 0;
  // The name edit 80 x 16 at (x, y), at most 50 bytes, on (232, 232, 232).
  void MakeNameEdit(int x, int y, const std::string& name, bool hidden);
  // The eight battle values right-aligned at x 79 from y 24 in steps of 18; the eighth as
  // (2000 - value) / 10.
  void DrawBattleValues(const std::int32_t (&values)[8]);
  // The rename dialogue; answers the accepted name, or empty when refused or declined.
  std::string AskRename(const std::string& oldName, int tooLongText, int confirmText);
  // An accepted new name: sent to the game mode with the window's rename message, kept in the client
  // state's name field (cut to fit, zero-padded), and the name edit and rename button moved out of sight.
  void AcceptRename(int renameMessage, const std::string& name, char* field, std::size_t fieldSize);
  // The name chosen by the player, drawn twice (green, then dark one pixel to the right) at (135, 24).
  void DrawChosenName(const char* field, std::size_t fieldSize);
  // A message text at (x, y) in the windows' text height.
  void Label(int text, int x, int y);

  UIEditCtrl2* m_nameEdit = nullptr;
  UIBitmapButton* m_renameButton = nullptr;
  WindowInfoRecord* m_info = nullptr;
};

// Font heights of the companion windows.
constexpr int kCompanionTextHeight = 12;
constexpr int kCompanionNumberHeight = 14;
