// `res info` for the skinned models (".gr2", glTF binary content): the kind in the name, the meshes
// (rigid or skinned, vertices, triangles, texture), the bones with their parents, the animations with
// their lengths and the textures with their sizes, as the 3D-model runtime reads them.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "ToolCommands.h"
#include "platform/api/ModelRuntime.h"
#include "res/3dGrannyModelRes.h"

namespace {

void ModelLine(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void ModelLine(std::string& out, const char* fmt, ...) {
  char buf[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  out += buf;
  out += '\n';
}

}  // namespace

bool DescribeModelResource(const std::string& name, const std::vector<unsigned char>& bytes,
                           std::string& out) {
  if (LowerExtension(name) != "gr2") return false;
  plat::IModelRuntime& runtime = plat::ModelRuntime();
  std::string error;
  plat::ModelFile* file = runtime.ReadFile(bytes.data(), bytes.size(), error);
  if (!file) {
    out = "error: not a readable model file: " + error + "\n";
    return true;
  }
  const plat::ModelFileInfo& info = *runtime.GetFileInfo(file);
  ModelLine(out, "format: skinned model (gr2, glTF binary)");
  int kind = 0;
  if (C3dGrannyModelRes::ParseKind(name.c_str(), kind)) {
    ModelLine(out, "kind: %d", kind);
  } else {
    ModelLine(out, "kind: none (no '_' in the name)");
  }
  ModelLine(out, "models: %zu", info.models.size());
  if (!info.models.empty()) {
    const plat::ModelDesc& model = info.models.front();
    ModelLine(out, "meshes: %zu", model.meshes.size());
    for (std::size_t i = 0; i < model.meshes.size(); ++i) {
      const plat::ModelMesh& m = model.meshes[i];
      const std::string texture = m.texture >= 0 && static_cast<std::size_t>(m.texture) < info.textures.size()
                                      ? info.textures[static_cast<std::size_t>(m.texture)].name
                                      : std::string("none");
      ModelLine(out, "mesh %zu: \"%s\" %s, %zu vertices, %zu triangles, texture %s", i, m.name.c_str(),
                m.rigid ? "rigid" : "skinned", m.VertexCount(), m.indices.size() / 3, texture.c_str());
    }
  }
  if (!info.skeletons.empty()) {
    const plat::ModelSkeleton& s = info.skeletons.front();
    ModelLine(out, "bones: %zu", s.bones.size());
    for (std::size_t b = 0; b < s.bones.size(); ++b) {
      const plat::ModelBone& bone = s.bones[b];
      if (bone.parent >= 0) {
        ModelLine(out, "bone %zu: \"%s\", parent %d", b, bone.name.c_str(), bone.parent);
      } else {
        ModelLine(out, "bone %zu: \"%s\", root", b, bone.name.c_str());
      }
    }
  } else {
    ModelLine(out, "bones: 0");
  }
  ModelLine(out, "animations: %zu", info.animations.size());
  for (std::size_t a = 0; a < info.animations.size(); ++a)
    ModelLine(out, "animation %zu: \"%s\", %g s", a, info.animations[a].name.c_str(),
              static_cast<double>(info.animations[a].duration));
  ModelLine(out, "textures: %zu", info.textures.size());
  for (std::size_t t = 0; t < info.textures.size(); ++t) {
    const plat::ModelTexture& tex = info.textures[t];
    ModelLine(out, "texture %zu: \"%s\", %d x %d%s", t, tex.name.c_str(), tex.width, tex.height,
              tex.hasAlpha ? ", alpha" : "");
  }
  runtime.FreeFile(file);
  return true;
}
