#include "ui/Language.h"

#include <algorithm>
#include <cstdio>

#include "core/ClientInfo.h"
#include "core/MainWindow.h"
#include "platform/api/Clipboard.h"
#include "platform/api/CodePage.h"
#include "platform/api/System.h"
#include "render/Charset.h"
#include "res/FileStore.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "ui/LanguageARB.h"
#include "ui/LanguageTC.h"
#include "ui/LanguageTH.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiState.h"

namespace {

bool IsHighSurrogate(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// The code page a page number stands for in the code-pages port (0: the system's, taken as 1252).
unsigned PortPage(unsigned codePage) {
  return codePage == 0 ? plat::kCpAcp : codePage;
}

// The pages tried, after the keyboard's, for a typed character of another script.
const unsigned kScriptPages[] = {949,  932,  936,  950,  1252, 1250, 1251,
                                 1253, 1254, 1255, 1256, 1257, 874,  1258};

// Bytes of a UTF-16 text in a code page; false when a character is missing from it.
bool Encode(unsigned codePage, std::u16string_view text, std::string& out) {
  bool ok = false;
  out = plat::WideToMultiByte(PortPage(codePage), text, &ok);
  return ok && !out.empty();
}

// The UTF-16 text of a composition or candidate for display: characters the page lacks become "?".
std::string Display(unsigned codePage, std::u16string_view text) {
  return plat::WideToMultiByte(PortPage(codePage), text);
}

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The number of characters (code points) in a UTF-16 text.
std::size_t CodePoints(std::u16string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!(IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1]))) ++n;
  }
  return n;
}

CLanguage* g_override = nullptr;
LanguageObjectKind g_selected = LanguageObjectKind::kLanguage;

// Kept for the whole run, past the destruction of statics: windows that go away late still tell it
// that the focus went.
template <class T>
T& Built() {
  static T& object = *new T;
  return object;
}

}  // namespace

CLanguage::CLanguage() : interfaceLanguage_(InterfaceLanguageOf(plat::UserDefaultLangId())) {
  typedCodePage_ = CharsetToCodePage(GetCharsetOfLanguage(plat::UserDefaultLangId()));
}

CLanguage::~CLanguage() = default;

int CLanguage::InterfaceLanguageOf(std::uint16_t langId) {
  const int primary = langId & 0x3FF;
  switch (primary) {
    case 7:
    case 16:
    case 22:
    case 31:
      return primary;
    default:
      return 9;
  }
}

// ---- Messages ----

bool CLanguage::Composing() const {
  return ime_.composing && !ime_.composition.text.empty();
}

std::intptr_t CLanguage::OnWindowMessage(plat::WindowHandle window, unsigned message, std::uintptr_t wparam,
                                         std::intptr_t lparam, bool& consumed) {
  consumed = false;
  switch (message) {
    case plat::kWmImeStartComposition:
    case plat::kWmImeComposition:
    case plat::kWmImeEndComposition:
    case plat::kWmImeNotify:
      ime_ = plat::WindowPort().GetImeState(window);
      // A composition for no edit (the focus left meanwhile) is nobody's.
      if (!textInputOn_) ime_ = plat::ImeState{};
      if (message != plat::kWmImeNotify) PlaceInputRect();
      // A held key: when the next composition message ends the composition, the key goes behind the
      // characters it committed (already queued); when the composition goes on, the input method used
      // the key itself.
      if (heldKey_ && message != plat::kWmImeNotify) {
        if (!Composing())
          plat::WindowPort().PostMessage(plat::Msg{window, plat::kWmKeyDown, heldKey_, heldKeyLparam_});
        heldKey_ = 0;
      }
      consumed = true;
      return 0;
    case plat::kWmInputLangChange:
      typedCodePage_ = CharsetToCodePage(static_cast<int>(wparam & 0xFF));
      consumed = true;
      return 1;
    case plat::kWmKeyDown:
      // While the input method composes, the keys that edit the composition are its own: they must not
      // also edit the committed text.
      if (Composing()) {
        switch (wparam) {
          case plat::kVkBack:
          case plat::kVkDelete:
          case plat::kVkLeft:
          case plat::kVkRight:
          case plat::kVkHome:
          case plat::kVkEnd:
            consumed = true;
            return 0;
          case plat::kVkReturn:
          case plat::kVkTab:
            // Enter and Tab end the composition (the input method commits it) and then act on the
            // text: an input method may hand over the key before the committed characters, so the key
            // waits for the composition to end. Acting at once would send or leave the line without
            // its last character, which would then land in the emptied or next box.
            heldKey_ = static_cast<unsigned>(wparam);
            heldKeyLparam_ = lparam;
            consumed = true;
            return 0;
          default:
            break;
        }
      }
      return 0;
    default:
      return 0;
  }
}

