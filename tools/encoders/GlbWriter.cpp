#include "encoders/GlbWriter.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace fixtures {
namespace {

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

template <typename T>
std::string List(const T* v, std::size_t n) {
  std::string out = "[";
  for (std::size_t i = 0; i < n; ++i) out += (i ? "," : "") + Num(static_cast<double>(v[i]));
  return out + "]";
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out = "[";
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out + "]";
}

class Builder {
 public:
  Bytes bin;
  std::vector<std::string> views, accessors;

  int View(const void* data, std::size_t size) {
    while (bin.size() % 4) bin.push_back(0);
    const std::size_t at = bin.size();
    const auto* b = static_cast<const std::uint8_t*>(data);
    bin.insert(bin.end(), b, b + size);
    views.push_back("{\"buffer\":0,\"byteOffset\":" + std::to_string(at) +
                    ",\"byteLength\":" + std::to_string(size) + "}");
    return static_cast<int>(views.size()) - 1;
  }
  int Accessor(int view, int componentType, std::size_t count, const char* type,
               const std::string& extra = "") {
    accessors.push_back("{\"bufferView\":" + std::to_string(view) +
                        ",\"componentType\":" + std::to_string(componentType) +
                        ",\"count\":" + std::to_string(count) + ",\"type\":\"" + type + "\"" + extra + "}");
    return static_cast<int>(accessors.size()) - 1;
  }
  int Floats(const std::vector<float>& v, int width, const char* type, bool bounds = false) {
    const std::size_t count = v.size() / static_cast<std::size_t>(width);
    std::string extra;
    if (bounds && count > 0) {
      std::vector<float> lo(v.begin(), v.begin() + width), hi = lo;
      for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < width; ++c) {
          const float x = v[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)];
          lo[static_cast<std::size_t>(c)] = std::fmin(lo[static_cast<std::size_t>(c)], x);
          hi[static_cast<std::size_t>(c)] = std::fmax(hi[static_cast<std::size_t>(c)], x);
        }
      extra = ",\"min\":" + List(lo.data(), lo.size()) + ",\"max\":" + List(hi.data(), hi.size());
    }
    return Accessor(View(v.data(), v.size() * 4), 5126, count, type, extra);
  }
};

}  // namespace

