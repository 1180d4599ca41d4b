#include "encoders/SampleFigures.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace fixtures {
namespace {

constexpr float kDegree = 3.14159265358979f / 180.0f;

struct Vec {
  float x, y, z;
};

// A box of six faces (four vertices each, wound counter-clockwise seen from outside) on one bone,
// coloured by the texel at (u, v).
void AddBox(GlbMesh& mesh, Vec centre, Vec half, std::uint16_t joint, float u, float v) {
  const float c[3] = {centre.x, centre.y, centre.z};
  const float h[3] = {half.x, half.y, half.z};
  for (int a = 0; a < 3; ++a) {
    for (int s : {1, -1}) {
      const int b = (a + 1) % 3, d = (a + 2) % 3;
      const auto first = static_cast<std::uint32_t>(mesh.positions.size() / 3);
      const int corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const auto& k : corners) {
        float p[3];
        p[a] = c[a] + static_cast<float>(s) * h[a];
        p[b] = c[b] + static_cast<float>(k[0]) * h[b];
        p[d] = c[d] + static_cast<float>(k[1]) * h[d];
        float n[3] = {0, 0, 0};
        n[a] = static_cast<float>(s);
        mesh.positions.insert(mesh.positions.end(), {p[0], p[1], p[2]});
        mesh.normals.insert(mesh.normals.end(), {n[0], n[1], n[2]});
        mesh.uvs.insert(mesh.uvs.end(), {u, v});
        mesh.joints.insert(mesh.joints.end(), {joint, 0, 0, 0});
        mesh.weights.insert(mesh.weights.end(), {1, 0, 0, 0});
      }
      if (s > 0) {
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      } else {
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
      }
    }
  }
}

GlbNode Bone(const char* name, int parent, Vec at) {
  GlbNode n;
  n.name = name;
  n.parent = parent;
  n.translation[0] = at.x;
  n.translation[1] = at.y;
  n.translation[2] = at.z;
  return n;
}

// Inverse bind matrices of bones that are only moved (not turned) at rest: the world places given.
std::vector<float> InverseBinds(const std::vector<Vec>& places) {
  std::vector<float> out;
  for (const Vec& p : places)
    out.insert(out.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p.x, -p.y, -p.z, 1});
  return out;
}

// A rotation channel about one axis (0 x, 1 y, 2 z) through the given angles (degrees) at the times.
GlbChannel Turn(int node, int axis, const std::vector<float>& times, const std::vector<float>& degrees) {
  GlbChannel c;
  c.node = node;
  c.path = "rotation";
  c.times = times;
  for (float d : degrees) {
    float q[4] = {0, 0, 0, std::cos(d * kDegree / 2)};
    q[axis] = std::sin(d * kDegree / 2);
    c.values.insert(c.values.end(), {q[0], q[1], q[2], q[3]});
  }
  return c;
}

GlbChannel Move(int node, const std::vector<float>& times, const std::vector<Vec>& places) {
  GlbChannel c;
  c.node = node;
  c.path = "translation";
  c.times = times;
  for (const Vec& p : places) c.values.insert(c.values.end(), {p.x, p.y, p.z});
  return c;
}

// Four texels: skin, shirt, trousers, hair.
GlbImage FigureColours() {
  GlbImage img;
  img.name = "sample3d.png";
  img.data = WritePngRgba(2, 2, {0xFFE0B090, 0xFF3060C0, 0xFF404850, 0xFF503018});
  return img;
}

}  // namespace

