#pragma once
// A multi-line edit box: its text wraps between characters (of the text's code page, as the caret
// steps) at the box's width (less its scroll bar) and breaks at "\n"; Enter starts a new line (within
// the maximum length) instead of telling the parent; Up and Down move the caret by rows. A vertical
// UIScrollBar held as a member scrolls the rows: OnCreate makes one along the right edge unless a
// derived class supplied its own (SetScrollBar) first; its messages 7, 9 and 10 scroll by rows and
// pages, answering the change.
#include <vector>

#include "ui/UIEditCtrl.h"

class UIScrollBar;

class UIEditCtrl3 : public UIEditCtrl {
 public:
  static constexpr int kRowHeight = 14;

  struct Row {
    int begin, end;  // byte offsets; a row's "\n" is not part of it
  };

  // A bar to use (made and added by the caller); null gives OnCreate's own.
  void SetScrollBar(UIScrollBar* bar) { bar_ = bar; }
  UIScrollBar* ScrollBar() const { return bar_; }
  const std::vector<Row>& Rows();
  int FirstRow() const { return firstRow_; }
  int VisibleRows() const;
  int ScrollRows(int rows);

  void SetText(const char* text) override;
  void InsertText(const char* text) override;
  bool OnEditKey(int key) override;
  void OnCreate(int width, int height) override;
  void Resize(int width, int height) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnWheel(int delta) override;
  void OnDraw() override;

 protected:
  void OnEnter() override;

 private:
  void Layout();
  int RowOf(int offset);
  int XOf(const Row& row, int offset) const;
  int OffsetAt(const Row& row, int x) const;
  void KeepCaretInView();
  void UpdateBar();

  UIScrollBar* bar_ = nullptr;
  std::vector<Row> rows_;
  bool layoutDirty_ = true;
  unsigned layoutCodePage_ = 0;  // the text's code page when the rows were laid out
  int firstRow_ = 0;
};
