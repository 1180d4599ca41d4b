#pragma once
// What the layers below the UI framework ask of it (the configuration code's client information,
// message table and interface paths; the login mode's language choice): the language object's
// localised paths and code-page marker, the interface language, and the skins. The UI framework
// installs its link at start-up; until then the answers are those of a client with no language folder
// and no skins.
#include <string>

class IUiLink {
 public:
  virtual ~IUiLink() = default;

  // The localised copy of a name (the name itself when there is none).
  virtual std::string LocalizedPath(const std::string& name);
  // The code-page marker put in front of messages in the multi-code-page mode.
  virtual std::string CodePageMarker();
  // Called after the client information chose the language (the UI builds its language object then).
  virtual void LanguageSelected();
  // The interface language of the service with a language choice: its flag, number and folder (the
  // client state then reloads its language-dependent texts).
  virtual void SetInterfaceLanguage(bool flag, int number, const std::string& folder);

  virtual int SkinCount();
  virtual bool HasSelectedSkin();
  virtual std::string SelectedSkinFolder();
  virtual void UnpackSelectedSkin();
};

// The link in use; SetUiLink(nullptr) restores the default answers. The caller keeps ownership.
IUiLink& UiLink();
void SetUiLink(IUiLink* link);
