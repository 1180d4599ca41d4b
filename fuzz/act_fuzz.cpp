// Sprite action files of any version, with a sprite file for re-centring. What loads is written back
// as a version-0x0204 file (which keeps every field but the image sizes and is never re-centred) and
// must load back the same; counts are bounded by the bytes that hold them, and every accessor answers
// inside the actions or with its defaults.
#include <algorithm>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "writers/SpriteWriters.h"

namespace {

fixtures::ActFileDesc Describe(const CActRes& act) {
  fixtures::ActFileDesc d;
  d.version = 0x0204;
  for (const auto& frames : act.actions) {
    d.actions.emplace_back();
    for (const CActFrame& f : frames) {
      fixtures::ActFrameDesc fd;
      std::memcpy(fd.reserved1, f.reserved1, sizeof fd.reserved1);
      std::memcpy(fd.reserved2, f.reserved2, sizeof fd.reserved2);
      for (const ActLayer& l : f.layers) {
        fixtures::ActLayerDesc ld;
        ld.x = l.x, ld.y = l.y, ld.imageIndex = l.imageIndex, ld.mirror = l.mirror;
        std::memcpy(ld.colour, l.colour, sizeof ld.colour);
        ld.scaleX = l.scaleX, ld.scaleY = l.scaleY, ld.angle = l.angle, ld.imageKind = l.imageKind;
        fd.layers.push_back(ld);
      }
      fd.eventId = f.eventId;
      for (const ActAttachPoint& p : f.attachPoints) fd.attachPoints.push_back({p.x, p.y, p.attribute});
      d.actions.back().push_back(fd);
    }
  }
  d.events = act.eventNames;
  d.delays = act.delays;
  return d;
}

bool SameLayer(const ActLayer& a, const ActLayer& b) {
  return a.x == b.x && a.y == b.y && a.imageIndex == b.imageIndex && a.mirror == b.mirror &&
         std::memcmp(a.colour, b.colour, 4) == 0 && SameBytes(a.scaleX, b.scaleX) &&
         SameBytes(a.scaleY, b.scaleY) && a.angle == b.angle && a.imageKind == b.imageKind;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  static CSprRes* spr = [] {
    auto* s = new CSprRes;
    s->images[0].resize(2);
    s->images[0][1].width = 7;
    s->images[0][1].height = 5;
    s->images[0][1].widthHalved = 1;
    return s;
  }();
  CActRes act;
  if (!act.LoadFromMemory(data, size, "sprite\\fuzz.act", spr)) {
    FUZZ_CHECK(act.actions.empty());  // a refused file leaves the object as it was
    return false;
  }
  // Every action takes at least 4 bytes, every frame 36, every layer 16, every event 40.
  std::size_t frames = 0, layers = 0;
  for (const auto& a : act.actions) {
    frames += a.size();
    for (const CActFrame& f : a) {
      FUZZ_CHECK(f.layers.size() <= CActFrame::kMaxLayers && f.layerCount <= act.largestLayerCount);
      // A count of 0 or less reads no layer.
      FUZZ_CHECK(f.layers.size() == static_cast<std::size_t>(std::max(f.layerCount, 0)) ||
                 f.layerCount > CActFrame::kMaxLayers);
      FUZZ_CHECK(f.attachPoints.size() == static_cast<std::size_t>(f.attachPointCount));
      layers += f.layers.size();
    }
  }
  FUZZ_CHECK(16 + 4 * act.actions.size() + 36 * frames + 16 * layers + 40 * act.eventNames.size() <= size);
  FUZZ_CHECK(act.delays.size() == act.actions.size());
  for (int a = -1; a <= static_cast<int>(act.actions.size()); ++a) {
    const CActFrame& f = act.GetFrame(a, 0);
    FUZZ_CHECK(act.GetFrameCount(a) >= 1);
    for (int l = -1; l <= f.layerCount && l < 1002; ++l) f.GetLayer(l);
    act.GetDelay(a);
    act.GetEventName(a);
  }

  CActRes back;
  const FuzzInput written = fixtures::WriteAct(Describe(act));
  FUZZ_CHECK(back.LoadFromMemory(written.data(), written.size(), "sprite\\back.act",
                                 static_cast<CSprRes*>(nullptr)));
  FUZZ_CHECK(back.actions.size() == act.actions.size() && back.eventNames == act.eventNames);
  FUZZ_CHECK(SameBytes(back.delays, act.delays));
  for (std::size_t a = 0; a < act.actions.size(); ++a) {
    FUZZ_CHECK(back.actions[a].size() == act.actions[a].size());
    for (std::size_t i = 0; i < act.actions[a].size(); ++i) {
      const CActFrame &f = act.actions[a][i], &g = back.actions[a][i];
      FUZZ_CHECK(SameBytes(f.reserved1, g.reserved1) && SameBytes(f.reserved2, g.reserved2));
      FUZZ_CHECK(f.layers.size() == g.layers.size() && f.eventId == g.eventId);
      for (std::size_t l = 0; l < f.layers.size(); ++l) FUZZ_CHECK(SameLayer(f.layers[l], g.layers[l]));
      FUZZ_CHECK(f.attachPoints.size() == g.attachPoints.size());
      for (std::size_t p = 0; p < f.attachPoints.size(); ++p) {
        FUZZ_CHECK(f.attachPoints[p].x == g.attachPoints[p].x && f.attachPoints[p].y == g.attachPoints[p].y &&
                   f.attachPoints[p].attribute == g.attachPoints[p].attribute);
      }
    }
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint16_t v : {0x0100, 0x0200, 0x0201, 0x0203, 0x0204, 0x0205}) {
    fixtures::ActFileDesc s;
    s.version = v;
    fixtures::ActFrameDesc f;
    fixtures::ActLayerDesc l;
    l.imageIndex = 1;
    l.width = 3;
    l.height = 2;
    f.layers = {l, l};
    f.attachPoints.resize(1);
    s.actions = {{f}, {}, {f, f}};
    s.events = {"atk", "x.wav"};
    seeds.push_back(fixtures::WriteAct(s));
  }
}
