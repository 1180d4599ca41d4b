#include "wnd/ChatLogFiles.h"

#include <cstdio>
#include <memory>

#include "platform/api/FileSystem.h"
#include "res/TextUtils.h"
#include "ui/UIListBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr std::uint32_t kCgSavedColour = 0x00FF00;
constexpr int kCgSystemKind = 0;

}  // namespace

std::string ChatLogSafeName(const std::string& tabName) {
  std::string name = tabName.substr(0, CutToBytes(tabName.c_str(), tabName.size(), kMaxChatLogNameBytes));
  return gamewnd::LogFileNameOf(name);
}

std::string ChatLogPath(const std::string& tabName, int counter) {
  std::string path = std::string(kChatLogFolder) + "\\Chat_" + ChatLogSafeName(tabName);
  if (counter > 0) {
    char number[16];
    std::snprintf(number, sizeof number, "_%03d", counter);
    path += number;
  }
  return path + ".txt";
}

bool WriteChatLog(const std::string& path, const UIListBox& box) {
  std::unique_ptr<plat::IFile> file = plat::CreateNewForWrite(path);
  if (!file) return false;
  for (int i = 0; i < box.GetCount(); ++i) {
    const std::string& line = box.GetItem(i);
    if (!file->Write(line.data(), line.size()) || !file->Write("\r\n", 2)) return false;
  }
  return true;
}

bool SaveChatTabLog(const std::string& tabName, const UIListBox& box) {
  for (int counter = 0; counter <= kMaxChatLogCounter; ++counter) {
    const std::string path = ChatLogPath(tabName, counter);
    if (plat::Exists(path)) continue;
    if (!WriteChatLog(path, box)) return false;
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
      const std::string shown = plat::WorkingFolder() + "\\" + path + " is Saved.";
      mgr->SendMsg(kMgrShowChat);
      mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(shown.c_str()), kCgSavedColour,
                   kCgSystemKind);
    }
    return true;
  }
  return false;
}
