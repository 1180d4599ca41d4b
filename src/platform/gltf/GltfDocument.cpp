#include "platform/gltf/GltfDocument.h"

#include <cmath>
#include <cstring>

#include "platform/gltf/GltfJson.h"

namespace plat::gltf::doc {
namespace {

// The largest count or offset taken from the JSON (far beyond any file the reader accepts).
constexpr double kMaxSize = 9007199254740992.0;  // 2^53

class DocumentReader {
 public:
  DocumentReader(Document& out, std::string& error) : out_(out), error_(error) {}

  bool Read(const JsonValue& root, const std::uint8_t* bin, std::size_t binSize);

 private:
  bool Fail(const std::string& why) {
    if (error_.empty()) error_ = "the glTF content cannot be read: " + why;
    return false;
  }
  bool Outside() {
    out_.outsideFile = true;
    error_ = "the file refers to an outside file";
    return false;
  }

  // A value that is an index (>= 0).
  bool IndexOf(const JsonValue& v, const std::string& what, int& out) {
    if (!v.IsNumber() || !(v.number >= 0) || v.number > 2147483647.0 || std::floor(v.number) != v.number)
      return Fail("\"" + what + "\" is not an index");
    out = static_cast<int>(v.number);
    return true;
  }
  // An optional member that is an index; `out` keeps its default when the member is missing.
  bool Index(const JsonValue& o, const char* name, int& out) {
    const JsonValue* v = o.Find(name);
    return !v || IndexOf(*v, name, out);
  }
  bool Size(const JsonValue& o, const char* name, std::size_t& out, bool required = false) {
    const JsonValue* v = o.Find(name);
    if (!v) return required ? Fail(std::string("\"") + name + "\" is missing") : true;
    if (!v->IsNumber() || !(v->number >= 0) || v->number > kMaxSize || std::floor(v->number) != v->number)
      return Fail(std::string("\"") + name + "\" is not a count");
    out = static_cast<std::size_t>(v->number);
    return true;
  }
  bool Text(const JsonValue& o, const char* name, std::string& out) {
    const JsonValue* v = o.Find(name);
    if (!v) return true;
    if (!v->IsString()) return Fail(std::string("\"") + name + "\" is not a string");
    out = v->text;
    return true;
  }
  bool Numbers(const JsonValue& o, const char* name, std::vector<double>& out) {
    const JsonValue* v = o.Find(name);
    if (!v) return true;
    if (!v->IsArray()) return Fail(std::string("\"") + name + "\" is not an array");
    for (const JsonValue& item : v->items) {
      if (!item.IsNumber()) return Fail(std::string("\"") + name + "\" holds something other than numbers");
      out.push_back(item.number);
    }
    return true;
  }
  bool Indices(const JsonValue& o, const char* name, std::vector<int>& out) {
    const JsonValue* v = o.Find(name);
    if (!v) return true;
    if (!v->IsArray()) return Fail(std::string("\"") + name + "\" is not an array");
    for (const JsonValue& item : v->items) {
      int index = -1;
      if (!IndexOf(item, name, index)) return false;
      out.push_back(index);
    }
    return true;
  }
  // The objects of a top-level array (none when it is missing).
  const std::vector<JsonValue>* List(const JsonValue& root, const char* name) {
    static const std::vector<JsonValue> kNone;
    const JsonValue* v = root.Find(name);
    if (!v) return &kNone;
    if (!v->IsArray()) {
      Fail(std::string("\"") + name + "\" is not an array");
      return nullptr;
    }
    for (const JsonValue& item : v->items) {
      if (!item.IsObject()) {
        Fail(std::string("\"") + name + "\" holds something other than objects");
        return nullptr;
      }
    }
    return &v->items;
  }

  bool DataUri(const std::string& uri, std::vector<std::uint8_t>& out);
  bool Buffers(const JsonValue& root, const std::uint8_t* bin, std::size_t binSize);
  bool Accessors(const JsonValue& root);
  bool Nodes(const JsonValue& root);
  bool Meshes(const JsonValue& root);
  bool Materials(const JsonValue& root);
  bool Images(const JsonValue& root);
  bool Animations(const JsonValue& root);

