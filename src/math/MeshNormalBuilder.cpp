#include "math/MeshNormalBuilder.h"

#include "math/FloatMath.h"

namespace {

// S scaled to unit length when its length is not 0.
Vector3 UnitOrZero(Vector3 s) {
  const float len = FloatSqrt(s.x * s.x + s.y * s.y + s.z * s.z);
  if (len != 0.0f) {
    const float k = 1.0f / len;
    s.x *= k;
    s.y *= k;
    s.z *= k;
  }
  return s;
}

bool UsesVertex(const ModelFace& f, int j) {
  return f.vertex[0] == j || f.vertex[1] == j || f.vertex[2] == j;
}

bool InAGroup(const ModelFace& f) {
  return f.smoothGroup >= 0 && f.smoothGroup < kSmoothingGroups;
}

}  // namespace

bool CMeshNormalBuilder::IsValid() const {
  const std::size_t nv = vertices.size();
  for (const ModelFace& f : faces) {
    for (int k = 0; k < 3; ++k) {
      if (f.vertex[k] >= nv) return false;
    }
  }
  return true;
}

void CMeshNormalBuilder::BuildFaceNormalsAndGroups() {
  faceNormals.resize(faces.size());
  cornerNormals.resize(faces.size() * 3);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const ModelFace& f = faces[i];
    const Vector3& a = vertices[f.vertex[0]];
    const Vector3& b = vertices[f.vertex[1]];
    const Vector3& c = vertices[f.vertex[2]];
    Vector3 n = CrossProduct(c - b, c - a);
    // A face of zero area has no direction: its normal stays (0, 0, 0) and adds nothing.
    faceNormals[i] = UnitOrZero(n);
  }
  for (auto& list : groupFaces) list.clear();
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (InAGroup(faces[i])) groupFaces[faces[i].smoothGroup].push_back(static_cast<int>(i));
}

void CMeshNormalBuilder::FlatOutsideGroups() {
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (!InAGroup(faces[i]))
      for (int k = 0; k < 3; ++k) cornerNormals[3 * i + k] = faceNormals[i];
}

bool CMeshNormalBuilder::BuildQuadratic() {
  if (!IsValid()) return false;
  BuildFaceNormalsAndGroups();
  std::vector<Vector3> temp(vertices.size());
  for (int g = 0; g < kSmoothingGroups; ++g) {
    if (groupFaces[g].empty()) continue;
    for (int j = 0; j < VertexCount(); ++j) {
      Vector3 s;
      for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].smoothGroup == g && UsesVertex(faces[i], j)) s.Add(faceNormals[i]);
      }
      temp[j] = UnitOrZero(s);
    }
    for (int fi : groupFaces[g]) {
      for (int k = 0; k < 3; ++k) cornerNormals[3 * fi + k] = temp[faces[fi].vertex[k]];
    }
  }
  FlatOutsideGroups();
  return true;
}

bool CMeshNormalBuilder::Build() {
  if (!IsValid()) return false;
  BuildFaceNormalsAndGroups();
  std::vector<Vector3> sum(vertices.size());
  // The group that last cleared / normalised each vertex's sum, so each is done once per group.
  std::vector<int> cleared(vertices.size(), -1);
  std::vector<int> finished(vertices.size(), -1);
  for (int g = 0; g < kSmoothingGroups; ++g) {
    const std::vector<std::int32_t>& list = groupFaces[g];
    if (list.empty()) continue;
    for (int fi : list) {
      for (int k = 0; k < 3; ++k) {
        const int j = faces[fi].vertex[k];
        if (cleared[j] != g) {
          cleared[j] = g;
          sum[j].Clear();
        }
      }
    }
    // The list is in face order, so each vertex's sum gathers its faces in the same order as a scan
    // over all faces would: the float sums are identical. A face counts once per vertex.
    for (int fi : list) {
      const ModelFace& f = faces[fi];
      const Vector3& n = faceNormals[fi];
      sum[f.vertex[0]].Add(n);
      if (f.vertex[1] != f.vertex[0]) sum[f.vertex[1]].Add(n);
      if (f.vertex[2] != f.vertex[0] && f.vertex[2] != f.vertex[1]) sum[f.vertex[2]].Add(n);
    }
    for (int fi : list) {
      for (int k = 0; k < 3; ++k) {
        const int j = faces[fi].vertex[k];
        if (finished[j] != g) {
          finished[j] = g;
          sum[j] = UnitOrZero(sum[j]);
        }
        cornerNormals[3 * fi + k] = sum[j];
      }
    }
  }
  FlatOutsideGroups();
  return true;
}
