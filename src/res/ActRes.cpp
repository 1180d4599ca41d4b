#include "res/ActRes.h"

#include <cmath>

#include "math/SpanReader.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceCache.h"
#include "res/ResourceTypes.h"
#include "res/SprRes.h"

namespace {

const ActLayer kEmptyLayer{};
const CActFrame kEmptyFrame{};
const std::vector<CActFrame> kEmptyAction;

constexpr float kDefaultDelay = 4.0f;
constexpr std::int64_t kMinFrameBytes = 36;  // two reserved blocks and a layer count

// Half of n rounded away from zero.
std::int32_t HalfAway(std::int32_t n) {
  return n / 2 + n % 2;
}

// Moves a centre offset to the top-left corner of an image of size n drawn at the given scale. A zero
// scale, or a result that is not a finite 32-bit integer, leaves the value as read.
void Recentre(std::int32_t& v, std::int32_t n, float scale) {
  const float r = (static_cast<float>(v) - static_cast<float>(HalfAway(n)) * scale) / scale;
  if (!std::isfinite(r) || r >= 2147483648.0f || r < -2147483648.0f) return;
  v = static_cast<std::int32_t>(r);
}

bool IllegalFormat(const std::string& path) {
  ShowErrorBox("Illegal file format");
  ShowErrorBox(path.c_str());
  return false;
}

CActRes g_actPrototype;
CResTypeRegistration g_actType("act", &g_actPrototype);

}  // namespace

const ActLayer& CActFrame::GetLayer(int index) const {
  return static_cast<unsigned>(index) < layers.size() ? layers[index] : kEmptyLayer;
}

void CActFrame::SetLayerCount(int count) {
  layerCount = count;
  eventId = -1;
  layers.assign(count < 0 ? 0 : (count > kMaxLayers ? kMaxLayers : count), ActLayer{});
  attachPoints.clear();
  attachPointCount = 0;
}

void CActRes::Reset() {
  actions.clear();
  eventNames.clear();
}

void CActRes::SetActionCount(int count) {
  Reset();
  if (count < 0) count = 0;
  actions.assign(count, {});
  delays.assign(count, kDefaultDelay);
}

const std::vector<CActFrame>& CActRes::GetAction(int action) const {
  return static_cast<unsigned>(action) < actions.size() ? actions[action] : kEmptyAction;
}

const CActFrame& CActRes::GetFrame(int action, int frame) const {
  const auto& frames = GetAction(action);
  if (frames.empty()) return kEmptyFrame;
  return static_cast<unsigned>(frame) < frames.size() ? frames[frame] : frames[0];
}

int CActRes::GetFrameCount(int action) const {
  const auto n = GetAction(action).size();
  return n < 1 ? 1 : static_cast<int>(n);
}

float CActRes::GetDelay(int action) const {
  return static_cast<unsigned>(action) < delays.size() ? delays[action] : kDefaultDelay;
}

std::string CActRes::GetEventName(int index) const {
  return static_cast<unsigned>(index) < eventNames.size() ? eventNames[index] : std::string();
}

std::string CActRes::SpritePathFor(const std::string& actPath) {
  if (actPath.size() < 4) return ".spr";
  return actPath.substr(0, actPath.size() - 4) + ".spr";
}

bool CActRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path)) {
    ShowErrorBox((std::string("Cannot find File : ") + path).c_str());
    return false;
  }
  const std::string sprPath = SpritePathFor(path);
  return LoadFromMemory(file.Data(), file.GetSize(), path, [&sprPath]() -> const CSprRes* {
    return dynamic_cast<CSprRes*>(GetResourceCache().GetRes(sprPath.c_str()));
  });
}

bool CActRes::LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path,
                             const CSprRes* sprite) {
  return LoadFromMemory(data, size, path, SpriteSource([sprite] { return sprite; }));
}

