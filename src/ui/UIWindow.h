#pragma once
// The base of every window and control. A window owns a colour-keyed memory bitmap (its surface), draws
// its own content into it in OnDraw, and composites its children into it in list order; the window
// manager shows the surface of a top-level window on the screen, modulated by the window's fade colour,
// and then the textured quads the window queued. Children are owned by their parent, placed relative to
// it, hit-tested from the last added, and notify it through its SendMsg.
//
// Colours: fills, outlines and the fade are ARGB 0xAARRGGBB (0xFFFF00FF is the colour key that stays
// transparent); text colours are GDI colours 0x00BBGGRR. Texts are multibyte in the service's code page;
// "^RRGGBB" switches the colour of the text that follows, "|xx" the character set (multi-code-page mode
// only).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/WindowMessages.h"

class CActRes;
class CBitmapRes;
class CDCBitmap;
class CSprRes;
struct SpritePalette;
class CTextDC;
struct ActLayer;
struct DCRect;
struct ItemDragObject;  // the game mode's record of a dragged item or skill

// The root base of the window classes.
class UIRPData {
 public:
  virtual ~UIRPData() = default;
};

// A window's request for a translucent screen box under it (drawn by the window manager).
struct TransBoxInfo {
  int x = 0, y = 0, width = 0, height = 0;
  int reserved1 = 0;
  std::uint32_t colour = 0;  // ARGB
  int reserved2 = 0;
};

// One piece of rich text on one line: its text (with the code-page escape in force in front of it),
// its colour and weight, and where it goes on its line.
struct RichSegment {
  std::string text;
  std::uint32_t colour = 0;  // GDI colour
  bool bold = false;
  int line = 0;
  int x = 0;  // from the start of the line
  int width = 0;
};

// The mode message the default drop sends (end the drag).
constexpr int kModeMsgEndDrag = 18;
// The font the interface uses unless told otherwise: the language's face, 12 pixels.
constexpr int kDefaultFontHeight = 12;

class UIWindow : public UIRPData {
 public:
  UIWindow();
  ~UIWindow() override;
  UIWindow(const UIWindow&) = delete;
  UIWindow& operator=(const UIWindow&) = delete;

  // Deletes a window the proper way: OnDestroy first, then the window with its children.
  static void Destroy(UIWindow* window);

