// Text on a window's surface: plain, aligned, shadowed and outlined text, money amounts, rich text, item
// name runs, and the measuring and cutting of texts. Colour codes ("^RRGGBB") are read here and never
// reach the text context; code-page escapes ("|xx") are passed on, and the escape in force is put in
// front of every piece drawn on its own.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "math/Saturating.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "res/TextUtils.h"
#include "ui/UIWindow.h"
#include "ui/UiText.h"

namespace {

constexpr std::uint32_t kRunShadow = 0xE0E0E0;
const char kEllipsis[] = "...";

int TextLength(const char* text, int length) {
  if (!text) return 0;
  if (length <= 0) return static_cast<int>(std::strlen(text));
  return static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
}

// The pieces of [text, end) between colour codes and code-page escapes, each with the escape in force in
// front of it (so that each carries at most one escape, at its start) and the colour of its code.
template <class Fn>
void ForEachPiece(const char* text, const char* end, std::uint32_t colour, Fn fn) {
  std::string esc, pieceEsc;
  const char* start = text;
  const char* p = text;
  std::string piece;
  auto emit = [&](const char* to) {
    if (to > start) {
      piece.assign(pieceEsc);
      piece.append(start, to);
      fn(piece, colour);
    }
  };
  while (p < end) {
    std::uint32_t code;
    if (ParseColorCode(p, end, code)) {
      emit(p);
      colour = code;
      p += kColorCodeLength;
      start = p;
      pieceEsc = esc;
      continue;
    }
    if (IsCodePageEscape(p, end)) {
      emit(p);
      esc.assign(p, kEscapeLength);
      start = p;
      pieceEsc.clear();  // the piece starts with its own escape
      p += kEscapeLength;
      continue;
    }
    p = NextUiChar(p, end);
  }
  emit(end);
}

// The surface texts are measured on.
CDCBitmap& MeasureSurface() {
  static CDCBitmap surface(1, 1);
  return surface;
}

// A text context for measuring, with its font.
class Measure {
 public:
  Measure(int fontIndex, int height, bool bold, bool italic)
      : dc_(&MeasureSurface()), face_(fontIndex), height_(height), bold_(bold), italic_(italic) {
    dc_.SelectFont(face_, height_, bold_, italic_);
  }
  ~Measure() { dc_.Release(); }
  void SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    dc_.SelectFont(face_, height_, bold_, italic_);
  }
  // A text that may hold codes.
  plat::TextSize Text(const char* text, const char* end) {
    plat::TextSize size;
    ForEachPiece(text, end, 0, [&](const std::string& piece, std::uint32_t) {
      const plat::TextSize s = dc_.GetTextExtent(piece.data(), static_cast<int>(piece.size()));
      size.cx += s.cx;
      size.cy = std::max(size.cy, s.cy);
    });
    return size;
  }
  int Width(const std::string& text) { return Text(text.data(), text.data() + text.size()).cx; }

 private:
  CTextDC dc_;
  int face_, height_;
  bool bold_, italic_;
};

// Whether text that starts at (x, y) and runs `width` to the right can put a pixel on the surface. Text
// never reaches left of its start or above its line by more than a font's height, so a start beyond the
// right or bottom edge, far above, or one that ends left of the surface shows nothing; only positions
// near the surface reach the text port.
bool TextCanShow(const CDCBitmap* surface, std::int64_t x, std::int64_t y, std::int64_t width) {
  constexpr std::int64_t kTallestFont = 1 << 16;
  return surface && x < surface->Width() && y < surface->Height() && y > -kTallestFont &&
         x + std::max<std::int64_t>(width, 0) + kTallestFont > 0;
}

// The next unit of a text: a colour code, a code-page escape or one character.
const char* NextUnit(const char* p, const char* end) {
  std::uint32_t code;
  if (ParseColorCode(p, end, code)) return p + kColorCodeLength;
  if (IsCodePageEscape(p, end)) return p + kEscapeLength;
  return NextUiChar(p, end);
}

// The escape in force after [text, end), or the one given when the text names none.
std::string EscapeAfter(const char* text, const char* end, std::string esc) {
  for (const char* p = text; p < end; p = NextUnit(p, end)) {
    if (IsCodePageEscape(p, end)) esc.assign(p, kEscapeLength);
  }
  return esc;
}

}  // namespace

void UIWindow::NoteDrawnText(std::string text) {
  if (!text.empty() && drawnTexts_.size() < kMaxDrawnTexts) drawnTexts_.push_back(std::move(text));
}

