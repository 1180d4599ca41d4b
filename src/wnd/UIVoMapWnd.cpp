#include "wnd/UIVoMapWnd.h"

#include <algorithm>
#include <cmath>

#include "core/MsgStringTable.h"
#include "platform/api/Clock.h"
#include "render/ScreenDraw.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "state/ClientState.h"
#include "state/MapTables.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kVoTitleHeight = 17;
constexpr std::uint32_t kVoKey = 0xFFFF00FFu;
// Text colours (GDI), outline colours (ARGB) and screen fills (ARGB).
constexpr std::uint32_t kVoWhiteText = 0xFFFFFF, kVoBlackText = 0x000000, kVoOwnText = 0x8080F0;
constexpr std::uint32_t kVoDisplayNameText = 0x00D2FF, kVoPreviewNameOutline = 0x5C5C5C;
constexpr std::uint32_t kVoWhiteLine = 0xFFFFFFFFu, kVoNameLine = 0xFFBC8F8Fu;
constexpr std::uint32_t kVoShade = 0x66000000u, kVoPreviewFill = 0x88000000u;
constexpr std::uint32_t kVoMarkerFills[] = {0x66DC143C, 0x66FFA500, 0x66FFFF00, 0x66ADFF2F,
                                            0x6600BFFF, 0x66483D8B, 0x669400D3, 0x66FF1493,
                                            0x66FFF5EE, 0x66F5FFFA, 0x66F0F8FF, 0x66778899};
constexpr int kVoNameFont = 10, kVoTextFont = 12;

// A side of a rectangle, held within 32 bits.
int Side(std::int32_t from, std::int32_t to) {
  return static_cast<int>(
      std::clamp<std::int64_t>(static_cast<std::int64_t>(to) - from, INT32_MIN, INT32_MAX));
}
int Sum(std::int64_t a, std::int64_t b) {
  return static_cast<int>(std::clamp<std::int64_t>(a + b, INT32_MIN, INT32_MAX));
}

bool Holds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, int x, int y) {
  return left < x && x < right && top < y && y < bottom;
}
bool HoldsF(const WorldMapBox& r, float x, float y) {
  return static_cast<float>(r.left) < x && x < static_cast<float>(r.right) && static_cast<float>(r.top) < y &&
         y < static_cast<float>(r.bottom);
}

// Centred on a rectangle's width: x = (left + right - text width) / 2.
int CentredX(std::int32_t left, std::int32_t right, int textWidth) {
  return static_cast<int>(std::clamp<std::int64_t>((static_cast<std::int64_t>(left) + right - textWidth) / 2,
                                                   INT32_MIN, INT32_MAX));
}

// A picture stretched over a screen rectangle: its image, not the padding of its texture (whose sides
// are powers of two), fills the rectangle. Without the picture the plain screen texture is drawn.
void DrawPicture(int x, int y, int width, int height, CTexture* picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0) {
    DrawScreenTexture(x, y, width, height, 0xFFFFFFFFu, picture);
    return;
  }
  DrawScreenImage(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                  static_cast<float>(height), 0xFFFFFFFFu, picture);
}

}  // namespace

UIVoMapWnd::UIVoMapWnd() = default;

