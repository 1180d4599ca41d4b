#include "effect/EffectIdTable.h"

#include "effect/EmitterEffect.h"
#include "effect/classes/CellRangeEffect.h"
#include "effect/classes/CherryBlossomEffect.h"
#include "effect/classes/Cloud.h"
#include "effect/classes/EZ2STREffect.h"
#include "effect/classes/EnergyOrbEffect.h"
#include "effect/classes/EvilLandEffect.h"
#include "effect/classes/EvilsPawEffect.h"
#include "effect/classes/HealEffect.h"
#include "effect/classes/JupitelThunderHit.h"
#include "effect/classes/Level150Effect.h"
#include "effect/classes/Level150SubEffect.h"
#include "effect/classes/Level99Effect.h"
#include "effect/classes/Level99Orb1Effect.h"
#include "effect/classes/Level99Orb2Effect.h"
#include "effect/classes/LightSphereEffect.h"
#include "effect/classes/MagicFloorEffect.h"
#include "effect/classes/MapChainEffect.h"
#include "effect/classes/NewCloudKillEffect.h"
#include "effect/classes/QuandorControlEffect.h"
#include "effect/classes/RectUpEffect.h"
#include "effect/classes/RotateItemEffect.h"
#include "effect/classes/RotateLineEffect.h"
#include "effect/classes/ScatterEffect.h"
#include "effect/classes/SmokeEffect.h"
#include "effect/classes/SoulCollectEffect.h"
#include "effect/classes/SoulUnityEffect.h"
#include "effect/classes/SpriteEffect.h"
#include "effect/classes/SquareRangeEffect.h"
#include "effect/classes/StarEmperorEffect.h"
#include "effect/classes/StormKickEffect.h"
#include "effect/classes/SunStanceEffect.h"
#include "effect/classes/ThrowItemEffect.h"
#include "effect/classes/WarningPlaneEffect.h"

const std::vector<EffectIdRow>& EffectIdTable() {
  static const std::vector<EffectIdRow> rows = {
      {"CCellRangeEffect", {{1007, 1007}}, &MakeEffectAllocator<CCellRangeEffect>},
      {"CCherryBlossomEffect", {{1013, 1013}}, &MakeEffectAllocator<CCherryBlossomEffect>},
      {"CCloud", {{1146, 1146}}, &MakeEffectAllocator<CCloud>},
      {"CEZ2STREffect",
       {{204, 211},   {992, 999},   {1001, 1001}, {1008, 1011}, {1034, 1034}, {1036, 1036}, {1079, 1079},
        {1086, 1086}, {1089, 1089}, {1092, 1093}, {1095, 1095}, {1161, 1163}, {1218, 1221}, {1228, 1230},
        {1238, 1239}, {1243, 1253}, {1593, 1593}, {1595, 1599}, {1607, 1609}, {1611, 1616}},
       &MakeEffectAllocator<CEZ2STREffect>,
       true},
      {"CEmitterEffect", {{974, 974}}, &MakeEffectAllocator<CEmitterEffect>},
      {"CEnergyOrbEffect", {{228, 228}, {735, 738}, {1005, 1005}}, &MakeEffectAllocator<CEnergyOrbEffect>},
      {"CEvilLandEffect", {{1555, 1555}}, &MakeEffectAllocator<CEvilLandEffect>},
      {"CEvilsPawEffect", {{1039, 1039}}, &MakeEffectAllocator<CEvilsPawEffect>},
      {"CQuandorControlEffect", {{1201, 1201}}, &MakeEffectAllocator<CQuandorControlEffect>},
      {"CHealEffect",
       {{253, 253}, {312, 313}, {320, 320}, {325, 325}, {1113, 1113}, {1143, 1144}},
       &MakeEffectAllocator<CHealEffect>},
      {"CJupitelThunderHit", {{1200, 1200}}, &MakeEffectAllocator<CJupitelThunderHit>},
      {"CLevel150Effect",
       {{978, 978}, {1022, 1022}, {1174, 1183}, {1226, 1226}, {1336, 1346}},
       &MakeEffectAllocator<CLevel150Effect>},
      {"CLevel150SubEffect",
       {{979, 979}, {1023, 1023}, {1227, 1227}},
       &MakeEffectAllocator<CLevel150SubEffect>},
      {"CLevel99Effect", {{200, 200}, {1164, 1173}, {1325, 1335}}, &MakeEffectAllocator<CLevel99Effect>},
      {"CLevel99Orb1Effect", {{976, 976}}, &MakeEffectAllocator<CLevel99Orb1Effect>},
      {"CLevel99Orb2Effect", {{977, 977}}, &MakeEffectAllocator<CLevel99Orb2Effect>},
      {"CLightSphereEffect", {{1197, 1199}}, &MakeEffectAllocator<CLightSphereEffect>},
      {"CMagicFloorEffect", {{1025, 1025}}, &MakeEffectAllocator<CMagicFloorEffect>},
      {"CMapChainEffect", {{1024, 1024}}, &MakeEffectAllocator<CMapChainEffect>},
      {"CNewCloudKillEffect", {{1196, 1196}}, &MakeEffectAllocator<CNewCloudKillEffect>},
      {"CRectUpEffect", {{1088, 1088}}, &MakeEffectAllocator<CRectUpEffect>},
      {"CRotateItemEffect", {{984, 984}}, &MakeEffectAllocator<CRotateItemEffect>},
      {"CRotateLineEffect", {{986, 986}, {1000, 1000}}, &MakeEffectAllocator<CRotateLineEffect>},
      {"CScatterEffect", {{1002, 1002}}, &MakeEffectAllocator<CScatterEffect>},
      {"CSmokeEffect", {{44, 44}}, &MakeEffectAllocator<CSmokeEffect>},
      {"CSoulCollectEffect", {{1225, 1225}}, &MakeEffectAllocator<CSoulCollectEffect>},
      {"CSoulUnityEffect", {{1222, 1222}}, &MakeEffectAllocator<CSoulUnityEffect>},
      {"CSpriteEffect",
       {{990, 990}, {1151, 1160}, {1211, 1213}, {1231, 1237}, {1242, 1242}, {1419, 1419}, {1617, 1619}},
       &MakeEffectAllocator<CSpriteEffect>},
      {"CSquareRangeEffect", {{991, 991}}, &MakeEffectAllocator<CSquareRangeEffect>},
      {"CStarEmperorEffect", {{1202, 1203}}, &MakeEffectAllocator<CStarEmperorEffect>},
      {"CStormKickEffect", {{435, 435}, {1223, 1223}}, &MakeEffectAllocator<CStormKickEffect>},
      {"CSunStanceEffect", {{1214, 1217}}, &MakeEffectAllocator<CSunStanceEffect>},
      {"CThrowItemEffect",
       {{298, 299},
        {308, 308},
        {539, 539},
        {541, 541},
        {600, 600},
        {613, 616},
        {914, 914},
        {980, 983},
        {989, 989}},
       &MakeEffectAllocator<CThrowItemEffect>},
      {"CWarningPlaneEffect", {{1114, 1114}}, &MakeEffectAllocator<CWarningPlaneEffect>},
  };
  return rows;
}
