#include "ui/UiCoreLink.h"

#include "core/ClientInfo.h"
#include "ui/Language.h"
#include "ui/SkinMgr.h"

std::string CUiCoreLink::LocalizedPath(const std::string& name) {
  return Language().GetLocalizedPath(name);
}
std::string CUiCoreLink::CodePageMarker() {
  CLanguage& language = Language();
  return language.CharsetMark(
      GetCharsetOfLanguage(static_cast<std::uint16_t>(language.GetInterfaceLanguage())));
}
void CUiCoreLink::LanguageSelected() {
  SelectLanguageObject(ClientInfo().languageObject);
}

int CUiCoreLink::SkinCount() {
  return GetSkinMgr().GetSkinCount();
}
bool CUiCoreLink::HasSelectedSkin() {
  return GetSkinMgr().GetSelectedIndex() >= 0;
}
std::string CUiCoreLink::SelectedSkinFolder() {
  return GetSkinMgr().GetSkinFolder();
}
void CUiCoreLink::UnpackSelectedSkin() {
  GetSkinMgr().UnpackSkin();
}
