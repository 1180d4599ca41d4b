// The glTF reader's own JSON and document reading: escapes and data URIs are taken as the format
// defines them, and text that is not a glTF document of the expected shape is refused with a reason,
// never read past its end.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "encoders/GlbWriter.h"
#include "platform/api/ModelRuntime.h"
#include "platform/gltf/GltfJson.h"

namespace {

struct FileFree {
  void operator()(plat::ModelFile* f) const { plat::ModelRuntime().FreeFile(f); }
};
using OwnedModelFile = std::unique_ptr<plat::ModelFile, FileFree>;

OwnedModelFile ReadModel(const fixtures::Bytes& bytes, std::string& why) {
  return OwnedModelFile(plat::ModelRuntime().ReadFile(bytes.data(), bytes.size(), why));
}

std::string Base64(const fixtures::Bytes& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    for (int s : {18, 12, 6, 0}) out += kDigits[(v >> s) & 63];
  }
  if (i + 1 == bytes.size()) {
    const unsigned v = bytes[i] << 16;
    out += std::string{kDigits[(v >> 18) & 63], kDigits[(v >> 12) & 63]} + "==";
  } else if (i + 2 == bytes.size()) {
    const unsigned v = bytes[i] << 16 | bytes[i + 1] << 8;
    out += std::string{kDigits[(v >> 18) & 63], kDigits[(v >> 12) & 63], kDigits[(v >> 6) & 63]} + "=";
  }
  return out;
}

// The binary chunk of a GLB image.
fixtures::Bytes BinChunk(const fixtures::Bytes& glb) {
  std::uint32_t json = 0, bin = 0;
  std::memcpy(&json, glb.data() + 12, 4);
  std::memcpy(&bin, glb.data() + 20 + json, 4);
  return fixtures::Bytes(glb.begin() + 28 + json, glb.begin() + 28 + json + bin);
}

void EditJson(std::string& j, const std::string& from, const std::string& to) {
  const std::size_t at = j.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  j.replace(at, from.size(), to);
}

fixtures::Bytes FigureEdited(const std::string& from, const std::string& to) {
  return fixtures::EditGlbJson(fixtures::WriteGlb(fixtures::TwoBoneFigure()),
                               [&](std::string& j) { EditJson(j, from, to); });
}

TEST(GltfDocument, BufferAndImageFromDataUrisReadLikeEmbeddedOnes) {
  const fixtures::Bytes plain = fixtures::WriteGlb(fixtures::TwoBoneFigure());
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.images[0].uri = "data:image/png;base64," + Base64(m.images[0].data);
  m.bufferUri = "data:application/octet-stream;base64," + Base64(BinChunk(fixtures::WriteGlb(m)));
  std::string why;
  OwnedModelFile fromUris = ReadModel(fixtures::WriteGlb(m), why);
  ASSERT_TRUE(fromUris) << why;
  OwnedModelFile embedded = ReadModel(plain, why);
  ASSERT_TRUE(embedded) << why;
  const plat::ModelFileInfo* a = plat::ModelRuntime().GetFileInfo(fromUris.get());
  const plat::ModelFileInfo* b = plat::ModelRuntime().GetFileInfo(embedded.get());
  ASSERT_EQ(a->textures.size(), 1u);
  EXPECT_EQ(a->textures[0].rgba, b->textures[0].rgba);
  ASSERT_EQ(a->models.size(), 1u);
  ASSERT_EQ(a->models[0].meshes.size(), b->models[0].meshes.size());
  EXPECT_EQ(a->models[0].meshes[0].indices, b->models[0].meshes[0].indices);
  EXPECT_FLOAT_EQ(a->models[0].meshes[0].skin[2].rest.py, 2.0f);
}

