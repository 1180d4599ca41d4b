// The login mode's two server lists: the account servers of the client information (before login) and
// the character servers of the login accept, shown in the server-select window, and the choices made
// there.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "login/LoginMode.h"
#include "res/XmlReader.h"
#include "state/ClientState.h"
#include "state/TipOfTheDay.h"
#include "ui/Language.h"
#include "ui/LanguageARB.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "wnd/UIReplayListBox.h"
#include "wnd/UISelectReplayDataWnd.h"
#include "wnd/UISelectServerWnd.h"

namespace {

constexpr int kAnswerServer = 10003;

std::int64_t TextValue(const char* text) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text));
}

std::string ChildText(CXmlNode* element, const char* name) {
  CXmlNode* child = element->FindChild(name);
  return child ? child->GetText() : std::string();
}

AccountListEntry EntryOf(CXmlNode* element) {
  AccountListEntry entry;
  entry.display = ChildText(element, "display");
  entry.desc = ChildText(element, "desc");
  entry.balloon = ChildText(element, "balloon");
  return entry;
}

CXmlNode* NthConnection(int index) {
  CXmlNode* root = GetClientInfoRoot();
  if (!root || index < 0) return nullptr;
  CXmlNode* c = root->FindChild("connection");
  for (int i = 0; c && i < index; ++i) c = c->FindNextSibling("connection");
  return c;
}

}  // namespace

bool CLoginMode::BuildConnectionList() {
  const bool shown = !ClientInfo().hideAccountList;
  if (!accountList.empty()) return shown;
  CXmlNode* root = GetClientInfoRoot();
  if (!root) return false;
  CXmlNode* c = root->FindChild("connection");
  if (!c) return false;
  for (; c; c = c->FindNextSibling("connection")) accountList.push_back(EntryOf(c));
  return shown;
}

bool CLoginMode::BuildSubConnectionList(int connectionIndex) {
  const bool shown = !ClientInfo().hideAccountList;
  if (!subAccountList.empty()) return shown;
  CXmlNode* connection = NthConnection(connectionIndex);
  if (!connection) return shown;
  CXmlNode* sub = connection->FindChild("subconnection");
  if (!sub) {
    subAccountList.push_back(EntryOf(connection));
    return shown;
  }
  for (; sub; sub = sub->FindNextSibling("subconnection")) subAccountList.push_back(EntryOf(sub));
  return shown;
}

void CLoginMode::FillConnectionListWindow(int answer, const std::vector<AccountListEntry>& entries) {
  const int id = kSelectServerWnd;
  SendToWindow(id, kWndMsgSetAnswer, answer, TextValue("NUMACCOUNT"));
  for (const AccountListEntry& entry : entries) AddListLine(id, entry.display, entry.balloon);
  SendToWindow(id, kWndMsgListFilled);
  SendToWindow(id, kWndMsgListShown);
}

std::string CLoginMode::ServerLine(const ServerRecord& record) {
  std::string line;
  if (record.NewFlag() == 1) line = GetMessageText(482);
  // The name is shown as plain text, whatever it holds.
  line += record.Name();
  const int users = record.UserCount();
  if ((ServiceType == 3 && users >= 19990) || ((ServiceType == 5 || ServiceType == 7) && users >= 24000))
    line += std::string(" ^ff0000(") + GetMessageText(2928) + ")^000000";
  // Cut to 63 bytes at a whole character (and never inside a colour code): half a double-byte
  // character would pair with whatever the list puts after it.
  if (line.size() > 63) line.resize(CutToBytes(line.data(), line.size(), 63));
  return line;
}

void CLoginMode::FillServerListWindow() {
  const int id = kSelectServerWnd;
  SendToWindow(id, kWndMsgSetAnswer, kAnswerServer, TextValue("NUMSERVER"));
  const int count = std::clamp(serverCount, 0, kMaxServers);
  for (int i = 0; i < count; ++i) AddListLine(id, ServerLine(servers[i]), std::string());
  SendToWindow(id, kWndMsgListFilled);
}

void CLoginMode::AddListLine(int windowId, const std::string& text, const std::string& tooltip) {
  UIWindow* window = FindWindow(windowId);
  if (auto* list = dynamic_cast<UISelectServerWnd*>(window)) {
    list->AddLine(text, tooltip);
  } else if (auto* replays = dynamic_cast<UISelectReplayDataWnd*>(window); replays && replays->List()) {
    replays->List()->AddItem(text.c_str());
  }
}

void CLoginMode::ChooseConnection(int index) {
  chosenConnection = index;
  ReadConnectionList(index);
  if (ServiceType == 19) {
    // Index 1 chooses Arabic (language 1, the folder "uae\\"), any other English (9, "english\\").
    const bool arabic = index == 1;
    if (auto* language = dynamic_cast<CLanguageARB*>(&Language())) language->SelectInterfaceLanguage(arabic);
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->arabicLanguage = arabic;
    g_tipOfTheDay.SetNativeLanguage(arabic);  // the tips in the chosen language
    // The messages, words, XML tables, map names and items come from the chosen language's folder.
    g_clientState.ReloadLanguageTables();
  }
  nextSubState = (ServiceType == 5 || ServiceType == 7) ? kLoginStateSubConnection : kLoginStateLogin;
}

void CLoginMode::ChooseServer(int index) {
  chosenServer = index;
  // -1: no server chosen; an index beyond the list names no record.
  if (index < 0 || index >= std::min(serverCount, kMaxServers)) return;
  const ServerRecord& record = servers[index];
  if (record.State() == ServerRecord::kStateClosed) {
    Box(GetMessageText(764));
    nextSubState = kLoginStateServerChoice;
    return;
  }
  CClientState& state = g_clientState;
  state.m_serverName = record.Name();
  state.m_selectedServerName = state.m_serverName;
  ServerAddress& address = state.m_charServerAddress;
  address = ServerAddress();
  const std::string ip = record.IpText();
  std::memcpy(address.ip, ip.data(), std::min(ip.size(), sizeof address.ip - 1));
  // The field is signed on the wire; a port above 32767 is still that port, not a negative number.
  address.port = record.Port() & 0xFFFF;
  const std::string domain = record.Domain();
  std::memcpy(address.domain, domain.data(), std::min(domain.size(), ServerRecord::kDomainWidth));
  state.m_charServerIp = record.Ip();
  nextSubState = kLoginStateCharServer;
}
