#include "writers/RswWriter.h"

#include "writers/FormatBytes.h"

namespace mapfiles {

std::vector<std::uint8_t> WriteRsw(const RswFile& f) {
  auto from = [&](int n) { return (f.major == 1 && f.minor >= n) || f.major == 2; };
  fixtures::ByteBuilder b;
  b.Raw(f.magic, 4).U8(f.major).U8(f.minor).Zeros(40).Text(f.groundName, 40);
  if (from(4)) b.Text(f.attrName, 40);
  b.Text(f.sourceName, 40);
  if (from(3)) b.F32(f.waterLevel);
  if (from(8)) b.I32(f.waterType).F32(f.waveHeight).F32(f.waveSpeed).F32(f.wavePitch);
  if (from(9)) b.I32(f.waterAnimSpeed);
  if (from(5)) {
    b.I32(f.lightLongitude).I32(f.lightLatitude);
    for (float c : f.diffuse) b.F32(c);
    for (float c : f.ambient) b.F32(c);
  }
  if (from(7)) b.Zeros(4);
  if (from(6))
    for (std::int32_t v : f.bounds) b.I32(v);
  b.I32(f.objectCountOverride >= 0 ? f.objectCountOverride : static_cast<std::int32_t>(f.objects.size()));
  for (const RswObject& o : f.objects) {
    b.I32(o.type);
    if (o.type == 1) {
      const RswModel& m = o.model;
      if (from(3)) b.Text(m.name, 40).I32(m.animType).F32(m.animSpeed).I32(m.blockType);
      b.Text(m.modelName, 80).Text(m.nodeName, 80);
      for (float v : m.position) b.F32(v);
      for (float v : m.rotation) b.F32(v);
      for (float v : m.scale) b.F32(v);
    } else if (o.type == 2) {
      b.Zeros(108);
    } else if (o.type == 3) {
      const RswSound& s = o.sound;
      b.Text(s.name, 80).Text(s.waveName, 80);
      for (float v : s.position) b.F32(v);
      b.F32(s.volume).I32(s.width).I32(s.height).F32(s.range);
      if (f.major == 2) b.F32(s.cycle);
    } else if (o.type == 4) {
      const RswEffect& e = o.effect;
      b.Text(e.name, 80);
      for (float v : e.position) b.F32(v);
      b.I32(e.effectId).F32(e.emitSpeed);
      for (float v : e.param) b.F32(v);
    }
  }
  if (f.major == 2 && f.minor == 1 && f.writeQuadTree) {
    for (int i = 0; i < 1365; ++i)
      for (int k = 0; k < 12; ++k) b.F32(static_cast<float>(i));
  }
  return b.bytes;
}

RswFile RswWithEachObjectKind(std::uint8_t major, std::uint8_t minor) {
  RswFile f;
  f.major = major;
  f.minor = minor;
  RswObject model, light, sound, effect, bare;
  model.type = 1;
  model.model.position[1] = 7;
  light.type = 2;
  sound.type = 3;
  effect.type = 4;
  effect.effect.effectId = 44;
  bare.type = 7;
  f.objects = {model, light, sound, bare, effect};
  return f;
}

}  // namespace mapfiles
