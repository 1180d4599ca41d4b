// The world map (window 140) driven as a player: opened through the window manager, hovered and
// clicked with the mouse, its markers, preview, member box and Kafra warp routes checked over a map
// table, display names and warp-service script made here (and malformed tables that must stay safe).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "platform/api/Window.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ServiceSettings.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/core/NumberedMessages.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "wnd/IngameWindows.h"
#include "wnd/UIVoMapWnd.h"

namespace {

using Names = std::vector<std::string>;

// The game mode: message 9 answers the current map's file name.
struct MapMode : CMode {
  MapMode() {
    g_modeController.current = this;
    g_modeController.currentType = kModeGame;
  }
  ~MapMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  MapMode(const MapMode&) = delete;
  MapMode& operator=(const MapMode&) = delete;
  std::int64_t SendMsg(int message, std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {
    if (message != 9) return 0;
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(world.c_str()));
  }
  std::string world = "prontera.rsw";
};

// Five maps in two regions of the 1280 x 1024 design space; on the 800 x 600 screen x scales by 0.625
// and y by 583 / 1024 below the 17-pixel title bar. prontera (80, 90, 240, 236), izlude (280, 90, 360,
// 163), geffen (80, 309, 240, 454); payon (480, 309, 640, 454), alberta (680, 454, 760, 564). A row of
// a region the count row did not make is known by name only.
constexpr char kMapTable[] =
    "2@\r\n"
    "0#prontera.rsw#128#128#384#384#\r\n"
    "0#izlude.rsw#448#128#576#256#\r\n"
    "0#geffen.rsw#128#512#384#768#\r\n"
    "1#payon.rsw#768#512#1024#768#\r\n"
    "1#alberta.rsw#1088#768#1216#960#\r\n"
    "5#hidden.rsw#0#0#64#64#\r\n";

constexpr char kKafraScript[] =
    "function ReadKafraMoveMapServiceInfo()\n"
    "  AddItmeTokafraServiceMapList('prontera.rsw', 'izlude.rsw')\n"
    "  AddItmeTokafraServiceMapList('prontera.rsw', 'payon.rsw')\n"
    "  AddItmeTokafraServiceMapList('prontera.rsw', 'payon.rsw')\n"
    "  AddItmeTokafraServiceMapList('prontera.rsw', 'hidden.rsw')\n"
    "  AddItmeTokafraServiceMapList(nil, 'izlude.rsw')\n"
    "  AddItmeTokafraServiceMapList('payon.rsw')\n"
    "end\n"
    "function ReadKafraMiniMapPosInfo()\n"
    "  AddItmeToExceptionMiniMapPosList('prontera.rsw', 10.7, -3.2)\n"
    "  AddItmeToExceptionMiniMapPosList('odd.rsw', 1e300, 0/0)\n"
    "end\n";

void AddInterfaceArchive() {
  CQPakWriter archive;
  for (const char* name : {"view", "close", "mob"}) {
    for (const char* state : {"_off", "_on"}) {
      const auto f = fixtures::PlainBitmap(std::string("basic_interface\\world_") + name + state + ".bmp", 13,
                                           13, 0xFF808080);
      archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
    }
  }
  // The pictures in sizes that are not powers of two, as the sample data's are.
  for (const auto& f : {fixtures::PlainBitmap("worldmap.bmp", 320, 256, 0xFF204080),
                        fixtures::PlainBitmap("titlebarmap.bmp", 64, 17, 0xFF203060)})
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadTexts() {
  LoadNumberedMessages();
}

PartyMemberInfo Member(std::int32_t account, const std::string& name, const std::string& map,
                       std::uint32_t state) {
  PartyMemberInfo m;
  m.valid = 1;
  m.accountId = account;
  m.charId = account;
  m.name = name;
  m.mapName = map;
  m.state = state;
  return m;
}

class WorldMapTest : public ::testing::Test {
 protected:
  WorldMapTest() : service_(ServiceType, 1), codePage_(ServiceCodePage, 949) {
    AddInterfaceArchive();
    LoadTexts();
    RegisterIngameWindows();
    g_clientState.SetCharName("Hero");
    g_clientState.ClearPartyList();
    KafraServiceMapList().clear();
    KafraMiniMapPosExceptions().clear();
    folder_.Write("data/mapNameTable.txt",
                  "izlude.rsw#Izlude#\r\npayon.rsw#Payon#\r\nprontera.rsw#Prontera#\r\n");
    g_clientState.LoadMapNameTable();
  }
  ~WorldMapTest() override {
    mgr_->DestroyAllWindows();
    UnregisterIngameWindows();
    g_clientState.SetCharName("");
    g_clientState.ClearPartyList();
    g_clientState.m_mapPosTable = MapPosTable();
    g_clientState.m_mapNameTable.clear();
    g_clientState.m_luaHost = nullptr;
    GetLuaBridge().Close();
    KafraServiceMapList().clear();
    KafraMiniMapPosExceptions().clear();
    ResetMessageTable();
    // The pictures the map asked the texture manager for.
    g_texMgr.ReleaseAll();
  }

  void LoadMapTable(const std::string& text) {
    folder_.Write("data/mapPosTable.txt", text);
    g_clientState.m_mapPosTable = MapPosTable();
    g_clientState.LoadMapPosTable();
  }
  void LoadKafraScript(const std::string& code) {
    g_clientState.m_luaHost = &GetLuaBridge();
    GetLuaBridge().Open();
    folder_.Write("kafra.lua", code);
    ASSERT_TRUE(GetLuaBridge().LoadScript("kafra", false, true));
  }
  UIVoMapWnd* Open() { return dynamic_cast<UIVoMapWnd*>(mgr_->MakeWindow(kVoMapWnd)); }
  UIVoMapWnd* Current() { return dynamic_cast<UIVoMapWnd*>(mgr_->GetWindow(kVoMapWnd)); }
  // The pointer moved to a place (and one pixel on and back, so that the surface is drawn anew after
  // the member box has found the preview).
  void Hover(int x, int y) {
    mouse_.Move(x, y);
    mgr_->ProcessMouse();
    Frame();
  }
  void Frame() { mgr_->RenderWindows(); }
  void Click(int x, int y) {
    mouse_.Press(x, y);
    mgr_->ProcessMouse();
    mouse_.Release(x, y);
    mgr_->ProcessMouse();
    mouse_.Idle();
    mgr_->ProcessMouse();
  }
  int Count(const std::string& text) {
    const std::vector<std::string> drawn = mgr_->DrawnTexts();
    return static_cast<int>(std::count(drawn.begin(), drawn.end(), text));
  }

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  TempWorkFolder folder_;
  ScopedValue<int> service_, codePage_;
  ScopedWindowMgr mgr_;
  UiFixture ui_;
  ScriptedMouse mouse_;
  MapMode mode_;
};

TEST_F(WorldMapTest, OutOfAPartyThePlayersOwnMapIsMarkedAndHoveringShowsPreviewAndName) {
  LoadMapTable(kMapTable);
  UIVoMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->X(), 0);
  EXPECT_EQ(map->Width(), 800);
  EXPECT_EQ(map->Height(), 600);
  ASSERT_EQ(map->Markers().size(), 1u);
  const WorldMapMarker& own = map->Markers()[0];
  EXPECT_EQ(own.name, "prontera.rsw");
  EXPECT_EQ((std::vector<int>{own.left, own.top, own.right, own.bottom}),
            (std::vector<int>{80, 90, 240, 236}));
  EXPECT_EQ(own.members, Names{"Hero"});
  Frame();
  EXPECT_EQ(Count("prontera"), 1) << "the marker's name without its extension";
  EXPECT_EQ(Count("O"), 1) << "the current map's mark";

  Hover(150, 150);
  Hover(151, 151);
  ASSERT_NE(map->HoveredMarker(), nullptr);
  ASSERT_NE(map->HoveredMap(), nullptr);
  EXPECT_EQ(map->HoveredMap()->name, "prontera.rsw");
  ASSERT_NE(map->PreviewBox(), nullptr);
  EXPECT_EQ(map->PreviewBox()->left, 250);
  EXPECT_EQ(map->PreviewBox()->top, 100);
  EXPECT_EQ(map->PreviewTexture(), UiPath("map\\prontera.bmp"));
  EXPECT_EQ(Count("Prontera"), 1) << "the display name on the preview";
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_TRUE(map->MemberBox(x, y, w, h));
  EXPECT_EQ(x, 390) << "right of the preview";
  EXPECT_EQ(y, 117) << "below the title bar's height";
  EXPECT_EQ(Count("Hero"), 1);

  // Off every region: nothing hovered, no preview drawn.
  Hover(10, 590);
  EXPECT_EQ(map->HoveredMap(), nullptr);
  EXPECT_EQ(map->HoveredMarker(), nullptr);
  EXPECT_FALSE(map->MemberBox(x, y, w, h));
}

// The screen as a player sees it: the title bar and the world picture stretched over the whole window
// (each picture's image, not its texture's padding), filed before the window's surface, so that the
// marker's outline and texts lie over the picture.
TEST_F(WorldMapTest, ThePicturesFillTheScreenUnderTheMarkersTexts) {
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  ScopedValue<CSceneRenderer*> installed{g_renderer, &renderer};
  LoadMapTable(kMapTable);
  ASSERT_NE(Open(), nullptr);
  Frame();
  EXPECT_EQ(Count("prontera"), 1);
  CTexture* title = g_texMgr.GetTexture(UiPath("titlebarmap.bmp"));
  CTexture* world = g_texMgr.GetTexture(UiPath("worldmap.bmp"));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(world, nullptr);
  ASSERT_EQ(world->imageWidth, 320);
  ASSERT_GT(world->width, 320) << "the texture is padded";
  const std::vector<const RenderPrimitive*> quads = renderer.ListPrimitives(kListScreen);
  int titleAt = -1, worldAt = -1, lastOther = -1;
  for (int i = 0; i < static_cast<int>(quads.size()); ++i) {
    const RenderPrimitive* p = quads[static_cast<std::size_t>(i)];
    if (p->texture == title)
      titleAt = i;
    else if (p->texture == world)
      worldAt = i;
    else
      lastOther = i;
  }
  ASSERT_GE(titleAt, 0);
  ASSERT_GE(worldAt, 0);
  const auto corners = [&](int i) {
    const TLVertex* v = quads[static_cast<std::size_t>(i)]->vertices;
    return std::vector<int>{static_cast<int>(v[0].x), static_cast<int>(v[0].y), static_cast<int>(v[3].x),
                            static_cast<int>(v[3].y)};
  };
  EXPECT_EQ(corners(titleAt), (std::vector<int>{0, 0, 800, 17}));
  EXPECT_EQ(corners(worldAt), (std::vector<int>{0, 17, 800, 600}));
  const TLVertex* v = quads[static_cast<std::size_t>(worldAt)]->vertices;
  EXPECT_NEAR(v[3].u, (320.0f + TexelOffsetU) / static_cast<float>(world->width), 1e-6f)
      << "the right edge of the picture's image";
  EXPECT_NEAR(v[3].v, (256.0f + TexelOffsetV) / static_cast<float>(world->height), 1e-6f);
  EXPECT_GT(lastOther, worldAt) << "the surface with the outlines and texts comes after the pictures";
  EXPECT_NE(quads[static_cast<std::size_t>(lastOther)]->texture, nullptr);
  EXPECT_EQ(corners(lastOther)[0] % 256, 0) << "a tile of the window's surface";
}

TEST_F(WorldMapTest, PartyMembersShareMarkersAndOnlyMembersOnLineWithAPlaceAreShown) {
  LoadMapTable(kMapTable);
  g_clientState.AddOrUpdatePartyMember(Member(1, "Hero", "prontera.rsw", 0));
  g_clientState.AddOrUpdatePartyMember(Member(2, "Ann", "payon.rsw", 0));
  g_clientState.AddOrUpdatePartyMember(Member(3, "Bo", "prontera.rsw", 0));
  g_clientState.AddOrUpdatePartyMember(Member(4, "Cy", "geffen.rsw", 1));
  g_clientState.AddOrUpdatePartyMember(Member(5, "Di", "nowhere.rsw", 0));
  UIVoMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->Markers().size(), 2u);
  EXPECT_EQ(map->Markers()[0].name, "prontera.rsw");
  EXPECT_EQ(map->Markers()[0].members, (Names{"Hero", "Bo"}));
  EXPECT_EQ(map->Markers()[1].name, "payon.rsw");
  EXPECT_EQ(map->Markers()[1].members, Names{"Ann"});

