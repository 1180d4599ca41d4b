#include "ui/UiCoreLink.h"

#include "ui/SkinMgr.h"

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