Bytes WriteGlb(const GlbModel& model) {
  Builder b;
  std::vector<std::string> nodes, meshes, materials, textures, images, animations;

  for (std::size_t i = 0; i < model.images.size(); ++i) {
    const GlbImage& img = model.images[i];
    std::string o = "{\"name\":" + Quote(img.name);
    if (!img.uri.empty())
      o += ",\"uri\":" + Quote(img.uri);
    else
      o += ",\"mimeType\":" + Quote(img.mime) +
           ",\"bufferView\":" + std::to_string(b.View(img.data.data(), img.data.size()));
    images.push_back(o + "}");
    textures.push_back("{\"source\":" + std::to_string(i) + "}");
    materials.push_back("{\"pbrMetallicRoughness\":{\"baseColorTexture\":{\"index\":" + std::to_string(i) +
                        "}}}");
  }

  for (const GlbMesh& m : model.meshes) {
    std::string attrs = "\"POSITION\":" + std::to_string(b.Floats(m.positions, 3, "VEC3", true));
    if (!m.normals.empty()) attrs += ",\"NORMAL\":" + std::to_string(b.Floats(m.normals, 3, "VEC3"));
    if (!m.uvs.empty()) attrs += ",\"TEXCOORD_0\":" + std::to_string(b.Floats(m.uvs, 2, "VEC2"));
    if (!m.joints.empty()) {
      const int view = b.View(m.joints.data(), m.joints.size() * 2);
      attrs += ",\"JOINTS_0\":" + std::to_string(b.Accessor(view, 5123, m.joints.size() / 4, "VEC4"));
    }
    if (!m.weights.empty()) attrs += ",\"WEIGHTS_0\":" + std::to_string(b.Floats(m.weights, 4, "VEC4"));
    std::string prim = "{\"attributes\":{" + attrs + "}";
    if (!m.indices.empty()) {
      const int view = b.View(m.indices.data(), m.indices.size() * 4);
      prim += ",\"indices\":" + std::to_string(b.Accessor(view, 5125, m.indices.size(), "SCALAR"));
    }
    if (m.image >= 0) prim += ",\"material\":" + std::to_string(m.image);
    prim += ",\"mode\":4}";
    meshes.push_back("{\"name\":" + Quote(m.name) + ",\"primitives\":[" + prim + "]}");
  }

  std::vector<std::string> roots;
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const GlbNode& n = model.nodes[i];
    std::string o = "{\"name\":" + Quote(n.name) + ",\"translation\":" + List(n.translation, 3) +
                    ",\"rotation\":" + List(n.rotation, 4) + ",\"scale\":" + List(n.scale, 3);
    std::vector<std::string> children;
    for (std::size_t k = 0; k < model.nodes.size(); ++k)
      if (model.nodes[k].parent == static_cast<int>(i)) children.push_back(std::to_string(k));
    if (!children.empty()) o += ",\"children\":" + Join(children);
    if (n.mesh >= 0) o += ",\"mesh\":" + std::to_string(n.mesh);
    if (n.skinned) o += ",\"skin\":0";
    nodes.push_back(o + "}");
    if (n.parent < 0) roots.push_back(std::to_string(i));
  }

  std::string skins;
  if (!model.joints.empty()) {
    std::vector<std::string> joints;
    for (int j : model.joints) joints.push_back(std::to_string(j));
    skins = "{\"joints\":" + Join(joints);
    if (!model.inverseBind.empty())
      skins += ",\"inverseBindMatrices\":" + std::to_string(b.Floats(model.inverseBind, 16, "MAT4"));
    skins += "}";
  }

  for (const GlbAnimation& a : model.animations) {
    std::vector<std::string> samplers, channels;
    for (const GlbChannel& c : a.channels) {
      const int width = c.path == "rotation" ? 4 : 3;
      const int input = b.Floats(c.times, 1, "SCALAR", true);
      const int output = b.Floats(c.values, width, width == 4 ? "VEC4" : "VEC3");
      samplers.push_back("{\"input\":" + std::to_string(input) + ",\"output\":" + std::to_string(output) +
                         ",\"interpolation\":" + Quote(c.interpolation) + "}");
      channels.push_back("{\"sampler\":" + std::to_string(samplers.size() - 1) + ",\"target\":{\"node\":" +
                         std::to_string(c.node) + ",\"path\":" + Quote(c.path) + "}}");
    }
    animations.push_back("{\"name\":" + Quote(a.name) + ",\"samplers\":" + Join(samplers) +
                         ",\"channels\":" + Join(channels) + "}");
  }

  while (b.bin.size() % 4) b.bin.push_back(0);
  std::string json = "{\"asset\":{\"version\":\"2.0\",\"generator\":\"velmoria fixtures\"}";
  json += ",\"scene\":0,\"scenes\":[{\"nodes\":" + Join(roots) + "}]";
  if (!nodes.empty()) json += ",\"nodes\":" + Join(nodes);
  if (!meshes.empty()) json += ",\"meshes\":" + Join(meshes);
  if (!skins.empty()) json += ",\"skins\":[" + skins + "]";
  if (!materials.empty()) json += ",\"materials\":" + Join(materials);
  if (!textures.empty()) json += ",\"textures\":" + Join(textures);
  if (!images.empty()) json += ",\"images\":" + Join(images);
  if (!animations.empty()) json += ",\"animations\":" + Join(animations);
  if (!b.views.empty()) json += ",\"bufferViews\":" + Join(b.views);
  if (!b.accessors.empty()) json += ",\"accessors\":" + Join(b.accessors);
  const bool external = !model.bufferUri.empty();
  if (!b.bin.empty()) {
    json += ",\"buffers\":[{\"byteLength\":" + std::to_string(b.bin.size());
    if (external) json += ",\"uri\":" + Quote(model.bufferUri);
    json += "}]";
  }
  json += "}";
  while (json.size() % 4) json += ' ';

  ByteBuilder out;
  const bool chunk = !b.bin.empty() && !external;
  const std::size_t total = 12 + 8 + json.size() + (chunk ? 8 + b.bin.size() : 0);
  out.Raw("glTF", 4).U32(2).U32(static_cast<std::uint32_t>(total));
  out.U32(static_cast<std::uint32_t>(json.size())).U32(0x4E4F534A).Raw(json.data(), json.size());
  if (chunk) out.U32(static_cast<std::uint32_t>(b.bin.size())).U32(0x004E4942).Append(b.bin);
  return out.bytes;
}