namespace {

enum : int { kHips, kChest, kHead, kArmL, kArmR, kLegL, kLegR, kBody };

// The figure's skeleton: seven bones and the node "body" that holds the skinned mesh (mesh 0).
void FigureSkeleton(GlbModel& m) {
  m.nodes = {Bone("hips", -1, {0, 5, 0}),
             Bone("chest", kHips, {0, 2, 0}),
             Bone("head", kChest, {0, 2, 0}),
             Bone("arm_l", kChest, {1.5f, 1.5f, 0}),
             Bone("arm_r", kChest, {-1.5f, 1.5f, 0}),
             Bone("leg_l", kHips, {0.7f, 0, 0}),
             Bone("leg_r", kHips, {-0.7f, 0, 0}),
             Bone("body", -1, {0, 0, 0})};
  m.nodes[kBody].mesh = 0;
  m.nodes[kBody].skinned = true;
  m.joints = {kHips, kChest, kHead, kArmL, kArmR, kLegL, kLegR};
  m.inverseBind = InverseBinds(
      {{0, 5, 0}, {0, 7, 0}, {0, 9, 0}, {1.5f, 8.5f, 0}, {-1.5f, 8.5f, 0}, {0.7f, 5, 0}, {-0.7f, 5, 0}});
  m.images = {FigureColours()};
}

// The figure's boxes in mesh order, each with the part of the player figure it belongs to (0 head,
// 1 hair, 2 body, 3 trousers, 4 legs).
constexpr float kSkinU = 0.25f, kShirtU = 0.75f, kTopV = 0.25f, kBottomV = 0.75f;
struct FigureBox {
  int part;
  Vec centre, half;
  int bone;
  float u, v;
};
constexpr FigureBox kFigureBoxes[] = {
    {3, {0, 5.3f, 0}, {1.0f, 0.5f, 0.55f}, kHips, kSkinU, kBottomV},  // belt in the trousers' colour
    {2, {0, 7.0f, 0}, {1.2f, 1.5f, 0.6f}, kChest, kShirtU, kTopV},
    {0, {0, 9.9f, 0}, {0.8f, 0.9f, 0.8f}, kHead, kSkinU, kTopV},
    {1, {0, 10.9f, 0}, {0.85f, 0.15f, 0.85f}, kHead, kShirtU, kBottomV},  // hair
    {2, {1.65f, 7.2f, 0}, {0.35f, 1.4f, 0.35f}, kArmL, kShirtU, kTopV},
    {2, {-1.65f, 7.2f, 0}, {0.35f, 1.4f, 0.35f}, kArmR, kShirtU, kTopV},
    {4, {0.6f, 2.45f, 0}, {0.4f, 2.45f, 0.45f}, kLegL, kSkinU, kBottomV},
    {4, {-0.6f, 2.45f, 0}, {0.4f, 2.45f, 0.45f}, kLegR, kSkinU, kBottomV},
};

// The boxes of one part (-1: all of them), in mesh order.
void AddFigureBoxes(GlbMesh& mesh, int part) {
  for (const FigureBox& b : kFigureBoxes)
    if (part < 0 || b.part == part)
      AddBox(mesh, b.centre, b.half, static_cast<std::uint16_t>(b.bone), b.u, b.v);
}

GlbAnimation FigureAnimation(FigureAction action);

// The model turned a quarter about x, from y up to z up (the player figure's parts are drawn z up):
// a vector (x, y, z) becomes (x, -z, y), and so do the vector parts of rotations and the translations
// of the (translation-only) inverse binds.
void ToZUp(float* v) {
  const float y = v[1], z = v[2];
  v[1] = -z;
  v[2] = y;
}

GlbModel ZUp(GlbModel m) {
  for (GlbNode& n : m.nodes) {
    ToZUp(n.translation);
    ToZUp(n.rotation);
  }
  for (GlbMesh& mesh : m.meshes) {
    for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3) ToZUp(&mesh.positions[i]);
    for (std::size_t i = 0; i + 2 < mesh.normals.size(); i += 3) ToZUp(&mesh.normals[i]);
  }
  for (std::size_t j = 0; j + 15 < m.inverseBind.size(); j += 16) ToZUp(&m.inverseBind[j + 12]);
  for (GlbAnimation& a : m.animations)
    for (GlbChannel& c : a.channels) {
      const std::size_t step = c.path == "rotation" ? 4 : 3;
      if (c.path == "scale") continue;
      for (std::size_t i = 0; i + step <= c.values.size(); i += step) ToZUp(&c.values[i]);
    }
  return m;
}

}  // namespace

GlbModel SampleFigure(FigureAction action) {
  GlbModel m;
  FigureSkeleton(m);
  GlbMesh body;
  body.name = "body";
  AddFigureBoxes(body, -1);
  body.image = 0;
  m.meshes = {body};
  m.animations = {FigureAnimation(action)};
  return m;
}

