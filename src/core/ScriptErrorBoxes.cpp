#include "core/ScriptErrorBoxes.h"

bool ScriptErrorBoxes::ShowFirst(const std::string& key) {
  if (Full()) return false;
  return shown_.insert(key).second;
}