void CLanguage::OnImeVirtualKey(unsigned) {}

int CLanguage::GetKeyStrokeCount() const {
  return Composing() ? static_cast<int>(CodePoints(ime_.composition.text)) : 0;
}

bool CLanguage::HasCandidates() const {
  const UIEditCtrl* edit = GetFocusedEdit();
  return ime_.candidatesOpen && !ime_.candidates.texts.empty() && !(edit && edit->maskChar);
}

int CLanguage::GetCandidateCount() const {
  return HasCandidates() ? static_cast<int>(ime_.candidates.texts.size()) : 0;
}

int CLanguage::GetSelectedCandidate() const {
  if (!HasCandidates()) return 0;
  return std::clamp(ime_.candidates.selected, 0, GetCandidateCount() - 1);
}

std::string CLanguage::GetCandidateText(int index) const {
  if (index < 0 || index >= GetCandidateCount()) return std::string();
  return Display(GetTypedCodePage(), ime_.candidates.texts[static_cast<std::size_t>(index)]);
}

std::string CLanguage::GetCompositionText() const {
  if (!Composing()) return std::string();
  const UIEditCtrl* edit = GetFocusedEdit();
  if (edit && edit->maskChar) return std::string(CodePoints(ime_.composition.text), edit->maskChar);
  return Display(GetTypedCodePage(), ime_.composition.text);
}

int CLanguage::GetCompositionCaret() const {
  if (!Composing()) return 0;
  const std::u16string& text = ime_.composition.text;
  const std::size_t cursor =
      static_cast<std::size_t>(std::clamp(ime_.composition.cursor, 0, static_cast<int>(text.size())));
  const UIEditCtrl* edit = GetFocusedEdit();
  if (edit && edit->maskChar)
    return static_cast<int>(CodePoints(std::u16string_view(text).substr(0, cursor)));
  return static_cast<int>(Display(GetTypedCodePage(), std::u16string_view(text).substr(0, cursor)).size());
}

void CLanguage::GetCompositionClause(int& begin, int& end) const {
  begin = end = 0;
  if (!Composing() || ime_.composition.clauseLength <= 0) return;
  const std::u16string_view text(ime_.composition.text);
  const int size = static_cast<int>(text.size());
  const int b = std::clamp(ime_.composition.clauseStart, 0, size);
  const int e = std::clamp(ime_.composition.clauseStart + ime_.composition.clauseLength, b, size);
  const UIEditCtrl* edit = GetFocusedEdit();
  auto offset = [&](int units) {
    const std::u16string_view head = text.substr(0, static_cast<std::size_t>(units));
    return static_cast<int>(edit && edit->maskChar ? CodePoints(head)
                                                   : Display(GetTypedCodePage(), head).size());
  };
  begin = offset(b);
  end = offset(e);
}