std::string UIVoMapWnd::StripExtension(const std::string& name) {
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

std::string UIVoMapWnd::PreviewTextureName(const std::string& mapName) {
  const std::string base = StripExtension(mapName);
  // A name from the data names a file in the minimap folder and nothing else.
  if (base.empty() || base == "." || base == "..") return std::string();
  for (unsigned char c : base) {
    if (c == '\\' || c == '/' || c == ':' || c < 0x20) return std::string();
  }
  return UiPath("map\\" + base + ".bmp");
}

std::uint32_t UIVoMapWnd::MarkerColour(std::size_t index) {
  return kVoMarkerFills[index % std::size(kVoMarkerFills)];
}

void UIVoMapWnd::OnCreate(int width, int height) {
  MapPosTable& table = g_clientState.m_mapPosTable;
  // The region tables are kept in screen pixels; a world map opened before any map was entered scales
  // them here.
  if (!table.scaled) table.scaled = g_clientState.ScaleMapPosTable(UiScreenWidth(), UiScreenHeight());
  struct ButtonPlace {
    const char* name;
    int id, x, y;
    const char* tip;
  };
  const ButtonPlace buttons[] = {{"view", kIdView, width - 30, 0, "Alt"},
                                 {"close", kIdClose, width - 15, 0, "ctrl+`"},
                                 {"mob", kIdMob, width - 48, height - 50, "Tab"}};
  for (const ButtonPlace& b : buttons) {
    const std::string base = std::string("basic_interface\\world_") + b.name;
    UIBitmapButton* button =
        gamewnd::AddButton3(this, base + "_off", base + "_on", base + "_on", b.id, b.x, b.y);
    if (button) button->SetToolTip(b.tip);
  }
  BuildMarkers();
}

const char* UIVoMapWnd::CurrentMapName() const {
  const char* name = gamewnd::TextOf(gamewnd::SendToMode(9));
  return name ? name : "";
}

bool UIVoMapWnd::PlaceMarker(WorldMapMarker& marker) const {
  const auto& names = g_clientState.m_mapPosTable.names;
  const auto it = names.find(marker.name);
  if (it == names.end()) return false;
  std::int32_t rect[4] = {it->second.left, it->second.top, it->second.right, it->second.bottom};
  CClientState::ScaleRectToScreen(rect, UiScreenWidth(), UiScreenHeight());
  marker.left = rect[0];
  marker.top = rect[1];
  marker.right = rect[2];
  marker.bottom = rect[3];
  marker.extra = it->second.set;
  return true;
}

void UIVoMapWnd::BuildMarkers() {
  const int count = g_clientState.GetPartyMemberCount();
  if (count < 1) {
    WorldMapMarker marker;
    marker.name = CurrentMapName();
    marker.members.emplace_back(g_clientState.GetCharName() ? g_clientState.GetCharName() : "");
    if (PlaceMarker(marker)) markers_.push_back(std::move(marker));
    return;
  }
  for (int i = 0; i < count; ++i) {
    const PartyMemberInfo member = g_clientState.GetPartyMemberAt(i);
    // Members who are not on line stay off the map.
    if (!member.valid || member.state != 0) continue;
    auto same = std::find_if(markers_.begin(), markers_.end(),
                             [&member](const WorldMapMarker& m) { return m.name == member.mapName; });
    if (same != markers_.end()) {
      same->members.push_back(member.name);
      continue;
    }
    WorldMapMarker marker;
    marker.name = member.mapName;
    marker.members.push_back(member.name);
    if (PlaceMarker(marker)) markers_.push_back(std::move(marker));
  }
}

void UIVoMapWnd::ClearMarkers() {
  markers_.clear();
  hoveredMarker_ = -1;
  hasHoveredMap_ = false;
  hasMemberBox_ = false;
  hasPreviewBox_ = false;
  previewTexture_.clear();
  viewMode_ = false;
}

void UIVoMapWnd::HoverMarker(int x, int y) {
  hoveredMarker_ = -1;
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    const WorldMapMarker& m = markers_[i];
    if (Holds(m.left, m.top, m.right, m.bottom, x, y)) {
      hoveredMarker_ = static_cast<int>(i);
      break;
    }
  }
  Invalidate();
}

int UIVoMapWnd::RegionAt(int x, int y) const {
  for (const auto& [region, r] : g_clientState.m_mapPosTable.groupBounds) {
    if (Holds(r.left, r.top, r.right, r.bottom, x, y)) return region;
  }
  return -1;
}

void UIVoMapWnd::HoverMap(int x, int y) {
  hasHoveredMap_ = false;
  hoveredMap_ = WorldMapMarker();
  const int region = RegionAt(x, y);
  const auto& groups = g_clientState.m_mapPosTable.groups;
  if (region < 0 || static_cast<std::size_t>(region) >= groups.size()) return;
  for (const auto& [name, r] : groups[static_cast<std::size_t>(region)]) {
    if (!Holds(r.left, r.top, r.right, r.bottom, x, y)) continue;
    hoveredMap_.name = name;
    hoveredMap_.left = r.left;
    hoveredMap_.top = r.top;
    hoveredMap_.right = r.right;
    hoveredMap_.bottom = r.bottom;
    hoveredMap_.extra = r.set;
    hasHoveredMap_ = true;
    Invalidate();
    return;
  }
}

bool UIVoMapWnd::MemberBox(int& x, int& y, int& width, int& height) const {
  if (!hasMemberBox_) return false;
  x = memberX_;
  y = memberY_;
  width = memberWidth_;
  height = memberHeight_;
  return true;
}

void UIVoMapWnd::OnLBtnDown(int, int) {}
void UIVoMapWnd::OnLBtnUp(int, int) {}

