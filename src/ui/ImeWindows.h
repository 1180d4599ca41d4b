#pragma once
// The input method's windows as the window manager makes them: the candidate window (51) and the
// keystroke window (85), and the window procedure's refresh of both after the language object consumed
// a message.
class CLanguage;
class UIWindowMgr;

// Registers the classes of windows 51 and 85 with the window factory.
void RegisterImeWindowClasses();

// With a candidate list: window 51 opened and sent message 65 with up to nine texts of the selected
// candidate's page (page start = (selected / 9) x 9) and the four numbers; without one it is closed.
// While a composition is shown window 85 is opened and invalidated, else closed.
void RefreshImeWindows(CLanguage& language, UIWindowMgr& windows);
