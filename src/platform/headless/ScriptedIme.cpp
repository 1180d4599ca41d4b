#include "platform/headless/ScriptedIme.h"

#include "platform/api/CodePage.h"

namespace plat {

void ImeCompose(HeadlessWindowPort& port, const std::u16string& text, int cursor, int clauseStart,
                int clauseLength) {
  ImeState state = port.ime.Last();
  if (!state.composing) {
    state.composing = true;
    state.composition = ImeComposition{};
    port.PushIme(kWmImeStartComposition, 0, 0, state);
  }
  state.composition.text = text;
  state.composition.cursor = cursor < 0 ? static_cast<int>(text.size()) : cursor;
  state.composition.clauseStart = clauseStart;
  state.composition.clauseLength = clauseLength;
  port.PushIme(kWmImeComposition, 0, static_cast<std::intptr_t>(kGcsCompStr | kGcsCursorPos), state);
}

void ImeCancel(HeadlessWindowPort& port) {
  ImeState state = port.ime.Last();
  if (!state.composing) return;
  state.composing = false;
  state.composition = ImeComposition{};
  port.PushIme(kWmImeEndComposition, 0, 0, state);
}

void ImeCommit(HeadlessWindowPort& port, const std::u16string& text) {
  // A desktop input method closes its candidate list as it commits.
  if (port.ime.Last().candidatesOpen) ImeCloseCandidates(port);
  ImeCancel(port);
  TypeChars(port, text);
}

void ImeShowCandidates(HeadlessWindowPort& port, const std::vector<std::u16string>& texts, int selected) {
  ImeState state = port.ime.Last();
  const bool wasOpen = state.candidatesOpen;
  state.candidatesOpen = true;
  state.candidates.texts = texts;
  state.candidates.selected = selected;
  port.PushIme(kWmImeNotify, wasOpen ? kImnChangeCandidate : kImnOpenCandidate, 0, state);
}

void ImeCloseCandidates(HeadlessWindowPort& port) {
  ImeState state = port.ime.Last();
  state.candidatesOpen = false;
  state.candidates = ImeCandidateList{};
  port.PushIme(kWmImeNotify, kImnCloseCandidate, 0, state);
}

void ImeInputLanguage(HeadlessWindowPort& port, int charset) {
  port.Push(kWmInputLangChange, static_cast<std::uintptr_t>(charset), 0);
}

void TypeChars(HeadlessWindowPort& port, const std::u16string& text) {
  for (char16_t unit : text) port.Push(kWmChar, unit, 1);
}

std::u16string Utf16(const std::string& utf8) {
  return MultiByteToWide(kCpUtf8, utf8);
}

}  // namespace plat
