#pragma once
// A glTF binary file as the runtime keeps it: the descriptions every backend shares, and the
// animations as glTF has them (per channel a sampler of key times and values).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/ModelRuntime.h"

namespace plat::gltf {

enum class Interpolation : std::uint8_t { kStep, kLinear, kCubicSpline };
enum class ChannelPath : std::uint8_t { kTranslation, kRotation, kScale };

struct Sampler {
  Interpolation interpolation = Interpolation::kLinear;
  int width = 3;             // 3 (translation, scale) or 4 (rotation)
  std::vector<float> times;  // non-decreasing
  // width values per key; a cubic spline keeps in-tangent, value and out-tangent per key
  std::vector<float> values;
};

struct Channel {
  int bone = -1;  // of the file's skeleton; -1 when the node it drives is not a bone there
  std::string boneName;
  ChannelPath path = ChannelPath::kTranslation;
  Sampler sampler;
};

struct Animation {
  std::vector<Channel> channels;
};

class File : public ModelFile {
 public:
  ModelFileInfo info;
  std::vector<Animation> animations;  // as info.animations
};

// Bounds of what a file may hold.
inline constexpr std::size_t kMaxFileBytes = 256u << 20;
inline constexpr std::size_t kMaxBones = 1024;
inline constexpr std::size_t kMaxDecodedImageBytes = 256u << 20;  // all of a file's images together

// Reads glTF 2.0 binary content (GLB) whose buffers and images are all embedded. Null, with the
// reason, for anything else, or when an accessor, index, joint or image does not fit what it refers to.
std::unique_ptr<File> ReadGlb(const std::uint8_t* bytes, std::size_t size, std::string& error);

// The value of a sampler at a time (clamped to its keys), width floats into out; rotations come out
// normalised.
void SampleChannel(const Sampler& sampler, ChannelPath path, float t, float* out);

}  // namespace plat::gltf
