#include "ui/WindowFactory.h"

#include <map>

namespace {

std::map<int, WindowClass>& Classes() {
  static std::map<int, WindowClass> classes;
  return classes;
}
MessageBoxMaker& BoxMaker() {
  static MessageBoxMaker maker;
  return maker;
}
EmailAddressWndMaker& EmailMaker() {
  static EmailAddressWndMaker maker;
  return maker;
}
WhisperHooks& Whisper() {
  static WhisperHooks hooks;
  return hooks;
}
WhisperMessageHook& WhisperMessage() {
  static WhisperMessageHook hook;
  return hook;
}
AmountPromptMaker& PromptMaker() {
  static AmountPromptMaker maker;
  return maker;
}

}  // namespace

void RegisterWindowClass(int id, WindowClass windowClass) {
  Classes()[id] = std::move(windowClass);
}

void UnregisterWindowClass(int id) {
  Classes().erase(id);
}

const WindowClass* FindWindowClass(int id) {
  auto it = Classes().find(id);
  return it == Classes().end() || !it->second.make ? nullptr : &it->second;
}

void ClearWindowClasses() {
  Classes().clear();
  BoxMaker() = nullptr;
  EmailMaker() = nullptr;
  Whisper() = WhisperHooks{};
  WhisperMessage() = nullptr;
  PromptMaker() = nullptr;
}

void SetMessageBoxMaker(MessageBoxMaker maker) {
  BoxMaker() = std::move(maker);
}
const MessageBoxMaker& GetMessageBoxMaker() {
  return BoxMaker();
}
void SetEmailAddressWndMaker(EmailAddressWndMaker maker) {
  EmailMaker() = std::move(maker);
}
const EmailAddressWndMaker& GetEmailAddressWndMaker() {
  return EmailMaker();
}
void SetWhisperHooks(WhisperHooks hooks) {
  Whisper() = std::move(hooks);
}
const WhisperHooks& GetWhisperHooks() {
  return Whisper();
}
void SetWhisperMessageHook(WhisperMessageHook hook) {
  WhisperMessage() = std::move(hook);
}
const WhisperMessageHook& GetWhisperMessageHook() {
  return WhisperMessage();
}
void SetAmountPromptMaker(AmountPromptMaker maker) {
  PromptMaker() = std::move(maker);
}
const AmountPromptMaker& GetAmountPromptMaker() {
  return PromptMaker();
}
