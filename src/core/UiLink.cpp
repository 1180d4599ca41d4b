#include "core/UiLink.h"

namespace {
IUiLink* g_uiLink = nullptr;
}

std::string IUiLink::LocalizedPath(const std::string& name) {
  return name;
}
std::string IUiLink::CodePageMarker() {
  return std::string();
}
void IUiLink::LanguageSelected() {}
int IUiLink::SkinCount() {
  return 0;
}
bool IUiLink::HasSelectedSkin() {
  return false;
}
std::string IUiLink::SelectedSkinFolder() {
  return std::string();
}
void IUiLink::UnpackSelectedSkin() {}

IUiLink& UiLink() {
  static IUiLink defaults;
  return g_uiLink ? *g_uiLink : defaults;
}

void SetUiLink(IUiLink* link) {
  g_uiLink = link;
}