bool CActRes::LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path,
                             const SpriteSource& spriteSource) {
  const CSprRes* sprite = nullptr;
  bool spriteAsked = false;
  SpanReader in(data, size);
  std::uint16_t version = 0, actionCount = 0;
  if (!in.ReadMagic("AC")) return IllegalFormat(path);
  if (!in.Read(version) || !in.Read(actionCount) || !in.Skip(10)) return IllegalFormat(path);
  if (version > kNewestVersion) {
    ShowErrorBox("Unsupported Version. Content may be corrupted");
    return false;
  }

  // A count the file cannot hold is refused before its actions are made.
  if (!in.Fits(actionCount, 4)) return IllegalFormat(path);
  // Everything is read into a fresh object, so a malformed file leaves this one as it was.
  CActRes next;
  next.SetActionCount(actionCount);
  const std::size_t slash = path.find_last_of("\\/");
  next.name_ = slash == std::string::npos ? path : path.substr(slash + 1);

  const std::int64_t layerBytes = version < 0x0200    ? 16
                                  : version <= 0x0203 ? 32
                                  : version == 0x0204 ? 36
                                                      : 44;
  for (auto& frames : next.actions) {
    std::int32_t frameCount = 0;
    if (!in.Read(frameCount) || !in.Fits(frameCount, kMinFrameBytes)) return IllegalFormat(path);
    frames.resize(frameCount);
    for (CActFrame& f : frames) {
      std::int32_t layerCount = 0;
      // A negative layer count is kept as read and reads no layers (callers loop up to it: none).
      if (!in.Read(f.reserved1, 16) || !in.Read(f.reserved2, 16) || !in.Read(layerCount) ||
          !in.Fits(layerCount < 0 ? 0 : layerCount, layerBytes)) {
        return IllegalFormat(path);
      }
      f.SetLayerCount(layerCount);
      if (layerCount > next.largestLayerCount) next.largestLayerCount = layerCount;
      for (std::int32_t i = 0; i < layerCount; ++i) {
        ActLayer l;
        in.Read(l.x);
        in.Read(l.y);
        in.Read(l.imageIndex);
        in.Read(l.mirror);
        std::int32_t w = 0, h = 0;
        if (version >= 0x0200) {
          in.Read(l.colour, 4);
          in.Read(l.scaleX);
          if (version >= 0x0204) {
            in.Read(l.scaleY);
          } else {
            l.scaleY = l.scaleX;
          }
          in.Read(l.angle);
          in.Read(l.imageKind);
          if (version == 0x0205) {
            in.Read(w);
            in.Read(h);
          }
        }
        if (version >= 0x0200 && l.imageIndex != -1) {
          bool known = version == 0x0205;
          if (!known && !spriteAsked && spriteSource) {
            sprite = spriteSource();
            spriteAsked = true;
          }
          if (!known && sprite && (l.imageKind == 0 || l.imageKind == 1)) {
            const auto& list = sprite->images[l.imageKind];
            if (static_cast<unsigned>(l.imageIndex) < list.size()) {
              w = list[l.imageIndex].FullWidth();
              h = list[l.imageIndex].FullHeight();
              known = true;
            }
          }
          if (known) {
            Recentre(l.x, w, l.scaleX);
            Recentre(l.y, h, l.scaleY);
          }
        }
        if (i < CActFrame::kMaxLayers) f.layers[i] = l;  // layers past the limit are read and dropped
      }
      if (version >= 0x0200) {
        std::int32_t eventId = -1;
        if (!in.Read(eventId)) return IllegalFormat(path);
        f.eventId = version == 0x0200 ? -1 : eventId;
      }
      if (version >= 0x0203) {
        std::int32_t count = 0;
        if (!in.Read(count) || !in.Fits(count, 16)) return IllegalFormat(path);
        f.attachPointCount = count;
        f.attachPoints.resize(count);
        for (ActAttachPoint& p : f.attachPoints) {
          in.Skip(4);
          in.Read(p.x);
          in.Read(p.y);
          in.Read(p.attribute);
        }
      }
    }
  }

  if (version >= 0x0201) {
    std::int32_t count = 0;
    if (!in.Read(count) || !in.Fits(count, 40)) return IllegalFormat(path);
    next.eventNames.resize(count);
    for (auto& n : next.eventNames) n = in.FixedText(40);
  }
  if (version >= 0x0202) {
    if (!in.Fits(actionCount, 4)) return IllegalFormat(path);
    for (float& d : next.delays) in.Read(d);
  }

  Reset();
  actions = std::move(next.actions);
  largestLayerCount = next.largestLayerCount;
  eventNames = std::move(next.eventNames);
  delays = std::move(next.delays);
  name_ = std::move(next.name_);
  return true;
}