void UIWindow::DrawTextPieces(CTextDC& dc, std::int64_t x, std::int64_t y, const char* text, int n,
                              std::uint32_t colour, bool forced) {
  // A shadow or an outline (forced) repeats the text drawn after it: the text is noted once.
  if (!forced) NoteDrawnText(StripColorCodes(std::string(text, static_cast<std::size_t>(n)).c_str()));
  ForEachPiece(text, text + n, colour, [&](const std::string& piece, std::uint32_t pieceColour) {
    const int len = static_cast<int>(piece.size());
    const int advance = dc.GetTextExtent(piece.data(), len).cx;
    if (TextCanShow(surface_.get(), x, y, advance)) {
      dc.SetTextColor(forced ? colour : pieceColour);
      dc.TextOut(static_cast<int>(x), static_cast<int>(y), piece.data(), len);
    }
    x += advance;
  });
}

void UIWindow::PrintText(int x, int y, const char* text, int length, int fontIndex, int height,
                         std::uint32_t colour, bool bold, bool second) {
  PrintTextAt(x, y, text, length, fontIndex, height, colour, bold, second);
}

void UIWindow::PrintTextAt(std::int64_t x, std::int64_t y, const char* text, int length, int fontIndex,
                           int height, std::uint32_t colour, bool bold, bool second) {
  if (!surface_ || !text) return;
  const int n = TextLength(text, length);
  CTextDC dc(surface_.get());
  dc.SelectFont(fontIndex, height, bold, second);
  DrawTextPieces(dc, x, y, text, n, colour, false);
  dc.Release();
}

void UIWindow::PrintTextRightAligned(int x, int y, const char* text, int length, int fontIndex, int height,
                                     std::uint32_t colour, bool bold, bool second) {
  if (!text) return;
  const int w = GetTextWidth(text, length, fontIndex, height, bold, second);
  PrintTextAt(std::int64_t{x} - w, y, text, length, fontIndex, height, colour, bold, second);
}

void UIWindow::PrintTextCentred(int x, int y, const char* text, int width, int fontIndex, int height,
                                std::uint32_t colour, bool bold) {
  if (!text) return;
  std::int64_t left = x;
  if (width != 0) left += (std::int64_t{width} - GetTextWidth(text, 0, fontIndex, height, bold)) / 2;
  PrintTextAt(left, y, text, 0, fontIndex, height, colour, bold, false);
}

void UIWindow::PrintTextShadowed(int x, int y, const char* text, int length, std::uint32_t colour,
                                 std::uint32_t shadow, int fontIndex, int height, bool bold) {
  if (!surface_ || !text) return;
  const int n = TextLength(text, length);
  CTextDC dc(surface_.get());
  dc.SelectFont(fontIndex, height, bold, false);
  DrawTextPieces(dc, std::int64_t{x} + 1, std::int64_t{y} + 1, text, n, shadow, true);
  DrawTextPieces(dc, x, y, text, n, colour, false);
  dc.Release();
}

void UIWindow::PrintTextOutlined(int x, int y, const char* text, int length, std::uint32_t colour,
                                 std::uint32_t outline, int fontIndex, int height, bool bold) {
  if (!surface_ || !text) return;
  const int n = TextLength(text, length);
  CTextDC dc(surface_.get());
  dc.SelectFont(fontIndex, height, bold, false);
  DrawTextPieces(dc, std::int64_t{x} - 1, y, text, n, outline, true);
  DrawTextPieces(dc, std::int64_t{x} + 1, y, text, n, outline, true);
  DrawTextPieces(dc, x, std::int64_t{y} - 1, text, n, outline, true);
  DrawTextPieces(dc, x, std::int64_t{y} + 1, text, n, outline, true);
  DrawTextPieces(dc, x, y, text, n, colour, false);
  dc.Release();
}

void UIWindow::PrintDoubleText(int x, int y, const char* text, std::uint32_t first, std::uint32_t second,
                               int length, int fontIndex, int height) {
  if (!surface_ || !text) return;
  const int n = TextLength(text, length);
  CTextDC dc(surface_.get());
  dc.SelectFont(fontIndex, height, false, false);
  DrawTextPieces(dc, x, y, text, n, first, true);
  DrawTextPieces(dc, std::int64_t{x} - 1, y, text, n, second, false);
  dc.Release();
}

std::uint32_t UIWindow::MoneyAmountColor(std::int64_t amount) {
  std::uint64_t v = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  int digits = 1;
  while (v >= 10) {
    v /= 10;
    ++digits;
  }
  // GDI colours: black up to 9,999, then green, blue, purple, orange, and red from 100,000,000.
  if (digits <= 4) return 0x000000;
  if (digits == 5) return 0x008000;
  if (digits == 6) return 0xC80000;
  if (digits == 7) return 0xB400B4;
  if (digits == 8) return 0x0064C8;
  return 0x0000DC;
}

