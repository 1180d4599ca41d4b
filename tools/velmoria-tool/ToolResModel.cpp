// `res info` for the skinned models (".gr2", glTF binary content): the kind in the name, the meshes
// (rigid or skinned, vertices, triangles, texture), the bones with their parents, the animations with
// their lengths and the textures with their sizes, as the 3D-model runtime reads them.
#include <string>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "platform/api/ModelRuntime.h"
#include "res/3dGrannyModelRes.h"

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
  ResInfoLine(out, "format: skinned model (gr2, glTF binary)");
  int kind = 0;
  if (C3dGrannyModelRes::ParseKind(name.c_str(), kind)) {
    ResInfoLine(out, "kind: %d", kind);
  } else {
    ResInfoLine(out, "kind: none (no '_' in the name)");
  }
  ResInfoLine(out, "models: %zu", info.models.size());
  if (!info.models.empty()) {
    const plat::ModelDesc& model = info.models.front();
    ResInfoLine(out, "meshes: %zu", model.meshes.size());
    for (std::size_t i = 0; i < model.meshes.size(); ++i) {
      const plat::ModelMesh& m = model.meshes[i];
      const std::string texture = m.texture >= 0 && static_cast<std::size_t>(m.texture) < info.textures.size()
                                      ? info.textures[static_cast<std::size_t>(m.texture)].name
                                      : std::string("none");
      ResInfoLine(out, "mesh %zu: \"%s\" %s, %zu vertices, %zu triangles, texture %s", i, m.name.c_str(),
                  m.rigid ? "rigid" : "skinned", m.VertexCount(), m.indices.size() / 3, texture.c_str());
    }
  }
  if (!info.skeletons.empty()) {
    const plat::ModelSkeleton& s = info.skeletons.front();
    ResInfoLine(out, "bones: %zu", s.bones.size());
    for (std::size_t b = 0; b < s.bones.size(); ++b) {
      const plat::ModelBone& bone = s.bones[b];
      if (bone.parent >= 0) {
        ResInfoLine(out, "bone %zu: \"%s\", parent %d", b, bone.name.c_str(), bone.parent);
      } else {
        ResInfoLine(out, "bone %zu: \"%s\", root", b, bone.name.c_str());
      }
    }
  } else {
    ResInfoLine(out, "bones: 0");
  }
  ResInfoLine(out, "animations: %zu", info.animations.size());
  for (std::size_t a = 0; a < info.animations.size(); ++a)
    ResInfoLine(out, "animation %zu: \"%s\", %g s", a, info.animations[a].name.c_str(),
                static_cast<double>(info.animations[a].duration));
  ResInfoLine(out, "textures: %zu", info.textures.size());
  for (std::size_t t = 0; t < info.textures.size(); ++t) {
    const plat::ModelTexture& tex = info.textures[t];
    ResInfoLine(out, "texture %zu: \"%s\", %d x %d%s", t, tex.name.c_str(), tex.width, tex.height,
                tex.hasAlpha ? ", alpha" : "");
  }
  runtime.FreeFile(file);
  return true;
}