std::string GlbJson(const Bytes& glb) {
  if (glb.size() < 20) return {};
  std::uint32_t length = 0;
  std::memcpy(&length, glb.data() + 12, 4);
  if (length > glb.size() - 20) return {};
  return std::string(reinterpret_cast<const char*>(glb.data() + 20), length);
}

Bytes EditGlbJson(const Bytes& glb, const std::function<void(std::string&)>& edit) {
  std::string json = GlbJson(glb);
  std::uint32_t oldLength = 0;
  std::memcpy(&oldLength, glb.data() + 12, 4);
  edit(json);
  while (json.size() % 4) json += ' ';
  const Bytes rest(glb.begin() + 20 + oldLength, glb.end());
  ByteBuilder out;
  out.Raw("glTF", 4).U32(2).U32(static_cast<std::uint32_t>(20 + json.size() + rest.size()));
  out.U32(static_cast<std::uint32_t>(json.size())).U32(0x4E4F534A).Raw(json.data(), json.size()).Append(rest);
  return out.bytes;
}

Bytes WritePngRgba(int width, int height, const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> rgba(pixels.size() * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgba[i * 4 + 0] = static_cast<std::uint8_t>(pixels[i] >> 16);
    rgba[i * 4 + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
    rgba[i * 4 + 2] = static_cast<std::uint8_t>(pixels[i]);
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(pixels[i] >> 24);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

namespace {

const float kArmInverseBind[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

GlbImage Checker() {
  GlbImage img;
  img.name = "figure.png";
  img.data = WritePngRgba(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF});
  return img;
}

}  // namespace

GlbModel TwoBoneFigure() {
  GlbModel m;
  GlbNode root;
  root.name = "root";
  GlbNode arm;
  arm.name = "arm";
  arm.parent = 0;
  arm.translation[1] = 1;
  GlbNode body;
  body.name = "body";
  body.mesh = 0;
  body.skinned = true;
  GlbNode sword;
  sword.name = "sword";
  sword.parent = 1;
  sword.translation[0] = 1;
  sword.mesh = 1;
  m.nodes = {root, arm, body, sword};
  m.joints = {0, 1};
  m.inverseBind.assign(kIdentity, kIdentity + 16);
  m.inverseBind.insert(m.inverseBind.end(), kArmInverseBind, kArmInverseBind + 16);

  GlbMesh skinned;
  skinned.name = "body";
  skinned.positions = {0, 0, 0, 0.5f, 0.5f, 0, 1, 2, 0, -1, 2, 0};
  skinned.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
  skinned.uvs = {0, 1, 0.5f, 0.5f, 1, 0, 0, 0};
  skinned.joints = {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  skinned.weights = {1, 0, 0, 0, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  skinned.indices = {0, 1, 2, 0, 2, 3};
  skinned.image = 0;
  GlbMesh rigid;
  rigid.name = "sword";
  rigid.positions = {0, 0, 0, 1, 0, 0, 0, 0.25f, 0};
  rigid.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1};
  rigid.indices = {0, 1, 2};
  rigid.image = 0;
  m.meshes = {skinned, rigid};

  GlbChannel wave;
  wave.node = 1;
  wave.path = "rotation";
  wave.times = {0, 1};
  const float s45 = std::sqrt(0.5f);
  wave.values = {0, 0, 0, 1, 0, 0, s45, s45};
  m.animations = {{"wave", {wave}}};
  m.images = {Checker()};
  return m;
}

GlbModel HatPart() {
  GlbModel m;
  GlbNode hat;
  hat.name = "hat";
  GlbNode root;
  root.name = "root";
  GlbNode arm;
  arm.name = "arm";
  arm.parent = 1;
  arm.translation[1] = 1;
  GlbNode part;
  part.name = "part";
  part.mesh = 0;
  part.skinned = true;
  m.nodes = {hat, root, arm, part};
  m.joints = {0, 1, 2};
  m.inverseBind.assign(kIdentity, kIdentity + 16);
  m.inverseBind.insert(m.inverseBind.end(), kIdentity, kIdentity + 16);
  m.inverseBind.insert(m.inverseBind.end(), kArmInverseBind, kArmInverseBind + 16);
  GlbMesh mesh;
  mesh.name = "part";
  mesh.positions = {1, 2, 0, 0, 0, 0, 0.5f, 0, 0};
  mesh.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1};
  mesh.joints = {2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  mesh.weights = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  mesh.indices = {0, 1, 2};
  m.meshes = {mesh};
  return m;
}

}  // namespace fixtures