void CLanguage::OnKeyDown(std::uintptr_t wparam, std::intptr_t) {
  UIEditCtrl* edit = GetFocusedEdit();
  if (!edit) return;
  plat::IWindowPort& port = plat::WindowPort();
  const bool ctrl = port.IsKeyDown(plat::kVkControl);
  const bool shift = port.IsKeyDown(plat::kVkShift);
  switch (wparam) {
    case 'A':
      if (ctrl) edit->SelectAll();
      return;
    case 'C':
      if (ctrl) Copy(false);
      return;
    case 'X':
      if (ctrl) Copy(true);
      return;
    case 'V':
      if (ctrl) Paste();
      return;
    case plat::kVkInsert:
      if (ctrl) {
        Copy(false);
      } else if (shift) {
        Paste();
      }
      return;
    default:
      return;
  }
}

void CLanguage::OnChar(std::uintptr_t wparam, std::intptr_t) {
  const char16_t unit = static_cast<char16_t>(wparam & 0xFFFF);
  std::u16string character;
  if (IsHighSurrogate(unit)) {
    pendingHigh_ = unit;
    return;
  }
  if (IsLowSurrogate(unit)) {
    if (!pendingHigh_) return;  // half a pair
    character = {pendingHigh_, unit};
  } else {
    character = {unit};
  }
  pendingHigh_ = 0;
  if (unit < 0x20 || unit == 0x7F) return;  // Back, Tab, Enter and Escape come as keys
  unsigned page = 0;
  std::string bytes;
  if (!CodePageFor(character, page) || !Encode(page, character, bytes)) return;
  if (!InsertIntoFocus(bytes) || !MultiCodePageMode) return;
  typedCodePage_ = page;
  if (UIEditCtrl* edit = GetFocusedEdit()) edit->textCodePage = page;
}

bool CLanguage::CodePageFor(const std::u16string& character, unsigned& page) const {
  page = static_cast<unsigned>(ServiceCodePage);
  if (!MultiCodePageMode) return true;
  std::string bytes;
  // An edit holds text of one code page: once it holds more than ASCII (the same in every page) it
  // takes only characters of its page.
  const UIEditCtrl* edit = GetFocusedEdit();
  if (edit && edit->textCodePage && !IsAscii(edit->GetText())) {
    page = edit->textCodePage;
    return Encode(page, character, bytes);
  }
  page = typedCodePage_;
  if (Encode(page, character, bytes)) return true;
  for (unsigned p : kScriptPages) {
    page = p;
    if (Encode(page, character, bytes)) return true;
  }
  return false;
}

bool CLanguage::InsertIntoFocus(const std::string& bytes) {
  UIEditCtrl* edit = GetFocusedEdit();
  if (!edit || edit->readOnly || bytes.empty()) return false;
  const std::size_t limit = static_cast<std::size_t>(std::max(edit->maxLength, 0));
  const std::size_t kept =
      edit->GetText().size() - static_cast<std::size_t>(edit->SelectionEnd() - edit->SelectionStart());
  if (kept > limit || bytes.size() > limit - kept) return false;  // never half a character
  edit->InsertText(bytes.c_str());
  PlaceInputRect();
  return true;
}

void CLanguage::Copy(bool cut) {
  UIEditCtrl* edit = GetFocusedEdit();
  if (!edit || edit->maskChar) return;  // a password never leaves its box
  const int from = edit->SelectionStart(), to = edit->SelectionEnd();
  if (from == to) return;
  const std::string selected =
      edit->GetText().substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  if (!plat::SetClipboardText(PortPage(GetTypedCodePage()), selected)) return;
  if (cut && !edit->readOnly) edit->InsertText("");
}

