#pragma once
// The resource type registry: each file format's extension and default folder. A format registers
// its prototype by extension, in its own .cpp, with a static registration object:
//
//   static CSprRes g_sprPrototype;
//   static CResTypeRegistration g_sprType("spr", &g_sprPrototype);
//
// The folder comes from the table below, so the folders are written down in one place.
#include <cstddef>

class CRes;

struct ResourceTypeInfo {
  const char* extension;  // lower-case, no dot
  const char* folder;     // "" for types requested with their full relative path
};

inline constexpr std::size_t kResourceTypeCount = 17;
extern const ResourceTypeInfo kResourceTypes[kResourceTypeCount];

// The default folder of a registered extension, or null for an extension not in the table.
const char* DefaultResourceFolder(const char* extension);

// Registers a prototype with the process's cache under its extension and table folder. Answers
// false (and registers nothing) for an extension not in the table.
bool RegisterResourcePrototype(const char* extension, CRes* prototype);

struct CResTypeRegistration {
  CResTypeRegistration(const char* extension, CRes* prototype) {
    registered = RegisterResourcePrototype(extension, prototype);
  }
  bool registered;
};
