#pragma once
// The language object: typed text and the input method, and the language answers of the interface
// (localised file names, code-page marks). Four kinds exist, each built on first use and kept for the
// run; the client information chooses one by service type (CLanguage, CLanguageTC for the Chinese
// services, CLanguageTH for Thai, CLanguageARB for Arabic).
//
// Text input. The window procedure hands every main-window message to OnWindowMessage first: the input
// method's messages (composition, candidate list, input language) are consumed here and their state
// kept for the keystroke window (85) and the candidate window (51). Keys the focused control leaves
// (OnKeyDown) and typed characters (OnChar, UTF-16 units) go into the edit control that holds the
// keyboard focus: the edit keeps its text, the language object works on it while it has the focus, so
// that no second copy can drift from it. Typed characters are converted to the code page (the
// service's, or with the multi-code-page mode on, the typed script's); a character the page lacks is
// refused, and so is one that does not fit the edit's byte limit whole. In the multi-code-page mode an
// edit's text keeps one page: the first non-ASCII character typed chooses it. A composition enters the text
// only when the input method commits it (as typed characters); moving the focus drops it. Enter and Tab
// pressed while it runs wait until it has ended, so that they act on the text with the committed
// characters in it. While an
// edit holds the focus the window port's text input is on and its input rectangle follows the caret.
// A masked edit (a password) never shows its composition or candidates, refuses copy and cut, and its
// text is never traced.
//
// Vietnamese (service 15) uses CLanguage: the desktop's input method composes the letters with their
// tone marks and the committed text goes to code page 1258 (a precomposed letter the page lacks is
// stored as its base letter and a combining tone mark, as the code page writes it).
#include <cstdint>
#include <string>

#include "platform/api/Window.h"

enum class LanguageObjectKind;
class UIEditCtrl;
class UIWindow;

class CLanguage {
 public:
  CLanguage();
  virtual ~CLanguage();
  CLanguage(const CLanguage&) = delete;
  CLanguage& operator=(const CLanguage&) = delete;

  // ---- The interface language ----
  // The user's primary language id as text drawing reads it: German 7, Italian 16, Portuguese 22 and
  // Turkish 31 as they are, any other language English 9. Taken from the locale when the object is made.
  int GetInterfaceLanguage() const { return interfaceLanguage_; }
  void SetInterfaceLanguage(int language) { interfaceLanguage_ = language; }
  static int InterfaceLanguageOf(std::uint16_t langId);

  // ---- The main window's messages ----
  // The first handler of every message: sets consumed for the input method's messages (and, while a
  // composition runs, for the editing keys the input method owns) and answers their result.
  virtual std::intptr_t OnWindowMessage(plat::WindowHandle window, unsigned message, std::uintptr_t wparam,
                                        std::intptr_t lparam, bool& consumed);
  // The key an input method processed (VK_PROCESSKEY): nothing here.
  virtual void OnImeVirtualKey(unsigned vk);
  // Non-zero while a composition (reading) is shown: the keystroke window is open then.
  virtual int GetKeyStrokeCount() const;
  // The candidate list of the input method (never for a masked edit).
  bool HasCandidates() const;
  int GetCandidateCount() const;
  int GetSelectedCandidate() const;
  // Candidate text of an index in the code page ("" outside the list).
  std::string GetCandidateText(int index) const;
  // The composition as the keystroke window shows it: its text in the code page (one mask character a
  // character for a masked edit), the caret and the converted clause as byte offsets in it.
  std::string GetCompositionText() const;
  int GetCompositionCaret() const;
  void GetCompositionClause(int& begin, int& end) const;
  // Keys of the focused text that the focused control left: Ctrl+A selects all; Ctrl+C and
  // Ctrl+Insert copy the selection, Ctrl+X cuts it, Ctrl+V and Shift+Insert paste (the first line of
  // the clipboard, character by character while they fit, characters the code page lacks left out).
  virtual void OnKeyDown(std::uintptr_t wparam, std::intptr_t lparam);
  // A typed UTF-16 unit (a surrogate pair arrives as two); control characters are ignored.
  virtual void OnChar(std::uintptr_t wparam, std::intptr_t lparam);

  // ---- The keyboard focus ----
  // The focus moved (null: to none): the composition is dropped, the port's text input follows.
  void OnFocusChanged(UIWindow* focus);
  // The focused window goes away or is hidden: the same, without touching it.
  void OnFocusDropped();
  // The edit control holding the keyboard focus, or null.
  UIEditCtrl* GetFocusedEdit() const;
  // The focused edit's text was replaced (SetText): its composition is dropped and the caret's
  // rectangle placed again.
  void OnEditTextSet(UIEditCtrl* edit);
  // The port's input rectangle at the focused edit's caret.
  void PlaceInputRect();

  // ---- Text rules ----
  // The character after the one at p (never past end), in the service's code page.
  virtual const char* NextCharacter(const char* p, const char* end) const;
  // The code page texts are stepped in (the service's) and that of typed text.
  unsigned GetCodePage() const;
  unsigned GetTypedCodePage() const;
  // Whether "|xx" code-page escapes are in use (the multi-code-page mode).
  bool UsesColorCodes() const;
  // The code-page mark of a text, "|" and the GDI character set in two hexadecimal digits, with the
  // multi-code-page mode on ("" otherwise): 0 and 1 give the mark of typed text (the keyboard's
  // language, or the script last typed); any other value is taken as a character set.
  std::string GetColorEscape(int which) const;
  // The mark of a GDI character set ("" outside the multi-code-page mode).
  std::string CharsetMark(int charset) const;
  // The localised copy of a file name: service types 0, 2 and 20 have none; for the others the
  // language folder followed by the name when that file exists (on disk or in the archives for ".txt"
  // and ".xml" names, in the resource cache otherwise), else the name.
  std::string GetLocalizedPath(const std::string& name) const;
  const std::string& GetFolder() const { return folder_; }
  void SetFolder(const std::string& folder) { folder_ = folder; }

 protected:
  // The code page a typed character goes to: the service's, or in the multi-code-page mode the
  // keyboard's when it holds the character, else the first page of another script that does (an edit
  // already holding more than ASCII keeps its page); false when none does.
  bool CodePageFor(const std::u16string& character, unsigned& page) const;
  // Puts code-page bytes into the focused edit when they fit whole; false when refused.
  bool InsertIntoFocus(const std::string& bytes);
  void Copy(bool cut);
  void Paste();
  bool Composing() const;

  int interfaceLanguage_ = 9;
  std::string folder_ = "english\\";
  plat::ImeState ime_;        // as the last input-method message announced it
  char16_t pendingHigh_ = 0;  // the first half of a surrogate pair
  // Enter or Tab pressed while a composition ran: posted again once the composition has ended.
  unsigned heldKey_ = 0;
  std::intptr_t heldKeyLparam_ = 0;
  unsigned typedCodePage_ = 0;  // the keyboard's language (multi-code-page mode)
  bool textInputOn_ = false;    // the port's text input is on
};

// The object in use: the chosen one (CLanguage until the client information chose).
CLanguage& Language();
// Chooses the object by kind (built on first use and kept).
void SelectLanguageObject(LanguageObjectKind kind);
// Tests: the object in use replaced by one of theirs (null restores the chosen one).
void SetLanguageOverride(CLanguage* language);

// The GDI character set of a language id (primary language in bits 0 to 9, sub-language above); 0
// (ANSI) for languages of the Western page.
int GetCharsetOfLanguage(std::uint16_t langId);
// The GDI character set whose texts a code page holds (0 for 1252 and unknown pages).
int CodePageToCharset(unsigned codePage);