void UIVoMapWnd::OnMouseMove(int x, int y) {
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && mgr->GetCaptureWindow() == this) return;
  HoverMarker(x, y);
  HoverMap(x, y);
}

std::int64_t UIVoMapWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdMob:
          viewMode_ = false;
          monsterMap_ = !monsterMap_;
          Invalidate();
          return 0;
        case kIdClose:
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kVoMapWnd);
          return 0;
        case kIdView:
          monsterMap_ = false;
          viewMode_ = !viewMode_;
          Invalidate();
          return 0;
        default:
          return 0;
      }
    case kWndMsgRefresh:
      ClearMarkers();
      BuildMarkers();
      Invalidate();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

// ---- The surface ----

void UIVoMapWnd::OnDraw() {
  ClearSurface(kVoKey);
  if (viewMode_) {
    DrawAllMapNames();
  } else if (!monsterMap_) {
    DrawMarkers();
    DrawMemberBox();
  }
  // The member box is drawn with the markers only: in the view mode and on the monster map its shade
  // does not stay behind without its names.
  if (viewMode_ || monsterMap_) hasMemberBox_ = false;
  if (hasHoveredMap_) DrawPreview();
}

void UIVoMapWnd::DrawAllMapNames() {
  for (const auto& group : g_clientState.m_mapPosTable.groups) {
    int j = 0;
    for (const auto& [name, r] : group) {
      DrawRoundRectOutline(r.left, r.top, Side(r.left, r.right), Side(r.top, r.bottom), kVoNameLine);
      const std::string shown = StripExtension(name);
      const int width = GetTextWidth(shown.c_str(), 0, 0, kVoNameFont);
      const int y = j % 2 == 0 ? Sum(r.top, 2) : Sum(r.bottom, -12);
      PrintText(CentredX(r.left, r.right, width), y, shown.c_str(), 0, 0, kVoNameFont, kVoWhiteText);
      ++j;
    }
  }
}

void UIVoMapWnd::DrawMarkers() {
  const std::string current = CurrentMapName();
  for (const WorldMapMarker& m : markers_) {
    DrawRoundRectOutline(m.left, m.top, Side(m.left, m.right), Side(m.top, m.bottom), kVoWhiteLine);
    const std::string shown = StripExtension(m.name);
    const int width = GetTextWidth(shown.c_str(), 0, 0, kVoTextFont);
    PrintTextOutlined(CentredX(m.left, m.right, width), Sum(m.top, 2), shown.c_str(), 0, kVoWhiteText,
                      kVoBlackText, 0, kVoTextFont);
    if (m.name == current) {
      const int markWidth = GetTextWidth("O", 0, 0, kVoTextFont);
      PrintTextOutlined(CentredX(m.left, m.right, markWidth), Sum(m.top, 16), "O", 0, kVoOwnText,
                        kVoWhiteText, 0, kVoTextFont);
    }
  }
}

void UIVoMapWnd::DrawMemberBox() {
  hasMemberBox_ = false;
  const WorldMapMarker* marker = HoveredMarker();
  if (!marker || !hasPreviewBox_) return;
  const int lineHeight = GetTextHeight(" ", 0, 0, kVoTextFont) + 3;
  int widest = 0;
  for (const std::string& name : marker->members)
    widest = std::max(widest, GetTextWidth(name.c_str(), 0, 0, kVoTextFont));
  const int width = widest + 10;
  const int height =
      Sum(static_cast<std::int64_t>(lineHeight) * static_cast<std::int64_t>(marker->members.size()), 7);
  int x = 0, y = previewBox_.top;
  bool belowTitle = false;
  if (previewBox_.right < marker->right) {
    x = Sum(static_cast<std::int64_t>(previewBox_.left) - 10, -static_cast<std::int64_t>(width));
  } else {
    x = Sum(previewBox_.right, 10);
    belowTitle = true;
  }
  bool moved = false;
  if (static_cast<std::int64_t>(x) + width > UiScreenWidth()) {
    x = Sum(static_cast<std::int64_t>(marker->left) - widest, -20);
    moved = true;
  }
  if (belowTitle && !moved) y = Sum(y, kVoTitleHeight);
  if (static_cast<std::int64_t>(y) + height > UiScreenHeight())
    y = Sum(UiScreenHeight() - static_cast<std::int64_t>(height), 10);
  const std::string own = g_clientState.GetCharName() ? g_clientState.GetCharName() : "";
  for (std::size_t i = 0; i < marker->members.size(); ++i) {
    const std::string& name = marker->members[i];
    PrintText(x + 5,
              Sum(static_cast<std::int64_t>(y) + 5,
                  static_cast<std::int64_t>(lineHeight) * static_cast<std::int64_t>(i)),
              name.c_str(), 0, 0, kVoTextFont, name == own ? kVoOwnText : kVoWhiteText);
  }
  DrawRoundRectOutline(x, y, width, height, kVoWhiteLine);
  memberX_ = x;
  memberY_ = y;
  memberWidth_ = width;
  memberHeight_ = height;
  hasMemberBox_ = true;
}

