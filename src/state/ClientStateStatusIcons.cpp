// The icon of a status effect in each of the four passes of the status-icon layout: the script's file
// first, else the built-in table. Six element statuses show the element's icon for the riding jobs
// 4046 to 4049.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "core/LuaBridge.h"
#include "state/ClientState.h"

namespace {

struct StatusIcon {
  int statusId;
  const char* file;
};

// The built-in icons, one table per display group, sorted by status id. Status 351 of group 1 has no
// known icon and is left out.
// Group 0.
constexpr StatusIcon kGroup0[] = {
    {8, "effect\\\xC4\xE2\xB1\xD7\xB8\xB6\xC0\xCC\xBE\xEE.tga"},   // 콰그마이어
    {13, "effect\\\xB9\xCE\xC3\xB8\xBC\xBA\xB0\xA8\xBC\xD2.tga"},  // 민첩성감소
    {32, "effect\\\xB0\xA9\xBF\xCA\xC6\xC4\xB1\xAB.tga"},          // 갑옷파괴
    {33, "effect\\\xB9\xAB\xB1\xE2\xC6\xC4\xB1\xAB.tga"},          // 무기파괴
    {34, "effect\\\xC8\xAF\xB0\xA2.tga"},                          // 환각
    {35,
     "effect\\\xB9\xAB\xB0\xD4"
     "50\xC0\xCC\xBB\xF3.tga"},  // 무게50이상
    {36,
     "effect\\\xB9\xAB\xB0\xD4"
     "90\xC0\xCC\xBB\xF3.tga"},                                    // 무게90이상
    {50, "effect\\\xBD\xBA\xC6\xAE\xB8\xB3\xBF\xFE\xC6\xF9.tga"},  // 스트립웨폰
    {51, "effect\\\xBD\xBA\xC6\xAE\xB8\xB3\xBD\xAF\xB5\xE5.tga"},  // 스트립쉴드
    {52, "effect\\\xBD\xBA\xC6\xAE\xB8\xB3\xBE\xC6\xB8\xD3.tga"},  // 스트립아머
    {53, "effect\\\xBD\xBA\xC6\xAE\xB8\xB3\xC7\xEF\xB8\xA7.tga"},  // 스트립헬름
    {90, "effect\\\xC7\xC1\xB7\xB9\xC0\xD3\xB7\xB1\xC3\xC4.tga"},  // 프레임런쳐
    {102, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},         // 글로리아
    {241, "effect\\Str_gogi.tga"},
    {242, "effect\\Agi_gogi.tga"},
    {243, "effect\\Vit_gogi.tga"},
    {244, "effect\\Dex_gogi.tga"},
    {245, "effect\\Int_gogi.tga"},
    {246, "effect\\Luk_gogi.tga"},
    {247, "effect\\gogi.tga"},
    {248, "effect\\gogi.tga"},
    {249, "effect\\gogi.tga"},
    {250, "effect\\exp.tga"},
    {251, "effect\\death.tga"},
    {252, "effect\\item.tga"},
    {271, "effect\\Str_gogi.tga"},
    {272, "effect\\Agi_gogi.tga"},
    {273, "effect\\Vit_gogi.tga"},
    {274, "effect\\Dex_gogi.tga"},
    {275, "effect\\Int_gogi.tga"},
    {276, "effect\\Luk_gogi.tga"},
    {298, "effect\\\xB8\xE0\xC5\xBB\xC6\xF7\xBC\xC7.tga"},  // 멘탈포션
    {312, "effect\\job.tga"},
    {313, "effect\\gogi.tga"},
    {401, "effect\\\xB9\xCE\xC3\xB8\xBC\xBA\xB0\xA8\xBC\xD2.tga"},  // 민첩성감소
    {476, "effect\\npc_hellpower.tga"},
    {491, "effect\\Str_gogi.tga"},
    {492, "effect\\Int_gogi.tga"},
    {493, "effect\\Vit_gogi.tga"},
    {494, "effect\\Dex_gogi.tga"},
    {495, "effect\\Agi_gogi.tga"},
    {496, "effect\\Luk_gogi.tga"},
    {621, "effect\\\xBA\xAF\xBD\xC5.tga"},  // 변신
    {636, "effect\\job.tga"},
    {637, "effect\\NORECOVER.TGA"},
    {662, "effect\\icon02.tga"},
    {663, "effect\\icon02.tga"},
    {664, "effect\\rwcscroll.tga"},
};
// Group 1.
constexpr StatusIcon kGroup1[] = {
    {0, "effect\\\xC7\xC1\xB7\xCE\xBA\xB8\xC5\xA9.tga"},                           // 프로보크
    {1, "effect\\\xC0\xCE\xB5\xE0\xBE\xEE.tga"},                                   // 인듀어
    {2, "effect\\\xC5\xF5\xC7\xDA\xB5\xE5\xC4\xFB\xC5\xAB.tga"},                   // 투핸드퀴큰
    {4, "effect\\\xC7\xCF\xC0\xCC\xB5\xF9.tga"},                                   // 하이딩
    {5, "effect\\\xC5\xAC\xB7\xCE\xC5\xB7.tga"},                                   // 클로킹
    {6, "effect\\\xC0\xCE\xC2\xF9\xC6\xAE\xC6\xF7\xC0\xCC\xC1\xF0.tga"},           // 인찬트포이즌
    {7, "effect\\\xC6\xF7\xC0\xCC\xC1\xF0\xB8\xAE\xBE\xD7\xC6\xAE.tga"},           // 포이즌리액트
    {23, "effect\\\xBE\xC6\xB5\xE5\xB7\xB9\xB3\xAF\xB8\xB0\xB7\xAF\xBD\xAC.tga"},  // 아드레날린러쉬
    {24, "effect\\\xBF\xFE\xC6\xF9\xC6\xDB\xC6\xE5\xBC\xC7.tga"},                  // 웨폰퍼펙션
    {25, "effect\\\xBF\xC0\xB9\xF6\xC6\xAE\xB7\xAF\xBD\xBA\xC6\xAE.tga"},          // 오버트러스트
    {26, "effect\\\xB8\xC6\xBD\xC3\xB8\xB6\xC0\xCC\xC1\xEE\xC6\xC4\xBF\xF6.tga"},  // 맥시마이즈파워
    {58, "effect\\\xBF\xC0\xC5\xE4\xB0\xA1\xB5\xE5.tga"},                          // 오토가드
    {59, "effect\\\xB8\xAE\xC7\xC3\xB7\xBA\xC6\xAE\xBD\xAF\xB5\xE5.tga"},          // 리플렉트쉴드
    {62, "effect\\\xB5\xF0\xC6\xE6\xB4\xF5.tga"},                                  // 디펜더
    {65, "effect\\\xBF\xC0\xC5\xE4\xBD\xBA\xC6\xE7.tga"},                          // 오토스펠
    {68, "effect\\\xBD\xBA\xC7\xC7\xBE\xEE\xC4\xFB\xC5\xAB.tga"},                  // 스피어퀴큰
    {91, "effect\\\xC7\xC1\xB7\xCE\xBD\xBA\xC6\xAE\xBF\xFE\xC6\xF9.tga"},          // 프로스트웨폰
    {92, "effect\\\xB6\xF3\xC0\xCC\xC6\xAE\xB4\xD7\xB7\xCE\xB4\xF5.tga"},          // 라이트닝로더
    {97, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},                          // 글로리아
    {104, "effect\\ICON10.tga"},
    {106, "effect\\ICON08.tga"},
    {110, "effect\\ICON05.tga"},
    {112, "effect\\I_\xC0\xE5\xC6\xC7.tga"},  // I_장판
    {114, "effect\\I_\xC4\xA1\xB5\xB6.tga"},  // I_치독
    {115, "effect\\ICON09.tga"},
    {116, "effect\\ICON06.tga"},
    {117, "effect\\ICON03.tga"},
    {118, "effect\\ICON07.tga"},
    {120, "effect\\ICON04.tga"},
    {121, "effect\\ICON01.tga"},
    {122, "effect\\ICON01.tga"},
    {124, "effect\\\xC3\xE2\xC7\xF7\xBB\xF3\xC5\xC2.tga"},  // 출혈상태
    {125, "effect\\\xB0\xFC\xC0\xFD\xB0\xF8\xB0\xDD.tga"},  // 관절공격
    {130,
     "effect\\\xBE\xF6\xB8\xB6\xBE\xC6\xBA\xFC\xBB\xE7\xB6\xFB\xC7\xD8\xBF\xE4.tga"},  // 엄마아빠사랑해요
    {132, "effect\\\xB1\xDD\xB0\xAD\xBA\xD2\xB1\xAB.tga"},                             // 금강불괴
    {135, "effect\\i_STORMKICK.tga"},
    {137, "effect\\i_DOWNKICK.tga"},
    {139, "effect\\i_TURNKICK.tga"},
    {141, "effect\\i_COUNTER.tga"},
    {143, "effect\\i_DODGE.tga"},
    {145, "effect\\i_RUN.tga"},
    {146, "effect\\i_p_DARK.tga"},
    {147, "effect\\\xBE\xC6\xB5\xE5\xB7\xB9\xB3\xAF\xB8\xB0\xB7\xAF\xBD\xAC.tga"},  // 아드레날린러쉬
    {148, "effect\\i_p_TELE.tga"},
    {150, "effect\\PLUSATTACKPOWER.tga"},
    {156, "effect\\i_KAIZEL.tga"},
    {157, "effect\\i_KAAHI.tga"},
    {158, "effect\\i_KAUPE.tga"},
    {161, "effect\\i_ONEHAND.tga"},
    {169, "effect\\i_SUNCOMFORT.tga"},
    {170, "effect\\i_MOONCOMFORT.tga"},
    {171, "effect\\i_STARCOMFORT.tga"},
    {181, "effect\\I_\xC7\xC1\xB8\xAE\xC0\xFA\xBA\xEA.tga"},          // I_프리저브
    {182, "effect\\I_\xC3\xBC\xC0\xCC\xBD\xBA\xC8\xFB.tga"},          // I_체이스힘
    {186, "effect\\I_\xB4\xF5\xBA\xED\xC4\xB3\xBD\xBA\xC6\xC3.tga"},  // I_더블캐스팅
    {188, "effect\\I_\xBF\xC0\xB9\xF6\xB8\xC6\xBD\xBA.tga"},          // I_오버맥스
    {191, "effect\\I_\xC5\xB8\xB7\xCE\xC4\xAB\xB5\xE5.tga"},          // I_타로카드
    {197, "effect\\i_shrink.tga"},
    {198, "effect\\i_sightblaster.tga"},
    {200, "effect\\i_closeconfine.tga"},
    {201, "effect\\i_closeconfine.tga"},
    {203, "effect\\i_MADNESS.tga"},
    {204, "effect\\i_FEVER.tga"},
    {205, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},  // 글로리아
    {206, "effect\\i_MAEMI.tga"},
    {207, "effect\\i_BUNSIN.tga"},
    {208, "effect\\i_NEN.tga"},
    {209, "effect\\i_ADJUSTMENT.tga"},
    {210, "effect\\i_ACCURACY.tga"},
    {212, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {213, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {214, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {215, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {216, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {217, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {218, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {219, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {220, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {221, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {222, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {223, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {224, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {225, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {226, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {227, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {228, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {229, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {230, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {231, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {232, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {233, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {234, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {235, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {236, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {239, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {240, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {254, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {255, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {256, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {257, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {258, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {259, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {260, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {261, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {262, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {263, "effect\\\xC1\xD7\xC0\xBA\xC3\xB4\xC7\xCF\xB1\xE2.tga"},  // 죽은척하기
    {264, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {265, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {266, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {267, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {268, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {269, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {270, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},          // 글로리아
    {282, "effect\\slowcast.tga"},
    {286, "effect\\criticalwound.tga"},
    {290, "effect\\\xB9\xB0\xB8\xAE\xB9\xE6\xBE\xEE\xC6\xF7\xBC\xC7.tga"},            // 물리방어포션
    {291, "effect\\\xB8\xB6\xB9\xFD\xB9\xE6\xBE\xEE\xC6\xF7\xBC\xC7.tga"},            // 마법방어포션
    {292, "effect\\\xC8\xB8\xBA\xB9\xB7\xC2\xC7\xE2\xBB\xF3\xC6\xF7\xBC\xC7.tga"},    // 회복력향상포션
    {293, "effect\\\xBC\xD2\xC7\xFC\xBB\xFD\xB8\xED\xBC\xF6.tga"},                    // 소형생명수
    {294, "effect\\\xC1\xDF\xC7\xFC\xBB\xFD\xB8\xED\xBC\xF6.tga"},                    // 중형생명수
    {295, "effect\\\xBF\xAC\xB8\xB6\xC1\xA6.tga"},                                    // 연마제
    {296, "effect\\\xC8\xAF\xBF\xB5\xC0\xC7\xBC\xFA\xC0\xDC.tga"},                    // 환영의술잔
    {297, "effect\\\xB4\xEB\xC8\xAF\xB4\xDC.tga"},                                    // 대환단
    {299, "effect\\\xC5\xC2\xC3\xBB\xB4\xDC.tga"},                                    // 태청단
    {300, "effect\\SP\xBC\xD2\xB8\xF0\xB7\xAE\xB0\xA8\xBC\xD2\xC6\xF7\xBC\xC7.tga"},  // SP소모량감소포션
    {301, "effect\\\xBF\xC3\xBB\xF3\xC5\xC2\xC0\xFA\xC7\xD7\xC6\xF7\xBC\xC7.tga"},    // 올상태저항포션
    {302,
     "effect\\\xC4\xB3\xBD\xC3\xB0\xA9\xBF\xCA\xBC\xD3\xBC\xBA\xBA\xCE\xBF\xA9.tga"},  // 캐시갑옷속성부여
    {304, "effect\\npc_hellpower.tga"},
    {314,
     "effect\\\xBE\xF6\xB8\xB6\xBE\xC6\xBA\xFC\xBB\xE7\xB6\xFB\xC7\xD8\xBF\xE4.tga"},  // 엄마아빠사랑해요
    {316, "effect\\RK_ENCHANT.tga"},
    {318, "effect\\RK_NAUTHIZ.tga"},
    {319, "effect\\RK_TURISUSS.tga"},
    {320, "effect\\RK_HAGALAZ.tga"},
    {321, "effect\\RK_ISHA.tga"},
    {322, "effect\\RK_EISIR.tga"},
    {323, "effect\\RK_URUZ.tga"},
    {333, "effect\\\xC6\xF7\xC0\xCC\xC1\xEE\xB4\xD7\xBF\xFE\xC6\xF9.tga"},  // 포이즈닝웨폰
    {334,
     "effect\\\xC7\xD2\xB7\xE7\xBD\xC3\xB3\xD7\xC0\xCC\xBC\xC7\xBF\xF6\xC5\xA9.tga"},  // 할루시네이션워크
    {336, "effect\\\xB7\xB9\xB3\xEB\xB9\xD9\xC6\xBC\xBF\xC0.tga"},                     // 레노바티오
    {337, "effect\\\xBF\xFE\xC6\xF9\xBA\xED\xB7\xCE\xC5\xB7.tga"},                     // 웨폰블로킹
    {341, "effect\\\xB0\xA8\xB0\xA2\xB8\xB6\xBA\xF1\xB5\xB6.tga"},                     // 감각마비독
    {342, "effect\\\xBD\xC5\xB0\xE6\xB8\xB6\xBA\xF1\xB5\xB6.tga"},                     // 신경마비독
    {343, "effect\\\xB0\xA8\xB0\xA2\xB8\xB6\xBA\xF1\xB5\xB6.tga"},                     // 감각마비독
    {344, "effect\\\xBC\xE8\xBE\xE0\xB5\xB6.tga"},                                     // 쇠약독
    {345, "effect\\\xBF\xF4\xC0\xBD\xB9\xF6\xBC\xB8.tga"},                             // 웃음버섯
    {346, "effect\\\xBB\xF3\xC3\xB3\xBF\xC0\xBF\xB0\xB5\xB6.tga"},                     // 상처오염독
    {347, "effect\\\xBF\xAD\xBA\xB4\xB5\xB6.tga"},                                     // 열병독
    {348, "effect\\\xB8\xC1\xB0\xA2\xC0\xC7\xC0\xE7.tga"},                             // 망각의재
    {349, "effect\\\xB0\xC5\xB8\xD3\xB8\xAE.tga"},                                     // 거머리
    {352, "effect\\RA_FEARBREEZE.tga"},
    {354, "effect\\MARSHOFABYSS.tga"},
    {355, "effect\\RECOGNIZEDSPELL.tga"},
    {361, "effect\\\xBF\xA2\xBC\xBF\xB7\xB9\xC0\xCC\xBC\xC7.tga"},  // 엑셀레이션
    {362, "effect\\\xC8\xA3\xB9\xF6\xB8\xB5.tga"},                  // 호버링
    {368, "effect\\MVPCARD_TAOGUNKA.tga"},
    {369, "effect\\MVPCARD_MISTRESS.tga"},
    {370, "effect\\MVPCARD_ORCHERO.tga"},
    {371, "effect\\MVPCARD_ORCLORD.tga"},
    {373, "effect\\\xBF\xC0\xB9\xF6\xC8\xF7\xC6\xAE.tga"},                          // 오버히트
    {374, "effect\\\xBC\xCE\xC0\xCC\xC7\xC1\xBD\xAC\xC7\xC1\xC6\xAE.tga"},          // 셰이프쉬프트
    {375, "effect\\\xC0\xCE\xC7\xC1\xB6\xF3\xB7\xB9\xB5\xE5\xBD\xBA\xC4\xB5.tga"},  // 인프라레드스캔
    {377, "effect\\\xB4\xBA\xC6\xAE\xB7\xB2\xB9\xE8\xB8\xAE\xBE\xEE.tga"},          // 뉴트럴배리어
    {379, "effect\\\xBD\xBA\xC5\xDA\xBD\xBA\xC7\xCA\xB5\xE5.tga"},                  // 스텔스필드
    {381, "effect\\EFST_ATK.tga"},
    {382, "effect\\EFST_DEF.tga"},
    {383, "effect\\EFST_ATK.tga"},
    {384, "effect\\EFST_DEF.tga"},
    {385, "effect\\\xB8\xAE\xC7\xC1\xB7\xCE\xB5\xE0\xBD\xBA.tga"},  // 리프로듀스
    {386, "effect\\EFST_MATK.tga"},
    {387, "effect\\EFST_MATK.tga"},
    {388, "effect\\str_gogi.tga"},
    {389, "effect\\int_gogi.tga"},
    {390, "effect\\LG_REFLECTDAMAGE.tga"},
    {391, "effect\\\xC6\xF7\xBD\xBA\xBF\xC0\xBA\xEA\xB9\xF0\xB0\xA1\xB5\xE5.tga"},  // 포스오브뱅가드
    {393, "effect\\\xBF\xC0\xC5\xE4\xBD\xA6\xB5\xB5\xBF\xEC\xBD\xBA\xC6\xE7.tga"},  // 오토쉐도우스펠
    {394, "effect\\\xBD\xA6\xB5\xB5\xBF\xEC\xC6\xFB.tga"},                          // 쉐도우폼
    {396, "effect\\LG_SHIELDSPELL_\xB9\xE6.tga"},                                   // LG_SHIELDSPELL_방
    {397, "effect\\LG_SHIELDSPELL_\xB8\xB6.tga"},                                   // LG_SHIELDSPELL_마
    {398, "effect\\LG_SHIELDSPELL_\xBF\xAC.tga"},                                   // LG_SHIELDSPELL_연
    {399, "effect\\\xB9\xD9\xB5\xF0\xC6\xE4\xC0\xCE\xC6\xC3.tga"},                  // 바디페인팅
    {402, "effect\\LG_PRESTIGE.tga"},
    {403, "effect\\\xC0\xCE\xBA\xF1\xC1\xF6\xBA\xF4\xB8\xAE\xC6\xBC.tga"},  // 인비지빌리티
    {404, "effect\\\xB5\xA5\xB5\xE9\xB8\xAE\xC0\xCE\xC6\xE5\xC6\xAE.tga"},  // 데들리인펙트
    {405, "effect\\LG_BANDING.tga"},
    {407, "effect\\LG_INSPIRATION.tga"},
    {408, "effect\\Masquerade_ENERVATION.tga"},
    {409, "effect\\Masquerade_GROOMY.tga"},
    {410, "effect\\\xC0\xE1\xB7\xE6\xBD\xC2\xC3\xB5.tga"},  // 잠룡승천
    {411, "effect\\Masquerade_IGNORANCE.tga"},
    {412, "effect\\Masquerade_LAZINESS.tga"},
    {413, "effect\\\xBC\xB6\xC0\xFC\xBA\xB8.tga"},  // 섬전보
    {414, "effect\\i_ONEHAND.tga"},
    {415, "effect\\Masquerade_UNLUCKY.tga"},
    {418, "effect\\Masquerade_WEAKNESS.tga"},
    {419, "effect\\\xB8\xAE\xC7\xC1\xB7\xCE\xB5\xE0\xBD\xBA.tga"},                  // 리프로듀스
    {421, "effect\\\xBD\xBA\xC6\xAE\xB8\xB3\xBE\xD7\xBC\xBC\xBC\xAD\xB8\xAE.tga"},  // 스트립액세서리
    {423, "effect\\ICON02.tga"},
    {425, "effect\\\xC1\xA1\xC7\xF7\xB1\xB8.tga"},          // 점혈구
    {426, "effect\\\xC1\xA1\xC7\xF7\xB9\xDD.tga"},          // 점혈반
    {427, "effect\\\xC1\xA1\xC7\xF7\xC8\xB0.tga"},          // 점혈활
    {429, "effect\\\xBD\xBA\xC0\xAE\xB4\xED\xBD\xBA.tga"},  // 스윙댄스
    {430,
     "effect\\\xBF\xAC\xC0\xCE\xB5\xE9\xC0\xBB\xC0\xA7\xC7\xD1\xBD\xC9\xC6\xF7\xB4\xCF.tga"},  // 연인들을위한심포니
    {435, "effect\\\xBE\xC8\xBD\xC4\xC0\xC7\xC0\xDA\xC0\xE5\xB0\xA1.tga"},  // 안식의자장가
    {436,
     "effect\\\xBC\xF8\xC8\xAF\xC7\xCF\xB4\xC2\xC0\xDA\xBF\xAC\xC0\xC7\xBC\xD2\xB8\xAE.tga"},  // 순환하는자연의소리
    {437,
     "effect\\\xB4\xD9\xC0\xCC\xBE\xC6\xB8\xF3\xB5\xE5\xB4\xF5\xBD\xBA\xC6\xAE.tga"},  // 다이아몬드더스트
    {438,
     "effect\\\xBC\xF6\xC1\xDD\xC0\xBA\xC7\xCF\xB7\xE7\xC0\xC7\xBF\xEC\xBF\xEF.tga"},  // 수줍은하루의우울
    {439, "effect\\\xB8\xB6\xB3\xAA\xC0\xC7\xB3\xEB\xB7\xA1.tga"},                     // 마나의노래
    {440, "effect\\\xC5\xAC\xB6\xF3\xBF\xEC\xB5\xE5\xC5\xB3.tga"},                     // 클라우드킬
    {441, "effect\\\xBF\xF6\xB1\xD7\xBF\xCD\xC7\xD4\xB2\xB2\xC3\xE3\xC0\xBB.tga"},  // 워그와함께춤을
    {442, "effect\\\xC7\xB3\xC2\xF7\xB8\xA6\xC7\xE2\xC7\xD8\xB5\xB9\xB0\xDD.tga"},  // 풍차를향해돌격
    {443, "effect\\\xB8\xDE\xBE\xC6\xB8\xAE\xC0\xC7\xB3\xEB\xB7\xA1.tga"},          // 메아리의노래
    {444, "effect\\\xC7\xCF\xB8\xF0\xB3\xAA\xC0\xCC\xC1\xEE.tga"},                  // 하모나이즈
    {445, "effect\\\xBD\xBA\xC6\xAE\xB6\xF3\xC0\xCC\xC5\xB7.tga"},                  // 스트라이킹
    {446, "effect\\\xBF\xF6\xB8\xD3.tga"},                                          // 워머
    {447, "effect\\\xB4\xDE\xBA\xFB\xC0\xC7\xBC\xBC\xB7\xB9\xB3\xAA\xB5\xA5.tga"},  // 달빛의세레나데
    {448,
     "effect\\\xBB\xF5\xC5\xCD\xB5\xA5\xC0\xCC\xB3\xAA\xC0\xCC\xC6\xAE\xC7\xC7\xB9\xF6.tga"},  // 새터데이나이트피버
    {450, "effect\\\xBE\xD6\xB3\xCE\xB6\xF3\xC0\xCC\xC1\xEE.tga"},                  // 애널라이즈
    {451, "effect\\\xB7\xB9\xB6\xF3\xB5\xE5\xC0\xC7\xC0\xCC\xBD\xBD.tga"},          // 레라드의이슬
    {452, "effect\\\xB8\xE1\xB7\xCE\xB5\xF0\xBF\xC0\xBA\xEA\xBD\xCC\xC5\xA9.tga"},  // 멜로디오브싱크
    {453,
     "effect\\\xBA\xF1\xBF\xE6\xB5\xE5\xBF\xC0\xBA\xEA\xBF\xF6\xC5\xA9\xB6\xF3\xC0\xCC.tga"},  // 비욘드오브워크라이
    {454,
     "effect\\\xBE\xF0\xB8\xAE\xB9\xCC\xC6\xBC\xB5\xE5\xC7\xE3\xB9\xD6\xBA\xB8\xC0\xCC\xBD\xBA.tga"},  // 언리미티드허밍보이스
    {461, "effect\\\xC4\xAB\xC6\xAE\xBA\xCE\xBD\xBA\xC6\xAE.tga"},  // 카트부스트
    {463, "effect\\\xB0\xA1\xBD\xC3\xB3\xAA\xB9\xAB\xB5\xA3.tga"},  // 가시나무덫
    {472, "effect\\\xBC\xBC\xC5\xA9\xB6\xF3\xB8\xE0\xC6\xAE.tga"},  // 세크라멘트
    {473, "effect\\ICON05.tga"},
    {573, "effect\\I_\xC5\xB8\xB7\xCE\xC4\xAB\xB5\xE5.tga"},        // I_타로카드
    {578, "effect\\\xC1\xDF\xC7\xFC\xBB\xFD\xB8\xED\xBC\xF6.tga"},  // 중형생명수
    {579, "effect\\ICON02.tga"},
    {583, "effect\\all_odins_power.tga"},
    {611, "effect\\EFST_MATK.tga"},
    {622, "effect\\\xBE\xC9\xB1\xE2.tga"},  // 앉기
    {632, "effect\\ICON08.tga"},
    {633, "effect\\ICON08.tga"},
    {634, "effect\\ICON08.tga"},
    {635, "effect\\ICON08.tga"},
    {638, "effect\\SETDEF.TGA"},
    {640, "effect\\SETDEF.TGA"},
    {670, "effect\\\xBC\xD2\xC7\xFC\xBB\xFD\xB8\xED\xBC\xF6.tga"},  // 소형생명수
};
// Group 2.
constexpr StatusIcon kGroup2[] = {
    {3, "effect\\\xC1\xFD\xC1\xDF\xB7\xC2\xC7\xE2\xBB\xF3.tga"},   // 집중력향상
    {27, "effect\\\xB6\xF3\xC0\xCC\xB5\xF9.tga"},                  // 라이딩
    {28, "effect\\\xC6\xC8\xC4\xDC.tga"},                          // 팔콘
    {29, "effect\\\xC1\xD7\xC0\xBA\xC3\xB4\xC7\xCF\xB1\xE2.tga"},  // 죽은척하기
    {30, "effect\\\xB0\xED\xBC\xBA\xC1\xF6\xB8\xA3\xB1\xE2.tga"},  // 고성지르기
    {31, "effect\\\xBF\xA1\xB3\xCA\xC1\xF6\xC4\xDA\xC6\xAE.tga"},  // 에너지코트
    {37, "effect\\\xB0\xF8\xBC\xD3\xB9\xB0\xBE\xE0.tga"},          // 공속물약
    {38, "effect\\\xB0\xF8\xBC\xD3\xB9\xB0\xBE\xE0.tga"},          // 공속물약
    {39, "effect\\\xB0\xF8\xBC\xD3\xB9\xB0\xBE\xE0.tga"},          // 공속물약
    {40, "effect\\\xB0\xF8\xBC\xD3\xB9\xB0\xBE\xE0.tga"},          // 공속물약
    {54,
     "effect\\\xC4\xC9\xB9\xCC\xC4\xC3\xC7\xC1\xB7\xCE\xC5\xD8\xBC\xC7[\xBF\xFE\xC6\xF9]."
     "tga"},  // 케미컬프로텍션[웨폰]
    {55,
     "effect\\\xC4\xC9\xB9\xCC\xC4\xC3\xC7\xC1\xB7\xCE\xC5\xD8\xBC\xC7[\xBD\xAF\xB5\xE5]."
     "tga"},  // 케미컬프로텍션[쉴드]
    {56,
     "effect\\\xC4\xC9\xB9\xCC\xC4\xC3\xC7\xC1\xB7\xCE\xC5\xD8\xBC\xC7[\xBE\xC6\xB8\xD3]."
     "tga"},  // 케미컬프로텍션[아머]
    {57,
     "effect\\\xC4\xC9\xB9\xCC\xC4\xC3\xC7\xC1\xB7\xCE\xC5\xD8\xBC\xC7[\xC7\xEF\xB8\xA7]."
     "tga"},                                                               // 케미컬프로텍션[헬름]
    {93, "effect\\\xBB\xE7\xC0\xCC\xC1\xEE\xB9\xCD\xBF\xFE\xC6\xF9.tga"},  // 사이즈믹웨폰
    {151, "effect\\PLUSMAGICPOWER.tga"},
    {357, "effect\\wolfmount.tga"},
    {613, "effect\\\xB6\xF3\xC0\xCC\xB5\xF9.tga"},  // 라이딩
    {639, "effect\\SETMDEF.TGA"},
    {641, "effect\\SETMDEF.TGA"},
    {647, "effect\\ASPDCASH.TGA"},
    {650, "effect\\ELDICASTES.TGA"},
};
// Group 3.
constexpr StatusIcon kGroup3[] = {
    {9, "effect\\\xBE\xC8\xC1\xA9\xB7\xE7\xBD\xBA.tga"},                           // 안젤루스
    {10, "effect\\\xBA\xED\xB7\xB9\xBD\xCC.tga"},                                  // 블레싱
    {11, "effect\\\xBD\xC3\xB1\xD7\xB3\xD1\xC5\xA9\xB7\xE7\xBD\xC3\xBD\xBA.tga"},  // 시그넘크루시스
    {12, "effect\\\xB9\xCE\xC3\xB8\xBC\xBA\xC1\xF5\xB0\xA1.tga"},                  // 민첩성증가
    {14, "effect\\\xBD\xBD\xB7\xCE\xBF\xEC\xC6\xF7\xC0\xCC\xC1\xF0.tga"},          // 슬로우포이즌
    {15, "effect\\\xC0\xD3\xC6\xF7\xBD\xC3\xC6\xBC\xBF\xC0\xB8\xB6\xB4\xA9\xBD\xBA.tga"},  // 임포시티오마누스
    {16, "effect\\\xBC\xF6\xC7\xC1\xB6\xF3\xB1\xE2\xBF\xF2.tga"},                          // 수프라기움
    {17, "effect\\\xBE\xC6\xBD\xBA\xC6\xE4\xB8\xA3\xBD\xC3\xBF\xC0.tga"},          // 아스페르시오
    {18, "effect\\\xBC\xBA\xC3\xBC\xB0\xAD\xBA\xB9.tga"},                          // 성체강복
    {19, "effect\\\xB1\xE2\xB8\xAE\xBF\xA1\xBF\xA4\xB7\xB9\xC0\xCC\xBC\xD5.tga"},  // 기리에엘레이손
    {20, "effect\\\xB8\xB6\xB4\xCF\xC7\xC7\xC4\xB1.tga"},                          // 마니피캇
    {21, "effect\\\xB1\xDB\xB7\xCE\xB8\xAE\xBE\xC6.tga"},                          // 글로리아
    {22, "effect\\\xB7\xBA\xBD\xBA\xBF\xA1\xC5\xD7\xB8\xA3\xB3\xAA.tga"},          // 렉스에테르나
    {41, "effect\\\xB9\xCE\xC3\xB8\xBC\xBA\xC1\xF5\xB0\xA1.tga"},                  // 민첩성증가
    {42, "effect\\\xB9\xCE\xC3\xB8\xBC\xBA\xC1\xF5\xB0\xA1.tga"},                  // 민첩성증가
    {61, "effect\\\xBD\xC5\xC0\xC7\xB6\xE6.tga"},                                  // 신의뜻
    {64, "effect\\\xBE\xC6\xBD\xBA\xC6\xE4\xB8\xA3\xBD\xC3\xBF\xC0.tga"},          // 아스페르시오
    {87, "effect\\STEELBODY.tga"},
    {289, "effect\\\xB9\xCE\xC3\xB8\xBC\xBA\xC1\xF5\xB0\xA1.tga"},  // 민첩성증가
    {577,
     "effect\\\xBC\xBC\xB6\xF3"
     "4.tga"},  // 세라4
    {580,
     "effect\\\xBF\xA1\xC0\xCC\xB6\xF3"
     "1.tga"},  // 에이라1
    {581,
     "effect\\\xBF\xA1\xC0\xCC\xB6\xF3"
     "2.tga"},  // 에이라2
    {584,
     "effect\\\xBF\xA1\xB7\xB9\xB3\xEB\xBE\xC6"
     "1_1.tga"},  // 에레노아1_1
    {605,
     "effect\\\xB5\xF0\xC0\xCC\xC5\xCD"
     "1.tga"},  // 디이터1
    {606,
     "effect\\\xB5\xF0\xC0\xCC\xC5\xCD"
     "2.tga"},  // 디이터2
    {607,
     "effect\\\xB5\xF0\xC0\xCC\xC5\xCD"
     "4.tga"},  // 디이터4
    {608,
     "effect\\\xB5\xF0\xC0\xCC\xC5\xCD"
     "5.tga"},  // 디이터5
    {618,
     "effect\\exp_\xB8\xBB\xB6\xFB\xB5\xB5_\xB0\xED\xBE\xE7\xC0\xCC\xC4\xB5.tga"},  // exp_말랑도_고양이캔
    {658, "effect\\PHIDEMON.tga"},
};

constexpr bool Sorted(const StatusIcon* begin, const StatusIcon* end) {
  return std::is_sorted(begin, end,
                        [](const StatusIcon& a, const StatusIcon& b) { return a.statusId < b.statusId; }) &&
         std::adjacent_find(begin, end, [](const StatusIcon& a, const StatusIcon& b) {
           return a.statusId == b.statusId;
         }) == end;
}
static_assert(Sorted(std::begin(kGroup0), std::end(kGroup0)) &&
                  Sorted(std::begin(kGroup1), std::end(kGroup1)) &&
                  Sorted(std::begin(kGroup2), std::end(kGroup2)) &&
                  Sorted(std::begin(kGroup3), std::end(kGroup3)),
              "each group is sorted by status id, every id once");

struct Group {
  const StatusIcon* begin;
  const StatusIcon* end;
};
const Group kGroups[4] = {{std::begin(kGroup0), std::end(kGroup0)},
                          {std::begin(kGroup1), std::end(kGroup1)},
                          {std::begin(kGroup2), std::end(kGroup2)},
                          {std::begin(kGroup3), std::end(kGroup3)}};

// The element statuses and their element icons.
struct ElementIcon {
  int group;
  int statusId;
  const char* file;
};
constexpr ElementIcon kElementIcons[] = {
    {0, 90, "effect\\i_p_FIRE.tga"},  {1, 91, "effect\\i_p_WATER.tga"}, {1, 92, "effect\\i_p_WIND.tga"},
    {2, 93, "effect\\i_p_EARTH.tga"}, {3, 17, "effect\\i_p_SAINT.tga"}, {3, 64, "effect\\i_p_SAINT.tga"},
};

}  // namespace

std::size_t CClientState::StatusIconCount(int group) {
  if (group < 0 || group > 3) return 0;
  return static_cast<std::size_t>(kGroups[group].end - kGroups[group].begin);
}

const char* CClientState::GetStatusIconFileName(int statusId, int group) {
  if (m_luaHost) {
    m_statusIconText.clear();
    if (m_luaHost->CallFunction("GetEFSTImgFileName", "dd>s", statusId, group, &m_statusIconText) &&
        !m_statusIconText.empty())
      return m_statusIconText.c_str();
  }
  if (group < 0 || group > 3) return nullptr;
  const Group& g = kGroups[group];
  const StatusIcon* it =
      std::lower_bound(g.begin, g.end, statusId, [](const StatusIcon& e, int id) { return e.statusId < id; });
  if (it == g.end || it->statusId != statusId) return nullptr;
  const int job = GetRidingJobId();
  if (job >= 4046 && job <= 4049) {
    for (const ElementIcon& e : kElementIcons)
      if (e.group == group && e.statusId == statusId) return e.file;
  }
  return it->file;
}
