#pragma once
// What the player character's tests stand on: the message fixture (world, attribute grid, recording game
// mode, effects, fake clock) with a window manager of the test's own, the character name tables and
// their name manager, a 640 x 480 scene renderer on a recording device, and layer files written under
// the names the client state builds. Every layer file has `actions` actions of three frames; a frame's
// image is one 8 x 8 sprite, its attach point at the given place.
#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actor/Pc.h"
#include "core/LuaBridge.h"
#include "math/Matrix3x4.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "state/ClientState.h"
#include "state/UIResourceMgr.h"
#include "support/ScopedValue.h"
#include "support/actor/MessageFixture.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "uidriver/ScopedWindowMgr.h"
#include "writers/EffectWriters.h"
#include "writers/SpriteWriters.h"

class PcFixture : public MessageFixture {
 protected:
  PcFixture() {
    CUIResourceMgr::CreateInstance();
    g_clientState.BuildJobSpriteNameTable();
    renderer_.SetDevice(&device_);
    renderer_.SetScreenSize(640, 480);
    camera_.MakeTranslation(0.0f, 0.0f, 100.0f);
    view_.distance = view_.requestedDistance = 400.0f;
    CPc::s_headOffsetX = CPc::s_headOffsetY = 0;
  }
  ~PcFixture() override {
    world_.ClearObjects();
    g_clientState.m_luaHost = nullptr;
    renderer_.ResetRenderLists();
    ShutdownSpriteAtlas();
    g_texMgr.ReleaseAll();
    CUIResourceMgr::DestroyInstance();
  }

