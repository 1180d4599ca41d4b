#pragma once
// The UI framework's answers to the configuration code's questions (the core's IUiLink): the skins come
// from the skin manager. The language answers are the link's defaults until the language object is
// built.
#include "app/core/UiLink.h"

class CUiCoreLink : public IUiLink {
 public:
  int SkinCount() override;
  bool HasSelectedSkin() override;
  std::string SelectedSkinFolder() override;
  void UnpackSelectedSkin() override;
};
