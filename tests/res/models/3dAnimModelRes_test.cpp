// Animated model files: the header by version, frames and shared texture vertices, the node tree,
// malformed files (every count checked against the file), the load through the resource cache and
// the vertex-colour routine.
#include "res/3dAnimModelRes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "res/TextureFactory.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/RsxWriter.h"

namespace {

std::vector<std::string> Boxes(const plat::RecordingMessageBoxPort& port) {
  std::vector<std::string> texts;
  for (const auto& b : port.shown) texts.push_back(b.text);
  return texts;
}

bool Load(C3dAnimModelRes& m, const std::vector<std::uint8_t>& bytes) {
  return m.LoadFromMemory(bytes.data(), bytes.size());
}

RsxFile ThreeNodeModel(int frames) {
  RsxFile s;
  s.frameCount = frames;
  s.textures = {"a.bmp", "b.bmp", "c.bmp"};
  s.mainName = "body";
  s.nodes = {TriangleNode("body", "", frames), TriangleNode("arm", "body", frames),
             TriangleNode("hand", "arm", frames)};
  s.nodes[0].textures = {2, 0};
  return s;
}

TEST(AnimModelRes, HeaderFieldsFollowTheVersion) {
  struct Case {
    std::uint8_t major, minor;
    bool hasScale, hasAlpha;
  } cases[] = {
      {1, 3, true, true},   {1, 4, true, false},  {1, 2, true, false},
      {1, 1, false, false}, {2, 3, false, false}, {0, 9, false, false},
  };
  for (const Case& c : cases) {
    plat::ScopedMessageBoxRecorder boxes;
    RsxFile s = ThreeNodeModel(2);
    s.major = c.major;
    s.minor = c.minor;
    s.scale = 3.5f;
    s.headerFloats[0] = 1;
    s.headerFloats[1] = 2;
    s.headerFloats[2] = 3;
    s.alpha = 99;
    s.mode = 7;
    s.third = -4;
    C3dAnimModelRes m;
    ASSERT_TRUE(Load(m, WriteRsx(s))) << int(c.major) << "." << int(c.minor);
    EXPECT_EQ(m.scale, c.hasScale ? 3.5f : 1.0f);
    EXPECT_EQ(m.headerFloats[2], c.hasScale ? 3.0f : 0.0f);
    EXPECT_EQ(m.alpha, c.hasAlpha ? 99 : 255);
    EXPECT_EQ(m.mode, 7);
    EXPECT_EQ(m.frameCount, 2);
    EXPECT_EQ(m.thirdValue, -4);
    EXPECT_EQ(m.nodes.size(), 3u);
    EXPECT_TRUE(boxes.shown.empty());
  }
  C3dAnimModelRes fresh;
  EXPECT_EQ(fresh.mode, 2);
  EXPECT_EQ(fresh.alpha, 255);
  EXPECT_EQ(fresh.scale, 1.0f);
}

TEST(AnimModelRes, NoNodesLoadsWithTheMainNameAsRoot) {
  RsxFile s;
  s.mainName = "only";
  C3dAnimModelRes m;
  ASSERT_TRUE(Load(m, WriteRsx(s)));
  EXPECT_TRUE(m.nodes.empty());
  EXPECT_EQ(m.rootNames, std::vector<std::string>{"only"});
}

TEST(AnimModelRes, FramesTexturesAndTheNodeTree) {
  ScopedCpuTextureFactory factory;
  C3dAnimModelRes m;
  ASSERT_TRUE(Load(m, WriteRsx(ThreeNodeModel(4))));
  // Every name of the model once, then each node's textures, each held by the node.
  EXPECT_EQ(factory.acquired, (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp", "c.bmp", "a.bmp"}));
  ASSERT_EQ(m.nodes.size(), 3u);
  C3dAnimModelNode* body = m.FindNode("body");
  C3dAnimModelNode* arm = m.FindNode("arm");
  C3dAnimModelNode* hand = m.FindNode("hand");
  ASSERT_TRUE(body && arm && hand);
  EXPECT_EQ(m.FindNode("Body"), nullptr);
  EXPECT_EQ(body->parent, nullptr);
  EXPECT_EQ(body->children, std::vector<C3dAnimModelNode*>{arm});
  EXPECT_EQ(arm->parent, body);
  EXPECT_EQ(hand->parent, arm);
  EXPECT_EQ(body->model, &m);
  EXPECT_EQ(body->textureNames, (std::vector<std::string>{"c.bmp", "a.bmp"}));
  EXPECT_EQ(body->textureCount, 2);
  ASSERT_EQ(body->textures.size(), 2u);
  EXPECT_EQ(body->textures[0]->Name(), "c.bmp");
  const std::weak_ptr<TextureHandle> held = body->textures[1];

  // Four frames of three vertices, frame k moved by k; the shared set only in frame 0.
  ASSERT_EQ(body->frames.size(), 4u);
  EXPECT_EQ(body->vertexCount, 3);
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(body->frames[k].vertices.size(), 3u);
    EXPECT_EQ(body->frames[k].vertices[1].x, k + 1.0f);
    EXPECT_EQ(body->frames[k].texVertices.size(), k == 0 ? 3u : 0u);
  }
  EXPECT_EQ(body->frames[0].texVertices[1].u, 1.0f);
  EXPECT_EQ(body->faceCount, 1);
  EXPECT_EQ(body->cornerColours.size(), 3u);
  EXPECT_EQ(m.rootNames, std::vector<std::string>{"body"});

  m.Reset();
  EXPECT_TRUE(m.nodes.empty());
  EXPECT_TRUE(held.expired());  // the node's use went with it
}

TEST(AnimModelRes, SharedSetIsReadOnceHoweverManyFramesAndUnsharedSetsOncePerFrame) {
  RsxFile s;
  s.frameCount = 50;
  s.nodes = {TriangleNode("n", "", 50)};
  C3dAnimModelRes shared;
  ASSERT_TRUE(Load(shared, WriteRsx(s)));
  EXPECT_EQ(shared.nodes[0]->frames[0].texVertices.size(), 3u);
  EXPECT_TRUE(shared.nodes[0]->frames[49].texVertices.empty());

  s.frameCount = 3;
  s.nodes = {TriangleNode("n", "", 3)};
  s.nodes[0].shared = 0;
  s.nodes[0].texSets = {{{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}};
  C3dAnimModelRes perFrame;
  ASSERT_TRUE(Load(perFrame, WriteRsx(s)));
  for (std::uint32_t k = 0; k < 3; ++k) {
    ASSERT_EQ(perFrame.nodes[0]->frames[k].texVertices.size(), 1u);
    EXPECT_EQ(perFrame.nodes[0]->frames[k].texVertices[0].colour, k + 1);
  }

  // A model without frames still reads a shared set and keeps it nowhere.
  s.frameCount = 0;
  s.nodes = {TriangleNode("n", "", 0)};
  s.nodes[0].vertexCount = 3;
  s.nodes[0].faces.clear();
  C3dAnimModelRes empty;
  ASSERT_TRUE(Load(empty, WriteRsx(s)));
  EXPECT_TRUE(empty.nodes[0]->frames.empty());
}

TEST(AnimModelRes, AParentNameThatNamesNoNodeLeavesARoot) {
  RsxFile s = ThreeNodeModel(1);
  s.nodes[2].parent = "nobody";
  C3dAnimModelRes m;
  ASSERT_TRUE(Load(m, WriteRsx(s)));
  EXPECT_EQ(m.FindNode("hand")->parent, nullptr);
  EXPECT_TRUE(m.FindNode("arm")->children.empty());
}

// Each case breaks one thing in a valid model; every one must fail with the box and no sanitizer
// report, and nodes appended before the fault stay.
TEST(AnimModelRes, MalformedFilesFailWithTheBox) {
  struct Case {
    const char* what;
    void (*edit)(RsxFile&);
    std::size_t nodesLeft;
  } cases[] = {
      {"lead marker", [](RsxFile& s) { s.nodes[1].leadMarker = 0x12345679; }, 1},
      {"trail marker", [](RsxFile& s) { s.nodes[0].trailMarker = 0; }, 1},
      {"more nodes than written", [](RsxFile& s) { s.nodeCount = 4; }, 3},
      {"huge node count", [](RsxFile& s) { s.nodeCount = 0x7FFFFFFF; }, 3},
      {"negative frame count", [](RsxFile& s) { s.frameCount = -1; }, 0},
      {"huge frame count", [](RsxFile& s) { s.frameCount = 0x7FFFFFFF; }, 0},
      {"frames times vertices wraps 32 bits",
       [](RsxFile& s) { s.nodes[0].vertexCount = 0x15555556; },  // * 3 frames * 12 bytes
       0},
      {"huge vertex count", [](RsxFile& s) { s.nodes[0].vertexCount = 0x7FFFFFFF; }, 0},
      {"negative vertex count", [](RsxFile& s) { s.nodes[0].vertexCount = -3; }, 0},
      {"huge texture-vertex count", [](RsxFile& s) { s.nodes[1].texVertexCount = 0x40000000; }, 1},
      {"unshared sets times frames",
       [](RsxFile& s) {
         s.nodes[0].shared = 0;
         s.nodes[0].texVertexCount = 0x15555556;  // * 3 frames * 12 bytes wraps 32 bits
       },
       0},
      {"huge face count", [](RsxFile& s) { s.nodes[2].faceCount = 0x0AAAAAAB; }, 2},
      {"negative face count", [](RsxFile& s) { s.nodes[0].faceCount = -1; }, 0},
      {"huge node texture count", [](RsxFile& s) { s.nodes[0].textureCount = 0x40000001; }, 0},
      {"texture index past the names", [](RsxFile& s) { s.nodes[0].textures = {3}; }, 0},
      {"negative texture index", [](RsxFile& s) { s.nodes[0].textures = {-1}; }, 0},
      {"face vertex past the vertices", [](RsxFile& s) { s.nodes[1].faces[0].vertex[2] = 3; }, 1},
      {"parent cycle", [](RsxFile& s) { s.nodes[0].parent = "hand"; }, 3},
      {"own parent", [](RsxFile& s) { s.nodes[1].parent = "arm"; }, 3},
  };
  for (const Case& c : cases) {
    plat::ScopedMessageBoxRecorder boxes;
    RsxFile s = ThreeNodeModel(3);
    c.edit(s);
    C3dAnimModelRes m;
    EXPECT_FALSE(Load(m, WriteRsx(s))) << c.what;
    EXPECT_EQ(Boxes(boxes), std::vector<std::string>{"data corrupt"}) << c.what;
    EXPECT_EQ(m.nodes.size(), c.nodesLeft) << c.what;
    EXPECT_TRUE(m.rootNames.empty()) << c.what;
    for (const auto& n : m.nodes) EXPECT_EQ(n->parent, nullptr) << c.what;
  }
}

TEST(AnimModelRes, FramesOfVertexLessNodesAreBackedByTheModelsOwnBytes) {
  // One node without vertices, texture vertices or faces: its frame table is backed only by the bytes
  // the model itself takes, never by bytes after the last node, so a model loads with and without
  // trailing bytes alike.
  auto model = [](int frames) {
    RsxFile s;
    s.frameCount = frames;
    s.mainName = "dummy";
    RsxNode n;
    n.name = "dummy";
    s.nodes = {n};
    return WriteRsx(s);
  };
  const std::size_t own = model(1).size();
  for (const std::size_t trailing : {std::size_t{0}, std::size_t{4096}}) {
    plat::ScopedMessageBoxRecorder boxes;
    for (const std::size_t frames : {std::size_t{1}, own, own + 1, own + 1000}) {
      std::vector<std::uint8_t> bytes = model(static_cast<int>(frames));
      bytes.resize(bytes.size() + trailing, 0);
      C3dAnimModelRes m;
      EXPECT_EQ(Load(m, bytes), frames <= own) << frames << " frames, " << trailing << " trailing bytes";
      if (frames <= own) {
        EXPECT_EQ(m.nodes.at(0)->frames.size(), frames);
      }
    }
  }
}

TEST(AnimModelRes, EveryTruncationFails) {
  const std::vector<std::uint8_t> bytes = WriteRsx(ThreeNodeModel(2));
  plat::ScopedMessageBoxRecorder boxes;
  for (std::size_t len = 0; len < bytes.size(); ++len) {
    // A copy of exactly `len` bytes, so the sanitizer sees any read past it.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + len);
    C3dAnimModelRes m;
    EXPECT_FALSE(m.LoadFromMemory(cut.data(), cut.size())) << len;
  }
  EXPECT_EQ(boxes.shown.size(), bytes.size());
}

TEST(AnimModelRes, VertexColoursByShadeKind) {
  RsxFile s = ThreeNodeModel(2);
  // The hand's corner 1 has a coloured texture vertex: that corner is lit to half range.
  s.nodes[2].texSets[0][1].colour = 0xFF00FF00u;
  C3dAnimModelRes m;
  ASSERT_TRUE(Load(m, WriteRsx(s)));
  C3dAnimModelNode* body = m.FindNode("body");
  const Vector3 toViewer(0, 0, -1);  // the triangles face -z
  const Vector3 diffuse(1.0f, 0.5f, 0.0f);
  const Vector3 ambient(0.0f, 0.0f, 0.25f);
  plat::ScopedMessageBoxRecorder boxes;

  body->ComputeVertexColours(0, Matrix3x4::Identity(), toViewer, diffuse, ambient, 0, 0x80);
  for (const auto& n : m.nodes) {
    EXPECT_EQ(n->cornerColours, std::vector<std::uint32_t>(3, 0x80FFFFFFu)) << n->name;
  }

  for (int kind : {1, 2}) {
    body->ComputeVertexColours(1, Matrix3x4::Identity(), toViewer, diffuse, ambient, kind, 0xFF);
    // 255 * (1, 0.5, 0.25) truncated; the tinted corner 128 * the same.
    EXPECT_EQ(body->cornerColours, std::vector<std::uint32_t>(3, 0xFFFF7F3Fu)) << kind;
    EXPECT_EQ(m.FindNode("hand")->cornerColours,
              (std::vector<std::uint32_t>{0xFFFF7F3Fu, 0xFF804020u, 0xFFFF7F3Fu}))
        << kind;
  }

  // Turned half round the vertical axis the face looks away: ambient light only.
  Matrix3x4 turn;
  turn.MakeRotationY(static_cast<float>(M_PI));
  body->ComputeVertexColours(0, turn, toViewer, diffuse, ambient, 1, 0x10);
  EXPECT_EQ(body->cornerColours, std::vector<std::uint32_t>(3, 0x1000003Fu));

  // A frame outside the frames leaves the colours as they are.
  m.FindNode("hand")->ComputeVertexColours(2, Matrix3x4::Identity(), toViewer, diffuse, ambient, 1, 0);
  m.FindNode("hand")->ComputeVertexColours(-1, Matrix3x4::Identity(), toViewer, diffuse, ambient, 2, 0);
  EXPECT_EQ(m.FindNode("hand")->cornerColours[0], 0x1000003Fu);
  EXPECT_TRUE(boxes.shown.empty());

  // An unknown kind: white, and the box once for each node lit.
  m.FindNode("arm")->ComputeVertexColours(0, Matrix3x4::Identity(), toViewer, diffuse, ambient, 3, 0x22);
  EXPECT_EQ(m.FindNode("hand")->cornerColours, std::vector<std::uint32_t>(3, 0x22FFFFFFu));
  EXPECT_EQ(Boxes(boxes), (std::vector<std::string>{"Invalid Shade Type", "Invalid Shade Type"}));
}

namespace {

// Two triangles folded 90 degrees along a shared edge, the second in smoothing group `secondGroup`.
RsxFile Fold(std::int32_t secondGroup) {
  RsxFile s;
  RsxNode n;
  n.name = "fold";
  n.frames = {{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}};
  ModelFace a, b;
  a.vertex[0] = 0, a.vertex[1] = 1, a.vertex[2] = 2;  // faces -z
  b.vertex[0] = 0, b.vertex[1] = 3, b.vertex[2] = 1;  // faces -y
  b.smoothGroup = secondGroup;
  n.faces = {a, b};
  s.nodes = {n};
  return s;
}

}  // namespace

TEST(AnimModelRes, SmoothKindAveragesNormalsWithinASmoothingGroup) {
  // Two triangles folded 90 degrees along a shared edge: flat corners are lit by their own face,
  // smooth ones on the shared edge by the average of both.
  C3dAnimModelRes m;
  ASSERT_TRUE(Load(m, WriteRsx(Fold(0))));
  C3dAnimModelNode* fold = m.nodes[0].get();
  const Vector3 white(1, 1, 1), none(0, 0, 0), light(0, 0, -1);

  fold->ComputeVertexColours(0, Matrix3x4::Identity(), light, white, none, 1, 0);
  EXPECT_EQ(fold->cornerColours, (std::vector<std::uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0, 0}));

  fold->ComputeVertexColours(0, Matrix3x4::Identity(), light, white, none, 2, 0);
  const std::uint32_t shared = 0x010101u * static_cast<std::uint32_t>(255 * std::sqrt(0.5f));
  EXPECT_EQ(fold->cornerColours, (std::vector<std::uint32_t>{shared, shared, 0xFFFFFF, shared, 0, shared}));
}

TEST(AnimModelRes, AFaceOutsideTheSmoothingGroupsLoadsAndIsLitFlat) {
  // The fold of the test above with its second face outside groups 0..31: the model loads, and the
  // smooth kind lights that face by its own normal, so the first face no longer shares its edge.
  for (const std::int32_t group : {32, -1, 0x7FFFFFFF}) {
    const RsxFile s = Fold(group);
    plat::ScopedMessageBoxRecorder boxes;
    C3dAnimModelRes m;
    ASSERT_TRUE(Load(m, WriteRsx(s))) << group;
    EXPECT_TRUE(boxes.shown.empty()) << group;
    C3dAnimModelNode* fold = m.nodes[0].get();
    ASSERT_EQ(fold->faces.size(), 2u);
    EXPECT_EQ(fold->faces[1].smoothGroup, group);
    fold->ComputeVertexColours(0, Matrix3x4::Identity(), Vector3(0, 0, -1), Vector3(1, 1, 1),
                               Vector3(0, 0, 0), 2, 0);
    EXPECT_EQ(fold->cornerColours, (std::vector<std::uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0, 0}))
        << group;
  }
}

class AnimModelCacheTest : public ::testing::Test {
 protected:
  ScopedEmptyResources resources;
};

TEST_F(AnimModelCacheTest, LoadsByNameFromTheModelFolderAndAMissingFileIsSilent) {
  CQPakWriter w;
  w.Add("data\\model\\mob\\bat.rsx", WriteRsx(ThreeNodeModel(2)));
  ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(w.Build())));
  plat::ScopedMessageBoxRecorder boxes;

  auto* m = dynamic_cast<C3dAnimModelRes*>(GetResourceCache().GetRes("Mob\\Bat.rsx"));
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->GetName(), "model\\mob\\bat.rsx");
  EXPECT_EQ(m->nodes.size(), 3u);
  EXPECT_EQ(GetResourceCache().GetRes("mob\\none.rsx"), nullptr);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
