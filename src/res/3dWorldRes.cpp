#include "res/3dWorldRes.h"

#include "math/AngleTables.h"
#include "math/Matrix3x4.h"
#include "math/SpanReader.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {

enum ObjectType { kModelObject = 1, kLightObject = 2, kSoundObject = 3, kEffectObject = 4 };
constexpr std::size_t kLightRecordBytes = 108;

float Radians(std::int32_t degrees) {
  return static_cast<float>(degrees) / 180.0f * kTablePi;
}

// Reads a node and, below the deepest level, its four children, depth first.
std::unique_ptr<WorldQuadNode> ReadQuadNode(SpanReader& in, int depth, WorldQuadNode* parent) {
  auto node = std::make_unique<WorldQuadNode>();
  node->parent = parent;
  node->max = ReadVector(in);
  node->min = ReadVector(in);
  node->halfSize = ReadVector(in);
  node->centre = ReadVector(in);
  if (depth < kQuadTreeDepth) {
    for (auto& c : node->child) c = ReadQuadNode(in, depth + 1, node.get());
  }
  return node;
}

C3dWorldRes g_worldPrototype;
CResTypeRegistration g_worldType("rsw", &g_worldPrototype);

}  // namespace

bool C3dWorldRes::Load(const char* path) {
  Reset();
  CFile file;
  if (!file.Open(path, CFile::kModeRead, true)) return false;
  return LoadFromMemory(file.Data(), file.GetSize());
}

void C3dWorldRes::Reset() {
  models.clear();
  effects.clear();
  sounds.clear();
  quadTree.reset();
  unknownObjects = 0;
}

bool C3dWorldRes::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  Reset();
  SpanReader in(data, size);
  if (!in.ReadMagic("QRSW")) {
    ShowErrorBox("Invalid Format");
    return false;
  }
  const std::uint8_t maj = in.U8();
  const std::uint8_t min = in.U8();
  if (in.Failed()) return false;
  if ((maj == 2 && min > 1) || maj > 2) {
    ShowErrorBox("C3dWorldRes :: Unsupported Version");
    return false;
  }
  major = maj;
  minor = min;

  in.Skip(40);
  groundName = in.FieldText(40);
  attrName = HasFrom(4) ? in.FieldText(40) : std::string();
  sourceName = in.FieldText(40);
  waterLevel = HasFrom(3) ? in.F32() : 0.0f;
  if (HasFrom(8)) {
    waterType = in.I32();
    waveHeight = in.F32();
    waveSpeed = in.F32();
    wavePitch = in.F32();
  } else {
    waterType = 0;
    waveHeight = 1.0f;
    waveSpeed = 2.0f;
    wavePitch = 50.0f;
  }
  waterAnimSpeed = HasFrom(9) ? in.I32() : 3;
  if (HasFrom(5)) {
    lightLongitude = in.I32();
    lightLatitude = in.I32();
    for (float& c : diffuse) c = in.F32();
    for (float& c : ambient) c = in.F32();
  } else {
    lightLongitude = lightLatitude = 45;
    for (float& c : diffuse) c = 1.0f;
    for (float& c : ambient) c = 0.3f;
  }
  if (HasFrom(7)) in.Skip(4);
  if (HasFrom(6)) {
    for (std::int32_t& b : bounds) b = in.I32();
  } else {
    bounds[0] = -500, bounds[1] = 500, bounds[2] = -500, bounds[3] = 500;
  }
  if (in.Failed()) return false;

  // (0, 1, 0) turned about x by the second angle, then about y by the first.
  Matrix3x4 turn;
  turn.MakeRotationX(Radians(lightLatitude));
  turn.RotateY(Radians(lightLongitude));
  lightDirection = turn.TransformPoint(Vector3(0.0f, 1.0f, 0.0f));

  const std::int32_t count = in.I32();
  // Every object has at least its 4-byte type: a count the rest of the file cannot hold is refused.
  if (in.Failed() || !in.Fits(count, 4)) return false;
  for (std::int32_t i = 0; i < count && !in.Failed(); ++i) {
    const std::int32_t type = in.I32();
    switch (type) {
      case kModelObject: {
        WorldModelInstance m;
        if (HasFrom(3)) {
          m.name = in.FieldText(40);
          m.animType = in.I32();
          m.animSpeed = in.F32();
          m.blockType = in.I32();
        }
        m.modelName = in.FieldText(80);
        m.nodeName = in.FieldText(80);
        m.position = ReadVector(in);
        m.rotation = ReadVector(in);
        m.scale = ReadVector(in);
        if (!(m.animSpeed > 0.0f && m.animSpeed <= 100.0f)) m.animSpeed = 1.0f;
        if (!in.Failed()) models.push_back(std::move(m));
        break;
      }
      case kLightObject:
        in.Skip(kLightRecordBytes);
        break;
      case kSoundObject: {
        WorldSoundSource s;
        s.name = in.FieldText(80);
        s.waveName = in.FieldText(80);
        s.position = ReadVector(in);
        s.volume = in.F32();
        s.width = in.I32();
        s.height = in.I32();
        s.range = in.F32();
        s.cycle = major == 2 ? in.F32() : 4.0f;
        if (!in.Failed()) sounds.push_back(std::move(s));
        break;
      }
      case kEffectObject: {
        WorldEffectSource e;
        e.name = in.FieldText(80);
        e.position = ReadVector(in);
        e.effectId = in.I32();
        e.emitSpeed = in.F32();
        for (float& p : e.param) p = in.F32();
        if (!in.Failed()) effects.push_back(std::move(e));
        break;
      }
      default:
        ++unknownObjects;  // no record follows
        break;
    }
  }
  if (in.Failed()) {
    Reset();
    return false;
  }

  if (major == 2 && minor == 1) {
    if (!in.Fits(kQuadTreeNodes, kQuadNodeBytes)) {
      Reset();
      return false;
    }
    quadTree = ReadQuadNode(in, 0, nullptr);
  }

  return true;
}
