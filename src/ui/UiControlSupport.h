#pragma once
// What the controls share: the pointer entering a control and its tooltip (through the current mode), the
// top-level window of a control, a token that tells whether a control outlived a notification its parent
// handled, and the cutting and wrapping of texts by bytes or pixels. Texts are multibyte in the service's
// code page: no cut or wrap ever splits a double-byte character, a "^RRGGBB" colour code or a "|xx"
// code-page escape, and codes take no room.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIWindow.h"

// The colour of the controls' tooltips: white.
inline constexpr std::uint32_t kToolTipColour = 0xFFFFFF;

// The pointer is over a control: the mode shows the controls' cursor (nothing while no mode runs).
void SetControlCursor();
// Shows a tooltip under a control in the mode's balloon, in white; nothing for an empty text.
void ShowControlToolTip(const UIWindow* control, const std::string& text);
// The window at the top of a window's parent chain (the window itself when it has no parent).
UIWindow* TopLevelOf(UIWindow* window);
// Whether `w` is `window` or one of its descendants (false for a null `w`).
bool WithinWindow(const UIWindow* w, const UIWindow* window);
// Whether a point in window coordinates lies on the window.
bool InsideWindow(const UIWindow* window, int x, int y);
// The rows a list that shows `visibleRows` moves for one wheel notch (the visible rows less one, at
// most `most`) and for a page (the visible rows less one): at least one row, so that a list one row
// high still moves.
int WheelRows(int visibleRows, int most);
int PageRows(int visibleRows);

// Lives as long as its owner: a control keeps one and watches it around a notification after which it
// still has work to do, since the parent may delete the control while it handles the message.
class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<bool>(true)) {}
  ~LifeToken() { *alive_ = false; }
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;
  std::shared_ptr<const bool> Watch() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

// The length of the longest start of [text, text + length) that holds at most maxBytes counted bytes and
// ends between characters (colour codes and escapes are never cut and are counted like other bytes).
std::size_t CutToBytes(const char* text, std::size_t length, std::size_t maxBytes);
// The length without a lead byte of a double-byte character that ends the text without its trail
// byte (a text cut in the middle of a character); the length itself otherwise.
std::size_t WithoutLoneLeadByte(const char* text, std::size_t length);
// The number of characters of a text (a double-byte character is one; codes are not characters).
std::size_t CountCharacters(const char* text, std::size_t length);
// The colour code and the code-page escape in force at the end of a text ("" when none), joined.
std::string CodesInForce(const char* text, std::size_t length);

// How a text is wrapped into lines.
struct WrapRules {
  int limit = 35;                 // bytes or pixels a line may hold (below 1: 1)
  bool wordWrap = true;           // break at the last blank that fits, else between characters
  bool dropLeadingBlanks = true;  // blanks at the start of a line made by wrapping are dropped
  bool breakAtLineFeed = true;    // "\n" ends a line
  bool breakAtReturn = false;     // "\r" (and "\r\n") ends a line; otherwise "\r" is a character
};

// One line of a wrapped text: its bytes, and the code-page escape and colour code in force where it
// begins (codes earlier in the text), which the line is drawn after.
struct WrappedLine {
  std::string text;
  std::string lead;
  std::string Whole() const { return lead + text; }
};

// Lines of at most rules.limit bytes; colour codes and escapes are not counted. A text without
// characters gives no line; an explicit break makes a line even when it is empty.
void WrapTextByBytes(const char* text, const WrapRules& rules, std::vector<WrappedLine>& out);

// The widths of single characters in one font, measured once each (a line's width is taken as the sum
// of its characters', which is how the interface fonts lay text out).
class CharWidthCache {
 public:
  CharWidthCache(int fontIndex = 0, int height = kDefaultFontHeight, bool bold = false);
  void SetFont(int fontIndex, int height, bool bold);
  int Width(const char* character, std::size_t length);

 private:
  int fontIndex_, height_;
  bool bold_;
  // By the character's one or two bytes: 256 pages (by the first byte of a pair, or 0 for a single
  // byte) of 256 widths, each made when first used, -1 not measured yet. A text touches few pages, so a
  // control keeps a few hundred bytes rather than a table of every pair.
  std::vector<std::unique_ptr<std::int16_t[]>> widths_;
};

// Lines no wider than rules.limit pixels, by the same rules as WrapTextByBytes.
void WrapTextByPixels(const char* text, const WrapRules& rules, CharWidthCache& widths,
                      std::vector<WrappedLine>& out);
