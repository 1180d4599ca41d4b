#pragma once
// A detached chat tab (window 131): a history window of its own, one per record of ChatSubWndList,
// made by UIWindowMgr::MakeSubChatWnd under the record's index. It shows the lines the chat window
// routes to it (message 37; the chat window filters them by the record's flags), carries the tab's
// name in a small title tab (a double click renames it), resizes in steps of 32 pixels, opens the
// filter window of its record, closes for good, and goes back into the chat window when asked (its
// button 342) or when dropped over the chat window. Moves, sizes and renames are kept in the record;
// resizing, renaming and dragging need CanDragWnd.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIChatHisBox;
class UIEditCtrl2;
class UIResizer;
struct WindowInfoRecord;

class UISubChatHisWnd : public UIFrameWnd {
 public:
  static constexpr int kTitleTabHeight = 16;
  static constexpr int kBottomMargin = 15;
  static constexpr int kMinWidth = 280, kMaxWidth = 512;
  static constexpr int kMinHeight = 74, kMaxHeight = 384;
  static constexpr int kSizeStep = 32;
  static constexpr std::uint32_t kBoxColour = 0x66000000u;
  enum : int { kIdFilter = 178, kIdDock = 342, kIdCloseTab = 187 };
  enum : int { kTextNameTooWide = 1577 };
  // To the chat window: take this window back as a docked tab.
  enum : int { kMsgDockMe = 118 };

  // The index of its record (the manager renumbers the windows with the records).
  void SetIndex(int index);
  int Index() const { return index_; }
  const std::string& Name() const { return name_; }
  int TitleTabWidth() const { return tabWidth_; }
  UIChatHisBox* History() const { return box_; }
  UIEditCtrl2* NameEdit() const { return nameEdit_; }
  bool Renaming() const { return renaming_; }

  void OnCreate(int width, int height) override;
  void StoreInfo() override;
  void Move(int x, int y) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  bool GetScreenBoxInfo() override;
  void DrawScreenBoxes() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Stepped sizes of a resize request.
  static int SteppedWidth(int width);
  static int SteppedHeight(int height);

 private:
  void ReadRecord();
  void ComputeTabWidth();
  void AlignButtons();
  void ApplyResize(int width, int height);
  void StartRename();
  void EndRename();
  void CloseForGood();
  void OnChatLine(const char* text, std::uint32_t colour, const char* speaker);
  void NotifyFilterWindow(int mode);

  int index_ = -1;
  std::string name_;
  bool flags_[20] = {};
  int tabWidth_ = 71;
  bool renaming_ = false;
  UIChatHisBox* box_ = nullptr;
  UIBitmapButton* closeButton_ = nullptr;
  UIBitmapButton* dockButton_ = nullptr;
  UIBitmapButton* filterButton_ = nullptr;
  UIResizer* grip_ = nullptr;
  UIEditCtrl2* nameEdit_ = nullptr;
  WindowInfoRecord* info_ = nullptr;
};
