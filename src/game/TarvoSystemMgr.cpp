#include "game/TarvoSystemMgr.h"

CTarvoSystemMgr g_tarvoSystemMgr;

namespace {
bool g_tarvoSystemMgrPresent = false;
}  // namespace

bool CTarvoSystemMgr::CreateInstance() {
  if (g_tarvoSystemMgrPresent) return false;
  g_tarvoSystemMgr.Reset();
  g_tarvoSystemMgr.m_mailCount = 0;
  g_tarvoSystemMgr.m_listFlag = 0;
  g_tarvoSystemMgrPresent = true;
  return true;
}

void CTarvoSystemMgr::DestroyInstance() {
  if (!g_tarvoSystemMgrPresent) return;
  g_tarvoSystemMgr.Reset();
  g_tarvoSystemMgr.m_mailCount = 0;
  g_tarvoSystemMgr.m_listFlag = 0;
  g_tarvoSystemMgrPresent = false;
}

CTarvoSystemMgr* CTarvoSystemMgr::GetInstance() {
  return g_tarvoSystemMgrPresent ? &g_tarvoSystemMgr : nullptr;
}

void CTarvoSystemMgr::Reset() {
  m_currentBoxType = 0;
  m_readingMailId = 0;
  for (Box& box : m_boxes) box.clear();
}

CTarvoSystemMgr::Box* CTarvoSystemMgr::GetBox(int type) {
  return type >= 0 && type < kBoxCount ? &m_boxes[static_cast<std::size_t>(type)] : nullptr;
}

const CTarvoSystemMgr::Box* CTarvoSystemMgr::GetBox(int type) const {
  return type >= 0 && type < kBoxCount ? &m_boxes[static_cast<std::size_t>(type)] : nullptr;
}

TarvoMailEntry* CTarvoSystemMgr::FindMail(int type, std::uint64_t id) {
  Box* box = GetBox(type);
  if (!box) return nullptr;
  const auto it = box->find(id);
  return it == box->end() ? nullptr : &it->second;
}

const TarvoMailEntry* CTarvoSystemMgr::GetMailBeingRead() const {
  const Box* box = GetBox(m_currentBoxType);
  if (!box) return nullptr;
  const auto it = box->find(m_readingMailId);
  return it == box->end() ? nullptr : &it->second;
}

std::uint64_t CTarvoSystemMgr::HighestId(int type) const {
  const Box* box = GetBox(type);
  return box && !box->empty() ? box->rbegin()->first : 0;
}

void CTarvoSystemMgr::EraseMail(int type, std::uint64_t id) {
  if (Box* box = GetBox(type)) box->erase(id);
}
