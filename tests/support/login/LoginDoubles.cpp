#include "support/login/LoginDoubles.h"

int RecordingLoginWindows::RunModalMessageBox(const char* text, int kind, const char* caption) {
  const bool yesNo = kind == kBoxKindYesNo;
  events.push_back((yesNo ? "yesno " : "box ") + std::string(text ? text : ""));
  captions.push_back(caption ? caption : "");
  if (!boxAnswers.empty()) {
    const int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  return yesNo ? kIdYes : kIdOk;
}

bool RecordingLoginWindows::MakeWindow(int windowId) {
  events.push_back("make " + std::to_string(windowId));
  open.insert(windowId);
  return true;
}

void RecordingLoginWindows::DeleteWindow(int windowId) {
  events.push_back("delete " + std::to_string(windowId));
  open.erase(windowId);
}

std::int64_t RecordingLoginWindows::SendToWindow(int windowId, int message, std::int64_t v1, std::int64_t v2,
                                                 std::int64_t) {
  std::string e = "send " + std::to_string(windowId) + " " + std::to_string(message);
  if (message == kWndMsgAddLine) {
    e += std::string(" ") + reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
  } else {
    e += " " + std::to_string(v1);
    if (message == kWndMsgSetAnswer)
      e += std::string(" ") + reinterpret_cast<const char*>(static_cast<std::intptr_t>(v2));
  }
  events.push_back(e);
  return 0;
}

void RecordingLoginWindows::AddListLine(int windowId, const std::string& text, const std::string& tooltip) {
  events.push_back("line " + std::to_string(windowId) + " " + text + " | " + tooltip);
}

void RecordingLoginWindows::MoveWindow(int windowId, int x, int y) {
  events.push_back("move " + std::to_string(windowId) + " " + std::to_string(x) + " " + std::to_string(y));
}

bool RecordingLoginWindows::GetWindowSize(int windowId, int& width, int& height) {
  auto it = sizes.find(windowId);
  if (it == sizes.end() || !open.count(windowId)) return false;
  width = it->second.first;
  height = it->second.second;
  return true;
}

void RecordingLoginWindows::SetInterfaceLanguage(bool flag, int number, const std::string& folder) {
  events.push_back("language " + std::to_string(flag ? 1 : 0) + " " + std::to_string(number) + " " + folder);
}

std::vector<std::string> RecordingLoginWindows::With(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& e : events)
    if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
  return out;
}

std::vector<std::string> RecordingLoginWindows::Boxes() const {
  std::vector<std::string> out;
  for (const std::string& e : events) {
    if (e.compare(0, 4, "box ") == 0) out.push_back(e.substr(4));
    if (e.compare(0, 6, "yesno ") == 0) out.push_back(e.substr(6));
  }
  return out;
}

bool RecordingConnection::Send(int length, void* packet) {
  if (packet && length > 0) {
    const auto* bytes = static_cast<const std::uint8_t*>(packet);
    sent.emplace_back(bytes, bytes + length);
  }
  return true;
}

void RecordingConnection::Disconnect() {
  ++disconnects;
  CConnection::Disconnect();
}

std::vector<std::vector<std::uint8_t>> RecordingConnection::Of(int id) const {
  std::vector<std::vector<std::uint8_t>> out;
  for (const auto& p : sent)
    if (p.size() >= 2 && (p[0] | (p[1] << 8)) == id) out.push_back(p);
  return out;
}

std::vector<int> RecordingConnection::Ids() const {
  std::vector<int> out;
  for (const auto& p : sent)
    if (p.size() >= 2) out.push_back(p[0] | (p[1] << 8));
  return out;
}
