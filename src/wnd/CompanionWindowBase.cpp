#include "wnd/CompanionWindowBase.h"

#include <algorithm>
#include <cstring>

#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::FieldText;
using gamewnd::FormatText;
using gamewnd::RunBox;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

void CompanionWindowBase::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

void CompanionWindowBase::AdoptRecord(WindowInfoRecord* record, int defaultHeight) {
  m_info = record;
  if (!record) return;
  if (record->width <= 0 || record->height <= 0 || !record->OnScreen(UiScreenWidth(), UiScreenHeight())) {
    record->x = kDefaultX;
    record->y = kDefaultY;
    record->width = 280;
    record->height = defaultHeight;
  }
  Move(record->x, record->y);
}

bool CompanionWindowBase::HandleCompanionMessage(const UIWindow* sender, int message, std::int64_t v1,
                                                 int defaultHeight, bool recordNotice) {
  switch (message) {
    case kWndMsgEnter:
      return true;
    case kWndMsgNotice:
      if (sender && sender == m_nameEdit) return true;
      if (recordNotice) RecordReplayWindowEvent(static_cast<int>(v1));
      OnButton(static_cast<int>(v1));  // may close the window: nothing of it is used after
      return true;
    case kWndMsgInfoRecord:
      AdoptRecord(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)), defaultHeight);
      return true;
    default:
      return false;
  }
}

void CompanionWindowBase::MakeNameEdit(int x, int y, const std::string& name, bool hidden) {
  m_nameEdit = new UIEditCtrl2;
  m_nameEdit->UIWindow::Create(80, 16);
  m_nameEdit->maxLength = 50;
  m_nameEdit->keepText = true;  // Enter does nothing here: the name stays
  m_nameEdit->SetBackColor(232, 232, 232);
  m_nameEdit->SetText(name.c_str());
  m_nameEdit->Move(hidden ? -100 : x, hidden ? -100 : y);
  AddChild(m_nameEdit);
}

void CompanionWindowBase::DrawBattleValues(const std::int32_t (&values)[8]) {
  for (int i = 0; i < 8; ++i) {
    // The eighth, the attack delay, shows as the attack speed: counted wide, so that no delay the
    // server sends overflows it.
    const long long v = i == 7 ? (2000 - static_cast<long long>(values[i])) / 10 : values[i];
    PrintTextRightAligned(79, 24 + 18 * i, std::to_string(v).c_str(), 0, 0, kCompanionNumberHeight);
  }
}

std::string CompanionWindowBase::AskRename(const std::string& oldName, int tooLongText, int confirmText) {
  if (!m_nameEdit) return std::string();
  const std::string name = m_nameEdit->GetText();
  if (name.size() >= kMaxNameBytes) {
    RunBox(GetMessageText(tooLongText), kBoxKindOk);
    return std::string();
  }
  const int answer = RunBox(FormatText(confirmText, "s", {name.c_str()}), kBoxKindYesNo);
  if (answer != kIdYes) {
    if (m_nameEdit) m_nameEdit->SetText(oldName.c_str());
    return std::string();
  }
  return name;
}

void CompanionWindowBase::AcceptRename(int renameMessage, const std::string& name, char* field,
                                       std::size_t fieldSize) {
  SendToMode(renameMessage, ValueOf(name.c_str()));
  std::memset(field, 0, fieldSize);
  std::memcpy(field, name.data(), std::min(name.size(), fieldSize - 1));
  if (m_nameEdit) m_nameEdit->Move(-100, -100);
  if (m_renameButton) m_renameButton->Move(-100, -100);
  Invalidate();
}

void CompanionWindowBase::DrawChosenName(const char* field, std::size_t fieldSize) {
  const std::string name = FieldText(field, fieldSize);
  PrintText(135, 24, name.c_str(), 0, 0, kCompanionTextHeight, 0x00FF00);
  PrintText(136, 24, name.c_str(), 0, 0, kCompanionTextHeight, 0x1E1E1E);
}

void CompanionWindowBase::Label(int text, int x, int y) {
  PrintText(x, y, GetMessageText(text), 0, 0, kCompanionTextHeight);
}

std::string CompanionWindowBase::CompanionName(const char* field, std::size_t fieldSize, int job) {
  std::string name = FieldText(field, fieldSize);
  if (name.empty()) {
    const char* jobName = g_clientState.GetJobName(job, -1);
    name = jobName ? jobName : "";
  }
  return name;
}