namespace {

GlbAnimation FigureAnimation(FigureAction action) {
  GlbAnimation a;
  switch (action) {
    case FigureAction::kStand:
      a.name = "stand";
      a.channels = {Move(kHips, {0, 1, 2}, {{0, 5, 0}, {0, 4.9f, 0}, {0, 5, 0}}),
                    Turn(kArmL, 2, {0, 1, 2}, {0, 4, 0}), Turn(kArmR, 2, {0, 1, 2}, {0, -4, 0})};
      break;
    case FigureAction::kMove: {
      a.name = "move";
      // A stride of two seconds: half a second in, the legs are furthest apart.
      const std::vector<float> t = {0, 0.5f, 1, 1.5f, 2};
      a.channels = {Turn(kLegL, 0, t, {0, 30, 0, -30, 0}), Turn(kLegR, 0, t, {0, -30, 0, 30, 0}),
                    Turn(kArmL, 0, t, {0, -25, 0, 25, 0}), Turn(kArmR, 0, t, {0, 25, 0, -25, 0})};
      break;
    }
    case FigureAction::kAttack:
      a.name = "attack";
      a.channels = {Turn(kArmR, 0, {0, 0.3f, 0.5f, 0.8f}, {0, -150, -60, 0}),
                    Turn(kChest, 1, {0, 0.3f, 0.8f}, {0, -20, 0})};
      break;
    case FigureAction::kDead:
      a.name = "dead";
      a.channels = {Turn(kHips, 0, {0, 0.6f, 1}, {0, -70, -90}),
                    Move(kHips, {0, 0.6f, 1}, {{0, 5, 0}, {0, 2, 0}, {0, 0.6f, 0}})};
      break;
    case FigureAction::kDamage:
      a.name = "damage";
      a.channels = {Turn(kChest, 0, {0, 0.15f, 0.4f}, {0, 20, 0}),
                    Turn(kHead, 0, {0, 0.15f, 0.4f}, {0, 15, 0})};
      break;
  }
  return a;
}

}  // namespace

std::vector<SampleModelFile> SamplePcModelFiles() {
  std::vector<SampleModelFile> files;
  for (int part = 0; part < 5; ++part) {
    GlbModel m;
    const std::string name = std::string("model\\3dmob\\") + kSamplePcPartModels[part];
    if (part == 1) {
      // The hair: one rigid mesh where it sits on the figure at rest; the head's pivot carries it
      // from there as the head moves.
      GlbMesh hair;
      hair.name = "hair";
      AddBox(hair, {0, 10.9f, 0}, {0.85f, 0.15f, 0.85f}, 0, kShirtU, kBottomV);
      hair.joints.clear();
      hair.weights.clear();
      hair.image = 0;
      m.nodes = {Bone("hair", -1, {0, 0, 0})};
      m.nodes[0].mesh = 0;
      m.meshes = {hair};
      m.images = {FigureColours()};
      files.push_back({name, WriteGlb(ZUp(m))});
      continue;
    }
    FigureSkeleton(m);
    GlbMesh mesh;
    mesh.name = part == 0 ? "head" : part == 2 ? "body" : part == 3 ? "trousers" : "legs";
    AddFigureBoxes(mesh, part);
    mesh.image = 0;
    m.meshes = {mesh};
    if (part == 0) {
      // The head carries the pivot the hair hangs from (a speck at the top of the head, on the head
      // bone) and the standing animation.
      GlbMesh pivot;
      pivot.name = "hair_pivot";
      AddBox(pivot, {0, 0, 0}, {0.02f, 0.02f, 0.02f}, 0, kSkinU, kTopV);
      pivot.joints.clear();
      pivot.weights.clear();
      pivot.image = 0;
      m.meshes.push_back(pivot);
      GlbNode node = Bone("hair_pivot", kHead, {0, 1.9f, 0});
      node.mesh = 1;
      m.nodes.push_back(node);
      m.animations = {FigureAnimation(FigureAction::kStand)};
    }
    files.push_back({name, WriteGlb(ZUp(m))});
  }
  const char* const slots[] = {"move", "attack", "dead", "damage"};
  const FigureAction actions[] = {FigureAction::kMove, FigureAction::kAttack, FigureAction::kDead,
                                  FigureAction::kDamage};
  for (int i = 0; i < 4; ++i)
    files.push_back(
        {std::string("model\\3dmob_bone\\3_") + slots[i] + ".gr2", WriteGlb(ZUp(SampleFigure(actions[i])))});
  return files;
}

