#pragma once
// The input method of the headless window, scripted: each call queues the messages a desktop input
// method would make the window port send, each with the state it brings (the port's state follows the
// queue as the messages are taken).
#include <string>
#include <vector>

#include "platform/api/Window.h"

namespace plat {

// The composition becomes text (a composition starts first when none runs); cursor -1: at its end.
void ImeCompose(HeadlessWindowPort& port, const std::u16string& text, int cursor = -1, int clauseStart = 0,
                int clauseLength = 0);
// The candidate list closes, the composition ends and the text arrives as typed characters (WM_CHAR
// per UTF-16 unit).
void ImeCommit(HeadlessWindowPort& port, const std::u16string& text);
// The composition ends without text.
void ImeCancel(HeadlessWindowPort& port);
// The candidate list opens (or changes) with the texts and the selected index.
void ImeShowCandidates(HeadlessWindowPort& port, const std::vector<std::u16string>& texts, int selected);
void ImeCloseCandidates(HeadlessWindowPort& port);
// The keyboard's language changed to one of a GDI character set.
void ImeInputLanguage(HeadlessWindowPort& port, int charset);
// Typed characters without the input method.
void TypeChars(HeadlessWindowPort& port, const std::u16string& text);

// UTF-8 as UTF-16 (a malformed byte becomes U+FFFD).
std::u16string Utf16(const std::string& utf8);

}  // namespace plat
