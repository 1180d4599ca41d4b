#include "math/MeshNormalBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

ModelFace Face(int a, int b, int c, int group) {
  ModelFace f;
  f.vertex[0] = static_cast<std::uint16_t>(a);
  f.vertex[1] = static_cast<std::uint16_t>(b);
  f.vertex[2] = static_cast<std::uint16_t>(c);
  f.smoothGroup = group;
  return f;
}

void ExpectVec(const Vector3& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

bool SameBits(const Vector3& a, const Vector3& b) {
  return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

// The eight corners of a unit cube and its twelve triangles, wound so every face normal points out.
CMeshNormalBuilder Cube(bool groupPerSide) {
  CMeshNormalBuilder m;
  for (int i = 0; i < 8; ++i)
    m.vertices.emplace_back(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1),
                            static_cast<float>((i >> 2) & 1));
  const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (int s = 0; s < 6; ++s) {
    const int* q = quads[s];
    const int g = groupPerSide ? s : 0;
    m.faces.push_back(Face(q[0], q[2], q[1], g));
    m.faces.push_back(Face(q[0], q[3], q[2], g));
  }
  return m;
}

TEST(MeshNormalBuilderTest, FaceNormalAndSmoothedCorner) {
  // Face 0 lies in the plane z = 0 and face 1 in x = 0; they share vertex 0.
  CMeshNormalBuilder m;
  m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
  m.faces = {Face(0, 1, 2, 0), Face(0, 3, 1, 0)};
  ASSERT_TRUE(m.Build());
  // N = (C - B) x (C - A)
  ExpectVec(m.faceNormals[0], 0, 0, 1);
  ExpectVec(m.faceNormals[1], 1, 0, 0);
  ExpectVec(m.cornerNormals[0], 0.70710677f, 0, 0.70710677f);
  ExpectVec(m.cornerNormals[3], 0.70710677f, 0, 0.70710677f);
  ExpectVec(m.cornerNormals[2], 0, 0, 1);  // vertex 2 is only in face 0
  EXPECT_EQ(m.groupFaces[0], (std::vector<std::int32_t>{0, 1}));
}

TEST(MeshNormalBuilderTest, CubeSmoothOrFlat) {
  CMeshNormalBuilder flat = Cube(true);
  ASSERT_TRUE(flat.Build());
  for (int f = 0; f < flat.FaceCount(); ++f) {
    // The fixture is wound consistently: every face normal points outwards.
    const ModelFace& face = flat.faces[f];
    Vector3 centroid;
    for (int k = 0; k < 3; ++k) centroid.Add(flat.vertices[face.vertex[k]]);
    const Vector3 out(centroid.x / 3 - 0.5f, centroid.y / 3 - 0.5f, centroid.z / 3 - 0.5f);
    EXPECT_GT(Dot(flat.faceNormals[f], out), 0.0f);
    for (int k = 0; k < 3; ++k) {
      const Vector3& n = flat.cornerNormals[3 * f + k];
      ExpectVec(n, flat.faceNormals[f].x, flat.faceNormals[f].y, flat.faceNormals[f].z);
    }
  }
  CMeshNormalBuilder smooth = Cube(false);
  ASSERT_TRUE(smooth.Build());
  // One group: every corner of a vertex gets the same unit normal, pointing out of the cube into
  // the octant of its corner (faces count, not their area).
  std::vector<Vector3> byVertex(8);
  std::vector<bool> seen(8, false);
  for (int f = 0; f < smooth.FaceCount(); ++f) {
    for (int k = 0; k < 3; ++k) {
      const int j = smooth.faces[f].vertex[k];
      const Vector3& p = smooth.vertices[j];
      const Vector3& n = smooth.cornerNormals[3 * f + k];
      EXPECT_NEAR(n.Length(), 1.0f, 1e-6f);
      EXPECT_GT(n.x * (p.x - 0.5f), 0.0f);
      EXPECT_GT(n.y * (p.y - 0.5f), 0.0f);
      EXPECT_GT(n.z * (p.z - 0.5f), 0.0f);
      if (seen[j]) {
        EXPECT_TRUE(SameBits(n, byVertex[j]));
      }
      seen[j] = true;
      byVertex[j] = n;
    }
  }
}

TEST(MeshNormalBuilderTest, GroupsDoNotMixAndOppositeFacesCancel) {
  CMeshNormalBuilder m;
  m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
  m.faces = {Face(0, 1, 2, 1), Face(0, 3, 1, 2)};
  ASSERT_TRUE(m.Build());
  ExpectVec(m.cornerNormals[0], 0, 0, 1);
  ExpectVec(m.cornerNormals[3], 1, 0, 0);

  CMeshNormalBuilder twin;  // the same triangle twice, wound both ways
  twin.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  twin.faces = {Face(0, 1, 2, 5), Face(0, 2, 1, 5)};
  ASSERT_TRUE(twin.Build());
  for (const Vector3& n : twin.cornerNormals) ExpectVec(n, 0, 0, 0);
}

TEST(MeshNormalBuilderTest, RefusesBadIndexesAndSurvivesDegenerateFacesAndOddGroups) {
  struct Case {
    const char* name;
    ModelFace face;
    bool ok;
  };
  const Case cases[] = {
      {"group 31", Face(0, 1, 2, 31), true}, {"group 32", Face(0, 1, 2, 32), true},
      {"group -1", Face(0, 1, 2, -1), true}, {"vertex past the end", Face(0, 1, 3, 0), false},
      {"zero area", Face(0, 0, 0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMeshNormalBuilder m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    m.faces = {c.face};
    EXPECT_EQ(m.Build(), c.ok);
    EXPECT_EQ(m.BuildQuadratic(), c.ok);
    if (c.ok) {
      for (const Vector3& n : m.cornerNormals) EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y));
    }
  }
}

// A face whose group lies outside 0..31 is flat and in no group: it takes its own face normal and does
// not bend the corners of the faces it shares vertices with.
TEST(MeshNormalBuilderTest, AFaceOutsideTheGroupsIsFlatOnItsOwn) {
  CMeshNormalBuilder m;
  m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
  m.faces = {Face(0, 1, 2, 0), Face(0, 1, 3, 40), Face(0, 2, 3, 0)};
  ASSERT_TRUE(m.Build());
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(m.cornerNormals[3 + k].x, m.faceNormals[1].x);
    EXPECT_EQ(m.cornerNormals[3 + k].y, m.faceNormals[1].y);
    EXPECT_EQ(m.cornerNormals[3 + k].z, m.faceNormals[1].z);
  }
  for (const auto& list : m.groupFaces)
    for (int f : list) EXPECT_NE(f, 1);
  // The two faces of group 0 share vertices 0 and 2 only with each other.
  CMeshNormalBuilder alone;
  alone.vertices = m.vertices;
  alone.faces = {Face(0, 1, 2, 0), Face(0, 2, 3, 0)};
  ASSERT_TRUE(alone.Build());
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(m.cornerNormals[k].x, alone.cornerNormals[k].x);
    EXPECT_EQ(m.cornerNormals[6 + k].z, alone.cornerNormals[3 + k].z);
  }
}