  // The party changes: message 60 builds the markers anew.
  g_clientState.AddOrUpdatePartyMember(Member(4, "Cy", "geffen.rsw", 0));
  map->SendMsg(nullptr, kWndMsgRefresh);
  ASSERT_EQ(map->Markers().size(), 3u);
  EXPECT_EQ(map->Markers()[2].name, "geffen.rsw");

  // Hovering payon's marker: its preview would leave no room on the right of the member box, which
  // then stands left of the marker.
  Hover(600, 400);
  Hover(601, 401);
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_TRUE(map->MemberBox(x, y, w, h));
  EXPECT_EQ(map->PreviewBox()->left, 650);
  EXPECT_EQ(x, 480 - (w - 10) - 20) << "left of the marker";
  EXPECT_EQ(y, 319) << "level with the preview";
  EXPECT_EQ(Count("Ann"), 1);
}

TEST_F(WorldMapTest, HoverTestsAreStrictAndThePreviewStaysOnTheScreen) {
  LoadMapTable(kMapTable);
  UIVoMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  struct Case {
    int x, y;
    const char* map;  // hovered map, or null
    bool marker;
  };
  const Case cases[] = {
      {80, 150, nullptr, false},        {81, 150, "prontera.rsw", true}, {240, 150, nullptr, false},
      {150, 90, nullptr, false},        {150, 91, "prontera.rsw", true}, {300, 120, "izlude.rsw", false},
      {300, 200, nullptr, false},  // inside region 0's bounds, on no map
      {700, 500, "alberta.rsw", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Hover(c.x, c.y);
    if (c.map) {
      ASSERT_NE(map->HoveredMap(), nullptr);
      EXPECT_EQ(map->HoveredMap()->name, c.map);
    } else {
      EXPECT_EQ(map->HoveredMap(), nullptr);
    }
    EXPECT_EQ(map->HoveredMarker() != nullptr, c.marker);
  }
  // Alberta near the right edge: the preview goes left of it (l - 140).
  Hover(700, 500);
  ASSERT_NE(map->PreviewBox(), nullptr);
  EXPECT_EQ(map->PreviewBox()->left, 680 - 140);
  EXPECT_EQ(map->PreviewBox()->top, 464);
  EXPECT_EQ(UIVoMapWnd::MarkerColour(12), 0x66DC143Cu) << "the 13th marker starts the colours again";
}

TEST_F(WorldMapTest, ButtonsSwitchViewsAndTheMapClosesByButtonOrEscape) {
  LoadMapTable(kMapTable);
  UIVoMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  Frame();
  Click(773, 3);  // view
  EXPECT_TRUE(map->ViewMode());
  Frame();
  for (const char* name : {"prontera", "izlude", "geffen", "payon", "alberta"})
    EXPECT_EQ(Count(name), 1) << name;
  EXPECT_EQ(Count("O"), 0) << "no markers in the view mode";
  Click(755, 553);  // mob
  EXPECT_TRUE(map->MonsterMap());
  EXPECT_FALSE(map->ViewMode());
  Click(773, 3);
  EXPECT_TRUE(map->ViewMode());
  EXPECT_FALSE(map->MonsterMap());
  map->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_FALSE(map->ViewMode()) << "a rebuild leaves the view mode";
  Click(788, 3);  // close
  EXPECT_EQ(Current(), nullptr);

  // Escape closes the newest window: the map opened again.
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(mgr_->OnKeyDown(plat::kVkEscape, 0, true));
  mouse_.Idle();
  mgr_->ProcessMouse();
  EXPECT_EQ(Current(), nullptr);
}

// The view mode draws no member box: the shade of the box the hovered marker had does not stay on the
// screen without its names (nor on the monster map).
TEST_F(WorldMapTest, TheMemberBoxGoesWithTheMarkers) {
  LoadMapTable(kMapTable);
  UIVoMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  Hover(150, 150);
  Hover(151, 151);
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_TRUE(map->MemberBox(x, y, w, h));
  Click(773, 3);  // view
  ASSERT_TRUE(map->ViewMode());
  Frame();
  EXPECT_FALSE(map->MemberBox(x, y, w, h));
  EXPECT_EQ(Count("Hero"), 0);
  Click(773, 3);  // back to the markers
  Hover(150, 150);
  Hover(151, 151);
  ASSERT_TRUE(map->MemberBox(x, y, w, h));
  Click(755, 553);  // mob
  ASSERT_TRUE(map->MonsterMap());
  Frame();
  EXPECT_FALSE(map->MemberBox(x, y, w, h));
}

TEST_F(WorldMapTest, MalformedTablesStaySafe) {
  const char* tables[] = {
      "",
      "2@0#prontera.rsw#1#2#",                   // a row cut short
      "-5@0#prontera.rsw#128#128#384#384#",      // a negative count: no regions
      "999999@0#prontera.rsw#128#128#384#384#",  // a count beyond the limit
      "1@0#prontera.rsw#-2147483648#-2147483648#2147483647#2147483647#",
      "1@0#..\\..\\evil.rsw#128#128#384#384#0#/abs.rsw#448#128#576#256#",
      "1@0#prontera.rsw#384#384#128#128#",  // turned inside out
  };
  for (const char* table : tables) {
    SCOPED_TRACE(table);
    LoadMapTable(table);
    mode_.world = "prontera.rsw";
    UIVoMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    for (int x : {0, 150, 300, 799})
      for (int y : {0, 150, 400, 599}) Hover(x, y);
    if (const WorldMapMarker* hovered = map->HoveredMap()) {
      EXPECT_TRUE(map->PreviewTexture().empty() || hovered->name == "prontera.rsw") << hovered->name;
    }
    mgr_->DeleteWindow(kVoMapWnd);
    mouse_.Idle();
    mgr_->ProcessMouse();
  }
  struct Name {
    const char* map;
    bool plain;
  };
  for (const Name n :
       {Name{"prontera.rsw", true}, Name{"..\\x.rsw", false}, Name{"a/b.rsw", false}, Name{"c:x.rsw", false},
        Name{"...rsw", false}, Name{"x", false}, Name{"\\x.rsw", false}})
    EXPECT_EQ(!UIVoMapWnd::PreviewTextureName(n.map).empty(), n.plain) << n.map;
}

TEST_F(WorldMapTest, KafraRoutesGrowToEachDestinationAndLeaveWithTheMouse) {
  LoadMapTable(kMapTable);
  LoadKafraScript(kKafraScript);
  UIVoMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(KafraServiceMapList().at("prontera.rsw"),
            (Names{"izlude.rsw", "payon.rsw", "payon.rsw", "hidden.rsw"}));
  EXPECT_EQ(KafraServiceMapList().count("payon.rsw"), 0u) << "a call without a destination adds nothing";
  EXPECT_EQ(KafraMiniMapPosExceptions().at("prontera.rsw"), (std::pair<float, float>(10.0f, -3.0f)));
  EXPECT_EQ(KafraMiniMapPosExceptions().at("odd.rsw").second, 0.0f) << "not a number counts as 0";

  Hover(150, 150);
  const CKafraMoveMapServiceInfo& kafra = map->Kafra();
  ASSERT_EQ(kafra.Routes().size(), 3u) << "a destination on no region table gets no route";
  EXPECT_EQ(kafra.Routes()[0].name, "izlude.rsw");
  EXPECT_EQ(kafra.Routes()[1].name, "payon.rsw");
  EXPECT_EQ(kafra.Routes()[2].name, "payon.rsw");
  EXPECT_EQ(kafra.Progress(), 0.0f) << "the first frame counts as no time";
  EXPECT_EQ(Count("Izlude"), 1);
  EXPECT_EQ(Count("Payon"), 1) << "one label for a destination named twice";

  // Izlude is reached from the source's right edge at 80 % of its width on its top edge.
  float a = 0, b = 0, c = 0, d = 0;
  kafra.ArrowEnds(kafra.Routes()[0], a, b, c, d);
  EXPECT_EQ(a, 240.0f);
  EXPECT_EQ(b, 163.0f);
  EXPECT_FLOAT_EQ(c, 280.0f + 0.8f * 80.0f);
  EXPECT_EQ(d, 90.0f);
  kafra.ArrowEnds(kafra.Routes()[1], a, b, c, d);
  EXPECT_EQ((std::vector<float>{a, b, c, d}), (std::vector<float>{160.0f, 163.0f, 560.0f, 381.5f}));

  clock_.Advance(400);
  Frame();
  EXPECT_NEAR(kafra.Progress(), 0.4f, 1e-6);
  clock_.Advance(5000);
  Frame();
  EXPECT_EQ(kafra.Progress(), 1.0f) << "grown in one second";

  Hover(300, 120);  // izlude: no warp service
  EXPECT_TRUE(kafra.Routes().empty());
  Hover(150, 150);
  EXPECT_EQ(kafra.Progress(), 0.0f) << "hovered again: grows anew";

  // Each opening runs the readers again, appending.
  mgr_->DeleteWindow(kVoMapWnd);
  mouse_.Idle();
  mgr_->ProcessMouse();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(KafraServiceMapList().at("prontera.rsw").size(), 8u);
}

TEST_F(WorldMapTest, KafraListsAreBounded) {
  LoadMapTable(kMapTable);
  LoadKafraScript(
      "function ReadKafraMoveMapServiceInfo()\n"
      "  for i = 1, 300 do AddItmeTokafraServiceMapList('prontera.rsw', 'izlude.rsw') end\n"
      "end\n"
      "function ReadKafraMiniMapPosInfo() end\n");
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(KafraServiceMapList().at("prontera.rsw").size(), kMaxKafraDestinations);
}

TEST(WorldMapArrow, BodyAndHeadWalkOutOfBothRectangles) {
  const WorldMapBox source{0, 0, 100, 100}, target{300, 0, 400, 100};
  using Corners = std::vector<float>;
  const auto flat = [](const float q[4][2]) {
    Corners out;
    for (int i = 0; i < 4; ++i) {
      out.push_back(std::round(q[i][0] * 1000) / 1000);
      out.push_back(std::round(q[i][1] * 1000) / 1000);
    }
    return out;
  };
  const ArrowQuads half = UIVoMapWnd::ArrowGeometry(50, 50, 350, 50, source, target, 10, 20, 0.5f);
  ASSERT_TRUE(half.hasBody);
  EXPECT_EQ(flat(half.body), (Corners{100, 50, 100, 60, 200, 50, 200, 60}));
  ASSERT_TRUE(half.hasHead);
  EXPECT_EQ(flat(half.head), (Corners{230, 75, 230, 35, 190, 75, 190, 35}));

  const ArrowQuads full = UIVoMapWnd::ArrowGeometry(50, 50, 350, 50, source, target, 10, 20, 1.0f);
  EXPECT_EQ(flat(full.body), (Corners{100, 50, 100, 60, 300, 50, 300, 60}));
  EXPECT_FALSE(full.hasHead) << "a grown arrow has no head";

  // Upwards the side lies to the other hand.
  const ArrowQuads up = UIVoMapWnd::ArrowGeometry(50, 350, 50, 50, WorldMapBox{0, 300, 100, 400},
                                                  WorldMapBox{0, 0, 100, 100}, 10, 20, 1.0f);
  const Corners upExpected{50, 300, 60, 300, 50, 100, 60, 100};
  const Corners upBody = flat(up.body);
  // Unit steps in floating point may end one step further out.
  for (std::size_t i = 0; i < upExpected.size(); ++i) EXPECT_NEAR(upBody[i], upExpected[i], 1.01f) << i;

  // Ends that coincide or are no numbers draw nothing; a rectangle larger than any screen does not
  // hold the walk.
  EXPECT_FALSE(UIVoMapWnd::ArrowGeometry(5, 5, 5, 5, source, target, 10, 20, 0.5f).hasBody);
  EXPECT_FALSE(UIVoMapWnd::ArrowGeometry(NAN, 5, 50, 5, source, target, 10, 20, 0.5f).hasBody);
  const WorldMapBox huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  EXPECT_TRUE(UIVoMapWnd::ArrowGeometry(0, 0, 1e9f, 0, huge, huge, 10, 20, 0.5f).hasBody);
}

}  // namespace