void UIVoMapWnd::DrawPreview() {
  const WorldMapMarker& m = hoveredMap_;
  DrawRoundRectOutline(m.left, m.top, Side(m.left, m.right), Side(m.top, m.bottom), kVoWhiteLine);
  const int screenWidth = UiScreenWidth(), screenHeight = UiScreenHeight();
  const int x = static_cast<std::int64_t>(m.right) + 10 + kPreviewSide > screenWidth ? Sum(m.left, -140)
                                                                                     : Sum(m.right, 10);
  const int y = static_cast<std::int64_t>(m.top) + 10 + kPreviewSide > screenHeight
                    ? screenHeight - kPreviewSide
                    : Sum(m.top, 10);
  previewBox_ = WorldMapBox{x, y, Sum(x, kPreviewSide), Sum(y, kPreviewSide)};
  hasPreviewBox_ = true;
  FillRect(x, y, kPreviewSide, kPreviewSide, kVoKey);
  const std::string shown = StripExtension(m.name);
  PrintTextOutlined(Sum(x, 3), Sum(y, 115), shown.c_str(), 0, kVoWhiteText, kVoPreviewNameOutline, 0,
                    kVoTextFont);
  previewTexture_ = PreviewTextureName(m.name);
  const char* display = g_clientState.GetMapDisplayName(m.name.c_str());
  PrintTextOutlined(Sum(x, 3), Sum(y, 3), display ? display : "", 0, kVoDisplayNameText, kVoBlackText, 0,
                    kVoTextFont);
}

// ---- The screen ----

void UIVoMapWnd::FillMarkerRects() const {
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    const WorldMapMarker& m = markers_[i];
    DrawScreenRect(m.left, m.top, Side(m.left, m.right), Side(m.top, m.bottom), MarkerColour(i));
  }
}

void UIVoMapWnd::DrawPreviewOnScreen() const {
  const int side = Side(previewBox_.left, previewBox_.right);
  DrawScreenRect(previewBox_.left, previewBox_.top, side, Side(previewBox_.top, previewBox_.bottom),
                 kVoPreviewFill);
  if (!previewTexture_.empty())
    DrawPicture(previewBox_.left, previewBox_.top, side, Side(previewBox_.top, previewBox_.bottom),
                g_texMgr.GetTexture(previewTexture_));
}

void UIVoMapWnd::DrawScreenBoxes() {
  UpdateSurface();
  RenderOnScreen();
}

void UIVoMapWnd::RenderOnScreen() {
  RenderOnScreen(plat::TimeGetTime());
}

void UIVoMapWnd::RenderOnScreen(std::uint32_t now) {
  const int w = width_, h = height_;
  DrawPicture(0, 0, w, kVoTitleHeight, g_texMgr.GetTexture(UiPath("titlebarmap.bmp")));
  if (monsterMap_) {
    DrawPicture(0, kVoTitleHeight, w, h - kVoTitleHeight, g_texMgr.GetTexture(UiPath("worldmap_mob.bmp")));
  } else {
    DrawPicture(0, kVoTitleHeight, w, h - kVoTitleHeight, g_texMgr.GetTexture(UiPath("worldmap.bmp")));
    if (!viewMode_) FillMarkerRects();
  }
  if (hasHoveredMap_ && hasPreviewBox_) {
    DrawPreviewOnScreen();
    if (!monsterMap_)
      DrawScreenRect(hoveredMap_.left, hoveredMap_.top, Side(hoveredMap_.left, hoveredMap_.right),
                     Side(hoveredMap_.top, hoveredMap_.bottom), kVoShade);
  }
  if (hasMemberBox_) DrawScreenRect(memberX_, memberY_, memberWidth_, memberHeight_, kVoShade);
  // The clock difference as a signed count, so that a clock that steps back gives no negative time.
  float seconds = 0;
  if (!firstFrame_)
    seconds =
        static_cast<float>(std::max<std::int32_t>(static_cast<std::int32_t>(now - lastFrame_), 0)) / 1000.0f;
  firstFrame_ = false;
  lastFrame_ = now;
  kafra_.Update(*this, seconds);
  kafra_.Draw(*this);
}

