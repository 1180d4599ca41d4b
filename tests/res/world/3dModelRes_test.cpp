#include "res/3dModelRes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/api/CodePage.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ServiceSettings.h"
#include "res/TextureFactory.h"
#include "support/ScopedValue.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/ModelFiles.h"
#include "writers/RsmWriter.h"

namespace {

using mapfiles::RsmFace;
using mapfiles::RsmFile;
using mapfiles::RsmNode;
using mapfiles::WriteRsm;

RsmFile Sample(std::uint8_t minor) {
  RsmFile f;
  f.minor = minor;
  f.textures = {"a.bmp", "b.bmp", "c.bmp"};
  RsmNode root;
  root.name = "root";
  root.textureIndexes = {2, 0, 1};
  root.rotKeys = {{0, 0, 0, 0, 1}, {10, 0, 0.5f, 0, 0.8660254f}};
  RsmNode child;
  child.name = "child";
  child.parentName = "root";
  child.textureIndexes = {1};
  f.nodes = {root, child};
  f.posKeys = {{0, 1, 2, 3}, {5, 4, 5, 6}};
  mapfiles::RsmBox box;
  f.boxes = {box};
  return f;
}

struct Loaded {
  C3dModelRes model;
  bool ok = false;
};

std::unique_ptr<Loaded> Load(const RsmFile& f) {
  auto l = std::make_unique<Loaded>();
  const auto bytes = WriteRsm(f);
  l->ok = l->model.LoadFromMemory(bytes.data(), bytes.size(), "model\\test.rsm");
  return l;
}

TEST(C3dModelResTest, VersionTable) {
  struct Case {
    std::uint8_t minor;
    std::uint8_t alpha;
    std::size_t posKeys, boxes;
    float boxSizeX;
    std::uint32_t colour;
  };
  const Case cases[] = {
      {0, 255, 2, 0, 0, 0xFF808080u},  {1, 255, 2, 0, 0, 0xFFFFFFFFu},  {2, 255, 2, 1, 10, 0xFF808080u},
      {3, 255, 2, 1, 13, 0xFF808080u}, {4, 200, 2, 1, 13, 0xFF808080u}, {5, 200, 0, 1, 13, 0xFF808080u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.minor));
    auto l = Load(Sample(c.minor));
    ASSERT_TRUE(l->ok);
    const C3dModelRes& m = l->model;
    EXPECT_EQ(m.animLength, 100);
    EXPECT_EQ(m.shadingType, 1);
    EXPECT_EQ(m.alpha, c.alpha);
    EXPECT_EQ(m.name, "model\\test.rsm");
    ASSERT_EQ(m.nodes.size(), 2u);
    const C3dModelNode& root = *m.nodes[0];
    EXPECT_EQ(root.alpha, c.alpha);
    EXPECT_EQ(root.posKeys.keys.size(), c.posKeys);
    EXPECT_EQ(root.rotKeys.keys.size(), 2u);
    EXPECT_EQ(root.mesh->texVertices[0].colour, c.colour);
    EXPECT_EQ(root.textureNames, (std::vector<std::string>{"c.bmp", "a.bmp", "b.bmp"}));
    ASSERT_EQ(m.volumeBoxes.size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(m.volumeBoxes[0].size.x, c.boxSizeX);
      EXPECT_EQ(m.volumeBoxes[0].size.y, 5.0f);
      EXPECT_EQ(m.volumeBoxes[0].size.z, c.boxSizeX);
    }
    EXPECT_EQ(m.rootNames, (std::vector<std::string>{"root"}));
    EXPECT_EQ(m.meshes.at("child"), m.nodes[1]->mesh.get());
  }
}

TEST(C3dModelResTest, VolumeBoxFlagKeepsTheStoredSize) {
  RsmFile f = Sample(3);
  f.boxes[0].flag = 1;
  auto l = Load(f);
  ASSERT_TRUE(l->ok);
  ASSERT_EQ(l->model.volumeBoxes.size(), 1u);
  EXPECT_EQ(l->model.volumeBoxes[0].size.x, 10.0f);
  EXPECT_EQ(l->model.volumeBoxes[0].size.z, 10.0f);
  EXPECT_EQ(l->model.volumeBoxes[0].flag, 1);
}

TEST(C3dModelResTest, OneOneSmoothsAsOneGroup) {
  RsmFile f = Sample(1);
  RsmNode& n = f.nodes[0];
  n.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
  RsmFace a, b;
  a.vertex[0] = 0, a.vertex[1] = 1, a.vertex[2] = 2, a.smoothGroup = 4;
  b.vertex[0] = 0, b.vertex[1] = 3, b.vertex[2] = 1, b.smoothGroup = 9;  // not stored in 1.1
  n.faces = {a, b};
  auto l = Load(f);
  ASSERT_TRUE(l->ok);
  const CMeshNormalBuilder& mesh = *l->model.nodes[0]->mesh;
  for (const ModelFace& face : mesh.faces) EXPECT_EQ(face.smoothGroup, 0);
  EXPECT_FLOAT_EQ(mesh.cornerNormals[0].x, 0.70710677f);
  EXPECT_FLOAT_EQ(mesh.cornerNormals[0].z, 0.70710677f);
}

