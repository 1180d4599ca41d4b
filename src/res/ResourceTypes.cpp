#include "res/ResourceTypes.h"

#include <cstring>

#include "res/ResourceCache.h"

const ResourceTypeInfo kResourceTypes[kResourceTypeCount] = {
    {"act", "sprite\\"},
    {"rma", "model\\"},
    {"gat", ""},
    {"tga", "texture\\"},
    {"jpg", "texture\\"},
    {"bmp", "texture\\"},
    {"ebm", "..\\_tmpEmblem\\"},
    {"str", "texture\\effect\\"},
    {"gnd", ""},
    {"imf", "imf\\"},
    {"rsx", "model\\"},
    {"gr2", "model\\3dmob\\"},
    {"rsm", "model\\"},
    {"pal", "palette\\"},
    {"spr", "sprite\\"},
    {"wav", "wav\\"},
    {"rsw", ""},
};

const char* DefaultResourceFolder(const char* extension) {
  if (!extension) return nullptr;
  for (const ResourceTypeInfo& t : kResourceTypes) {
    if (std::strcmp(t.extension, extension) == 0) return t.folder;
  }
  return nullptr;
}

bool RegisterResourcePrototype(const char* extension, CRes* prototype) {
  const char* folder = DefaultResourceFolder(extension);
  if (!folder) return false;
  GetResourceCache().RegisterType(extension, folder, prototype);
  return true;
}
