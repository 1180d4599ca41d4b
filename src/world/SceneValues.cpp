#include "world/SceneValues.h"

#include "render/SceneRenderer.h"

void ApplyWorldLightColour(const float worldDiffuse[3]) {
  for (int i = 0; i < 3; ++i) {
    float c = worldDiffuse[i];
    if (!LightmapSwitch) c = c * 1.5f > 1.0f ? 1.0f : c * 1.5f;
    MapLightColour[i] = c;
  }
}
