#pragma once
// The full-screen world map (window 140): the world picture under its title bar, the maps of the
// party's members marked and named (the player's own map out of a party), the minimap of the map under
// the mouse previewed beside it, all map names in the view mode, the monster map as a second picture,
// and the Kafra warp routes of the hovered map. The surface carries the outlines and texts; the
// pictures, translucent fills, preview and arrows go straight to the screen (RenderOnScreen), filed
// before the surface so that the outlines and texts lie over the pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"
#include "wnd/CKafraMoveMapServiceInfo.h"

struct MapPosRect;

struct WorldMapMarker {
  std::string name;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::int32_t extra = 0;
  std::vector<std::string> members;
};

// A rectangle as left, top, right, bottom.
struct WorldMapBox {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The corners of an arrow's body and head (x, y each), in the order they are handed to the screen.
struct ArrowQuads {
  float body[4][2] = {};
  float head[4][2] = {};
  bool hasBody = false;
  bool hasHead = false;
};

class UIVoMapWnd : public UIFrameWnd {
 public:
  enum : int { kIdView = 204, kIdClose = 186, kIdMob = 177 };
  static constexpr int kPreviewSide = 130;
  static constexpr int kArrowBodyWidth = 10, kArrowHeadSize = 20;
  static constexpr std::uint32_t kArrowColour = 0xAAFFFFFFu;
  // The most steps an arrow end walks out of its rectangle (a screen's diagonal and more).
  static constexpr int kMaxArrowSteps = 8192;

  UIVoMapWnd();
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  void BuildMarkers();
  void ClearMarkers();
  bool PlaceMarker(WorldMapMarker& marker) const;
  void HoverMarker(int x, int y);
  void HoverMap(int x, int y);
  // The first region whose bounds strictly hold the point, or -1.
  int RegionAt(int x, int y) const;

  // The screen drawing, filed each frame by the window manager before the window's surface: the
  // surface is brought up to date first, so that the route labels the screen drawing prints on it stay.
  bool GetScreenBoxInfo() override { return true; }
  void DrawScreenBoxes() override;
  void RenderOnScreen();
  void RenderOnScreen(std::uint32_t now);

  // The arrow from (a, b) to (c, d) walked out of the source and destination rectangles, body width w,
  // head size m, grown to progress p. Nothing when the ends coincide or are not numbers.
  static ArrowQuads ArrowGeometry(float a, float b, float c, float d, const WorldMapBox& source,
                                  const WorldMapBox& target, float w, float m, float p);
  static void DrawArrow(float a, float b, float c, float d, const WorldMapBox& source,
                        const WorldMapBox& target, float progress, std::uint32_t colour);
  void DrawRouteTarget(const KafraRoute& route);

  // The texture of a map's minimap ("map\" + name + ".bmp" under the interface folder) when the name is
  // a plain file name; empty otherwise.
  static std::string PreviewTextureName(const std::string& mapName);
  // A map file name without its last four characters (its extension).
  static std::string StripExtension(const std::string& name);

  const std::vector<WorldMapMarker>& Markers() const { return markers_; }
  const WorldMapMarker* HoveredMarker() const {
    return hoveredMarker_ < 0 ? nullptr : &markers_[hoveredMarker_];
  }
  const WorldMapMarker* HoveredMap() const { return hasHoveredMap_ ? &hoveredMap_ : nullptr; }
  const WorldMapBox* PreviewBox() const { return hasPreviewBox_ ? &previewBox_ : nullptr; }
  // x, y, width, height.
  bool MemberBox(int& x, int& y, int& width, int& height) const;
  const std::string& PreviewTexture() const { return previewTexture_; }
  bool ViewMode() const { return viewMode_; }
  bool MonsterMap() const { return monsterMap_; }
  const CKafraMoveMapServiceInfo& Kafra() const { return kafra_; }
  // The fill colour of the marker at an index (twelve colours in turn).
  static std::uint32_t MarkerColour(std::size_t index);

  static void Register();
  static void Unregister();

 private:
  void DrawAllMapNames();
  void DrawMarkers();
  void DrawMemberBox();
  void DrawPreview();
  void FillMarkerRects() const;
  void DrawPreviewOnScreen() const;
  const char* CurrentMapName() const;

  std::vector<WorldMapMarker> markers_;
  int hoveredMarker_ = -1;
  WorldMapMarker hoveredMap_;
  bool hasHoveredMap_ = false;
  int memberX_ = 0, memberY_ = 0, memberWidth_ = 0, memberHeight_ = 0;
  bool hasMemberBox_ = false;
  WorldMapBox previewBox_;
  bool hasPreviewBox_ = false;
  std::string previewTexture_;
  bool viewMode_ = false;
  bool monsterMap_ = false;
  CKafraMoveMapServiceInfo kafra_;
  std::uint32_t lastFrame_ = 0;
  bool firstFrame_ = true;
};