void UIWindow::PrintMoneyAmount(int x, int y, std::int64_t amount, bool rightAligned, int fontIndex,
                                int height) {
  char buffer[32];
  FormatInt64WithCommas(amount, buffer, sizeof buffer);
  if (rightAligned) {
    PrintTextRightAligned(x, y, buffer, 0, fontIndex, height, MoneyAmountColor(amount));
  } else {
    PrintText(x, y, buffer, 0, fontIndex, height, MoneyAmountColor(amount));
  }
}

// ---- Measuring and cutting ----

int UIWindow::GetTextWidth(const char* text, int length, int fontIndex, int height, bool bold, bool second) {
  if (!text) return 0;
  Measure m(fontIndex, height, bold, second);
  return m.Text(text, text + TextLength(text, length)).cx;
}

int UIWindow::GetTextHeight(const char* text, int length, int fontIndex, int height, bool bold, bool second) {
  Measure m(fontIndex, height, bold, second);
  const int n = TextLength(text, length);
  const int cy = n > 0 ? m.Text(text, text + n).cy : 0;
  if (cy > 0) return cy;
  const char* probe = "A";
  return m.Text(probe, probe + 1).cy;
}

std::string UIWindow::FitTextWithEllipsis(const char* text, int width, int fontIndex, int height, bool bold) {
  if (!text) return std::string();
  Measure m(fontIndex, height, bold, false);
  const char* end = text + std::strlen(text);
  if (m.Text(text, end).cx <= width) return text;
  const char* best = text;
  for (const char* p = text; p < end;) {
    const char* next = NextUnit(p, end);
    std::string candidate(text, next);
    candidate += kEllipsis;
    if (m.Width(candidate) > width) break;
    best = next;
    p = next;
  }
  return std::string(text, best) + kEllipsis;
}

std::string UIWindow::StripColorCodes(const char* text) {
  std::string out;
  if (!text) return out;
  const char* end = text + std::strlen(text);
  for (const char* p = text; p < end;) {
    std::uint32_t code;
    if (ParseColorCode(p, end, code)) {
      p += kColorCodeLength;
      continue;
    }
    const char* next = NextUiChar(p, end);
    out.append(p, next);
    p = next;
  }
  return out;
}

std::size_t UIWindow::FindNextColorCode(const char* text, std::size_t from) {
  if (!text) return 0;
  const std::size_t n = std::strlen(text);
  const char* end = text + n;
  const char* p = text + std::min(from, n);
  for (; p < end; p = NextUiChar(p, end)) {
    std::uint32_t code;
    if (ParseColorCode(p, end, code)) return static_cast<std::size_t>(p - text);
  }
  return n;
}

void UIWindow::SplitTextToLines(const char* text, std::vector<std::string>& out, int width, int fontIndex,
                                int height, bool bold) {
  if (!text) return;
  Measure m(fontIndex, height, bold, false);
  const char* end = text + std::strlen(text);
  std::string esc;
  const char* p = text;
  while (p < end) {
    const char* lineStart = p;
    const char* q = p;
    const char* lastBlank = nullptr;
    while (q < end && *q != '\n') {
      const char* next = NextUnit(q, end);
      if (width > 0 && q > lineStart && m.Width(esc + std::string(lineStart, next)) > width) break;
      if (*q == ' ' && q > lineStart) lastBlank = q;
      q = next;
    }
    const char* lineEnd = q;
    if (q == end) {
      p = end;
    } else if (*q == '\n') {
      p = q + 1;
    } else {
      // Too wide: broken at the last blank, else between characters; the next line starts after blanks.
      if (lastBlank) lineEnd = lastBlank;
      p = lineEnd;
      while (p < end && *p == ' ') ++p;
    }
    std::string line(lineStart, lineEnd);
    if (!esc.empty() && !IsCodePageEscape(line.data(), line.data() + line.size())) line.insert(0, esc);
    esc = EscapeAfter(lineStart, lineEnd, esc);
    out.push_back(std::move(line));
  }
}

// ---- Rich text ----

