#pragma once
// The picture file types of the resource cache (".bmp", ".jpg", ".tga"). They register from their own
// translation unit, which the program takes whole; this test program references nothing else of it,
// so it registers them itself before asking the cache about interface pictures. A type registered
// before keeps its registration.
#include "res/BitmapRes.h"
#include "res/ResourceTypes.h"

inline void RegisterPictureTypes() {
  static CBitmapRes prototype;
  for (const char* extension : {"bmp", "jpg", "tga"}) RegisterResourcePrototype(extension, &prototype);
}