GlbModel SampleGuildFlag() {
  enum : int { kPole, kPoleMesh, kCloth1, kCloth2, kCloth3, kCloth4, kCloth };
  GlbModel m;
  m.nodes = {Bone("pole", -1, {0, 0, 0}),         Bone("pole_mesh", kPole, {0, 0, 0}),
             Bone("cloth_1", kPole, {0, 0, 18}),  Bone("cloth_2", kCloth1, {4, 0, 0}),
             Bone("cloth_3", kCloth2, {4, 0, 0}), Bone("cloth_4", kCloth3, {4, 0, 0}),
             Bone("cloth", -1, {0, 0, 0})};
  m.nodes[kPoleMesh].mesh = 0;
  m.nodes[kCloth].mesh = 1;
  m.nodes[kCloth].skinned = true;
  m.joints = {kPole, kCloth1, kCloth2, kCloth3, kCloth4};
  m.inverseBind = InverseBinds({{0, 0, 0}, {0, 0, 18}, {4, 0, 18}, {8, 0, 18}, {12, 0, 18}});

  GlbMesh pole;
  pole.name = "pole";
  AddBox(pole, {0, 0, 12.5f}, {0.3f, 0.3f, 12.5f}, 0, 0.25f, 0.25f);
  pole.joints.clear();
  pole.weights.clear();
  pole.image = 0;

  // The cloth: four columns of two vertices, from the pole outwards, each column on its own bone; the
  // image spans it.
  GlbMesh cloth;
  cloth.name = "cloth";
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 2; ++row) {
      const float x = 4.0f * static_cast<float>(col);
      cloth.positions.insert(cloth.positions.end(), {x, 0, 24.0f - 6.0f * static_cast<float>(row)});
      cloth.normals.insert(cloth.normals.end(), {0, -1, 0});
      cloth.uvs.insert(cloth.uvs.end(), {static_cast<float>(col) / 3.0f, static_cast<float>(row)});
      cloth.joints.insert(cloth.joints.end(), {static_cast<std::uint16_t>(1 + col), 0, 0, 0});
      cloth.weights.insert(cloth.weights.end(), {1, 0, 0, 0});
    }
  }
  for (std::uint32_t col = 0; col < 3; ++col) {
    const std::uint32_t a = col * 2;
    cloth.indices.insert(cloth.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
  }
  cloth.image = 1;
  m.meshes = {pole, cloth};
  GlbImage wood;
  wood.name = "guildflag_pole.png";
  wood.data = WritePngRgba(1, 1, {0xFF806040});
  GlbImage banner;
  banner.name = "guildflag_cloth.png";
  banner.data = WritePngRgba(2, 2, {0xFFC02020, 0xFFF0D040, 0xFFF0D040, 0xFFC02020});
  m.images = {wood, banner};

  GlbAnimation wave;
  wave.name = "wave";
  const std::vector<float> t = {0, 0.5f, 1, 1.5f, 2};
  wave.channels = {Turn(kCloth2, 2, t, {0, 12, 0, -12, 0}), Turn(kCloth3, 2, t, {-12, 0, 12, 0, -12}),
                   Turn(kCloth4, 2, t, {0, -12, 0, 12, 0})};
  m.animations = {wave};
  return m;
}

std::vector<SampleModelFile> SampleModelFiles() {
  return {
      {std::string("model\\3dmob\\") + kSample3dModel, WriteGlb(SampleFigure(FigureAction::kStand))},
      {"model\\3dmob_bone\\0_move.gr2", WriteGlb(SampleFigure(FigureAction::kMove))},
      {"model\\3dmob_bone\\0_attack.gr2", WriteGlb(SampleFigure(FigureAction::kAttack))},
      {"model\\3dmob_bone\\0_dead.gr2", WriteGlb(SampleFigure(FigureAction::kDead))},
      {"model\\3dmob_bone\\0_damage.gr2", WriteGlb(SampleFigure(FigureAction::kDamage))},
      {"model\\3dmob\\guildflag90_1.gr2", WriteGlb(SampleGuildFlag())},
  };
}

std::vector<SampleScript> SampleJobNameScripts() {
  return {
      {"Lua Files\\DataInfo\\jobName_F",
       "function ReqJobName(id)\n"
       "  return JobNameTable[id]\n"
       "end\n"},
      {"Lua Files\\DataInfo\\jobName",
       "JobNameTable = {\n"
       "  [" +
           std::to_string(kSample3dJob) + "] = \"" + kSample3dModel +
           "\",\n"
           "  [" +
           std::to_string(kSamplePcStandJob) + "] = \"" + kSamplePcPartModels[0] +
           "\",\n"
           "}\n"},
  };
}

}  // namespace fixtures