  // How a layer file is made: its actions, the layer index its frames draw on (the head draws on 1),
  // its attach point, a frame event name (-1 none) and whether it has attach points at all.
  struct LayerShape {
    int actions = 104;
    int drawnLayer = 0;
    int attachX = 0, attachY = 0;
    bool attach = true;
    std::string event;
    int width = 8, height = 8;
  };
  static fixtures::Bytes LayerAct(const LayerShape& shape) {
    fixtures::ActFileDesc act;
    for (int a = 0; a < shape.actions; ++a) {
      std::vector<fixtures::ActFrameDesc> frames(3);
      for (auto& f : frames) {
        for (int l = 0; l <= shape.drawnLayer; ++l) {
          fixtures::ActLayerDesc layer;
          layer.imageIndex = l == shape.drawnLayer ? 0 : -1;
          layer.x = -4;
          layer.y = -30;
          f.layers.push_back(layer);
        }
        if (shape.attach) f.attachPoints.push_back({shape.attachX, shape.attachY, 0});
        if (!shape.event.empty()) f.eventId = 0;
      }
      act.actions.push_back(frames);
    }
    if (!shape.event.empty()) act.events.push_back(shape.event);
    act.delays.assign(static_cast<std::size_t>(shape.actions), 4.0f);
    return fixtures::WriteAct(act);
  }
  static fixtures::Bytes LayerSpr(int w = 8, int h = 8) {
    fixtures::SprFileDesc spr;
    spr.palette[4] = 0xFF;
    fixtures::SprPaletteImageDesc image;
    image.width = static_cast<std::uint16_t>(w);
    image.height = static_cast<std::uint16_t>(h);
    image.indexes.assign(static_cast<std::size_t>(w * h), 1);
    spr.paletteImages.push_back(image);
    return fixtures::WriteSpr(spr);
  }
  // The pair of files at a name the builders give (".act" / ".spr" at its end).
  static LayerShape Shape(int actions, int drawnLayer = 0, int attachX = 0, int attachY = 0) {
    LayerShape shape;
    shape.actions = actions;
    shape.drawnLayer = drawnLayer;
    shape.attachX = attachX;
    shape.attachY = attachY;
    return shape;
  }
  void AddLayer(const std::string& actName, const std::string& sprName) {
    AddLayer(actName, sprName, Shape(104));
  }
  void AddLayer(const std::string& actName, const std::string& sprName, const LayerShape& shape) {
    if (!actName.empty()) AddFile(actName, LayerAct(shape));
    if (!sprName.empty()) AddFile(sprName, LayerSpr(shape.width, shape.height));
  }
  // The shield file of a shield type the builders look for.
  static std::string ShieldName(int job, int sex, int type, const char* ext) {
    const std::string folder = "\xB9\xE6\xC6\xD0\\";  // 방패\ (shield)
    return folder + g_clientState.GetWeaponJobName(CClientState::FoldJobIndex(job)) + "_" +
           g_clientState.GetSexName(sex) + g_clientState.GetShieldTypeName(type) + "." + ext;
  }
  // Every layer file of a look of job `job`, sex `sex`, hair `hair`, headgear ids, weapon type and
  // shield type, then mounted. The head's attach point matches the body's so that it sits on it.
  void AddLook(int job, int sex, int hair, int headBottom, int headTop, int headMid, int weaponType,
               int shieldType) {
    CClientState& cs = g_clientState;
    AddLayer(cs.GetBodyActName(job, sex), cs.GetBodySprName(job, sex), Shape(104, 0, 0, -40));
    int h = hair;
    AddLayer(cs.GetHeadActName(job, sex, h), cs.GetHeadSprName(job, sex, h), Shape(104, 1, 0, 10));
    for (int id : {headBottom, headTop, headMid})
      if (id > 0) AddLayer(cs.GetAccessoryActName(sex, h, id), cs.GetAccessorySprName(sex, h, id));
    const int row = CClientState::FoldJobIndex(job);
    if (weaponType > 0) {
      AddLayer(cs.GetWeaponActName(row, sex, weaponType, -1), cs.GetWeaponSprName(row, sex, weaponType, -1));
      AddLayer(cs.GetWeaponEffectActName(row, sex, weaponType, -1, 0),
               cs.GetWeaponEffectSprName(row, sex, weaponType, -1, 0));
    }
    if (shieldType > 0)
      AddLayer(ShieldName(job, sex, shieldType, "act"), ShieldName(job, sex, shieldType, "spr"));
    AddDataFile("imf\\" + cs.GetImfName(job, sex), Imf({1, 0}));
    MountFiles();
  }
  // An .imf whose frames put `layers[p]` at position p, for every action and frame ({1, 0}: the head at
  // position 0, the body at 1, so that the body is drawn first).
  static fixtures::Bytes Imf(const std::vector<int>& layers) {
    int priority[2] = {0, 0};
    for (std::size_t p = 0; p < layers.size(); ++p)
      if (layers[p] == 0 || layers[p] == 1) priority[layers[p]] = static_cast<int>(p);
    return ImfOf(priority[0], priority[1]);
  }
  // An .imf giving the body and the head these priorities in every action and frame.
  static fixtures::Bytes ImfOf(int body, int head) {
    fixtures::ImfFileDesc imf;
    for (int priority : {body, head}) {
      std::vector<std::vector<fixtures::ImfFrameDesc>> actions(104, std::vector<fixtures::ImfFrameDesc>(3));
      for (auto& frames : actions)
        for (auto& f : frames) f.priority = priority;
      imf.layers.push_back(actions);
    }
    return fixtures::WriteImf(imf);
  }
  // A player character in the world with the look, its camera in front of it.
  CPc* Pc(std::uint32_t id, int job = 0, int sex = 1, int hair = 2, int weaponType = 0, int bottom = 0,
          int top = 0, int mid = 0, int shieldItem = 0) {
    auto pc = std::make_unique<CPc>();
    pc->m_actorId = id;
    pc->SetLook(job, sex, hair, weaponType, bottom, top, mid, shieldItem, 0, 0);
    pc->m_pos = Vector3(0.0f, 0.0f, 0.0f);
    return AddActor(std::move(pc));
  }
  void UseScript(const char* source) {
    lua_ = std::make_unique<CLuaBridge>();
    lua_->Open();
    ASSERT_EQ(luaL_dostring(lua_->State(), source), 0);
    lua_settop(lua_->State(), 0);
    g_clientState.m_luaHost = lua_.get();
  }
  // The layers of the quads a draw queued, in order (the shadow left out).
  static std::vector<int> Layers(const std::vector<QueuedSpriteQuad>& log) {
    std::vector<int> layers;
    for (const QueuedSpriteQuad& q : log)
      if (q.layer >= 0) layers.push_back(q.layer);
    return layers;
  }
  std::vector<int> Draw(CPc& pc, int action, int dir, int frame = 0) {
    std::vector<QueuedSpriteQuad> log;
    pc.m_quadLog = &log;
    pc.m_baseAction = action;
    pc.m_curAction = action + dir;
    pc.m_curFrame = frame;
    pc.DrawLayers(camera_, 0);
    pc.m_quadLog = nullptr;
    last_ = log;
    return Layers(log);
  }

  ScopedWindowMgr mgr_;
  plat::ScopedRecordingDevice device_;
  ScopedCpuTextureFactory textures_;
  CSceneRenderer renderer_;
  ScopedValue<CSceneRenderer*> installed_{g_renderer, &renderer_};
  Matrix3x4 camera_;
  std::unique_ptr<CLuaBridge> lua_;
  std::vector<QueuedSpriteQuad> last_;
};