namespace {

struct Atom {
  std::string esc;  // the escape in force
  std::string raw;  // one or more characters of one style, or one blank
  std::uint32_t colour;
  bool bold;
  bool blank;
  bool newline;
};

// Cuts a rich text into atoms: runs of non-blank characters of one style, single blanks and line breaks.
std::vector<Atom> RichAtoms(const char* text, std::uint32_t colour, bool bold) {
  std::vector<Atom> atoms;
  const char* end = text + std::strlen(text);
  std::string esc;
  for (const char* p = text; p < end;) {
    std::uint32_t code;
    if (ParseColorCode(p, end, code)) {
      colour = code;
      p += kColorCodeLength;
      continue;
    }
    if (end - p >= 2 && p[0] == '^' && p[1] == 'b') {
      bold = true;
      p += 2;
      continue;
    }
    if (end - p >= 3 && p[0] == '^' && p[1] == '/' && p[2] == 'b') {
      bold = false;
      p += 3;
      continue;
    }
    if (IsCodePageEscape(p, end)) {
      esc.assign(p, kEscapeLength);
      p += kEscapeLength;
      continue;
    }
    if (*p == '\r') {
      ++p;
      continue;
    }
    if (*p == '\n') {
      atoms.push_back(Atom{esc, std::string(), colour, bold, false, true});
      ++p;
      continue;
    }
    const char* next = NextUiChar(p, end);
    const bool blank = *p == ' ';
    Atom* last = atoms.empty() ? nullptr : &atoms.back();
    if (!blank && last && !last->blank && !last->newline && last->colour == colour && last->bold == bold &&
        last->esc == esc) {
      last->raw.append(p, next);
    } else {
      atoms.push_back(Atom{esc, std::string(p, next), colour, bold, blank, false});
    }
    p = next;
  }
  return atoms;
}

}  // namespace

int UIWindow::ParseRichText(const char* text, int width, int fontIndex, int height, std::uint32_t colour,
                            bool bold, std::vector<RichSegment>& out) {
  out.clear();
  if (!text || !*text) return 0;
  Measure m(fontIndex, height, bold, false);
  auto measure = [&](const Atom& a, const std::string& raw) {
    m.SetBold(a.bold);
    return m.Width(a.esc + raw);
  };
  int line = 0, lineX = 0;
  std::string lastEsc;  // the escape in front of the last segment
  auto place = [&](const Atom& a, const std::string& raw, int w) {
    RichSegment* last = out.empty() ? nullptr : &out.back();
    if (last && last->line == line && last->colour == a.colour && last->bold == a.bold &&
        last->x + last->width == lineX && lastEsc == a.esc) {
      last->text += raw;
      last->width += w;
    } else {
      out.push_back(RichSegment{a.esc + raw, a.colour, a.bold, line, lineX, w});
      lastEsc = a.esc;
    }
    lineX += w;
  };
  auto newLine = [&] {
    ++line;
    lineX = 0;
  };

  const std::vector<Atom> atoms = RichAtoms(text, colour, bold);
  std::vector<const Atom*> blanks;  // blanks waiting to be placed before the next word
  for (std::size_t i = 0; i < atoms.size();) {
    const Atom& a = atoms[i];
    if (a.newline) {
      blanks.clear();
      newLine();
      ++i;
      continue;
    }
    if (a.blank) {
      blanks.push_back(&a);
      ++i;
      continue;
    }
    // A word: the atoms up to the next blank or line break.
    std::size_t j = i;
    int wordWidth = 0;
    while (j < atoms.size() && !atoms[j].blank && !atoms[j].newline) {
      wordWidth += measure(atoms[j], atoms[j].raw);
      ++j;
    }
    int blankWidth = 0;
    for (const Atom* b : blanks) blankWidth += measure(*b, b->raw);
    if (width > 0 && lineX > 0 && lineX + blankWidth + wordWidth > width) {
      newLine();
    } else if (lineX > 0) {
      for (const Atom* b : blanks) place(*b, b->raw, measure(*b, b->raw));
    }
    blanks.clear();
    if (width > 0 && wordWidth > width) {
      // Longer than a whole line: broken between characters.
      for (std::size_t k = i; k < j; ++k) {
        const Atom& w = atoms[k];
        const char* end = w.raw.data() + w.raw.size();
        for (const char* p = w.raw.data(); p < end;) {
          const char* next = NextUiChar(p, end);
          const std::string ch(p, next);
          const int cw = measure(w, ch);
          if (lineX > 0 && lineX + cw > width) newLine();
          place(w, ch, cw);
          p = next;
        }
      }
    } else {
      for (std::size_t k = i; k < j; ++k) place(atoms[k], atoms[k].raw, measure(atoms[k], atoms[k].raw));
    }
    i = j;
  }
  return line + 1;
}

