// The glTF model runtime: files read by the glTF reader, instances with their own clocks, and
// controls that sample the files' animation channels with their interpolation (rotations by slerp).
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/api/ModelRuntime.h"
#include "platform/gltf/GltfFile.h"

namespace plat {
namespace gltf {
namespace {

class Instance;

struct Track {
  int bone = -1;
  const Channel* channel = nullptr;
};

class Control : public ModelControl {
 public:
  Instance* instance = nullptr;
  float detachedClock = 0;  // the instance's clock when the instance was freed
  float start = 0;
  float duration = 0;
  int loops = 1;
  bool active = true;
  std::vector<Track> tracks;

  float Clock() const;
  float Left() const {
    if (loops <= 0) return std::numeric_limits<float>::max();
    return static_cast<float>(loops) * duration - (Clock() - start);
  }
  bool Complete() const { return loops > 0 && Left() <= 0; }
  // The time within the animation's keys.
  float LocalTime() const {
    const float e = std::max(0.0f, Clock() - start);
    if (!(duration > 0)) return 0;
    return std::fmod(e, duration);
  }
};

class Instance : public ModelInstance {
 public:
  const File* file = nullptr;
  const ModelSkeleton* skeleton = nullptr;
  float clock = 0;
  std::vector<Control*> controls;
};

float Control::Clock() const {
  return instance ? instance->clock : detachedClock;
}

void Slerp(const float* a, const float* b, float u, float* out) {
  float bb[4] = {b[0], b[1], b[2], b[3]};
  float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
  if (dot < 0) {
    dot = -dot;
    for (float& v : bb) v = -v;
  }
  float wa = 1 - u, wb = u;
  if (dot < 0.9995f) {
    const float theta = std::acos(std::min(dot, 1.0f));
    const float s = std::sin(theta);
    wa = std::sin((1 - u) * theta) / s;
    wb = std::sin(u * theta) / s;
  }
  for (int i = 0; i < 4; ++i) out[i] = wa * a[i] + wb * bb[i];
}

void Normalise4(float* q) {
  const float len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
  if (len > 0 && std::isfinite(len)) {
    for (int i = 0; i < 4; ++i) q[i] /= len;
  } else {
    q[0] = q[1] = q[2] = 0;
    q[3] = 1;
  }
}

}  // namespace

void SampleChannel(const Sampler& s, ChannelPath path, float t, float* out) {
  const std::size_t n = s.times.size();
  const std::size_t w = static_cast<std::size_t>(s.width);
  const bool cubic = s.interpolation == Interpolation::kCubicSpline;
  const std::size_t stride = cubic ? 3 * w : w;
  auto value = [&](std::size_t k) { return &s.values[k * stride + (cubic ? w : 0)]; };
  if (n == 0) return;
  if (n == 1 || !(t > s.times[0])) {
    std::copy(value(0), value(0) + w, out);
  } else if (t >= s.times[n - 1]) {
    std::copy(value(n - 1), value(n - 1) + w, out);
  } else {
    const std::size_t k =
        static_cast<std::size_t>(std::upper_bound(s.times.begin(), s.times.end(), t) - s.times.begin()) - 1;
    const float t0 = s.times[k], t1 = s.times[k + 1];
    const float d = t1 - t0;
    const float u = d > 0 ? (t - t0) / d : 0;
    if (s.interpolation == Interpolation::kStep) {
      std::copy(value(k), value(k) + w, out);
    } else if (!cubic) {
      if (path == ChannelPath::kRotation) {
        Slerp(value(k), value(k + 1), u, out);
      } else {
        for (std::size_t i = 0; i < w; ++i) out[i] = value(k)[i] + (value(k + 1)[i] - value(k)[i]) * u;
      }
    } else {
      const float u2 = u * u, u3 = u2 * u;
      const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
      const float* v0 = value(k);
      const float* out0 = &s.values[k * stride + 2 * w];
      const float* in1 = &s.values[(k + 1) * stride];
      const float* v1 = value(k + 1);
      for (std::size_t i = 0; i < w; ++i)
        out[i] = h00 * v0[i] + h10 * d * out0[i] + h01 * v1[i] + h11 * d * in1[i];
    }
  }
  if (path == ChannelPath::kRotation) Normalise4(out);
}

namespace {

class GltfRuntime : public IModelRuntime {
 public:
  ModelFile* ReadFile(const void* bytes, std::size_t size, std::string& error) override {
    return ReadGlb(static_cast<const std::uint8_t*>(bytes), size, error).release();
  }
  void FreeFile(ModelFile* file) override { delete file; }
  const ModelFileInfo* GetFileInfo(const ModelFile* file) override {
    const File* f = dynamic_cast<const File*>(file);
    return f ? &f->info : nullptr;
  }

  ModelInstance* InstantiateModel(const ModelFile* file, int model) override {
    const File* f = dynamic_cast<const File*>(file);
    if (!f || model < 0 || static_cast<std::size_t>(model) >= f->info.models.size()) return nullptr;
    const int skeleton = f->info.models[static_cast<std::size_t>(model)].skeleton;
    if (skeleton < 0 || static_cast<std::size_t>(skeleton) >= f->info.skeletons.size()) return nullptr;
    auto* instance = new Instance;
    instance->file = f;
    instance->skeleton = &f->info.skeletons[static_cast<std::size_t>(skeleton)];
    return instance;
  }
  void FreeModelInstance(ModelInstance* instance) override {
    auto* in = static_cast<Instance*>(instance);
    if (!in) return;
    for (Control* c : in->controls) {
      c->detachedClock = in->clock;
      c->instance = nullptr;
    }
    delete in;
  }
  const ModelSkeleton* GetSourceSkeleton(const ModelInstance* instance) override {
    return instance ? static_cast<const Instance*>(instance)->skeleton : nullptr;
  }

