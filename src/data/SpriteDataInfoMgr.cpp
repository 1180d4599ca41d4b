#include "data/SpriteDataInfoMgr.h"

#include <new>

#include "data/SpriteActionTable.h"

namespace {

// The element of the row of `name` at `slot`, or null when the table has no such name or the slot
// lies outside the row. The slot is compared as an unsigned number so that a negative slot is outside
// too.
template <typename Map>
const typename Map::mapped_type::value_type* Find(const Map& map, std::string_view name, std::int32_t slot) {
  const auto it = map.find(name);
  if (it == map.end()) return nullptr;
  const auto& row = it->second;
  const auto index = static_cast<std::uint32_t>(slot);
  return index < row.size() ? &row[index] : nullptr;
}

}  // namespace

CSpriteDataInfoMgr::CSpriteDataInfoMgr() {
  initialized_ = true;
}

CSpriteDataInfoMgr::~CSpriteDataInfoMgr() = default;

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
    if (frameCounts_.find(row.name) != frameCounts_.end()) continue;
    frameCounts_.emplace(std::string(row.name), SpriteActionRowFrameCounts(i));
  }
}

void CSpriteDataInfoMgr::BuildFrameDelays() {
  const std::size_t rows = SpriteActionRowCount();
  for (std::size_t i = 0; i < rows; ++i) {
    const SpriteActionRow row = SpriteActionRowAt(i);
    if (frameDelays_.find(row.name) != frameDelays_.end()) continue;
    frameDelays_.emplace(std::string(row.name), SpriteActionRowDelays(i));
  }
}

std::int32_t CSpriteDataInfoMgr::GetFrameCount(std::string_view name, std::int32_t slot) const {
  const std::int32_t* count = Find(frameCounts_, name, slot);
  return count ? *count : 0;
}

float CSpriteDataInfoMgr::GetFrameDelay(std::string_view name, std::int32_t slot) const {
  const float* delay = Find(frameDelays_, name, slot);
  return delay ? *delay : 0.0f;
}

bool CSpriteDataInfoMgr::FrameCountDiffers(std::string_view name, std::int32_t slot,
                                           std::int32_t value) const {
  const std::int32_t* count = Find(frameCounts_, name, slot);
  return count && *count != value;
}
