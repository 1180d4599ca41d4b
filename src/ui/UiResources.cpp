#include "ui/UiResources.h"

#include "core/MsgStringTable.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"

std::string UiPath(const std::string& name) {
  return std::string(kUiFolder) + name;
}

CBitmapRes* LoadUiBitmap(const std::string& path) {
  if (path.empty()) return nullptr;
  return dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(ResolveUiResourcePath(path.c_str())));
}
