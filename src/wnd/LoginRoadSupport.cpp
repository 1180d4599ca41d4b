#include "wnd/LoginRoadSupport.h"

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "state/ClientState.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"

namespace loginroad {

namespace {

constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 120;

UIBitmapButton* Place(UIWindow* parent, UIBitmapButton* button, int id, int x, int y) {
  button->SetId(id);
  button->Move(x, y);
  parent->AddChild(button);
  return button;
}

}  // namespace

UIBitmapButton* AddButton(UIWindow* parent, UIBitmapButton* button, const std::string& base, int id, int x,
                          int y) {
  button->SetBitmap(UiPath(base + ".bmp").c_str(), 0);
  button->SetBitmap(UiPath(base + "_a.bmp").c_str(), 1);
  button->SetBitmap(UiPath(base + "_b.bmp").c_str(), 2);
  return Place(parent, button, id, x, y);
}

UIBitmapButton* AddReplayBarButton(UIWindow* parent, UIBitmapButton* button, const std::string& base, int id,
                                   int x, int y) {
  button->SetBitmap(UiPath(base + "a.bmp").c_str(), 0);
  button->SetBitmap(UiPath(base + "a.bmp").c_str(), 1);
  button->SetBitmap(UiPath(base + "b.bmp").c_str(), 2);
  return Place(parent, button, id, x, y);
}

int LoginSubState() {
  const CMode* mode = g_modeController.GetLoginMode();
  return mode ? mode->subState : -1;
}

int RunBox(const char* text, int kind, bool defaultYes, bool replaceText) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return 0;
  return mgr->RunModalMessageBox(text, kind, defaultYes, replaceText, 0, GetMessageText(kTextCaption),
                                 kBoxWidth, kBoxHeight, 0);
}

int RunBox(int textNumber, int kind, bool defaultYes, bool replaceText) {
  return RunBox(GetMessageText(textNumber), kind, defaultYes, replaceText);
}

void StartReplayChoice(UIWindow* window) {
  IReplayLink& replay = ReplayLink();
  replay.BindStream();
  replay.SetAccount(g_clientState.m_accountId, g_clientState.GetCharSex());
  SendToMode(kLoginMsgReplayChoose);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(window);
}

const char* ProgramKey() {
  return kProgramRegistryKey;
}

std::string FormatLine(int textNumber, std::string_view declared, std::initializer_list<TemplateArg> args,
                       std::size_t maxBytes) {
  std::string line = FormatDataTemplate(GetMessageText(textNumber), declared, args);
  line.resize(CutToBytes(line.c_str(), line.size(), maxBytes));
  return line;
}

UIWindowMgr* Mgr() {
  return UIWindowMgr::GetInstance();
}

}  // namespace loginroad
