// Parses arbitrary bytes as a world file. The objects of a loaded world fit in the file, a 2.1 world
// has its whole quad tree, and the world written back (models, sounds, effects and unknown objects
// in that order) loads back the same.
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/3dWorldRes.h"
#include "writers/RswWriter.h"

namespace {

void Put(float (&out)[3], const Vector3& v) {
  out[0] = v.x, out[1] = v.y, out[2] = v.z;
}

mapfiles::RswFile Describe(const C3dWorldRes& w) {
  mapfiles::RswFile f;
  f.major = w.major;
  f.minor = w.minor;
  f.groundName = w.groundName, f.attrName = w.attrName, f.sourceName = w.sourceName;
  f.waterLevel = w.waterLevel;
  f.waterType = w.waterType;
  f.waveHeight = w.waveHeight, f.waveSpeed = w.waveSpeed, f.wavePitch = w.wavePitch;
  f.waterAnimSpeed = w.waterAnimSpeed;
  f.lightLongitude = w.lightLongitude, f.lightLatitude = w.lightLatitude;
  std::memcpy(f.diffuse, w.diffuse, sizeof f.diffuse);
  std::memcpy(f.ambient, w.ambient, sizeof f.ambient);
  std::memcpy(f.bounds, w.bounds, sizeof f.bounds);
  for (const WorldModelInstance& m : w.models) {
    mapfiles::RswObject o;
    o.type = 1;
    o.model.name = m.name, o.model.modelName = m.modelName, o.model.nodeName = m.nodeName;
    o.model.animType = m.animType, o.model.animSpeed = m.animSpeed, o.model.blockType = m.blockType;
    Put(o.model.position, m.position);
    Put(o.model.rotation, m.rotation);
    Put(o.model.scale, m.scale);
    f.objects.push_back(o);
  }
  for (const WorldSoundSource& s : w.sounds) {
    mapfiles::RswObject o;
    o.type = 3;
    o.sound.name = s.name, o.sound.waveName = s.waveName;
    Put(o.sound.position, s.position);
    o.sound.volume = s.volume, o.sound.width = s.width, o.sound.height = s.height;
    o.sound.range = s.range, o.sound.cycle = s.cycle;
    f.objects.push_back(o);
  }
  for (const WorldEffectSource& e : w.effects) {
    mapfiles::RswObject o;
    o.type = 4;
    o.effect.name = e.name;
    Put(o.effect.position, e.position);
    o.effect.effectId = e.effectId, o.effect.emitSpeed = e.emitSpeed;
    std::memcpy(o.effect.param, e.param, sizeof o.effect.param);
    f.objects.push_back(o);
  }
  for (int i = 0; i < w.unknownObjects; ++i) {
    mapfiles::RswObject o;
    o.type = 9;
    f.objects.push_back(o);
  }
  return f;
}

int CountQuadNodes(const WorldQuadNode* n, int depth) {
  if (!n) return 0;
  int count = 1;
  for (const auto& c : n->child) {
    FUZZ_CHECK((depth < kQuadTreeDepth) == (c != nullptr));
    if (c) FUZZ_CHECK(c->parent == n);
    count += CountQuadNodes(c.get(), depth + 1);
  }
  return count;
}

bool SameVector(const Vector3& a, const Vector3& b) {
  return SameBytes(a.x, b.x) && SameBytes(a.y, b.y) && SameBytes(a.z, b.z);
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  C3dWorldRes world;
  if (!world.LoadFromMemory(data, size)) {
    FUZZ_CHECK(world.models.empty() && world.sounds.empty() && world.effects.empty() && !world.quadTree);
    return false;
  }
  // The header takes at least 126 bytes; a model 200, a sound 192, an effect 120, any object 4.
  FUZZ_CHECK(126 + 200 * world.models.size() + 192 * world.sounds.size() + 120 * world.effects.size() +
                 4 * static_cast<std::size_t>(world.unknownObjects) <=
             size);
  const bool tree = world.major == 2 && world.minor == 1;
  FUZZ_CHECK(tree == (world.quadTree != nullptr));
  if (tree) FUZZ_CHECK(CountQuadNodes(world.quadTree.get(), 0) == kQuadTreeNodes && !world.quadTree->parent);
  for (const WorldModelInstance& m : world.models) FUZZ_CHECK(m.animSpeed > 0.0f && m.animSpeed <= 100.0f);

  const FuzzInput written = mapfiles::WriteRsw(Describe(world));
  C3dWorldRes back;
  FUZZ_CHECK(back.LoadFromMemory(written.data(), written.size()));
  FUZZ_CHECK(back.groundName == world.groundName && back.attrName == world.attrName &&
             back.sourceName == world.sourceName);
  FUZZ_CHECK(SameBytes(back.waterLevel, world.waterLevel) && back.waterType == world.waterType &&
             SameBytes(back.waveHeight, world.waveHeight) && SameBytes(back.waveSpeed, world.waveSpeed) &&
             SameBytes(back.wavePitch, world.wavePitch) && back.waterAnimSpeed == world.waterAnimSpeed);
  FUZZ_CHECK(back.lightLongitude == world.lightLongitude && back.lightLatitude == world.lightLatitude &&
             SameVector(back.lightDirection, world.lightDirection));
  FUZZ_CHECK(SameBytes(back.diffuse, world.diffuse) && SameBytes(back.ambient, world.ambient) &&
             SameBytes(back.bounds, world.bounds));
  FUZZ_CHECK(back.models.size() == world.models.size() && back.sounds.size() == world.sounds.size() &&
             back.effects.size() == world.effects.size() && back.unknownObjects == world.unknownObjects);
  for (std::size_t i = 0; i < world.models.size(); ++i) {
    const WorldModelInstance &a = world.models[i], &b = back.models[i];
    FUZZ_CHECK(a.name == b.name && a.modelName == b.modelName && a.nodeName == b.nodeName);
    FUZZ_CHECK(a.animType == b.animType && a.blockType == b.blockType && SameBytes(a.animSpeed, b.animSpeed));
    FUZZ_CHECK(SameVector(a.position, b.position) && SameVector(a.rotation, b.rotation) &&
               SameVector(a.scale, b.scale));
  }
  for (std::size_t i = 0; i < world.sounds.size(); ++i) {
    const WorldSoundSource &a = world.sounds[i], &b = back.sounds[i];
    FUZZ_CHECK(a.name == b.name && a.waveName == b.waveName && SameVector(a.position, b.position));
    FUZZ_CHECK(SameBytes(a.volume, b.volume) && a.width == b.width && a.height == b.height);
    FUZZ_CHECK(SameBytes(a.range, b.range) && SameBytes(a.cycle, b.cycle));
  }
  for (std::size_t i = 0; i < world.effects.size(); ++i) {
    const WorldEffectSource &a = world.effects[i], &b = back.effects[i];
    FUZZ_CHECK(a.name == b.name && SameVector(a.position, b.position) && a.effectId == b.effectId);
    FUZZ_CHECK(SameBytes(a.emitSpeed, b.emitSpeed) && SameBytes(a.param, b.param));
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint8_t minor : {1, 0}) {
    mapfiles::RswFile f;
    f.major = minor == 1 ? 2 : 1;
    f.minor = minor == 1 ? 1 : 9;
    for (int type : {1, 2, 3, 4, 9}) {
      mapfiles::RswObject o;
      o.type = type;
      f.objects.push_back(o);
    }
    seeds.push_back(mapfiles::WriteRsw(f));
  }
  // Width: a world of many objects of every kind (a hundred and twenty: the largest seed sets how long
  // the fuzzer's inputs may grow, and every input of a thousand objects is a slow one). And values no
  // map has: water, light and bounds at the ends of their types, and floats that are not numbers.
  // Of version 1.9: the quad tree of a 2.1 world takes 65 kilobytes, which every input the fuzzer
  // derived from this seed would carry (the first seed has one).
  mapfiles::RswFile wide;
  wide.major = 1;
  wide.minor = 9;
  for (int i = 0; i < 120; ++i) {
    mapfiles::RswObject o;
    o.type = 1 + i % 4;
    o.model.position[0] = static_cast<float>(i);
    wide.objects.push_back(o);
  }
  seeds.push_back(mapfiles::WriteRsw(wide));
  mapfiles::RswFile extreme;
  extreme.waterLevel = std::numeric_limits<float>::quiet_NaN();
  extreme.waterType = std::numeric_limits<std::int32_t>::min();
  extreme.waveHeight = 3.0e38f;
  extreme.waveSpeed = -1.0e30f;
  extreme.wavePitch = 1.0e30f;
  extreme.waterAnimSpeed = std::numeric_limits<std::int32_t>::max();
  extreme.lightLongitude = std::numeric_limits<std::int32_t>::max();
  extreme.lightLatitude = std::numeric_limits<std::int32_t>::min();
  extreme.diffuse[0] = std::numeric_limits<float>::infinity();
  extreme.ambient[1] = -1.0e30f;
  extreme.bounds[0] = std::numeric_limits<std::int32_t>::min();
  extreme.bounds[3] = std::numeric_limits<std::int32_t>::max();
  mapfiles::RswObject model;
  model.type = 1;
  model.model.position[0] = 1.0e30f;
  model.model.scale[1] = std::numeric_limits<float>::quiet_NaN();
  model.model.animSpeed = 1.0e30f;
  extreme.objects.push_back(model);
  seeds.push_back(mapfiles::WriteRsw(extreme));
}