// Random meshes with shared vertices, repeated corners, degenerate faces and all 32 groups: the linear
// build must equal the quadratic one bit for bit.
TEST(MeshNormalBuilderTest, LinearBuildEqualsQuadraticBitForBit) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    std::uniform_int_distribution<int> vcount(1, 120);
    const int nv = vcount(rng);
    CMeshNormalBuilder a;
    std::uniform_real_distribution<float> coord(-50.0f, 50.0f);
    for (int i = 0; i < nv; ++i) a.vertices.emplace_back(coord(rng), coord(rng), coord(rng));
    std::uniform_int_distribution<int> vi(0, nv - 1);
    // Some rounds have faces in no group (numbers past 31 and below 0).
    std::uniform_int_distribution<int> gi(round % 5 == 1 ? -2 : 0, round % 4 == 0   ? 0
                                                                   : round % 5 == 1 ? 33
                                                                                    : 31);
    const int nf = std::uniform_int_distribution<int>(0, 300)(rng);
    for (int f = 0; f < nf; ++f) {
      ModelFace face = Face(vi(rng), vi(rng), vi(rng), gi(rng));
      if (f % 17 == 0) face.vertex[2] = face.vertex[0];  // a repeated corner
      a.faces.push_back(face);
    }
    CMeshNormalBuilder b = a;
    ASSERT_TRUE(a.Build());
    ASSERT_TRUE(b.BuildQuadratic());
    ASSERT_EQ(a.cornerNormals.size(), b.cornerNormals.size());
    for (std::size_t i = 0; i < a.cornerNormals.size(); ++i)
      ASSERT_TRUE(SameBits(a.cornerNormals[i], b.cornerNormals[i])) << i;
    for (std::size_t i = 0; i < a.faceNormals.size(); ++i)
      ASSERT_TRUE(SameBits(a.faceNormals[i], b.faceNormals[i]));
  }
}

}  // namespace