TEST(GltfDocument, EscapedNamesAreUtf8) {
  std::string why;
  OwnedModelFile f =
      ReadModel(FigureEdited("\"name\":\"arm\"", "\"name\":\"a\\u00e9\\ud83d\\ude00\\\"\\/\\n\""), why);
  ASSERT_TRUE(f) << why;
  const plat::ModelSkeleton& s = plat::ModelRuntime().GetFileInfo(f.get())->skeletons[0];
  ASSERT_EQ(s.bones.size(), 2u);
  EXPECT_EQ(s.bones[1].name, "a\xC3\xA9\xF0\x9F\x98\x80\"/\n");
}

TEST(GltfDocument, MalformedDocumentsAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::string from, to;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"VersionOne", "\"version\":\"2.0\"", "\"version\":\"1.0\"", "version 2"},
      {"NoAsset", "\"asset\":", "\"assets\":", "version 2"},
      {"NegativeIndex", "\"mesh\":0", "\"mesh\":-1", "not an index"},
      {"FractionalIndex", "\"mesh\":0", "\"mesh\":0.5", "not an index"},
      {"HugeIndex", "\"mesh\":0", "\"mesh\":1e300", "not an index"},
      {"StringIndex", "\"mesh\":0", "\"mesh\":\"0\"", "not an index"},
      {"NodesNotArray", "],\"nodes\":[", "],\"nodes\":7,\"x\":[", "not an array"},
      {"UnknownType", "\"type\":\"VEC3\"", "\"type\":\"VEC5\"", "no known type"},
      {"SparseAccessor", "\"type\":\"VEC3\"", "\"type\":\"VEC3\",\"sparse\":{}", "sparse"},
      {"NegativeCount", "\"count\":4", "\"count\":-4", "not a count"},
      {"BadEscape", "\"name\":\"arm\"", "\"name\":\"a\\q\"", "unknown escape"},
      {"ControlCharacter", "\"name\":\"arm\"", "\"name\":\"a\x01\"", "control character"},
      {"BadDataUri", "\"mimeType\":", "\"uri\":\"data:image/png,abc\",\"mimeType\":", "not base64"},
      {"TextAfterValue", "\"asset\":", "\"asset\":{}}{\"asset\":", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(ReadModel(FigureEdited(c.from, c.to), why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

TEST(GltfJson, NestingAndSizeAreBounded) {
  struct Case {
    std::string text;
    bool ok;
  };
  const std::string deep =
      std::string(plat::gltf::kMaxJsonDepth, '[') + std::string(plat::gltf::kMaxJsonDepth, ']');
  const std::string tooDeep = "[" + deep + "]";
  std::string many = "[0";
  for (std::size_t i = 0; i < plat::gltf::kMaxJsonValues; ++i) many += ",0";
  many += "]";
  for (const Case& c :
       {Case{deep, true}, Case{tooDeep, false}, Case{many, false}, Case{" {\"a\" : [1, -2.5e3]} ", true},
        Case{"{\"a\":1,}", false}, Case{"[1 2]", false}, Case{"\"open", false}, Case{"-", false},
        Case{"1.", false}, Case{"tru", false}, Case{"", false}, Case{"{\"a\":\"\\u12\"}", false}}) {
    SCOPED_TRACE(c.text.substr(0, 40));
    plat::gltf::JsonValue v;
    std::string why;
    EXPECT_EQ(plat::gltf::ParseJson(c.text.data(), c.text.size(), v, why), c.ok) << why;
  }
  // Members keep their order; the first of two equal names counts.
  plat::gltf::JsonValue v;
  std::string why;
  const std::string text = "{\"b\":1,\"a\":2,\"b\":3}";
  ASSERT_TRUE(plat::gltf::ParseJson(text.data(), text.size(), v, why));
  ASSERT_EQ(v.names.size(), 3u);
  ASSERT_EQ(v.members.size(), 3u);
  EXPECT_EQ(v.names[1], "a");
  EXPECT_DOUBLE_EQ(v.Find("b")->number, 1.0);
  EXPECT_EQ(v.Find("c"), nullptr);
}

}  // namespace
