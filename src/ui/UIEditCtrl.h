#pragma once
// A one-line edit box. It holds its text (at most maxLength bytes, 255 by default; a cut never splits a
// double-byte character or a colour code), a caret and a selection, and takes the keyboard focus when
// pressed (never while read-only). The window manager sends the focused box message 256 with the key:
// Enter sends the parent message 0 with the box as sender and then, unless keepText is set, empties the
// box; Escape sends message 1; Back, Delete, Left, Right, Home and End edit the text and answer 3 (the
// language object leaves them alone). Typed text arrives through InsertText. A change made by the user
// sends the parent message 6 with the box's id. With a mask character the box shows that character for
// each character of its text and its text is never drawn or traced.
// Look: the background colour (read-only: 30 darker in each component), a one-pixel border in the border
// colour (the skin's colour chip (14, 6) until one is set) unless borderFlag is set, the text in the text
// colour (outlined when an outline colour is set), the hint text in grey while the box is empty and
// unfocused (also its tooltip), the selection on the skin's colour chip (2, 6) and a caret while
// focused.
#include <algorithm>
#include <cstdint>
#include <string>

#include "ui/UIWindow.h"
#include "ui/UiControlSupport.h"

class UIEditCtrl : public UIWindow {
 public:
  static constexpr int kDefaultMaxLength = 255;
  static constexpr int kTextLeft = 2;
  static constexpr std::uint32_t kHintColour = 0x808080;
  static constexpr int kReadOnlyDarker = 30;

  // Replaces the text, cut to the maximum length; the caret goes to its end. A box with the focus has
  // the language object reload it (a running composition is dropped).
  virtual void SetText(const char* text);
  const std::string& GetText() const { return text_; }
  int GetTextLength() const { return static_cast<int>(text_.size()); }
  void SelectAll();
  void SetBackColor(int r, int g, int b);
  void SetBorderColor(int r, int g, int b);
  // A GDI outline colour, or -1 for none.
  void SetTextColor(int r, int g, int b, std::int64_t outline = -1);
  // The caret at a byte position (clamped to the text, moved back to a character boundary); no selection.
  void SetCaretPos(int pos);
  int CaretPos() const { return caret_; }
  // The caret's x in the box's coordinates, as the box draws it.
  int CaretX() const;
  int SelectionStart() const { return std::min(anchor_, caret_); }
  int SelectionEnd() const { return std::max(anchor_, caret_); }
  bool HasFocus() const;
  // Whether the box can take the focus: shown and not read-only.
  bool IsEditable() const { return shown_ && !readOnly; }
  // The window manager gives the focus (and typed text) to a box that can take it.
  bool TakesTextInput() override { return IsEditable(); }

  // Typed text at the caret, in place of the selection, cut to the room left.
  virtual void InsertText(const char* text);
  // An editing key; true when the box used it.
  virtual bool OnEditKey(int key);

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnDraw() override;

  int maxLength = kDefaultMaxLength;
  char maskChar = 0;
  std::string hint;
  bool borderFlag = false;  // set: no border
  bool readOnly = false;
  bool hScroll = false;   // set: the text is always drawn from its first character
  bool keepText = false;  // set: Enter leaves the text
  // The code page of the typed text in the multi-code-page mode (set by the language object as it puts
  // characters in; 0: the service's). The caret and deletion step by its characters.
  unsigned textCodePage = 0;

 protected:
  // Enter: message 0 to the parent, then the text emptied unless keepText.
  virtual void OnEnter();
  // The text as drawn (mask characters for a masked box) and the caret's and selection's places in it.
  virtual std::string DrawnText() const;
  virtual std::size_t DrawnOffset(int textOffset) const;
  // The pixel width of the first at bytes of a drawn text.
  int WidthTo(const std::string& drawn, std::size_t at) const;
  // Where the text is drawn.
  virtual int TextX() const { return kTextLeft; }
  virtual int TextY() const { return (height_ - kDefaultFontHeight) / 2; }
  virtual bool TextBold() const { return false; }
  void DrawFrame();
  void DrawTextLine(int x, int y);
  void NotifyChange();
  void DeleteSelection();
  // The character after the one at p, in the text's code page.
  const char* StepCharacter(const char* p, const char* end) const;
  // The character boundary before a byte position.
  int PrevBoundary(int pos) const;
  int NextBoundary(int pos) const;

  std::string text_;
  int caret_ = 0;
  int anchor_ = 0;
  int scrollX_ = 0;
  std::uint32_t backColour_ = 0xFFFFFFFF;  // ARGB
  // The components as given: a read-only box darkens these, so a part above 255 (272) can give a
  // light colour (242) there.
  int backParts_[3] = {255, 255, 255};
  std::uint32_t borderColour_ = 0xFF000000;  // ARGB
  bool hasBorderColour_ = false;             // until set, the skin's colour chip (14, 6)
  std::uint32_t textColour_ = 0x000000;      // GDI
  std::int64_t outline_ = -1;
  LifeToken life_;
};