  // ---- The table of operations, in order ----
  // A new surface of that size (the pixels are lost), the size stored, invalidated; no OnCreate. A size
  // outside 1 to 16384 in either direction gives a 0 x 0 window without pixels that draws nothing.
  virtual void Resize(int width, int height);
  // Whether the window manager refreshes the window when client data change.
  virtual bool ListensToDataChange();
  // Position relative to the parent.
  virtual void Move(int x, int y);
  // Asked before the window is drawn: when true, the manager fills the record's rectangle under it.
  virtual bool GetTransBoxInfo(TransBoxInfo& info);
  // False lets the mouse pass through the window.
  virtual bool IsHitTestable();
  // A dragged object released over the window (window coordinates). By default: mode message 18.
  virtual void OnDrop(int x, int y, const ItemDragObject* dragObject);
  // Called just before the window manager destroys the window: windows keep their placement here.
  virtual void StoreInfo();
  virtual void SetShow(bool shown);
  virtual void OnCreate(int width, int height);
  // Before the surface and the children are freed.
  virtual void OnDestroy();
  virtual void OnProcess();
  virtual void OnDraw();
  virtual void OnSize(int width, int height);
  virtual void OnLBtnDown(int x, int y);
  virtual void OnLBtnDblClk(int x, int y);
  virtual void OnMouseMove(int x, int y);
  virtual void OnMouseHover(int x, int y);
  virtual void OnLBtnUp(int x, int y);
  virtual void OnRBtnDown(int x, int y);
  virtual void OnRBtnUp(int x, int y);
  virtual void OnWheel(int delta);
  // Whether the window is a control that takes typed text and the keyboard focus (the edit controls);
  // the window manager gives such a control the focus and lets typed characters reach it.
  virtual bool TakesTextInput();
  // Notifications between windows. By default 0 and 1 (Enter, Escape) go to the parent with this window
  // as the sender; the rest is ignored. Values that carry pointers or texts are 64-bit.
  virtual std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                               std::int64_t v3 = 0, std::int64_t v4 = 0);
  // Marks the window for redrawing, and its ancestors, whose surfaces hold its pixels.
  virtual void Invalidate();
  virtual bool GetScreenBoxInfo();
  virtual void DrawScreenBoxes();
  // The window's state for a replay snapshot (empty by default).
  virtual void GetStateRecords(std::vector<std::uint8_t>& out);

  // ---- Tree and life ----
  // Recreates the surface at that size, stores it, invalidates, then OnCreate and OnSize.
  void Create(int width, int height);
  void AddChild(UIWindow* child);
  // Takes a child out of the list, deleting it when asked. Safe from a handler that runs inside one of
  // this window's child loops: the child leaves the loop and is deleted when the loop ends.
  void RemoveChild(UIWindow* child, bool deleteIt);
  void DeleteChildren();
  // Adds the x and y of the window and of all its ancestors (window to screen coordinates).
  void GetAbsolutePos(int& x, int& y) const;
  // Marks the window and its shown children (all the way down) dirty.
  void RefreshAll();
  void SetStateAndRedraw(int state);
  // The deepest shown, hit-testable window at a point in this window's coordinates (this window
  // itself when no child is there; null outside it). Children are tried from the last added.
  UIWindow* HitTest(int x, int y);

  // ---- Fade ----
  // The fade colour: white with the current alpha, which moves toward the target alpha by one step
  // every 16 ms since the fade started.
  std::uint32_t GetColor() const;
  int GetAlpha() const;
  // Starts a fade from the current alpha to the target.
  void StartFade(int targetAlpha);
  // Sets the alpha at once.
  void SetAlpha(int alpha);

  // ---- Surfaces ----
  // Redraws a dirty window: clears its queued quads, OnDraw, then every shown child is brought up to
  // date and composited in list order.
  void UpdateSurface();
  // Brings the surface up to date and draws it at the window's screen position with the fade colour,
  // followed by the queued quads of the window and its shown children.
  void DrawToScreen();
  CDCBitmap* Surface() const { return surface_.get(); }

  // ---- Drawing on the surface (window coordinates; everything clips) ----
  void ClearSurface(std::uint32_t argb);
  void FillRect(int x, int y, int width, int height, std::uint32_t argb);
  // A rectangle (null: the whole surface); the colour key clears.
  void FillRectPtr(const DCRect* rect, std::uint32_t argb);
  void DrawRectOutline(int x, int y, int width, int height, std::uint32_t argb);
  // Outline and filled box with the four corner pixels left out.
  void DrawRoundRectOutline(int x, int y, int width, int height, std::uint32_t argb);
  void DrawRoundBox(int x, int y, int width, int height, std::uint32_t argb);
  // A filled triangle in a GDI colour (pixels whose centres lie inside).
  void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, std::uint32_t gdiColour);
  // The bitmap's pixels at (x, y); with skipKey its colour-key pixels are left out. Null draws nothing.
  void DrawBitmap(int x, int y, const CBitmapRes* bitmap, bool skipKey);
  // At most maxWidth columns of the bitmap (tiling pieces).
  void DrawBitmapCut(int x, int y, const CBitmapRes* bitmap, int maxWidth, bool skipKey);
  // Through the bitmap's grey (kind 0) or tinted (1 red, 2 green, 3 blue) copy. keepCopy reuses the
  // copy the bitmap holds and keeps it; otherwise the copy is made for this drawing and freed after it.
  void DrawBitmapTinted(int kind, int x, int y, CBitmapRes* bitmap, bool skipKey, bool keepCopy);
  // A frame of action 0 of the sprite in the box: the first frame when periodMs is 0, else the frame the
  // clock's place in the period selects; scaled to fit the box when asked, else at scale 1 centred.
  void DrawSpriteInBox(const CSprRes* sprite, const CActRes* act, int x, int y, int width, int height,
                       std::uint32_t periodMs, bool scaleToFit);
  // Queues an image of the sprite as a textured quad drawn on the screen after the surface, at the
  // window's screen position plus (x, y) plus the layer's offset, mirrored when the layer's mirror flag
  // bit 0 is set. rotation in whole degrees (kNoRotation: none). palette null: the sprite's own.
  static constexpr float kNoRotation = 0.0f;
  void QueueSpriteQuad(int x, int y, const CActRes* act, const CSprRes* sprite, int clip,
                       const ActLayer* layer, float scale, float rotation, std::uint32_t colour,
                       const SpritePalette* palette);
  struct QueuedQuad {
    int x, y;
    const CActRes* act;
    const CSprRes* sprite;
    int clip;
    int imageKind;
    int layerX, layerY;
    float layerScaleX, layerScaleY;
    bool mirrored;
    float scale, rotation;
    std::uint32_t colour;
    const SpritePalette* palette;
  };
  const std::vector<QueuedQuad>& QueuedQuads() const { return quads_; }

  // ---- Text (length 0: the whole text; font index 0: the language's face) ----
  void PrintText(int x, int y, const char* text, int length = 0, int fontIndex = 0,
                 int height = kDefaultFontHeight, std::uint32_t colour = 0, bool bold = false,
                 bool second = false);
  // The text ends at x.
  void PrintTextRightAligned(int x, int y, const char* text, int length = 0, int fontIndex = 0,
                             int height = kDefaultFontHeight, std::uint32_t colour = 0, bool bold = false,
                             bool second = false);
  // Centred in width from x (width 0: at x).
  void PrintTextCentred(int x, int y, const char* text, int width, int fontIndex = 0,
                        int height = kDefaultFontHeight, std::uint32_t colour = 0, bool bold = false);
  // In the shadow colour at (x + 1, y + 1), then in the text colour at (x, y).
  void PrintTextShadowed(int x, int y, const char* text, int length, std::uint32_t colour,
                         std::uint32_t shadow, int fontIndex = 0, int height = kDefaultFontHeight,
                         bool bold = false);
  // In the outline colour at (x ± 1, y) and (x, y ± 1), then in the text colour at (x, y).
  void PrintTextOutlined(int x, int y, const char* text, int length, std::uint32_t colour,
                         std::uint32_t outline, int fontIndex = 0, int height = kDefaultFontHeight,
                         bool bold = false);
  // At (x, y) in the first colour, then at (x - 1, y) in the second.
  void PrintDoubleText(int x, int y, const char* text, std::uint32_t first, std::uint32_t second,
                       int length = 0, int fontIndex = 0, int height = kDefaultFontHeight);
  // An amount with "," between groups of three digits, in the colour of its number of digits
  // (MoneyAmountColor); right-aligned ends it at x.
  void PrintMoneyAmount(int x, int y, std::int64_t amount, bool rightAligned = false, int fontIndex = 0,
                        int height = kDefaultFontHeight);
  static std::uint32_t MoneyAmountColor(std::int64_t amount);
  // Rich text ("^RRGGBB" colours, "^b" ... "^/b" bold, line breaks at "\n") split into segments of lines
  // no wider than width (0: no wrapping), words kept whole where they fit. Returns the number of lines.
  static int ParseRichText(const char* text, int width, int fontIndex, int height, std::uint32_t colour,
                           bool bold, std::vector<RichSegment>& out);
  // Draws it: lines at y, y + lineHeight + gap, ...; alignment 6 centres each line in the width, 2
  // right-aligns it. The font height is the line height. Returns the number of lines.
  int PrintRichText(int x, int y, const char* text, int width, int gap, int alignment, int fontIndex,
                    int lineHeight, std::uint32_t colour, bool bold);
  // Item-name style runs (each run ends at the next pointer of runEnds; the run starting at
  // highlightStart in the highlight colour), shadowed in 0xE0E0E0 at height 12: on one line when the
  // text is narrower than the limit, else wrapped by character onto at most two lines around y, the
  // second ending in "..." when the rest does not fit. Returns the x where drawing ended.
  int DrawTextRuns(int x, int y, int widthLimit, const std::vector<const char*>& runEnds, const char* text,
                   const char* highlightStart, std::uint32_t highlightColour, std::uint32_t normalColour,
                   int lineStep);

  // Measuring (colour codes take no room).
  static int GetTextWidth(const char* text, int length = 0, int fontIndex = 0,
                          int height = kDefaultFontHeight, bool bold = false, bool second = false);
  static int GetTextHeight(const char* text, int length = 0, int fontIndex = 0,
                           int height = kDefaultFontHeight, bool bold = false, bool second = false);
  // The text cut so that it and "..." fit the width; the text itself when it fits.
  static std::string FitTextWithEllipsis(const char* text, int width, int fontIndex = 0,
                                         int height = kDefaultFontHeight, bool bold = false);
  static std::string StripColorCodes(const char* text);
  // Offset of the next "^RRGGBB" at or after from, or the text's length.
  static std::size_t FindNextColorCode(const char* text, std::size_t from = 0);
  // Lines no wider than width, broken at blanks where possible (the blank dropped), else between
  // characters; "\n" breaks a line. The code-page escape in force starts every line after the first.
  static void SplitTextToLines(const char* text, std::vector<std::string>& out, int width, int fontIndex = 0,
                               int height = kDefaultFontHeight, bool bold = false);

  // ---- Replay ----
  // While the replay stream records: a window event of this window (id first, then three values).
  void RecordReplayWindowEvent(int id, int v1 = 0, int v2 = 0, int v3 = 0);
  // The 26 bytes of such an event.
  static std::vector<std::uint8_t> MakeReplayWindowEvent(int windowId, int id, int v1, int v2, int v3);
  // While the stream records and column 6 of the window's flags is set: the texts of every edit control
  // among its descendants (kind 902; a masked edit's text is written empty). True when written.
  bool RecordReplayEditTexts();
  // Its bytes: u16 0x08AE, u16 902, u16 total length, u32 window id, u16 count, then a u16 length and
  // the bytes of each text; texts that would take the record past 65535 bytes are left out.
  static std::vector<std::uint8_t> MakeReplayEditTextsEvent(int windowId,
                                                            const std::vector<std::string>& texts);
  // While the stream records: an item drop (kind 901: the item, a target window id or -1 for this one,
  // two coordinates; only for a window whose flag column 5 is set) and this window's text event (kind
  // 907: a value and at most 100 bytes of text); layouts in ui/ItemDragObject.h.
  void RecordReplayItemEvent(const ItemDragObject* item, int windowId, int x, int y);
  void RecordReplayTextEvent(int value, const char* text);
  // While the stream records: a block of this window's own fields (kind 908, which playback passes
  // over); true when written.
  bool RecordReplayFieldsEvent(const void* fields, std::size_t length);
  // Its bytes: u16 0x08AE, u16 908, u16 total length, u32 window id, then the fields, cut so that the
  // record stays within 65535 bytes.
  static std::vector<std::uint8_t> MakeReplayFieldsEvent(int windowId, const void* fields,
                                                         std::size_t length);
  // While the stream records: a window message sent to this window (kind 913), only for a message whose
  // four values are plain numbers (WindowMessageTakesNumbers): a value that points at something means
  // nothing in another run. True when written.
  bool RecordReplayWindowMessage(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                                 std::int64_t v4 = 0);
  // Its 30 bytes: u16 0x08AE, u16 913, u16 30, u32 window id, the four values as u32, u32 message id.
  static std::vector<std::uint8_t> MakeReplayWindowMessageEvent(int windowId, int message, std::int64_t v1,
                                                                std::int64_t v2, std::int64_t v3,
                                                                std::int64_t v4);

  // ---- Fields ----
  UIWindow* Parent() const { return parent_; }
  const std::vector<UIWindow*>& Children() const { return children_; }
  // The texts the window drew on its surface when it was last drawn, in drawing order (colour codes
  // taken out; a masked edit's mask characters): what a player reads on it. At most kMaxDrawnTexts.
  const std::vector<std::string>& DrawnTexts() const { return drawnTexts_; }
  static constexpr std::size_t kMaxDrawnTexts = 256;
  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsShown() const { return shown_; }
  bool IsDirty() const { return dirty_; }
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  int State() const { return state_; }

 protected:
  // Runs fn over the children in list order while keeping the loop sound when a handler removes a
  // child (any child) or adds one.
  template <class Fn>
  void ForEachChild(Fn fn);

  UIWindow* parent_ = nullptr;
  std::vector<UIWindow*> children_;  // null entries: children taken out during a loop
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool shown_ = true;
  bool dirty_ = true;
  int id_ = kIdNone;
  std::int32_t state_ = 0;
  int startAlpha_ = 255;
  int targetAlpha_ = 255;
  std::uint32_t fadeStartTime_ = 0;
  std::vector<QueuedQuad> quads_;
  std::unique_ptr<CDCBitmap> surface_;

 private:
  void NewSurface(int width, int height);
  void EndChildLoop();
  void DrawQueuedQuads(int screenX, int screenY);
  // Draws [text, text + n) from (x, y) split at colour codes; forced: every piece in colour. Positions
  // are taken in 64 bits (a caller's x - 1 at the ends of int), and a piece that cannot show on the
  // surface is skipped, so the text port only ever sees positions near the surface.
  void DrawTextPieces(CTextDC& dc, std::int64_t x, std::int64_t y, const char* text, int n,
                      std::uint32_t colour, bool forced);
  // PrintText from a 64-bit position.
  void PrintTextAt(std::int64_t x, std::int64_t y, const char* text, int length, int fontIndex, int height,
                   std::uint32_t colour, bool bold, bool second);
  void NoteDrawnText(std::string text);
  std::vector<std::string> drawnTexts_;

  int loopDepth_ = 0;
  std::vector<UIWindow*> removed_;  // taken out during a loop, deleted when it ends
  bool destroyed_ = false;
};

template <class Fn>
void UIWindow::ForEachChild(Fn fn) {
  ++loopDepth_;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (UIWindow* child = children_[i]) fn(child, i);
  }
  EndChildLoop();
}
