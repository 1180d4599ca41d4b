// Sprite action files of any version, with a sprite file for re-centring.
#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "support/SpriteWriters.h"
#include "support/platform/RecordingMessageBoxPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
  if (act.LoadFromMemory(data, size, "sprite\\fuzz.act", spr)) {
    for (int a = -1; a <= static_cast<int>(act.actions.size()); ++a) {
      const CActFrame& f = act.GetFrame(a, 0);
      for (int l = -1; l <= f.layerCount && l < 1002; ++l) f.GetLayer(l);
      act.GetDelay(a);
      act.GetEventName(a);
    }
  }
  return 0;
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