TEST(C3dModelResTest, OffsetMatrixSortAndParents) {
  RsmFile f = Sample(5);
  RsmNode& n = f.nodes[0];
  n.offset[9] = 5;  // translation (5, 0, 0)
  n.vertices = {{1, 2, 3}, {1, 0, 0}, {0, 1, 0}};
  n.faces.clear();
  for (std::uint16_t tex : {2, 0, 1, 0}) {
    RsmFace face;
    face.texture = tex;
    face.twoSided = tex;
    n.faces.push_back(face);
  }
  RsmNode grandchild;
  grandchild.name = "grandchild";
  grandchild.parentName = "child";
  RsmNode orphan;
  orphan.name = "orphan";
  orphan.parentName = "nobody";
  f.nodes.push_back(grandchild);
  f.nodes.push_back(orphan);
  auto l = Load(f);
  ASSERT_TRUE(l->ok);
  const C3dModelRes& m = l->model;
  const CMeshNormalBuilder& mesh = *m.nodes[0]->mesh;
  EXPECT_EQ(mesh.vertices[0].x, 6.0f);
  EXPECT_EQ(mesh.vertices[0].y, 2.0f);
  EXPECT_EQ(mesh.vertices[0].z, 3.0f);
  std::vector<int> order;
  for (const ModelFace& face : mesh.faces) order.push_back(face.texture);
  EXPECT_EQ(order, (std::vector<int>{0, 0, 1, 2}));
  C3dModelNode* child = m.FindNode("child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parent, m.nodes[0].get());
  EXPECT_EQ(m.nodes[0]->children, (std::vector<C3dModelNode*>{child}));
  EXPECT_EQ(m.FindNode("grandchild")->parent, child);
  EXPECT_EQ(m.FindNode("orphan")->parent, nullptr);
  EXPECT_EQ(m.FindNode("Child"), nullptr);  // names compare case-sensitively
}

// Parents are linked through one look-up a node: a repeated name links to its first node (the one
// FindNode finds), and a root of 50 000 children or a chain of 30 000 links in full.
TEST(C3dModelResTest, ParentLinksByNameInOnePass) {
  RsmFile f = Sample(5);
  RsmNode twin = f.nodes[0];  // a second node named "root"
  twin.parentName.clear();
  f.nodes.push_back(twin);
  RsmNode late;
  late.name = "late";
  late.parentName = "root";
  f.nodes.push_back(late);
  auto l = Load(f);
  ASSERT_TRUE(l->ok);
  const C3dModelRes& m = l->model;
  EXPECT_EQ(m.nodes[3]->parent, m.nodes[0].get());
  EXPECT_EQ(m.nodes[0]->children, (std::vector<C3dModelNode*>{m.nodes[1].get(), m.nodes[3].get()}));
  EXPECT_TRUE(m.nodes[2]->children.empty());

  ScopedCpuTextureFactory textures;
  const struct {
    const char* what;
    RsmFile file;
  } rows[] = {{"wide", mapfiles::WideModel(50000)}, {"deep", mapfiles::ChainModel(30000)}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto shaped = Load(row.file);
    ASSERT_TRUE(shaped->ok);
    const auto& nodes = shaped->model.nodes;
    ASSERT_EQ(nodes.size(), row.file.nodes.size());
    for (std::size_t i = 1; i < nodes.size(); ++i) {
      const C3dModelNode* expected = std::string(row.what) == "wide" ? nodes[0].get() : nodes[i - 1].get();
      ASSERT_EQ(nodes[i]->parent, expected) << i;
    }
  }
}

TEST(C3dModelResTest, TexturesAreAcquiredByNameAndReleasedWithTheModel) {
  ScopedCpuTextureFactory factory;
  std::vector<std::weak_ptr<TextureHandle>> held;
  {
    auto l = Load(Sample(5));
    ASSERT_TRUE(l->ok);
    // One acquisition per node texture index, in node order, a shared name asked for once per use.
    EXPECT_EQ(factory.acquired, (std::vector<std::string>{"c.bmp", "a.bmp", "b.bmp", "b.bmp"}));
    for (const auto& n : l->model.nodes) {
      SCOPED_TRACE(n->name);
      ASSERT_EQ(n->textures.size(), n->textureNames.size());
      for (std::size_t i = 0; i < n->textures.size(); ++i) {
        ASSERT_NE(n->textures[i], nullptr);
        EXPECT_EQ(n->textures[i]->Name(), n->textureNames[i]);
        held.push_back(n->textures[i]);
      }
    }
    // Reset releases every texture; a reload acquires them afresh.
    l->model.Reset();
    for (const auto& w : held) EXPECT_TRUE(w.expired());
    held.clear();
    const auto bytes = WriteRsm(Sample(2));
    ASSERT_TRUE(l->model.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(factory.acquired.size(), 8u);
    for (const auto& n : l->model.nodes) held.insert(held.end(), n->textures.begin(), n->textures.end());
    ASSERT_EQ(held.size(), 4u);
    for (const auto& w : held) EXPECT_FALSE(w.expired());
  }
  // Destroying the model releases them too.
  for (const auto& w : held) EXPECT_TRUE(w.expired());

  // A refused file asks for no texture.
  factory.acquired.clear();
  RsmFile bad = Sample(5);
  bad.nodes[1].faces[0].texture = 1;
  EXPECT_FALSE(Load(bad)->ok);
  EXPECT_TRUE(factory.acquired.empty());
}

// A face whose smoothing group lies outside 0 to 31 is flat on its own; the node and the model load.
TEST(C3dModelResTest, AFaceOutsideTheSmoothingGroupsIsFlat) {
  for (std::int32_t group : {32, -1, 0x7FFFFFFF}) {
    SCOPED_TRACE(group);
    RsmFile f = Sample(5);
    f.nodes[0].faces[0].smoothGroup = group;
    auto l = Load(f);
    ASSERT_TRUE(l->ok);
    const CMeshNormalBuilder* mesh = l->model.nodes[0]->mesh.get();
    ASSERT_NE(mesh, nullptr);
    std::size_t flat = 0;
    for (std::size_t i = 0; i < mesh->faces.size(); ++i) {
      if (mesh->faces[i].smoothGroup != group) continue;
      ++flat;
      for (int k = 0; k < 3; ++k) EXPECT_EQ(mesh->cornerNormals[3 * i + k].y, mesh->faceNormals[i].y);
    }
    EXPECT_EQ(flat, 1u);
  }
}

TEST(C3dModelResTest, RefusedFilesLeaveTheModelEmpty) {
  // "지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다"
  constexpr const char* kBadVersion =
      "\xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 \xB9\xF6\xC1\xAF\xC0\xD4\xB4\xCF\xB4\xD9. "
      "\xB3\xBB\xBF\xEB\xB9\xB0\xC0\xCC \xB1\xFA\xC1\xAE\xC0\xD6\xC0\xBB \xBC\xF6 "
      "\xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9";
  struct Case {
    const char* name;
    void (*edit)(RsmFile&);
    const char* box = nullptr;  // the error box a refused header shows; malformed content shows none
  };
  const Case cases[] = {
      // "잘못된 포맷의 모델파일임."
      {"wrong magic", [](RsmFile& f) { f.magic[1] = 'X'; },
       "\xC0\xDF\xB8\xF8\xB5\xC8 \xC6\xF7\xB8\xCB\xC0\xC7 \xB8\xF0\xB5\xA8\xC6\xC4\xC0\xCF\xC0\xD3."},
      {"1.6", [](RsmFile& f) { f.minor = 6; }, kBadVersion},
      {"2.0", [](RsmFile& f) { f.major = 2, f.minor = 0; }, kBadVersion},
      {"texture index past the model's list", [](RsmFile& f) { f.nodes[0].textureIndexes = {3}; }},
      {"negative texture index", [](RsmFile& f) { f.nodes[0].textureIndexes = {-1}; }},
      {"face texture past the node's list", [](RsmFile& f) { f.nodes[1].faces[0].texture = 1; }},
      {"face vertex past the vertices", [](RsmFile& f) { f.nodes[0].faces[0].vertex[2] = 3; }},
      {"face texture vertex past the list", [](RsmFile& f) { f.nodes[0].faces[0].texVertex[1] = 1; }},
      {"parent cycle", [](RsmFile& f) { f.nodes[0].parentName = "child"; }},
      {"own parent", [](RsmFile& f) { f.nodes[1].parentName = "child"; }},
  };
  // The texts are in the code page; the system's box gets them in UTF-8.
  ScopedValue<int> codePage(ServiceCodePage, 949);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ScopedMessageBoxRecorder boxes;
    RsmFile f = Sample(5);
    c.edit(f);
    auto l = Load(f);
    EXPECT_FALSE(l->ok);
    EXPECT_TRUE(l->model.nodes.empty());
    EXPECT_TRUE(l->model.meshes.empty());
    ASSERT_EQ(boxes.shown.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(boxes.shown[0].text, plat::MultiByteToUtf8(949, c.box));
    }
  }
  // Counts patched past the end, and every truncation, fail without reading past the image.
  for (std::uint8_t minor : {1, 3, 5}) {
    const auto full = WriteRsm(Sample(minor));
    for (std::size_t n = 6; n < full.size(); ++n) {
      C3dModelRes m;
      ASSERT_FALSE(m.LoadFromMemory(full.data(), n)) << n;
    }
    for (std::size_t at = 6; at + 4 <= full.size(); ++at) {
      auto bad = full;
      const std::int32_t huge = 0x7FFFFFF0;
      std::memcpy(bad.data() + at, &huge, 4);
      C3dModelRes m;
      m.LoadFromMemory(bad.data(), bad.size());
    }
  }
}

}  // namespace
