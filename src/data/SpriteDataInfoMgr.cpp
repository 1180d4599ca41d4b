#include "data/SpriteDataInfoMgr.h"

#include <new>

#include "data/SpriteActionTable.h"

CSpriteDataInfoMgr* CSpriteDataInfoMgr::s_instance = nullptr;

namespace {

// The element of `row` at `slot`, or a zero value when the slot lies outside the row. The slot is
// compared as an unsigned number so that a negative slot is outside too.
template <typename Map>
typename Map::mapped_type::value_type Lookup(const Map& map, std::string_view name, std::int32_t slot) {
  const auto it = map.find(name);
  if (it == map.end()) return {};
  const auto& row = it->second;
  const auto index = static_cast<std::uint32_t>(slot);
  if (index >= row.size()) return {};
  return row[index];
}

}  // namespace

CSpriteDataInfoMgr::CSpriteDataInfoMgr() {
  m_initialized = true;
}

CSpriteDataInfoMgr::~CSpriteDataInfoMgr() = default;

bool CSpriteDataInfoMgr::CreateInstance() {
  if (s_instance) return false;
  s_instance = new (std::nothrow) CSpriteDataInfoMgr();
  if (!s_instance) return false;
  if (!s_instance->m_initialized) {
    delete s_instance;
    s_instance = nullptr;
    return false;
  }
  return true;
}

void CSpriteDataInfoMgr::DestroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

bool CSpriteDataInfoMgr::Init() {
  // The builders read no input; only a shortage of memory can stop them. Start-up then reports the
  // failure and goes on: what was inserted is right, and a missing row answers 0.
  try {
    BuildFrameCounts();
    BuildFrameDelays();
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void CSpriteDataInfoMgr::BuildFrameCounts() {
  const std::size_t rows = SpriteActionRowCount();
  for (std::size_t i = 0; i < rows; ++i) {
    const SpriteActionRow row = SpriteActionRowAt(i);
    if (!row.hasFrameCounts) continue;
    // An insert keeps the first row of a name that is already present.
    if (m_frameCounts.find(row.name) != m_frameCounts.end()) continue;
    m_frameCounts.emplace(std::string(row.name), SpriteActionRowFrameCounts(i));
  }
}

void CSpriteDataInfoMgr::BuildFrameDelays() {
  const std::size_t rows = SpriteActionRowCount();
  for (std::size_t i = 0; i < rows; ++i) {
    const SpriteActionRow row = SpriteActionRowAt(i);
    if (m_frameDelays.find(row.name) != m_frameDelays.end()) continue;
    m_frameDelays.emplace(std::string(row.name), SpriteActionRowDelays(i));
  }
}

std::int32_t CSpriteDataInfoMgr::GetFrameCount(std::string_view name, std::int32_t slot) const {
  return Lookup(m_frameCounts, name, slot);
}

float CSpriteDataInfoMgr::GetFrameDelay(std::string_view name, std::int32_t slot) const {
  return Lookup(m_frameDelays, name, slot);
}

bool CSpriteDataInfoMgr::FrameCountDiffers(std::string_view name, std::int32_t slot,
                                           std::int32_t value) const {
  const auto it = m_frameCounts.find(name);
  if (it == m_frameCounts.end()) return false;
  const auto index = static_cast<std::uint32_t>(slot);
  if (index >= it->second.size()) return false;
  return it->second[index] != value;
}
