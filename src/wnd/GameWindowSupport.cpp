#include "wnd/GameWindowSupport.h"

#include <cstring>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "res/TextUtils.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"

namespace gamewnd {

namespace {
constexpr int kSoundFar = 250;
constexpr int kSoundNear = 40;
}  // namespace

UIBitmapButton* AddButton3(UIWindow* parent, const std::string& normal, const std::string& hover,
                           const std::string& pressed, int id, int x, int y) {
  auto* button = new UIBitmapButton;
  button->SetBitmap(UiPath(normal + ".bmp").c_str(), 0);
  button->SetBitmap(UiPath(hover + ".bmp").c_str(), 1);
  button->SetBitmap(UiPath(pressed + ".bmp").c_str(), 2);
  button->SetId(id);
  button->Move(x, y);
  parent->AddChild(button);
  return button;
}

UIBitmapButton* AddButton(UIWindow* parent, const std::string& base, int id, int x, int y) {
  return AddButton3(parent, base, base + "_a", base + "_b", id, x, y);
}

std::int64_t SendToMode(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  CMode* mode = g_modeController.GetCurrentMode();
  return mode ? mode->SendMsg(message, v1, v2, v3, v4) : 0;
}

void PlayButtonSound() {
  if (CSoundMgr* sound = GetSoundMgr()) sound->PlayWave(kClickWaveName, 0, 0, 0, kSoundFar, kSoundNear, 1.0f);
}

int RunBox(const std::string& text, int kind) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return kIdCancel;
  return mgr->RunModalMessageBox(text.c_str(), kind, false, false, 0, GetMessageText(kTextCaption), kBoxWidth,
                                 kBoxHeight, 0);
}

void ToggleWindow(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && !mgr->DeleteWindow(id)) mgr->MakeWindow(id);
}

void ShowChatLine(const char* text, std::uint32_t colour) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  mgr->SendMsg(kMgrShowChat);
  mgr->SendMsg(kMgrChatLine, ValueOf(text), colour);
}

std::string FormatText(int textNumber, std::string_view declared, std::initializer_list<TemplateArg> args,
                       std::size_t maxBytes) {
  return CutText(FormatDataTemplate(GetMessageText(textNumber), declared, args), maxBytes);
}

std::string FieldText(const char* field, std::size_t size) {
  const void* end = std::memchr(field, 0, size);
  return std::string(field, end ? static_cast<const char*>(end) - field : size);
}

std::string LogFileNameOf(const std::string& text) {
  std::string name = SanitizeFileName(text);
  for (char& c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) c = '_';
  }
  return name;
}

std::string CutText(const std::string& text, std::size_t maxBytes) {
  return text.substr(0, CutToBytes(text.c_str(), text.size(), maxBytes));
}

std::string Pair(int a, int b) {
  return std::to_string(a) + " / " + std::to_string(b);
}

}  // namespace gamewnd
