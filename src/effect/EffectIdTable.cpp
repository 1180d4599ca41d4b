#include "effect/EffectIdTable.h"

#include "effect/EmitterEffect.h"
#include "effect/classes/CellRangeEffect.h"
#include "effect/classes/CherryBlossomEffect.h"
#include "effect/classes/Cloud.h"
#include "effect/classes/EvilLandEffect.h"
#include "effect/classes/EvilsPawEffect.h"
#include "effect/classes/JupitelThunderHit.h"
#include "effect/classes/MagicFloorEffect.h"
#include "effect/classes/MapChainEffect.h"
#include "effect/classes/NewCloudKillEffect.h"
#include "effect/classes/QuandorControlEffect.h"
#include "effect/classes/RectUpEffect.h"
#include "effect/classes/RotateItemEffect.h"
#include "effect/classes/RotateLineEffect.h"
#include "effect/classes/SquareRangeEffect.h"
#include "effect/classes/StormKickEffect.h"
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
       nullptr,
       true},
      {"CEmitterEffect", {{974, 974}}, &MakeEffectAllocator<CEmitterEffect>},
      {"CEnergyOrbEffect", {{228, 228}, {735, 738}, {1005, 1005}}, nullptr},
      {"CEvilLandEffect", {{1555, 1555}}, &MakeEffectAllocator<CEvilLandEffect>},
      {"CEvilsPawEffect", {{1039, 1039}}, &MakeEffectAllocator<CEvilsPawEffect>},
      {"CQuandorControlEffect", {{1201, 1201}}, &MakeEffectAllocator<CQuandorControlEffect>},
      {"CHealEffect", {{253, 253}, {312, 313}, {320, 320}, {325, 325}, {1113, 1113}, {1143, 1144}}, nullptr},
      {"CJupitelThunderHit", {{1200, 1200}}, &MakeEffectAllocator<CJupitelThunderHit>},
      {"CLevel150Effect", {{978, 978}, {1022, 1022}, {1174, 1183}, {1226, 1226}, {1336, 1346}}, nullptr},
      {"CLevel150SubEffect", {{979, 979}, {1023, 1023}, {1227, 1227}}, nullptr},
      {"CLevel99Effect", {{200, 200}, {1164, 1173}, {1325, 1335}}, nullptr},
      {"CLevel99Orb1Effect", {{976, 976}}, nullptr},
      {"CLevel99Orb2Effect", {{977, 977}}, nullptr},
      {"CLightSphereEffect", {{1197, 1199}}, nullptr},
      {"CMagicFloorEffect", {{1025, 1025}}, &MakeEffectAllocator<CMagicFloorEffect>},
      {"CMapChainEffect", {{1024, 1024}}, &MakeEffectAllocator<CMapChainEffect>},
      {"CNewCloudKillEffect", {{1196, 1196}}, &MakeEffectAllocator<CNewCloudKillEffect>},
      {"CRectUpEffect", {{1088, 1088}}, &MakeEffectAllocator<CRectUpEffect>},
      {"CRotateItemEffect", {{984, 984}}, &MakeEffectAllocator<CRotateItemEffect>},
      {"CRotateLineEffect", {{986, 986}, {1000, 1000}}, &MakeEffectAllocator<CRotateLineEffect>},
      {"CScatterEffect", {{1002, 1002}}, nullptr},
      {"CSmokeEffect", {{44, 44}}, nullptr},
      {"CSoulCollectEffect", {{1225, 1225}}, nullptr},
      {"CSoulUnityEffect", {{1222, 1222}}, nullptr},
      {"CSpriteEffect",
       {{990, 990}, {1151, 1160}, {1211, 1213}, {1231, 1237}, {1242, 1242}, {1419, 1419}, {1617, 1619}},
       nullptr},
      {"CSquareRangeEffect", {{991, 991}}, &MakeEffectAllocator<CSquareRangeEffect>},
      {"CStarEmperorEffect", {{1202, 1203}}, nullptr},
      {"CStormKickEffect", {{435, 435}, {1223, 1223}}, &MakeEffectAllocator<CStormKickEffect>},
      {"CSunStanceEffect", {{1214, 1217}}, nullptr},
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
       nullptr},
      {"CWarningPlaneEffect", {{1114, 1114}}, &MakeEffectAllocator<CWarningPlaneEffect>},
  };
  return rows;
}
