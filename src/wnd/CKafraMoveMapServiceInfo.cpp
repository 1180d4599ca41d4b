#include "wnd/CKafraMoveMapServiceInfo.h"

#include <algorithm>
#include <cmath>
#include <lua.hpp>

#include "core/LuaBridge.h"
#include "core/ScriptFunctions.h"
#include "state/ClientState.h"
#include "state/MapTables.h"
#include "wnd/UIVoMapWnd.h"

namespace {

// The region tables a destination is looked for in.
constexpr std::size_t kKafraRegionSearch = 12;
constexpr char kIzlude[] = "izlude.rsw";

// A script number as a whole 32-bit value (out-of-range values held at the ends, not-a-number 0).
std::int32_t WholeNumber(lua_State* L, int index) {
  const double v = std::trunc(lua_tonumber(L, index));
  if (std::isnan(v)) return 0;
  if (v <= -2147483648.0) return INT32_MIN;
  if (v >= 2147483647.0) return INT32_MAX;
  return static_cast<std::int32_t>(v);
}

std::int32_t Difference(std::int32_t a, std::int32_t b) {
  const std::int64_t d = static_cast<std::int64_t>(a) - b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, INT32_MIN, INT32_MAX));
}

}  // namespace

KafraServiceMap& KafraServiceMapList() {
  static KafraServiceMap list;
  return list;
}

std::map<std::string, std::pair<float, float>>& KafraMiniMapPosExceptions() {
  static std::map<std::string, std::pair<float, float>> list;
  return list;
}

bool IsKafraServiceMap(const std::string& name) {
  return KafraServiceMapList().count(name) != 0;
}

int AddItmeTokafraServiceMapList(lua_State* L) {
  const char* map = lua_tostring(L, 1);
  const char* destination = lua_tostring(L, 2);
  if (!map || !destination) return 0;
  KafraServiceMap& list = KafraServiceMapList();
  auto it = list.find(map);
  if (it == list.end()) {
    if (list.size() >= kMaxKafraMaps) return 0;
    it = list.emplace(map, std::vector<std::string>()).first;
  }
  if (it->second.size() < kMaxKafraDestinations) it->second.emplace_back(destination);
  return 0;
}

int AddItmeToExceptionMiniMapPosList(lua_State* L) {
  const char* map = lua_tostring(L, 1);
  if (!map) return 0;
  auto& list = KafraMiniMapPosExceptions();
  if (list.size() >= kMaxKafraMaps && !list.count(map)) return 0;
  list[map] = {static_cast<float>(WholeNumber(L, 2)), static_cast<float>(WholeNumber(L, 3))};
  return 0;
}

void InstallKafraScriptFunctions() {
  SetDelegatedScriptFunction("AddItmeTokafraServiceMapList", &AddItmeTokafraServiceMapList);
  SetDelegatedScriptFunction("AddItmeToExceptionMiniMapPosList", &AddItmeToExceptionMiniMapPosList);
  CLuaBridge& bridge = GetLuaBridge();
  if (!bridge.IsOpen()) return;
  bridge.SetGlobalFunction("AddItmeTokafraServiceMapList", &AddItmeTokafraServiceMapList);
  bridge.SetGlobalFunction("AddItmeToExceptionMiniMapPosList", &AddItmeToExceptionMiniMapPosList);
}

void RemoveKafraScriptFunctions() {
  SetDelegatedScriptFunction("AddItmeTokafraServiceMapList", nullptr);
  SetDelegatedScriptFunction("AddItmeToExceptionMiniMapPosList", nullptr);
}

KafraRoute MakeKafraRoute(const std::string& name, const MapPosRect& entry) {
  KafraRoute route;
  route.name = name;
  route.left = entry.left;
  route.top = entry.top;
  route.right = entry.right;
  route.bottom = entry.bottom;
  route.extra = entry.set;
  const float l = static_cast<float>(entry.left), t = static_cast<float>(entry.top);
  const float r = static_cast<float>(entry.right), b = static_cast<float>(entry.bottom);
  route.centerX = l + (r - l) * 0.5f;
  route.centerY = t + (b - t) * 0.5f;
  route.width = r - l;
  route.height = Difference(entry.bottom, entry.top);
  return route;
}

CKafraMoveMapServiceInfo::CKafraMoveMapServiceInfo() {
  CLuaBridge* lua = g_clientState.m_luaHost;
  if (!lua || !lua->IsOpen()) return;
  lua->CallFunction("ReadKafraMoveMapServiceInfo", "");
  lua->CallFunction("ReadKafraMiniMapPosInfo", "");
}

void CKafraMoveMapServiceInfo::Update(const UIVoMapWnd& window, float seconds) {
  const WorldMapMarker* hovered = window.HoveredMap();
  if (hovered && IsKafraServiceMap(hovered->name)) {
    if (hovered->name != builtName_) {
      builtName_ = hovered->name;
      BuildRoutes(builtName_);
      const MapPosRect rect{hovered->left, hovered->top, hovered->right, hovered->bottom, hovered->extra};
      SetSource(MakeKafraRoute(hovered->name, rect));
      progress_ = 0;
    }
    progress_ = std::min(progress_ + seconds, 1.0f);
    return;
  }
  builtName_.clear();
  routes_.clear();
}

void CKafraMoveMapServiceInfo::BuildRoutes(const std::string& name) {
  const auto it = KafraServiceMapList().find(name);
  const std::vector<std::string> destinations =
      it == KafraServiceMapList().end() ? std::vector<std::string>() : it->second;
  routes_.clear();
  const auto& groups = g_clientState.m_mapPosTable.groups;
  const std::size_t searched = std::min(groups.size(), kKafraRegionSearch);
  for (const std::string& destination : destinations) {
    for (std::size_t region = 0; region < searched; ++region) {
      const auto found = groups[region].find(destination);
      if (found == groups[region].end()) continue;
      routes_.push_back(MakeKafraRoute(destination, found->second));
      break;
    }
  }
}

void CKafraMoveMapServiceInfo::ArrowEnds(const KafraRoute& route, float& a, float& b, float& c,
                                         float& d) const {
  a = source_.centerX;
  b = source_.centerY;
  c = route.centerX;
  d = route.centerY;
  if (route.name == kIzlude) {
    a = static_cast<float>(source_.right);
    c = static_cast<float>(route.left) + 0.8f * route.width;
    d = static_cast<float>(route.top);
  }
}

void CKafraMoveMapServiceInfo::Draw(UIVoMapWnd& window) const {
  if (routes_.empty()) return;
  const WorldMapBox source{source_.left, source_.top, source_.right, source_.bottom};
  std::map<std::string, const KafraRoute*> targets;
  for (const KafraRoute& route : routes_) {
    float a = 0, b = 0, c = 0, d = 0;
    ArrowEnds(route, a, b, c, d);
    UIVoMapWnd::DrawArrow(a, b, c, d, source, WorldMapBox{route.left, route.top, route.right, route.bottom},
                          progress_, UIVoMapWnd::kArrowColour);
    targets.emplace(route.name, &route);
  }
  for (const auto& target : targets) window.DrawRouteTarget(*target.second);
}
