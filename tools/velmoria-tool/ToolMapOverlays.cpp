#include "ToolMapOverlays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ToolShared.h"
#include "actor/RenderObject.h"
#include "core/Mouse.h"
#include "game/mode/GameMode.h"
#include "net/Connection.h"
#include "platform/api/Clock.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "ui/UINameBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/World.h"

namespace {

bool OverlayHex(const std::string& text, std::uint32_t& out) {
  char* stop = nullptr;
  const unsigned long v = std::strtoul(text.c_str(), &stop, 16);
  if (text.empty() || text[0] == '-' || !stop || *stop || v > 0xFFFFFFFFul) return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}

// "ID CX CY VALUE" of a marker line; the value in hexadecimal (a colour) or decimal (an icon).
bool OverlayMarker(std::istringstream& words, bool hexValue, MapOverlayFile::Marker& m) {
  std::string id, x, y, value, extra;
  int number = 0;
  if (!(words >> id >> x >> y >> value) || (words >> extra)) return false;
  if (!ParseIntInRange(id, 1, 0x7FFFFFFF, number) || !ParseIntInRange(x, -32768, 32767, m.cellX) ||
      !ParseIntInRange(y, -32768, 32767, m.cellY))
    return false;
  m.id = static_cast<std::uint32_t>(number);
  if (hexValue) return OverlayHex(value, m.value);
  int icon = 0;
  if (!ParseIntInRange(value, -32768, 32767, icon)) return false;
  m.value = static_cast<std::uint32_t>(icon);
  return true;
}

bool OverlayLine(const std::string& first, std::istringstream& words, MapOverlayFile& out) {
  std::string a, b, c, extra;
  if (first == "party" || first == "blink" || first == "quest") {
    MapOverlayFile::Marker m;
    if (!OverlayMarker(words, first != "quest", m)) return false;
    (first == "party" ? out.party : first == "blink" ? out.blinks : out.quests).push_back(m);
    return true;
  }
  if (first == "hover") {
    MapOverlayFile::Hover h;
    int id = 0;
    if (!(words >> a) || !ParseIntInRange(a, 1, 0x7FFFFFFF, id)) return false;
    h.id = static_cast<std::uint32_t>(id);
    if (words >> b &&
        (b != "layout" || !(words >> c) || !ParseIntInRange(c, 0, 3, h.layout) || (words >> extra)))
      return false;
    out.hovers.push_back(h);
    return true;
  }
  if (first == "timer") {
    int kind = 0, value = 0;
    if (!(words >> a >> b) || (words >> extra) || !ParseIntInRange(a, 0, 3, kind) ||
        !ParseIntInRange(b, 0, 86400 * 100, value))
      return false;
    out.hasTimer = true;
    out.timerKind = kind;
    out.timerValue = static_cast<std::uint32_t>(value);
    return true;
  }
  if (first == "aim") {
    if (!(words >> a) || !ParseIntInRange(a, 1, 0x7FFFFFFF, out.aimLevel)) return false;
    if (words >> b) {
      if (b != "at" || !(words >> c) || (words >> extra)) return false;
      const std::size_t at = c.find(',');
      if (at == std::string::npos || !ParseIntInRange(c.substr(0, at), 0, 4096, out.aimX) ||
          !ParseIntInRange(c.substr(at + 1), 0, 4096, out.aimY))
        return false;
      out.aimAtPoint = true;
    }
    return true;
  }
  if (first == "zoom") {
    char* stop = nullptr;
    if (!(words >> a) || (words >> extra)) return false;
    out.zoom = std::strtof(a.c_str(), &stop);
    return stop && !*stop && std::isfinite(out.zoom) && out.zoom > 0.0f && out.zoom <= 64.0f;
  }
  return false;
}

}  // namespace

bool ReadMapOverlays(const std::string& path, MapOverlayFile& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    if (!OverlayLine(first, words, out)) {
      error = path + " line " + std::to_string(number) + ": " + line;
      return false;
    }
  }
  return true;
}

// The overlays' mode sends nothing (it asks for no name: every hovered actor's name is known).
class OverlayQuietConnection : public CConnection {
 public:
  bool Send(int, void*) override { return true; }
};

struct MapOverlayDrawer::Impl {
  Impl(const MapOverlayFile& f, CWorld& world, CView& view) : file(f), mode(&connection) {
    mode.m_world = &world;
    mode.m_view = &view;
  }
  MapOverlayFile file;
  OverlayQuietConnection connection;
  CGameMode mode;
  std::vector<std::pair<std::uint32_t, UINameBalloonText*>> balloons;
};

