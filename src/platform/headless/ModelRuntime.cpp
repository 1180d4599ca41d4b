// The null model runtime: refuses every file, so nothing else ever has anything to act on.
#include "platform/api/ModelRuntime.h"

namespace plat {
namespace {

class NullModelRuntime : public IModelRuntime {
 public:
  ModelFile* ReadFile(const void*, std::size_t, std::string& error) override {
    error = "no model runtime";
    return nullptr;
  }
  void FreeFile(ModelFile*) override {}
  const ModelFileInfo* GetFileInfo(const ModelFile*) override { return nullptr; }
  ModelInstance* InstantiateModel(const ModelFile*, int) override { return nullptr; }
  void FreeModelInstance(ModelInstance*) override {}
  const ModelSkeleton* GetSourceSkeleton(const ModelInstance*) override { return nullptr; }
  ModelControl* PlayControlledAnimation(float, const ModelFile*, int, ModelInstance*) override {
    return nullptr;
  }
  void SetControlLoopCount(ModelControl*, int) override {}
  void SetControlActive(ModelControl*, bool) override {}
  float GetControlDurationLeft(const ModelControl*) override { return 0; }
  void FreeControl(ModelControl*) override {}
  void SetModelClock(ModelInstance*, float) override {}
  void SampleModelAnimations(ModelInstance*, int, int, ModelLocalPose& pose) override { pose.bones.clear(); }
};

}  // namespace

std::unique_ptr<IModelRuntime> MakeNullModelRuntime() {
  return std::make_unique<NullModelRuntime>();
}

}  // namespace plat