ArrowQuads UIVoMapWnd::ArrowGeometry(float a, float b, float c, float d, const WorldMapBox& source,
                                     const WorldMapBox& target, float w, float m, float p) {
  ArrowQuads q;
  const float dx = c - a, dy = d - b;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0.0f) || !std::isfinite(length)) return q;
  const Vector2 u(dx / length, dy / length);
  float phi = std::acos(std::clamp(u.x, -1.0f, 1.0f));
  if (u.y < 0) phi = 6.283184f - phi;
  Vector2 n(std::cos(phi + 1.570796f), std::sin(phi + 1.570796f));
  n.Normalize();
  // Each end walks out of its rectangle one unit at a time; the walk is bounded so that a rectangle
  // from the data larger than any screen cannot hold it.
  const auto out = [](Vector2 point, const WorldMapBox& box, const Vector2& step) {
    for (int i = 0; i < kMaxArrowSteps && HoldsF(box, point.x, point.y); ++i) point = point + step;
    return point;
  };
  const Vector2 back(-u.x, -u.y);
  const Vector2 start(a, b), end(c, d), side(w * n.x, w * n.y);
  const Vector2 p0 = out(start, source, u);
  const Vector2 e0 = out(end, target, back);
  const Vector2 p1 = out(start + side, source, u);
  const Vector2 e1 = out(end + side, target, back);
  const Vector2 tip(p0.x + (e0.x - p0.x) * p, p0.y + (e0.y - p0.y) * p);
  const Vector2 far = p >= 1.0f ? e1 : tip + side;
  const Vector2 body[4] = {p0, p1, tip, far};
  for (int i = 0; i < 4; ++i) {
    q.body[i][0] = body[i].x;
    q.body[i][1] = body[i].y;
  }
  q.hasBody = true;
  if (p < 1.0f) {
    const Vector2 base(tip.x + w / 2 * n.x - w * u.x, tip.y + w / 2 * n.y - w * u.y);
    const Vector2 mn(m * n.x, m * n.y), mu(2 * m * u.x, 2 * m * u.y);
    const Vector2 head[4] = {base + mn + mu, base - mn + mu, base + mn, base - mn};
    for (int i = 0; i < 4; ++i) {
      q.head[i][0] = head[i].x;
      q.head[i][1] = head[i].y;
    }
    q.hasHead = true;
  }
  return q;
}

void UIVoMapWnd::DrawArrow(float a, float b, float c, float d, const WorldMapBox& source,
                           const WorldMapBox& target, float progress, std::uint32_t colour) {
  const ArrowQuads q = ArrowGeometry(a, b, c, d, source, target, static_cast<float>(kArrowBodyWidth),
                                     static_cast<float>(kArrowHeadSize), progress);
  if (!q.hasBody) return;
  DrawScreenQuad(q.body[0][0], q.body[0][1], q.body[1][0], q.body[1][1], q.body[2][0], q.body[2][1],
                 q.body[3][0], q.body[3][1], g_texMgr.GetTexture("mapArrow_body.bmp"), colour);
  if (q.hasHead)
    DrawScreenQuad(q.head[0][0], q.head[0][1], q.head[1][0], q.head[1][1], q.head[2][0], q.head[2][1],
                   q.head[3][0], q.head[3][1], g_texMgr.GetTexture("mapArrow_head.bmp"), colour);
}

void UIVoMapWnd::DrawRouteTarget(const KafraRoute& route) {
  const int width = Side(route.left, route.right);
  DrawRoundRectOutline(route.left, route.top, width, route.height, kVoWhiteLine);
  DrawScreenRect(route.left, route.top, width, route.height, kVoShade);
  const char* display = g_clientState.GetMapDisplayName(route.name.c_str());
  PrintTextOutlined(Sum(route.left, 2), Sum(route.top, 5), display ? display : "", 0, kVoDisplayNameText,
                    kVoBlackText, 0, kVoTextFont);
}

void UIVoMapWnd::Register() {
  InstallKafraScriptFunctions();
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIVoMapWnd; };
  RegisterWindowClass(kVoMapWnd, std::move(cls));
}

void UIVoMapWnd::Unregister() {
  UnregisterWindowClass(kVoMapWnd);
  RemoveKafraScriptFunctions();
}