MapOverlayDrawer::MapOverlayDrawer(const MapOverlayFile& file, CWorld& world, CView& view,
                                   const std::string& worldFile)
    : impl_(std::make_unique<Impl>(file, world, view)) {
  CGameMode& mode = impl_->mode;
  // The minimap's bitmap is named after the world, as the mode's map entry names it.
  const std::string base = worldFile.size() > 4 ? worldFile.substr(0, worldFile.size() - 4) : "";
  std::snprintf(mode.m_minimapBitmapName, sizeof mode.m_minimapBitmapName,
                "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\map\\%s.bmp", base.c_str());
  for (const MapOverlayFile::Marker& m : file.party)
    mode.m_partyMemberMap[m.id] = CGameMode::MapMarker{m.cellX, m.cellY, m.value};
  for (const MapOverlayFile::Marker& m : file.quests)
    mode.m_questMarkers[m.id] =
        CGameMode::QuestMarker{m.cellX, m.cellY, static_cast<std::int32_t>(m.value), 0};
  for (const MapOverlayFile::Hover& h : file.hovers) {
    const std::string name = "Actor " + std::to_string(h.id);
    mode.m_actorNames[h.id] = name;
    mode.m_nameRecords[h.id] = CGameMode::NameRecord{name, "", "", ""};
  }
  if (file.hasTimer) {
    const std::uint32_t now = plat::TimeGetTime();
    // The client state's on-screen timer, as the timer packet sets it: the value's seconds as
    // milliseconds (kind 0), a start (kind 1) or an end (kind 2) on the clock; frames for kind 3.
    const auto ms = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(std::uint64_t{file.timerValue} * 1000, 0x7FFFFFFFu));
    CClientState& state = g_clientState;
    state.m_screenTimerMode = file.timerKind;
    state.m_screenTimerShown = 1;
    state.m_screenTimerValue = file.timerKind == 0   ? ms
                               : file.timerKind == 1 ? now - ms
                               : file.timerKind == 2 ? now + ms
                                                     : file.timerValue;
  }
  if (file.aimLevel > 0) {
    mode.m_interactionMode = 2;
    mode.m_interactionSkillLevel = file.aimLevel;
    g_mouse.SetX(file.aimAtPoint ? file.aimX : UiScreenWidth() / 2);
    g_mouse.SetY(file.aimAtPoint ? file.aimY : UiScreenHeight() / 2);
  }
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->minimapZoom = file.zoom;
}

MapOverlayDrawer::~MapOverlayDrawer() {
  impl_->mode.m_world = nullptr;
  impl_->mode.m_view = nullptr;
}

void MapOverlayDrawer::DrawUnderWindows() {
  CGameMode& mode = impl_->mode;
  // The blinking marks start with the drawn frame: each shows in the first half of its second.
  const std::uint32_t now = plat::TimeGetTime();
  for (const MapOverlayFile::Marker& m : impl_->file.blinks)
    mode.m_blinkMarks[m.id] = CGameMode::BlinkMark{m.cellX, m.cellY, 0, m.value, now};
  for (const MapOverlayFile::Hover& h : impl_->file.hovers) {
    // Each balloon of its own layout: the mode keeps one hover balloon, so each gets a slot of its own.
    mode.m_nameBalloonPos = h.layout;
    mode.m_hoverBalloon = CGameMode::MakeWindowSlot<UINameBalloonText>();
    mode.ShowNameBalloon(h.id);
    impl_->balloons.emplace_back(h.id, *mode.m_hoverBalloon);
  }
  mode.DrawOverlaysUnderWindows();
}

void MapOverlayDrawer::DrawOverWindows() {
  impl_->mode.DrawOverlaysOverWindows();
}

void MapOverlayDrawer::Print() const {
  const CGameMode& mode = impl_->mode;
  CWorld* world = mode.m_world;
  int cx = 0, cy = 0;
  if (const auto* player = world ? dynamic_cast<const CRenderObject*>(world->player) : nullptr)
    impl_->mode.WorldToCell(player->m_pos.x, player->m_pos.z, cx, cy);
  const int w = world && world->attr ? world->attr->width : 0,
            h = world && world->attr ? world->attr->height : 0;
  std::printf("minimap %d,%d 128x128 player %d,%d grid %dx%d zoom %g\n", UiScreenWidth() - 144, 16, cx, cy, w,
              h, static_cast<double>(impl_->file.zoom));
  for (const auto& [id, balloon] : impl_->balloons) {
    if (!balloon)
      std::printf("balloon %u none\n", id);
    else
      std::printf("balloon %u %d,%d %dx%d\n", id, balloon->X(), balloon->Y(), balloon->Width(),
                  balloon->Height());
  }
}
