#include "ToolShared.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ToolCommands.h"
#include "actor/ActorObjectFactory.h"
#include "app/AppEffects.h"
#include "app/StandIns.h"
#include "core/WindowMgrLink.h"
#include "effect/GroupBWindowsLink.h"
#include "game/GroupCWindowsLink.h"
#include "platform/api/Text.h"
#include "render/DC.h"
#include "render/DCBitmap.h"
#include "render/TextureMgr.h"
#include "res/ServiceSettings.h"
#include "state/GroupDWindowsLink.h"
#include "world/WorldObjectFactory.h"

bool ParseNumbers(const std::string& text, char sep, std::vector<float>& out, std::size_t count,
                  std::size_t count2) {
  out.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(sep, start);
    const std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    char* stop = nullptr;
    const float v = std::strtof(field.c_str(), &stop);
    if (field.empty() || !stop || *stop) return false;
    out.push_back(v);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out.size() == count || (count2 && out.size() == count2);
}

bool ParseIntInRange(const std::string& text, long lo, long hi, int& out) {
  char* stop = nullptr;
  const long v = std::strtol(text.c_str(), &stop, 10);
  if (text.empty() || !stop || *stop || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

void SayNotTaken(const char* command, const std::vector<std::string>& args, std::size_t first,
                 std::size_t last) {
  if (first == 0 || first >= args.size()) {
    std::fprintf(stderr, "velmoria-tool %s: the options make none of its forms\n", command);
    return;
  }
  std::string taken;
  for (std::size_t i = first; i <= last && i < args.size(); ++i) taken += (i == first ? "" : " ") + args[i];
  std::fprintf(stderr, "velmoria-tool %s: not taken: %s\n", command, taken.c_str());
}

void ResInfoLine(std::string& out, const char* fmt, ...) {
  char buf[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  out += buf;
  out += '\n';
}

void UseKoreanTextRules() {
  ServiceType = 0;
  LanguageKind = 0;
  ServiceCodePage = 949;
  MultiCodePageMode = 0;
}

std::unique_ptr<plat::ITextPort> InstallTextPort(bool fixedFont) {
  std::unique_ptr<plat::ITextPort> port;
  if (!fixedFont) {
    std::string error;
    port = plat::CreateFreeTypeTextPort(error);
    if (!port) std::fprintf(stderr, "velmoria-tool: %s; drawing with the fixed-metric font\n", error.c_str());
  }
  if (port) plat::SetTextPort(port.get());
  return port;
}

std::uint32_t SurfacePicturePixel(std::uint32_t pixel) {
  return pixel == kDCColorKey ? 0x00FF00FFu : (pixel | 0xFF000000u);
}

std::vector<std::uint32_t> SurfacePicture(const CDCBitmap& bitmap) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      px[static_cast<std::size_t>(y) * bitmap.Width() + x] = SurfacePicturePixel(bitmap.Pixel(x, y));
  return px;
}

void RemoveUnfinishedOutput(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
}

bool WriteSurfacePng(const std::string& path, const CDCBitmap& bitmap) {
  return WritePng(path, bitmap.Width(), bitmap.Height(), SurfacePicture(bitmap));
}

void InstallGameStandIns(CWindowMgrCoreLink& windows) {
  SetWindowMgrLink(&windows);
  InstallEffectManagers();
  static CGroupBWindows groupB;  // the cooldown displays go to the trace
  SetGroupBWindowsLink(&groupB);
  static CGroupCWindows groupC;
  SetGroupCWindowsLink(&groupC);
  static CGroupDWindows groupD;
  SetGroupDWindowsLink(&groupD);
  SetWorldObjectFactory(&ActorObjectFactory());
}

void RemoveGameStandIns() {
  g_texMgr.ReleaseAll();
  SetWorldObjectFactory(nullptr);
  SetGroupBWindowsLink(nullptr);
  SetGroupCWindowsLink(nullptr);
  SetGroupDWindowsLink(nullptr);
  RemoveEffectManagers();
  SetWindowMgrLink(nullptr);
}
