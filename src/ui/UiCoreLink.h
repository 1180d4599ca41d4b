#pragma once
// The UI framework's answers to the configuration code's questions (the core's IUiLink): the localised
// paths and the code-page marker come from the language object, which is chosen when the client
// information has chosen the language; the skins come from the skin manager.
#include "core/UiLink.h"

class CUiCoreLink : public IUiLink {
 public:
  std::string LocalizedPath(const std::string& name) override;
  // The mark of the interface language's character set (multi-code-page mode; "" otherwise).
  std::string CodePageMarker() override;
  // Chooses the language object the client information named.
  void LanguageSelected() override;

  int SkinCount() override;
  bool HasSelectedSkin() override;
  std::string SelectedSkinFolder() override;
  void UnpackSelectedSkin() override;
};