void CLanguage::Paste() {
  UIEditCtrl* edit = GetFocusedEdit();
  std::string utf8;
  if (!edit || edit->readOnly || !plat::ClipboardPort().GetUtf8(utf8)) return;
  // One line: the clipboard's first.
  utf8 = utf8.substr(0, utf8.find_first_of("\r\n"));
  const std::u16string text = plat::MultiByteToWide(plat::kCpUtf8, utf8);
  unsigned page = static_cast<unsigned>(ServiceCodePage);
  if (MultiCodePageMode)
    page = edit->textCodePage && !IsAscii(edit->GetText()) ? edit->textCodePage : typedCodePage_;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t n = IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
    const std::u16string_view character(text.data() + i, n);
    i += n - 1;
    if (character[0] < 0x20 || character[0] == 0x7F) continue;
    std::string one;
    if (Encode(page, character, one)) bytes += one;
  }
  if (bytes.empty()) return;
  // Whole characters while they fit.
  const std::size_t limit = static_cast<std::size_t>(std::max(edit->maxLength, 0));
  const std::size_t kept =
      edit->GetText().size() - static_cast<std::size_t>(edit->SelectionEnd() - edit->SelectionStart());
  const std::size_t room = kept > limit ? 0 : limit - kept;
  const char* end = bytes.data() + bytes.size();
  const char* cut = bytes.data();
  for (const char* p = bytes.data(); p < end;) {
    const char* next = NextChar(PortPage(page), p, end);
    if (static_cast<std::size_t>(next - bytes.data()) > room) break;
    cut = p = next;
  }
  bytes.resize(static_cast<std::size_t>(cut - bytes.data()));
  if (bytes.empty()) return;
  edit->InsertText(bytes.c_str());
  if (MultiCodePageMode) edit->textCodePage = page;
  PlaceInputRect();
}

// ---- Focus ----

UIEditCtrl* CLanguage::GetFocusedEdit() const {
  return dynamic_cast<UIEditCtrl*>(GetFocusWindow());
}

void CLanguage::OnFocusChanged(UIWindow* focus) {
  plat::IWindowPort& port = plat::WindowPort();
  if (ime_.composing || ime_.candidatesOpen) port.CancelComposition(g_mainWindow.window);
  ime_ = plat::ImeState{};
  pendingHigh_ = 0;
  heldKey_ = 0;  // it was meant for the edit that had the focus
  const bool on = focus && focus->TakesTextInput();
  if (on != textInputOn_) port.SetTextInput(g_mainWindow.window, on);
  textInputOn_ = on;
  // The marks of typed text follow the page of the edit's text.
  const UIEditCtrl* edit = GetFocusedEdit();
  if (MultiCodePageMode && edit && edit->textCodePage && !IsAscii(edit->GetText()))
    typedCodePage_ = edit->textCodePage;
  PlaceInputRect();
}

void CLanguage::OnFocusDropped() {
  plat::IWindowPort& port = plat::WindowPort();
  if (ime_.composing || ime_.candidatesOpen) port.CancelComposition(g_mainWindow.window);
  ime_ = plat::ImeState{};
  pendingHigh_ = 0;
  heldKey_ = 0;
  if (textInputOn_) port.SetTextInput(g_mainWindow.window, false);
  textInputOn_ = false;
}

void CLanguage::OnEditTextSet(UIEditCtrl* edit) {
  if (!edit || edit != GetFocusedEdit()) return;
  if (ime_.composing || ime_.candidatesOpen) plat::WindowPort().CancelComposition(g_mainWindow.window);
  ime_ = plat::ImeState{};
  heldKey_ = 0;  // it was meant for the text that was replaced
  PlaceInputRect();
}

void CLanguage::PlaceInputRect() {
  UIEditCtrl* edit = GetFocusedEdit();
  if (!edit || !textInputOn_) return;
  int x = 0, y = 0;
  edit->GetAbsolutePos(x, y);
  const int caret = edit->CaretX();
  plat::WindowPort().SetTextInputRect(g_mainWindow.window, x + caret, y, std::max(1, edit->Width() - caret),
                                      edit->Height());
}

// ---- Text rules ----

const char* CLanguage::NextCharacter(const char* p, const char* end) const {
  return NextChar(GetCodePage(), p, end);
}

