#pragma once
// The embedded interface fonts: Embedded OpenType files in the "System\Font" folder of the working
// folder whose fonts the text port offers under face names equal to their file names (the faces 20 to
// 28 of the text code ask for "RixMagic_10.eot" and the like). A missing file is skipped silently; a
// malformed one is refused with a reason and nothing of it is registered.
#include <cstdint>
#include <string>
#include <vector>

#include "res/Singleton.h"

class CEmbedFont : public TSingleton<CEmbedFont> {
 public:
  // Where the font files are looked for, relative to the working folder.
  static constexpr const char* kFontFolder = "System\\Font\\";
  // Larger files are refused unread (the interface fonts are a few megabytes at most).
  static constexpr std::uint64_t kMaxFileSize = 32u << 20;

  // DestroyInstance removes every face the loader registered from the text port in use and destroys
  // the loader. It runs after the fonts made from those faces are deleted and before the text port
  // goes.
  ~CEmbedFont();

  enum class AddResult { kLoaded, kAbsent, kRefused };
  // Reads kFontFolder + name and registers its font under `name`. kAbsent: no such file, nothing done.
  // kRefused: the reason is in LastError().
  AddResult AddFontFile(const char* name);
  const std::string& LastError() const { return error_; }
  // Face names registered so far, in loading order.
  const std::vector<std::string>& LoadedFaces() const { return loaded_; }

 private:
  AddResult Refuse(const std::string& name, const std::string& reason);
  std::vector<std::string> loaded_;
  std::string error_;
};

// Creates the loader and loads the interface fonts of faces 20 to 28 in that order. One line
// "NAME: reason" per file that was present but refused goes to `refusals` (when given).
void LoadEmbeddedInterfaceFonts(std::vector<std::string>* refusals);