int UIWindow::PrintRichText(int x, int y, const char* text, int width, int gap, int alignment, int fontIndex,
                            int lineHeight, std::uint32_t colour, bool bold) {
  std::vector<RichSegment> segments;
  const int lines = ParseRichText(text, width, fontIndex, lineHeight, colour, bold, segments);
  if (!surface_ || segments.empty()) return lines;
  std::vector<std::int64_t> lineWidth(static_cast<std::size_t>(lines), 0);
  for (const RichSegment& s : segments)
    lineWidth[static_cast<std::size_t>(s.line)] =
        std::max(lineWidth[static_cast<std::size_t>(s.line)], std::int64_t{s.x} + s.width);
  CTextDC dc(surface_.get());
  bool selectedBold = !segments.front().bold;
  for (const RichSegment& s : segments) {
    NoteDrawnText(s.text);
    std::int64_t offset = 0;
    const std::int64_t lw = lineWidth[static_cast<std::size_t>(s.line)];
    if (alignment == 6) offset = (width - lw) / 2;
    if (alignment == 2) offset = width - lw;
    if (s.bold != selectedBold) {
      dc.SelectFont(fontIndex, lineHeight, s.bold, false);
      selectedBold = s.bold;
    }
    const std::int64_t sx = std::int64_t{x} + offset + s.x;
    const std::int64_t sy = std::int64_t{y} + std::int64_t{s.line} * (std::int64_t{lineHeight} + gap);
    if (!TextCanShow(surface_.get(), sx, sy, s.width)) continue;
    dc.SetTextColor(s.colour);
    dc.TextOut(static_cast<int>(sx), static_cast<int>(sy), s.text.data(), static_cast<int>(s.text.size()));
  }
  dc.Release();
  return lines;
}

// ---- Item-name runs ----

int UIWindow::DrawTextRuns(int x, int y, int widthLimit, const std::vector<const char*>& runEnds,
                           const char* text, const char* highlightStart, std::uint32_t highlightColour,
                           std::uint32_t normalColour, int lineStep) {
  if (!text) return x;
  const char* textEnd = text + std::strlen(text);
  auto colourOf = [&](const char* runStart) {
    return runStart == highlightStart ? highlightColour : normalColour;
  };
  auto runEnd = [&](const char* e) { return std::clamp(e, text, textEnd); };

  // Positions are summed in 64 bits and held at the ends of int where they are drawn: nothing of a run
  // that far out shows anyway.
  if (GetTextWidth(text) < widthLimit) {
    std::int64_t at = x;
    const char* start = text;
    for (const char* e : runEnds) {
      const char* stop = runEnd(e);
      if (stop <= start) continue;
      const std::string run(start, stop);
      PrintTextShadowed(ClampInt64(at), y, run.c_str(), 0, colourOf(start), kRunShadow, 0, 12);
      at += GetTextWidth(run.c_str());
      start = stop;
    }
    return ClampInt64(at);
  }

  // Wrapped by character onto at most two lines around y.
  Measure m(0, 12, false, false);
  const int lineY[2] = {ClampInt64(std::int64_t{y} - lineStep / 2),
                        ClampInt64(std::int64_t{y} - lineStep / 2 + lineStep + 1)};
  int line = 0;
  std::int64_t drawn = 0, cx = x;
  std::string esc;
  const char* start = text;
  for (const char* e : runEnds) {
    const char* stop = runEnd(e);
    const std::uint32_t colour = colourOf(start);
    for (const char* p = start; p < stop;) {
      if (IsCodePageEscape(p, stop)) {
        esc.assign(p, kEscapeLength);
        p += kEscapeLength;
        continue;
      }
      std::uint32_t code;
      if (ParseColorCode(p, stop, code)) {
        p += kColorCodeLength;
        continue;
      }
      if (line == 1 && drawn >= std::int64_t{widthLimit} - 15 && drawn + m.Text(p, textEnd).cx > widthLimit) {
        PrintTextShadowed(ClampInt64(cx), lineY[1], kEllipsis, 0, colour, kRunShadow, 0, 12);
        return ClampInt64(cx + m.Width(kEllipsis));
      }
      const char* next = NextUiChar(p, stop);
      const std::string ch = esc + std::string(p, next);
      const int cw = m.Width(ch);
      PrintTextShadowed(ClampInt64(cx), lineY[line], ch.c_str(), 0, colour, kRunShadow, 0, 12);
      cx += cw;
      drawn += cw;
      p = next;
      if (drawn > widthLimit) {
        if (++line > 1) return ClampInt64(cx);
        cx = x;
        drawn = 0;
      }
    }
    start = std::max(start, stop);
  }
  return ClampInt64(cx);
}