unsigned CLanguage::GetCodePage() const {
  return static_cast<unsigned>(ServiceCodePage);
}

unsigned CLanguage::GetTypedCodePage() const {
  return MultiCodePageMode ? typedCodePage_ : static_cast<unsigned>(ServiceCodePage);
}

bool CLanguage::UsesColorCodes() const {
  return MultiCodePageMode != 0;
}

std::string CLanguage::GetColorEscape(int which) const {
  return CharsetMark(which == 0 || which == 1 ? CodePageToCharset(typedCodePage_) : which);
}

std::string CLanguage::CharsetMark(int charset) const {
  if (!MultiCodePageMode) return std::string();
  char mark[4];
  std::snprintf(mark, sizeof mark, "|%02x", charset & 0xFF);
  return mark;
}

std::string CLanguage::GetLocalizedPath(const std::string& name) const {
  if (ServiceType == 0 || ServiceType == 2 || ServiceType == 20) return name;
  const std::string localized = folder_ + name;
  const bool onDisk = name.find(".txt") != std::string::npos || name.find(".xml") != std::string::npos;
  const bool exists = onDisk ? FileExists(localized.c_str()) : GetResourceCache().Exists(localized.c_str());
  return exists ? localized : name;
}

// ---- The object in use ----

CLanguage& Language() {
  if (g_override) return *g_override;
  switch (g_selected) {
    case LanguageObjectKind::kLanguageTC:
      return Built<CLanguageTC>();
    case LanguageObjectKind::kLanguageTH:
      return Built<CLanguageTH>();
    case LanguageObjectKind::kLanguageARB:
      return Built<CLanguageARB>();
    default:
      return Built<CLanguage>();
  }
}

void SelectLanguageObject(LanguageObjectKind kind) {
  g_selected = kind;
}

void SetLanguageOverride(CLanguage* language) {
  g_override = language;
}

int GetCharsetOfLanguage(std::uint16_t langId) {
  const int primary = langId & 0x3FF;
  const int sub = langId >> 10;
  switch (primary) {
    case 0x11:
      return 128;  // Japanese
    case 0x12:
      return 129;  // Korean
    case 0x04:
      return sub == 1 || sub == 3 || sub == 5 ? 136 : 134;  // Chinese: traditional or simplified
    case 0x08:
      return 161;  // Greek
    case 0x1F:
      return 162;  // Turkish
    case 0x2A:
      return 163;  // Vietnamese
    case 0x0D:
      return 177;  // Hebrew
    case 0x01:
    case 0x20:
    case 0x29:
      return 178;  // Arabic, Urdu, Farsi
    case 0x25:
    case 0x26:
    case 0x27:
      return 186;  // Estonian, Latvian, Lithuanian
    case 0x02:
    case 0x19:
    case 0x22:
    case 0x23:
    case 0x2F:
    case 0x3F:
      return 204;  // Bulgarian, Russian, Ukrainian, Belarusian, Macedonian, Kazakh
    case 0x1E:
      return 222;  // Thai
    case 0x05:
    case 0x0E:
    case 0x15:
    case 0x18:
    case 0x1A:
    case 0x1B:
    case 0x1C:
    case 0x24:
      return 238;  // Czech, Hungarian, Polish, Romanian, Croatian, Slovak, Albanian, Slovenian
    default:
      return 0;
  }
}

int CodePageToCharset(unsigned codePage) {
  switch (codePage) {
    case 932:
      return 128;
    case 949:
      return 129;
    case 936:
      return 134;
    case 950:
      return 136;
    case 1253:
      return 161;
    case 1254:
      return 162;
    case 1258:
      return 163;
    case 1255:
      return 177;
    case 1256:
      return 178;
    case 1257:
      return 186;
    case 1251:
      return 204;
    case 874:
      return 222;
    case 1250:
      return 238;
    default:
      return 0;
  }
}