  Document& out_;
  std::string& error_;
};

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

// A "data:" URI with base64 content; any other URI names an outside file.
bool DocumentReader::DataUri(const std::string& uri, std::vector<std::uint8_t>& out) {
  if (uri.rfind("data:", 0) != 0) return Outside();
  const std::size_t comma = uri.find(',');
  if (comma == std::string::npos || comma < 7 || uri.compare(comma - 7, 7, ";base64") != 0)
    return Fail("a data URI is not base64");
  std::uint32_t bits = 0;
  int held = 0;
  out.clear();
  out.reserve((uri.size() - comma) / 4 * 3);
  for (std::size_t i = comma + 1; i < uri.size(); ++i) {
    if (uri[i] == '=') break;
    const int v = Base64Value(uri[i]);
    if (v < 0) return Fail("a data URI holds a character that is not base64");
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    held += 6;
    if (held >= 8) {
      held -= 8;
      out.push_back(static_cast<std::uint8_t>(bits >> held));
      bits &= (1u << held) - 1;
    }
  }
  return true;
}

bool DocumentReader::Buffers(const JsonValue& root, const std::uint8_t* bin, std::size_t binSize) {
  const std::vector<JsonValue>* list = List(root, "buffers");
  if (!list) return false;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const JsonValue& b = (*list)[i];
    std::size_t length = 0;
    std::string uri;
    if (!Size(b, "byteLength", length, true) || !Text(b, "uri", uri)) return false;
    Buffer buffer;
    if (b.Find("uri")) {
      if (!DataUri(uri, buffer.data)) return false;
      if (buffer.data.size() < length) return Fail("a buffer's data URI holds fewer bytes than its length");
      buffer.data.resize(length);
    } else {
      if (i != 0 || !bin) return Fail("a buffer has no data");
      if (length > binSize) return Fail("a buffer is longer than the binary chunk");
      buffer.data.assign(bin, bin + length);
    }
    out_.buffers.push_back(std::move(buffer));
  }
  const std::vector<JsonValue>* views = List(root, "bufferViews");
  if (!views) return false;
  for (const JsonValue& v : *views) {
    BufferView view;
    if (!Index(v, "buffer", view.buffer) || !Size(v, "byteOffset", view.byteOffset) ||
        !Size(v, "byteLength", view.byteLength, true) || !Size(v, "byteStride", view.byteStride))
      return false;
    if (view.buffer < 0) return Fail("a buffer view names no buffer");
    out_.bufferViews.push_back(view);
  }
  return true;
}

bool DocumentReader::Accessors(const JsonValue& root) {
  const std::vector<JsonValue>* list = List(root, "accessors");
  if (!list) return false;
  for (const JsonValue& a : *list) {
    Accessor accessor;
    std::size_t componentType = 0;
    std::string type;
    if (!Index(a, "bufferView", accessor.bufferView) || !Size(a, "byteOffset", accessor.byteOffset) ||
        !Size(a, "componentType", componentType, true) || !Size(a, "count", accessor.count, true) ||
        !Text(a, "type", type))
      return false;
    accessor.componentType = componentType <= 65535 ? static_cast<int>(componentType) : 0;
    const JsonValue* normalized = a.Find("normalized");
    accessor.normalized = normalized && normalized->kind == JsonValue::Kind::kBool && normalized->boolean;
    accessor.sparse = a.Find("sparse") != nullptr;
    static const std::pair<const char*, int> kTypes[] = {
        {"SCALAR", kScalar}, {"VEC2", kVec2}, {"VEC3", kVec3}, {"VEC4", kVec4},
        {"MAT2", kMat2},     {"MAT3", kMat3}, {"MAT4", kMat4}};
    for (const auto& [name, value] : kTypes)
      if (type == name) accessor.type = value;
    if (accessor.type == 0) return Fail("an accessor has no known type");
    out_.accessors.push_back(accessor);
  }
  return true;
}

bool DocumentReader::Nodes(const JsonValue& root) {
  const std::vector<JsonValue>* list = List(root, "nodes");
  if (!list) return false;
  for (const JsonValue& n : *list) {
    Node node;
    if (!Text(n, "name", node.name) || !Indices(n, "children", node.children) ||
        !Numbers(n, "translation", node.translation) || !Numbers(n, "rotation", node.rotation) ||
        !Numbers(n, "scale", node.scale) || !Numbers(n, "matrix", node.matrix) ||
        !Index(n, "mesh", node.mesh) || !Index(n, "skin", node.skin))
      return false;
    out_.nodes.push_back(std::move(node));
  }
  const std::vector<JsonValue>* skins = List(root, "skins");
  if (!skins) return false;
  for (const JsonValue& s : *skins) {
    Skin skin;
    if (!Text(s, "name", skin.name) || !Indices(s, "joints", skin.joints) ||
        !Index(s, "inverseBindMatrices", skin.inverseBindMatrices))
      return false;
    out_.skins.push_back(std::move(skin));
  }
  const std::vector<JsonValue>* scenes = List(root, "scenes");
  if (!scenes) return false;
  for (const JsonValue& s : *scenes) {
    Scene scene;
    if (!Text(s, "name", scene.name)) return false;
    out_.scenes.push_back(std::move(scene));
  }
  return true;
}

bool DocumentReader::Meshes(const JsonValue& root) {
  const std::vector<JsonValue>* list = List(root, "meshes");
  if (!list) return false;
  for (const JsonValue& m : *list) {
    Mesh mesh;
    if (!Text(m, "name", mesh.name)) return false;
    const std::vector<JsonValue>* primitives = List(m, "primitives");
    if (!primitives) return false;
    for (const JsonValue& p : *primitives) {
      Primitive primitive;
      if (!Index(p, "indices", primitive.indices) || !Index(p, "material", primitive.material) ||
          !Index(p, "mode", primitive.mode))
        return false;
      const JsonValue* attributes = p.Find("attributes");
      if (!attributes || !attributes->IsObject()) return Fail("a mesh primitive has no attributes");
      for (std::size_t a = 0; a < attributes->names.size(); ++a) {
        const std::string& name = attributes->names[a];
        const JsonValue& value = attributes->members[a];
        int index = -1;
        if (!IndexOf(value, name, index)) return false;
        primitive.attributes.emplace(name, index);
      }
      mesh.primitives.push_back(std::move(primitive));
    }
    out_.meshes.push_back(std::move(mesh));
  }
  return true;
}

bool DocumentReader::Materials(const JsonValue& root) {
  const std::vector<JsonValue>* list = List(root, "materials");
  if (!list) return false;
  for (const JsonValue& m : *list) {
    Material material;
    const JsonValue* pbr = m.Find("pbrMetallicRoughness");
    const JsonValue* base = pbr ? pbr->Find("baseColorTexture") : nullptr;
    if (base && !Index(*base, "index", material.baseColorTexture)) return false;
    out_.materials.push_back(material);
  }
  const std::vector<JsonValue>* textures = List(root, "textures");
  if (!textures) return false;
  for (const JsonValue& t : *textures) {
    Texture texture;
    if (!Index(t, "source", texture.source)) return false;
    out_.textures.push_back(texture);
  }
  return true;
}

bool DocumentReader::Images(const JsonValue& root) {
  const std::vector<JsonValue>* list = List(root, "images");
  if (!list) return false;
  for (const JsonValue& i : *list) {
    Image image;
    std::string uri;
    if (!Text(i, "name", image.name) || !Index(i, "bufferView", image.bufferView) || !Text(i, "uri", uri))
      return false;
    if (i.Find("uri") && !DataUri(uri, image.uriData)) return false;
    out_.images.push_back(std::move(image));
  }
  return true;
}

bool DocumentReader::Animations(const JsonValue& root) {
  const std::vector<JsonValue>* list = List(root, "animations");
  if (!list) return false;
  for (const JsonValue& a : *list) {
    Animation animation;
    if (!Text(a, "name", animation.name)) return false;
    const std::vector<JsonValue>* channels = List(a, "channels");
    const std::vector<JsonValue>* samplers = channels ? List(a, "samplers") : nullptr;
    if (!samplers) return false;
    for (const JsonValue& c : *channels) {
      Channel channel;
      const JsonValue* target = c.Find("target");
      if (!Index(c, "sampler", channel.sampler)) return false;
      if (!target || !target->IsObject()) return Fail("an animation channel has no target");
      if (!Index(*target, "node", channel.node) || !Text(*target, "path", channel.path)) return false;
      animation.channels.push_back(std::move(channel));
    }
    for (const JsonValue& s : *samplers) {
      Sampler sampler;
      if (!Index(s, "input", sampler.input) || !Index(s, "output", sampler.output) ||
          !Text(s, "interpolation", sampler.interpolation))
        return false;
      animation.samplers.push_back(std::move(sampler));
    }
    out_.animations.push_back(std::move(animation));
  }
  return true;
}

bool DocumentReader::Read(const JsonValue& root, const std::uint8_t* bin, std::size_t binSize) {
  if (!root.IsObject()) return Fail("the JSON is not an object");
  const JsonValue* asset = root.Find("asset");
  const JsonValue* version = asset ? asset->Find("version") : nullptr;
  if (!version || !version->IsString() || version->text.rfind("2.", 0) != 0)
    return Fail("the asset is not glTF version 2");
  return Buffers(root, bin, binSize) && Accessors(root) && Nodes(root) && Meshes(root) && Materials(root) &&
         Images(root) && Animations(root);
}

}  // namespace

bool ReadDocument(const char* json, std::size_t jsonSize, const std::uint8_t* bin, std::size_t binSize,
                  Document& out, std::string& error) {
  out = Document{};
  error.clear();
  JsonValue root;
  if (!ParseJson(json, jsonSize, root, error)) return false;
  DocumentReader reader(out, error);
  return reader.Read(root, bin, binSize);
}

}  // namespace plat::gltf::doc
