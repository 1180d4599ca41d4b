#pragma once
// A small JSON reader for the glTF reader: the whole text becomes a tree of values. Objects keep their
// members in text order (a name given twice: the first counts). Nesting deeper than kMaxJsonDepth levels,
// more than kMaxJsonValues values (the tree costs far more memory than the text) and any text that is not
// JSON are refused.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plat::gltf {

inline constexpr int kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonValues = 1u << 20;

class JsonValue {
 public:
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;  // arrays
  // Objects: member names and values, in the same order (a pair would need the value type complete).
  std::vector<std::string> names;
  std::vector<JsonValue> members;

  bool IsObject() const { return kind == Kind::kObject; }
  bool IsArray() const { return kind == Kind::kArray; }
  bool IsNumber() const { return kind == Kind::kNumber; }
  bool IsString() const { return kind == Kind::kString; }
  // The member of that name, or null (also for a value that is not an object).
  const JsonValue* Find(const std::string& name) const;
};

// Parses the whole text (white space around the value allowed); false, with the reason, when it is not
// one JSON value.
bool ParseJson(const char* text, std::size_t size, JsonValue& out, std::string& error);

}  // namespace plat::gltf
