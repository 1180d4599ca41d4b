#pragma once
// The scene renderer of the targets that draw (grounds, model instances), made once per process on a
// recording device that counts draws without keeping them: making a renderer allocates its render
// lists and pools, which costs more than most inputs. Each call starts the input from empty lists.
#include "platform/api/Device3D.h"
#include "render/SceneRenderer.h"
#include "support/platform/RecordingDevice3D.h"

inline CSceneRenderer& FuzzRenderer() {
  static plat::ScopedRecordingDevice device;
  static CSceneRenderer* renderer = [] {
    device.recordDraws = false;
    auto* r = new CSceneRenderer;
    r->SetDevice(&device);
    r->SetScreenSize(320, 240);
    return r;
  }();
  device.ClearRecords();
  renderer->ResetRenderLists();
  return *renderer;
}