  ModelControl* PlayControlledAnimation(float startTime, const ModelFile* file, int animation,
                                        ModelInstance* instance) override {
    const File* f = dynamic_cast<const File*>(file);
    auto* in = static_cast<Instance*>(instance);
    if (!f || !in || animation < 0 || static_cast<std::size_t>(animation) >= f->animations.size())
      return nullptr;
    auto* control = new Control;
    control->instance = in;
    control->start = std::isfinite(startTime) ? startTime : 0.0f;
    control->duration = f->info.animations[static_cast<std::size_t>(animation)].duration;
    const ModelSkeleton& skeleton = *in->skeleton;
    for (const Channel& ch : f->animations[static_cast<std::size_t>(animation)].channels) {
      int bone = -1;
      if (f == in->file) {
        bone = ch.bone;
      } else if (!ch.boneName.empty()) {
        for (std::size_t b = 0; b < skeleton.bones.size(); ++b)
          if (skeleton.bones[b].name == ch.boneName) {
            bone = static_cast<int>(b);
            break;
          }
      }
      if (bone >= 0 && static_cast<std::size_t>(bone) < skeleton.bones.size())
        control->tracks.push_back({bone, &ch});
    }
    in->controls.push_back(control);
    return control;
  }
  void SetControlLoopCount(ModelControl* control, int loops) override {
    if (control) static_cast<Control*>(control)->loops = std::max(0, loops);
  }
  void SetControlActive(ModelControl* control, bool active) override {
    if (control) static_cast<Control*>(control)->active = active;
  }
  float GetControlDurationLeft(const ModelControl* control) override {
    return control ? static_cast<const Control*>(control)->Left() : 0.0f;
  }
  void FreeControl(ModelControl* control) override {
    auto* c = static_cast<Control*>(control);
    if (!c) return;
    if (c->instance) {
      auto& list = c->instance->controls;
      list.erase(std::remove(list.begin(), list.end(), c), list.end());
    }
    delete c;
  }

  void SetModelClock(ModelInstance* instance, float seconds) override {
    if (instance && std::isfinite(seconds)) static_cast<Instance*>(instance)->clock = seconds;
  }

  void SampleModelAnimations(ModelInstance* instance, int firstBone, int boneCount,
                             ModelLocalPose& pose) override {
    auto* in = static_cast<Instance*>(instance);
    if (!in) return;
    const std::vector<ModelBone>& bones = in->skeleton->bones;
    const std::size_t n = bones.size();
    pose.bones.resize(n);
    struct Sum {
      float t[3] = {0, 0, 0}, r[4] = {0, 0, 0, 0}, s[3] = {0, 0, 0};
      int nt = 0, nr = 0, ns = 0;
    };
    std::vector<Sum> sums(n);
    for (const Control* c : in->controls) {
      if (!c->active || c->Complete()) continue;
      const float t = c->LocalTime();
      for (const Track& track : c->tracks) {
        Sum& sum = sums[static_cast<std::size_t>(track.bone)];
        float v[4];
        SampleChannel(track.channel->sampler, track.channel->path, t, v);
        switch (track.channel->path) {
          case ChannelPath::kTranslation:
            for (int i = 0; i < 3; ++i) sum.t[i] += v[i];
            ++sum.nt;
            break;
          case ChannelPath::kScale:
            for (int i = 0; i < 3; ++i) sum.s[i] += v[i];
            ++sum.ns;
            break;
          case ChannelPath::kRotation: {
            const float dot = sum.r[0] * v[0] + sum.r[1] * v[1] + sum.r[2] * v[2] + sum.r[3] * v[3];
            const float sign = dot < 0 ? -1.0f : 1.0f;
            for (int i = 0; i < 4; ++i) sum.r[i] += sign * v[i];
            ++sum.nr;
            break;
          }
        }
      }
    }
    const long long first = firstBone, end = first + boneCount;
    for (std::size_t b = 0; b < n; ++b) {
      const long long index = static_cast<long long>(b);
      if (index < first || index >= end) continue;
      ModelTransform t = bones[b].rest;
      const Sum& sum = sums[b];
      if (sum.nt)
        for (int i = 0; i < 3; ++i) t.translation[i] = sum.t[i] / static_cast<float>(sum.nt);
      if (sum.ns)
        for (int i = 0; i < 3; ++i) t.scale[i] = sum.s[i] / static_cast<float>(sum.ns);
      if (sum.nr) {
        for (int i = 0; i < 4; ++i) t.rotation[i] = sum.r[i];
        Normalise4(t.rotation);
      }
      pose.bones[b] = t;
    }
  }
};

}  // namespace
}  // namespace gltf

namespace {
IModelRuntime* g_runtime = nullptr;
}  // namespace

IModelRuntime& GltfModelRuntime() {
  static gltf::GltfRuntime runtime;
  return runtime;
}

IModelRuntime& ModelRuntime() {
  return g_runtime ? *g_runtime : GltfModelRuntime();
}
void SetModelRuntime(IModelRuntime* runtime) {
  g_runtime = runtime;
}

}  // namespace plat
