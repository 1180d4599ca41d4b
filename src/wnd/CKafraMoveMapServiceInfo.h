#pragma once
// The Kafra warp routes of the world map: the warp-service data the scripts report (map -> the maps its
// Kafra warps to, and the minimap position exceptions), and the route object of the world map window,
// which builds one route per destination of the hovered map and grows arrows to them over a second.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct lua_State;
class UIVoMapWnd;
struct MapPosRect;

// One end of an arrow: a map's rectangle in window pixels and its centre.
struct KafraRoute {
  std::string name;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::int32_t extra = 0;
  float centerX = 0, centerY = 0;
  float width = 0;
  std::int32_t height = 0;
};

KafraRoute MakeKafraRoute(const std::string& name, const MapPosRect& entry);

// The script-reported tables, kept for the whole run. Every run of the readers appends again; each
// list is bounded so that repeated openings cannot grow it without end.
using KafraServiceMap = std::map<std::string, std::vector<std::string>>;
KafraServiceMap& KafraServiceMapList();
std::map<std::string, std::pair<float, float>>& KafraMiniMapPosExceptions();
constexpr std::size_t kMaxKafraDestinations = 256;  // per map
constexpr std::size_t kMaxKafraMaps = 4096;
bool IsKafraServiceMap(const std::string& name);

// "AddItmeTokafraServiceMapList" (map, destination) and "AddItmeToExceptionMiniMapPosList" (map, x, y).
int AddItmeTokafraServiceMapList(lua_State* L);
int AddItmeToExceptionMiniMapPosList(lua_State* L);
// Hands both to the script state (the open one and those opened later); Remove gives them back.
void InstallKafraScriptFunctions();
void RemoveKafraScriptFunctions();

class CKafraMoveMapServiceInfo {
 public:
  // Runs the scripts' readers "ReadKafraMoveMapServiceInfo" and "ReadKafraMiniMapPosInfo".
  CKafraMoveMapServiceInfo();

  void Update(const UIVoMapWnd& window, float seconds);
  void Draw(UIVoMapWnd& window) const;
  void BuildRoutes(const std::string& name);
  void SetSource(const KafraRoute& source) { source_ = source; }

  const std::vector<KafraRoute>& Routes() const { return routes_; }
  const KafraRoute& Source() const { return source_; }
  const std::string& BuiltName() const { return builtName_; }
  float Progress() const { return progress_; }

  // The arrow's start and end for a route: centre to centre, except Izlude, which is reached from the
  // source's right edge at 80 % of its width on its top edge.
  void ArrowEnds(const KafraRoute& route, float& a, float& b, float& c, float& d) const;

 private:
  std::vector<KafraRoute> routes_;
  KafraRoute source_;
  std::string builtName_;
  float progress_ = 0;
};
