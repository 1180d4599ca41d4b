// The compiled-in rows of the sprite action table and their expansion into per-slot values.
//
// Rows are stored compactly: a row names a delay pattern and a count pattern, and a pattern is a
// list of runs (value, slot count) that together cover the row's slots. Delays are held in half
// ticks (a stored 8 is a delay of 4.0). Names are code-page-949 byte strings; the comment after each
// row shows the same name as readable text.
#include "data/SpriteActionTable.h"

#include <cassert>
#include <cstring>
#include <iterator>

namespace {

struct SpriteRun {
  std::uint8_t value;
  std::uint8_t length;
};

struct SpritePattern {
  std::uint16_t first;  // index of the first run
  std::uint8_t runs;
};

struct SpriteRowDef {
  const char* name;
  std::uint8_t actions;
  std::uint8_t delays;  // delay pattern
  std::uint8_t counts;  // count pattern, or kNoCounts
};

constexpr std::uint8_t kNoCounts = 0xFF;

// The tables below keep one pattern or one row a line.
// clang-format off
// Frame-delay patterns, in half ticks: runs of (value, slots); one line a pattern.
const SpriteRun kDelayRuns[] = {
    {8, 104},  // 0
    {8, 8}, {6, 8}, {8, 88},  // 1
    {8, 40}, {19, 10}, {8, 4}, {19, 26}, {8, 10}, {19, 4}, {8, 10},  // 2
    {8, 80}, {17, 2}, {16, 4}, {17, 2}, {15, 8}, {8, 8},  // 3
    {8, 112},  // 4
    {8, 16}, {10, 1}, {8, 87},  // 5
    {8, 10}, {10, 1}, {8, 3}, {10, 1}, {8, 89},  // 6
    {8, 16}, {5, 8}, {8, 16},  // 7
    {8, 32}, {14, 8},  // 8
    {6, 16}, {5, 8}, {6, 8}, {8, 8},  // 9
    {8, 16}, {6, 8}, {8, 16},  // 10
    {8, 40},  // 11
    {8, 8}, {4, 8}, {3, 8}, {4, 16},  // 12
    {16, 2}, {8, 4}, {16, 4}, {8, 4}, {16, 2}, {8, 16}, {11, 8}, {16, 24},  // 13
    {8, 8}, {5, 8}, {6, 16}, {8, 8},  // 14
    {4, 8}, {2, 8}, {7, 8}, {4, 8}, {7, 8}, {5, 8}, {4, 8},  // 15
    {8, 40}, {16, 2}, {8, 4}, {16, 2}, {8, 24},  // 16
    {8, 8}, {5, 8}, {4, 8}, {7, 8}, {6, 8},  // 17
    {3, 8}, {4, 16}, {3, 8}, {4, 8}, {3, 8}, {8, 16},  // 18
    {3, 8}, {4, 8}, {2, 8}, {4, 16},  // 19
    {8, 8}, {6, 8}, {4, 7}, {5, 1}, {8, 16},  // 20
    {6, 16}, {5, 8}, {6, 8}, {7, 8},  // 21
    {4, 9}, {2, 15}, {3, 8}, {4, 8},  // 22
    {5, 8}, {2, 8}, {4, 8}, {3, 16}, {16, 2}, {18, 4}, {16, 2}, {12, 16},  // 23
    {8, 8}, {6, 8}, {4, 8}, {8, 16},  // 24
    {7, 8}, {6, 8}, {5, 8}, {6, 8}, {8, 8},  // 25
    {6, 8}, {5, 8}, {3, 8}, {4, 8}, {6, 8},  // 26
    {4, 8}, {2, 16}, {4, 8}, {2, 8}, {4, 16}, {8, 8},  // 27
    {6, 8}, {3, 16}, {6, 16},  // 28
    {8, 8}, {6, 8}, {8, 8}, {6, 8}, {8, 8},  // 29
    {16, 3}, {15, 1}, {16, 4},  // 30
    {6, 8}, {4, 8}, {2, 8}, {4, 8}, {5, 8}, {8, 24},  // 31
    {6, 16}, {8, 24}, {7, 16}, {12, 8},  // 32
    {5, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8},  // 33
    {4, 16}, {5, 8}, {3, 8}, {4, 8},  // 34
    {8, 8}, {6, 8}, {4, 8}, {6, 8}, {7, 8},  // 35
    {8, 8}, {2, 16}, {8, 8}, {2, 8}, {8, 2}, {5, 4}, {8, 10}, {5, 10}, {8, 4}, {5, 2},  // 36
    {5, 8}, {3, 16}, {4, 8}, {6, 8},  // 37
    {9, 8}, {8, 8}, {6, 8}, {8, 8}, {6, 8},  // 38
    {8, 32}, {4, 8},  // 39
    {9, 8}, {4, 16}, {5, 8}, {2, 8}, {5, 16}, {12, 8},  // 40
    {5, 8}, {2, 8}, {3, 8}, {4, 40},  // 41
    {8, 40}, {14, 8}, {13, 8},  // 42
    {6, 8}, {5, 8}, {4, 16}, {8, 8},  // 43
    {4, 8}, {2, 8}, {4, 24},  // 44
};
const SpritePattern kDelayPatterns[] = {{0, 1}, {1, 3}, {4, 7}, {11, 6}, {17, 1}, {18, 3}, {21, 5}, {26, 3}, {29, 2}, {31, 4}, {35, 3}, {38, 1}, {39, 4}, {43, 8}, {51, 4}, {55, 7}, {62, 5}, {67, 5}, {72, 6}, {78, 4}, {82, 5}, {87, 4}, {91, 4}, {95, 8}, {103, 4}, {107, 5}, {112, 5}, {117, 6}, {123, 3}, {126, 5}, {131, 3}, {134, 6}, {140, 4}, {144, 5}, {149, 4}, {153, 5}, {158, 10}, {168, 4}, {172, 5}, {177, 2}, {179, 6}, {185, 4}, {189, 3}, {192, 4}, {196, 3}};

// Frame-count patterns: runs of (frames, slots); one line a pattern.
const SpriteRun kCountRuns[] = {
    {3, 8}, {8, 8}, {3, 16}, {6, 8}, {5, 8}, {3, 8}, {1, 24}, {9, 8}, {8, 8}, {6, 8},  // 0
    {3, 8}, {8, 8}, {3, 16}, {6, 8}, {5, 8}, {2, 8}, {1, 24}, {9, 8}, {8, 8}, {6, 8},  // 1
    {3, 8}, {8, 8}, {3, 16}, {6, 8}, {5, 8}, {3, 8}, {1, 24}, {9, 8}, {8, 8}, {12, 8}, {8, 8},  // 2
    {3, 8}, {8, 8}, {3, 16}, {6, 8}, {5, 8}, {3, 8}, {1, 24}, {9, 8}, {8, 8}, {5, 8},  // 3
    {3, 8}, {8, 8}, {3, 16}, {6, 8}, {4, 8}, {3, 8}, {1, 24}, {9, 8}, {8, 8}, {6, 8},  // 4
    {8, 104},  // 5
    {3, 8}, {8, 8}, {3, 16}, {6, 8}, {5, 8}, {3, 8}, {1, 24}, {9, 10}, {8, 4}, {9, 2}, {6, 8},  // 6
    {3, 8}, {8, 8}, {3, 15}, {4, 1}, {6, 8}, {5, 8}, {3, 8}, {1, 24}, {9, 8}, {8, 8}, {6, 8},  // 7
    {3, 7}, {4, 1}, {8, 8}, {3, 16}, {6, 8}, {5, 8}, {3, 8}, {1, 24}, {9, 8}, {8, 8}, {6, 8},  // 8
    {12, 16}, {11, 8}, {5, 8}, {26, 2}, {27, 4}, {26, 2},  // 9
    {6, 8}, {8, 8}, {9, 8}, {3, 8}, {1, 8},  // 10
    {6, 8}, {8, 16}, {3, 8}, {1, 8},  // 11
    {18, 8}, {16, 8}, {21, 8}, {11, 8}, {13, 8}, {9, 2}, {10, 4}, {9, 2}, {13, 8}, {9, 8},  // 12
    {7, 8},  // 13
    {4, 8}, {10, 8}, {28, 8}, {5, 8}, {17, 8}, {16, 8}, {13, 8}, {10, 8}, {18, 8},  // 14
    {17, 8}, {7, 8}, {12, 8}, {7, 8}, {47, 8}, {42, 8}, {81, 8}, {33, 8},  // 15
};
const SpritePattern kCountPatterns[] = {{0, 10}, {10, 10}, {20, 11}, {31, 10}, {41, 10}, {51, 1}, {52, 11}, {63, 11}, {74, 11}, {85, 6}, {91, 5}, {96, 4}, {100, 10}, {110, 1}, {111, 9}, {120, 8}};

// The rows in insertion order: name, action count, delay pattern, count pattern. Body sprites come
// first (male, male "_1" forms, female, female "_1" forms, summoners), then monsters and NPCs. The
// monster and NPC rows without counts are files whose counts the action file itself gives.
const SpriteRowDef kSpriteRows[] = {
    {"frog_kagerou_\xB3\xB2.act", 13, 0, 0},  // frog_kagerou_남.act
    {"kagerou_\xB3\xB2.act", 13, 0, 0},  // kagerou_남.act
    {"peco_rebellion_\xB3\xB2.act", 13, 0, 0},  // peco_rebellion_남.act
    {"rebellion_\xB3\xB2.act", 13, 0, 0},  // rebellion_남.act
    {"rebellion_\xB3\xB2_\xB1\xC7\xC3\xD1.act", 13, 0, 0},  // rebellion_남_권총.act
    {"rebellion_\xB3\xB2_\xB1\xE2\xB0\xFC\xC3\xD1.act", 13, 0, 0},  // rebellion_남_기관총.act
    {"\xB0\xA1\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 가드_남.act
    {"\xB0\xC7\xB3\xCA_\xB3\xB2.act", 13, 0, 0},  // 건너_남.act
    {"\xB0\xCB\xBB\xE7_\xB3\xB2.act", 13, 1, 0},  // 검사_남.act
    {"\xB0\xCB\xBF\xEB\xBA\xB4.act", 13, 0, 1},  // 검용병.act
    {"\xB0\xE1\xC8\xA5_\xB3\xB2.act", 13, 0, 0},  // 결혼_남.act
    {"\xB1\xB8\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xB3\xB2.act", 13, 0, 0},  // 구페코크루세이더_남.act
    {"\xB1\xC3\xBC\xF6_\xB3\xB2.act", 13, 1, 0},  // 궁수_남.act
    {"\xB1\xC7\xBC\xBA_\xB3\xB2.act", 13, 0, 0},  // 권성_남.act
    {"\xB1\xC7\xBC\xBA\xC0\xB6\xC7\xD5_\xB3\xB2.act", 13, 0, 0},  // 권성융합_남.act
    {"\xB1\xC7\xBC\xBA\xC6\xF7\xB8\xB5_\xB3\xB2.act", 13, 0, 0},  // 권성포링_남.act
    {"\xB1\xD7\xB8\xAE\xC6\xF9\xB0\xA1\xB5\xE5_\xB3\xB2.act", 13, 2, 0},  // 그리폰가드_남.act
    {"\xB1\xE2\xBB\xE7_h_\xB3\xB2.act", 13, 0, 0},  // 기사_h_남.act
    {"\xB1\xE2\xBB\xE7_\xB3\xB2.act", 13, 0, 0},  // 기사_남.act
    {"\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA_\xB3\xB2.act", 13, 0, 0},  // 길로틴크로스_남.act
    {"\xB3\xEB\xBA\xF1\xBD\xBA\xC6\xF7\xB8\xB5_\xB3\xB2.act", 13, 0, 0},  // 노비스포링_남.act
    {"\xB4\xD1\xC0\xDA_\xB3\xB2.act", 13, 0, 0},  // 닌자_남.act
    {"\xB5\xB5\xB5\xCF_\xB3\xB2.act", 13, 1, 0},  // 도둑_남.act
    {"\xB5\xCE\xB2\xA8\xBA\xF1\xB4\xD1\xC0\xDA_\xB3\xB2.act", 13, 0, 0},  // 두꺼비닌자_남.act
    {"\xB5\xCE\xB2\xA8\xBA\xF1\xBC\xD2\xBF\xEF\xB8\xB5\xC4\xBF_\xB3\xB2.act", 13, 0, 0},  // 두꺼비소울링커_남.act
    {"\xB7\xB9\xC0\xCE\xC1\xAE_\xB3\xB2.act", 13, 0, 0},  // 레인져_남.act
    {"\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB_\xB3\xB2.act", 13, 3, 0},  // 레인져늑대_남.act
    {"\xB7\xCE\xB1\xD7_h_\xB3\xB2.act", 13, 0, 0},  // 로그_h_남.act
    {"\xB7\xCE\xB1\xD7_\xB3\xB2.act", 13, 0, 0},  // 로그_남.act
    {"\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2''.act", 14, 4, 2},  // 로드나이트_남''.act
    {"\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2.act", 13, 0, 0},  // 로드나이트_남.act
    {"\xB7\xCE\xB5\xE5\xC6\xE4\xC4\xDA_\xB3\xB2.act", 13, 0, 3},  // 로드페코_남.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2.act", 13, 0, 0},  // 룬나이트_남.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC" "2_\xB3\xB2.act", 13, 0, 3},  // 룬나이트쁘띠2_남.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC" "3_\xB3\xB2.act", 13, 0, 3},  // 룬나이트쁘띠3_남.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC" "4_\xB3\xB2.act", 13, 0, 3},  // 룬나이트쁘띠4_남.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC" "5_\xB3\xB2.act", 13, 0, 3},  // 룬나이트쁘띠5_남.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC_\xB3\xB2.act", 13, 0, 3},  // 룬나이트쁘띠_남.act
    {"\xB8\xB6\xB5\xB5\xB1\xE2\xBE\xEE_\xB3\xB2.act", 13, 0, 0},  // 마도기어_남.act
    {"\xB8\xB6\xB5\xB5\xBE\xC6\xB8\xD3_\xB3\xB2.act", 13, 0, 0},  // 마도아머_남.act
    {"\xB8\xB6\xB9\xFD\xBB\xE7_\xB3\xB2.act", 13, 1, 0},  // 마법사_남.act
    {"\xB8\xF9\xC5\xA9_h_\xB3\xB2.act", 13, 0, 0},  // 몽크_h_남.act
    {"\xB8\xF9\xC5\xA9_\xB3\xB2.act", 13, 0, 0},  // 몽크_남.act
    {"\xB8\xF9\xC5\xA9\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2.act", 13, 0, 0},  // 몽크알파카_남.act
    {"\xB9\xAB\xC8\xF1\xB9\xD9\xC1\xF6_\xB3\xB2.act", 13, 5, 0},  // 무희바지_남.act
    {"\xB9\xCC\xC4\xC9\xB4\xD0_\xB3\xB2.act", 13, 0, 0},  // 미케닉_남.act
    {"\xB9\xCC\xC4\xC9\xB4\xD0\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 미케닉멧돼지_남.act
    {"\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2_\xB3\xB2.act", 13, 0, 0},  // 민스트럴_남.act
    {"\xB9\xD9\xB5\xE5_h_\xB3\xB2.act", 13, 0, 0},  // 바드_h_남.act
    {"\xB9\xD9\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 바드_남.act
    {"\xBA\xB9\xBB\xE7\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2.act", 13, 0, 0},  // 복사알파카_남.act
    {"\xBB\xE7\xC0\xDA\xB1\xE2\xBB\xE7_\xB3\xB2.act", 13, 0, 0},  // 사자기사_남.act
    {"\xBB\xE7\xC0\xDA\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2.act", 13, 0, 0},  // 사자로드나이트_남.act
    {"\xBB\xE7\xC0\xDA\xB7\xCE\xBE\xE2\xB0\xA1\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 사자로얄가드_남.act
    {"\xBB\xE7\xC0\xDA\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2.act", 13, 0, 0},  // 사자룬나이트_남.act
    {"\xBB\xE7\xC0\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xB3\xB2.act", 13, 0, 0},  // 사자크루세이더_남.act
    {"\xBB\xE7\xC0\xDA\xC6\xC8\xB6\xF3\xB5\xF2_\xB3\xB2.act", 13, 0, 0},  // 사자팔라딘_남.act
    {"\xBB\xEA\xC5\xB8_\xB3\xB2.act", 13, 0, 0},  // 산타_남.act
    {"\xBB\xF3\xC0\xCE_\xB3\xB2.act", 13, 1, 0},  // 상인_남.act
    {"\xBB\xF3\xC0\xCE\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 상인멧돼지_남.act
    {"\xBC\xBA\xC1\xA6_\xB3\xB2.act", 13, 0, 0},  // 성제_남.act
    {"\xBC\xBA\xC1\xA6\xC0\xB6\xC7\xD5_\xB3\xB2.act", 13, 0, 0},  // 성제융합_남.act
    {"\xBC\xBA\xC1\xF7\xC0\xDA_h_\xB3\xB2.act", 13, 1, 0},  // 성직자_h_남.act
    {"\xBC\xBA\xC1\xF7\xC0\xDA_\xB3\xB2.act", 13, 1, 0},  // 성직자_남.act
    {"\xBC\xBA\xC5\xF5\xBB\xE7" "2_\xB3\xB2.act", 13, 0, 0},  // 성투사2_남.act
    {"\xBC\xBA\xC5\xF5\xBB\xE7_\xB3\xB2.act", 13, 0, 0},  // 성투사_남.act
    {"\xBC\xBC\xC0\xCC\xC1\xF6_h_\xB3\xB2.act", 13, 0, 0},  // 세이지_h_남.act
    {"\xBC\xBC\xC0\xCC\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 세이지_남.act
    {"\xBC\xD2\xBC\xAD\xB7\xAF_\xB3\xB2.act", 13, 0, 0},  // 소서러_남.act
    {"\xBC\xD2\xBF\xEF\xB8\xAE\xC6\xDB_\xB3\xB2.act", 13, 0, 0},  // 소울리퍼_남.act
    {"\xBC\xD2\xBF\xEF\xB8\xB5\xC4\xBF_\xB3\xB2.act", 13, 0, 0},  // 소울링커_남.act
    {"\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xB3\xB2.act", 13, 0, 0},  // 쉐도우체이서_남.act
    {"\xBD\xB4\xB6\xF3_\xB3\xB2.act", 13, 0, 0},  // 슈라_남.act
    {"\xBD\xB4\xB6\xF3\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2.act", 13, 0, 0},  // 슈라알파카_남.act
    {"\xBD\xB4\xC6\xDB\xB3\xEB\xBA\xF1\xBD\xBA_\xB3\xB2.act", 13, 1, 0},  // 슈퍼노비스_남.act
    {"\xBD\xB4\xC6\xDB\xB3\xEB\xBA\xF1\xBD\xBA\xC6\xF7\xB8\xB5_\xB3\xB2.act", 13, 0, 0},  // 슈퍼노비스포링_남.act
    {"\xBD\xBA\xB3\xAA\xC0\xCC\xC6\xDB_\xB3\xB2.act", 13, 0, 0},  // 스나이퍼_남.act
    {"\xBD\xBA\xC5\xE4\xC4\xBF_\xB3\xB2.act", 13, 0, 0},  // 스토커_남.act
    {"\xBD\xC5\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_h_\xB3\xB2.act", 13, 2, 0},  // 신페코크루세이더_h_남.act
    {"\xBD\xC5\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xB3\xB2.act", 13, 0, 0},  // 신페코크루세이더_남.act
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3_\xB3\xB2.act", 13, 0, 0},  // 아크비숍_남.act
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2.act", 13, 0, 0},  // 아크비숍알파카_남.act
    {"\xBE\xEE\xBC\xBC\xBD\xC5_h_\xB3\xB2.act", 13, 0, 0},  // 어세신_h_남.act
    {"\xBE\xEE\xBC\xBC\xBD\xC5_\xB3\xB2.act", 13, 0, 0},  // 어세신_남.act
    {"\xBE\xEE\xBD\xD8\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA_\xB3\xB2.act", 13, 0, 4},  // 어쌔신크로스_남.act
    {"\xBF\xA9\xB8\xA7" "2_\xB3\xB2.act", 13, 6, 0},  // 여름2_남.act
    {"\xBF\xA9\xB8\xA7_\xB3\xB2.act", 13, 6, 0},  // 여름_남.act
    {"\xBF\xA9\xBF\xEC\xB8\xB6\xB9\xFD\xBB\xE7_\xB3\xB2.act", 13, 0, 0},  // 여우마법사_남.act
    {"\xBF\xA9\xBF\xEC\xBC\xBC\xC0\xCC\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 여우세이지_남.act
    {"\xBF\xA9\xBF\xEC\xBC\xD2\xBC\xAD\xB7\xAF_\xB3\xB2.act", 13, 0, 0},  // 여우소서러_남.act
    {"\xBF\xA9\xBF\xEC\xBF\xF6\xB7\xCF_\xB3\xB2.act", 13, 0, 0},  // 여우워록_남.act
    {"\xBF\xA9\xBF\xEC\xC0\xA7\xC0\xFA\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 여우위저드_남.act
    {"\xBF\xA9\xBF\xEC\xC7\xC1\xB7\xCE\xC6\xE4\xBC\xAD_\xB3\xB2.act", 13, 0, 0},  // 여우프로페서_남.act
    {"\xBF\xA9\xBF\xEC\xC7\xCF\xC0\xCC\xC0\xA7\xC0\xFA\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 여우하이위저드_남.act
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7_h_\xB3\xB2.act", 13, 0, 0},  // 연금술사_h_남.act
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7_\xB3\xB2.act", 13, 0, 0},  // 연금술사_남.act
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 연금술사멧돼지_남.act
    {"\xBF\xEE\xBF\xB5\xC0\xDA" "2_\xB3\xB2.act", 13, 0, 5},  // 운영자2_남.act
    {"\xBF\xEE\xBF\xB5\xC0\xDA_\xB3\xB2.act", 13, 0, 0},  // 운영자_남.act
    {"\xBF\xF6\xB7\xCF_\xB3\xB2.act", 13, 0, 0},  // 워록_남.act
    {"\xC0\xA7\xC0\xFA\xB5\xE5_h_\xB3\xB2.act", 13, 0, 0},  // 위저드_h_남.act
    {"\xC0\xA7\xC0\xFA\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 위저드_남.act
    {"\xC1\xA6\xB3\xD7\xB8\xAF_\xB3\xB2.act", 13, 0, 0},  // 제네릭_남.act
    {"\xC1\xA6\xB3\xD7\xB8\xAF\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 제네릭멧돼지_남.act
    {"\xC1\xA6\xC3\xB6\xB0\xF8_h_\xB3\xB2.act", 13, 0, 0},  // 제철공_h_남.act
    {"\xC1\xA6\xC3\xB6\xB0\xF8_\xB3\xB2.act", 13, 0, 0},  // 제철공_남.act
    {"\xC1\xA6\xC3\xB6\xB0\xF8\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 제철공멧돼지_남.act
    {"\xC3\xA2\xBF\xEB\xBA\xB4.act", 13, 0, 0},  // 창용병.act
    {"\xC3\xA8\xC7\xC7\xBF\xC2_\xB3\xB2.act", 13, 0, 0},  // 챔피온_남.act
    {"\xC3\xA8\xC7\xC7\xBF\xC2\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2.act", 13, 0, 0},  // 챔피온알파카_남.act
    {"\xC3\xCA\xBA\xB8\xC0\xDA_\xB3\xB2.act", 13, 1, 0},  // 초보자_남.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA_\xB3\xB2.act", 13, 0, 0},  // 켈베로스길로틴크로스_남.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB5\xB5\xB5\xCF_\xB3\xB2.act", 13, 0, 0},  // 켈베로스도둑_남.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB7\xCE\xB1\xD7_\xB3\xB2.act", 13, 0, 0},  // 켈베로스로그_남.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xB3\xB2.act", 13, 0, 0},  // 켈베로스쉐도우체이서_남.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xBA\xC5\xE4\xC4\xBF_\xB3\xB2.act", 13, 0, 0},  // 켈베로스스토커_남.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBE\xEE\xBD\xEA\xBD\xC5_\xB3\xB2.act", 13, 0, 0},  // 켈베로스어쎄신_남.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBE\xEE\xBD\xEA\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA_\xB3\xB2.act", 13, 0, 0},  // 켈베로스어쎄신크로스_남.act
    {"\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_h_\xB3\xB2.act", 13, 0, 0},  // 크루세이더_h_남.act
    {"\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xB3\xB2.act", 13, 0, 0},  // 크루세이더_남.act
    {"\xC5\xA9\xB8\xAE\xBF\xA1\xC0\xCC\xC5\xCD_\xB3\xB2.act", 13, 0, 0},  // 크리에이터_남.act
    {"\xC5\xA9\xB8\xAE\xBF\xA1\xC0\xCC\xC5\xCD\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 크리에이터멧돼지_남.act
    {"\xC5\xAC\xB6\xF3\xBF\xEE_\xB3\xB2.act", 13, 0, 0},  // 클라운_남.act
    {"\xC5\xB8\xC1\xB6\xB1\xC3\xBC\xF6_\xB3\xB2.act", 13, 0, 0},  // 타조궁수_남.act
    {"\xC5\xB8\xC1\xB6\xB7\xB9\xC0\xCE\xC1\xAE_\xB3\xB2.act", 13, 0, 0},  // 타조레인져_남.act
    {"\xC5\xB8\xC1\xB6\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2_\xB3\xB2.act", 13, 0, 0},  // 타조민스트럴_남.act
    {"\xC5\xB8\xC1\xB6\xB9\xD9\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 타조바드_남.act
    {"\xC5\xB8\xC1\xB6\xBD\xBA\xB3\xAA\xC0\xCC\xC6\xDB_\xB3\xB2.act", 13, 0, 0},  // 타조스나이퍼_남.act
    {"\xC5\xB8\xC1\xB6\xC5\xA9\xB6\xF3\xBF\xEE_\xB3\xB2.act", 13, 0, 0},  // 타조크라운_남.act
    {"\xC5\xB8\xC1\xB6\xC7\xE5\xC5\xCD_\xB3\xB2.act", 13, 0, 0},  // 타조헌터_남.act
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2_\xB3\xB2.act", 13, 0, 0},  // 태권소년_남.act
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2\xC6\xF7\xB8\xB5_\xB3\xB2.act", 13, 0, 0},  // 태권소년포링_남.act
    {"\xC5\xCE\xBD\xC3\xB5\xB5_\xB3\xB2.act", 13, 0, 0},  // 턱시도_남.act
    {"\xC6\xC8\xB6\xF3\xB5\xF2_\xB3\xB2.act", 13, 0, 0},  // 팔라딘_남.act
    {"\xC6\xE4\xC4\xDA\xB0\xC7\xB3\xCA_\xB3\xB2.act", 13, 0, 0},  // 페코건너_남.act
    {"\xC6\xE4\xC4\xDA\xB0\xCB\xBB\xE7_\xB3\xB2.act", 13, 0, 0},  // 페코검사_남.act
    {"\xC6\xE4\xC4\xDA\xC6\xC8\xB6\xF3\xB5\xF2_\xB3\xB2.act", 13, 0, 0},  // 페코팔라딘_남.act
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7_h_\xB3\xB2.act", 13, 0, 3},  // 페코페코_기사_h_남.act
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7_\xB3\xB2.act", 13, 0, 3},  // 페코페코_기사_남.act
    {"\xC7\xC1\xB7\xCE\xC6\xE4\xBC\xAD_\xB3\xB2.act", 13, 0, 0},  // 프로페서_남.act
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE_h_\xB3\xB2.act", 13, 0, 0},  // 프리스트_h_남.act
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE_\xB3\xB2.act", 13, 0, 0},  // 프리스트_남.act
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2.act", 13, 0, 0},  // 프리스트알파카_남.act
    {"\xC7\xCF\xC0\xCC\xC0\xA7\xC0\xFA\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 하이위저드_남.act
    {"\xC7\xCF\xC0\xCC\xC7\xC1\xB8\xAE_\xB3\xB2.act", 13, 0, 0},  // 하이프리_남.act
    {"\xC7\xCF\xC0\xCC\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2.act", 13, 0, 0},  // 하이프리스트알파카_남.act
    {"\xC7\xD1\xBA\xB9_\xB3\xB2.act", 13, 0, 0},  // 한복_남.act
    {"\xC7\xD8\xC5\xC2\xBC\xBA\xC1\xA6_\xB3\xB2.act", 13, 0, 0},  // 해태성제_남.act
    {"\xC7\xD8\xC5\xC2\xBC\xD2\xBF\xEF\xB8\xAE\xC6\xDB_\xB3\xB2.act", 13, 0, 0},  // 해태소울리퍼_남.act
    {"\xC7\xE5\xC5\xCD_h_\xB3\xB2.act", 13, 0, 0},  // 헌터_h_남.act
    {"\xC7\xE5\xC5\xCD_\xB3\xB2.act", 13, 0, 0},  // 헌터_남.act
    {"\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBA\xB9\xCC\xBD\xBA_\xB3\xB2.act", 13, 0, 0},  // 화이트스미스_남.act
    {"\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBA\xB9\xCC\xBD\xBA\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2.act", 13, 0, 0},  // 화이트스미스멧돼지_남.act
    {"\xB0\xA1\xB5\xE5_\xB3\xB2_1.act", 13, 0, 0},  // 가드_남_1.act
    {"\xB0\xE1\xC8\xA5_\xB3\xB2_1.act", 13, 0, 0},  // 결혼_남_1.act
    {"\xB1\xD7\xB8\xAE\xC6\xF9\xB0\xA1\xB5\xE5_\xB3\xB2_1.act", 13, 2, 0},  // 그리폰가드_남_1.act
    {"\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA_\xB3\xB2_1.act", 13, 0, 0},  // 길로틴크로스_남_1.act
    {"\xB7\xB9\xC0\xCE\xC1\xAE_\xB3\xB2_1.act", 13, 0, 0},  // 레인져_남_1.act
    {"\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB_\xB3\xB2_1.act", 13, 3, 0},  // 레인져늑대_남_1.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2_1.act", 13, 0, 0},  // 룬나이트_남_1.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC_\xB3\xB2_1.act", 13, 0, 3},  // 룬나이트쁘띠_남_1.act
    {"\xB8\xB6\xB5\xB5\xB1\xE2\xBE\xEE_\xB3\xB2_1.act", 13, 0, 0},  // 마도기어_남_1.act
    {"\xB8\xB6\xB5\xB5\xBE\xC6\xB8\xD3_\xB3\xB2_1.act", 13, 0, 0},  // 마도아머_남_1.act
    {"\xB9\xCC\xC4\xC9\xB4\xD0_\xB3\xB2_1.act", 13, 0, 0},  // 미케닉_남_1.act
    {"\xB9\xCC\xC4\xC9\xB4\xD0\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2_1.act", 13, 0, 0},  // 미케닉멧돼지_남_1.act
    {"\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2_\xB3\xB2_1.act", 13, 0, 0},  // 민스트럴_남_1.act
    {"\xBB\xE7\xC0\xDA\xB7\xCE\xBE\xE2\xB0\xA1\xB5\xE5_\xB3\xB2_1.act", 13, 0, 0},  // 사자로얄가드_남_1.act
    {"\xBB\xE7\xC0\xDA\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2_1.act", 13, 0, 0},  // 사자룬나이트_남_1.act
    {"\xBB\xEA\xC5\xB8_\xB3\xB2_1.act", 13, 0, 0},  // 산타_남_1.act
    {"\xBC\xD2\xBC\xAD\xB7\xAF_\xB3\xB2_1.act", 13, 0, 0},  // 소서러_남_1.act
    {"\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xB3\xB2_1.act", 13, 0, 0},  // 쉐도우체이서_남_1.act
    {"\xBD\xB4\xB6\xF3_\xB3\xB2_1.act", 13, 0, 0},  // 슈라_남_1.act
    {"\xBD\xB4\xB6\xF3\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2_1.act", 13, 0, 0},  // 슈라알파카_남_1.act
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3_\xB3\xB2_1.act", 13, 0, 0},  // 아크비숍_남_1.act
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3\xBE\xCB\xC6\xC4\xC4\xAB_\xB3\xB2_1.act", 13, 0, 0},  // 아크비숍알파카_남_1.act
    {"\xBF\xA9\xB8\xA7" "2_\xB3\xB2_1.act", 13, 6, 0},  // 여름2_남_1.act
    {"\xBF\xA9\xB8\xA7_\xB3\xB2_1.act", 13, 6, 0},  // 여름_남_1.act
    {"\xBF\xA9\xBF\xEC\xBC\xD2\xBC\xAD\xB7\xAF_\xB3\xB2_1.act", 13, 0, 6},  // 여우소서러_남_1.act
    {"\xBF\xA9\xBF\xEC\xBF\xF6\xB7\xCF_\xB3\xB2_1.act", 13, 0, 0},  // 여우워록_남_1.act
    {"\xBF\xC1\xC5\xE4\xB9\xF6\xC6\xD0\xBD\xBA\xC6\xAE_\xB3\xB2_1.act", 13, 0, 0},  // 옥토버패스트_남_1.act
    {"\xBF\xEE\xBF\xB5\xC0\xDA_\xB3\xB2_1.act", 13, 0, 0},  // 운영자_남_1.act
    {"\xBF\xF6\xB7\xCF_\xB3\xB2_1.act", 13, 0, 0},  // 워록_남_1.act
    {"\xC1\xA6\xB3\xD7\xB8\xAF_\xB3\xB2_1.act", 13, 0, 0},  // 제네릭_남_1.act
    {"\xC1\xA6\xB3\xD7\xB8\xAF\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2_1.act", 13, 0, 0},  // 제네릭멧돼지_남_1.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA_\xB3\xB2_1.act", 13, 0, 0},  // 켈베로스길로틴크로스_남_1.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xB3\xB2_1.act", 13, 0, 0},  // 켈베로스쉐도우체이서_남_1.act
    {"\xC5\xB8\xC1\xB6\xB7\xB9\xC0\xCE\xC1\xAE_\xB3\xB2_1.act", 13, 0, 0},  // 타조레인져_남_1.act
    {"\xC5\xB8\xC1\xB6\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2_\xB3\xB2_1.act", 13, 0, 0},  // 타조민스트럴_남_1.act
    {"frog_oboro_\xBF\xA9.act", 13, 0, 0},  // frog_oboro_여.act
    {"oboro_\xBF\xA9.act", 13, 0, 0},  // oboro_여.act
    {"peco_rebellion_\xBF\xA9.act", 13, 0, 0},  // peco_rebellion_여.act
    {"rebellion_\xBF\xA9.act", 13, 0, 0},  // rebellion_여.act
    {"rebellion_\xBF\xA9_\xB1\xC7\xC3\xD1.act", 13, 0, 0},  // rebellion_여_권총.act
    {"rebellion_\xBF\xA9_\xB1\xE2\xB0\xFC\xC3\xD1.act", 13, 0, 0},  // rebellion_여_기관총.act
    {"\xB0\xA1\xB5\xE5_\xBF\xA9.act", 13, 0, 0},  // 가드_여.act
    {"\xB0\xC7\xB3\xCA_\xBF\xA9.act", 13, 0, 0},  // 건너_여.act
    {"\xB0\xCB\xBB\xE7_\xBF\xA9.act", 13, 1, 0},  // 검사_여.act
    {"\xB0\xE1\xC8\xA5_\xBF\xA9.act", 13, 0, 0},  // 결혼_여.act
    {"\xB1\xB8\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xB3\xB2.act", 13, 0, 0},  // 구페코크루세이더_남.act
    {"\xB1\xB8\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xBF\xA9.act", 13, 0, 0},  // 구페코크루세이더_여.act
    {"\xB1\xC3\xBC\xF6_\xBF\xA9.act", 13, 1, 0},  // 궁수_여.act
    {"\xB1\xC7\xBC\xBA_\xBF\xA9.act", 13, 0, 0},  // 권성_여.act
    {"\xB1\xC7\xBC\xBA\xC0\xB6\xC7\xD5_\xBF\xA9.act", 13, 0, 7},  // 권성융합_여.act
    {"\xB1\xC7\xBC\xBA\xC6\xF7\xB8\xB5_\xBF\xA9.act", 13, 0, 0},  // 권성포링_여.act
    {"\xB1\xD7\xB8\xAE\xC6\xF9\xB0\xA1\xB5\xE5_\xBF\xA9.act", 13, 0, 0},  // 그리폰가드_여.act
    {"\xB1\xE2\xBB\xE7_h_\xBF\xA9.act", 13, 0, 0},  // 기사_h_여.act
    {"\xB1\xE2\xBB\xE7_\xBF\xA9.act", 13, 0, 0},  // 기사_여.act
    {"\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA_\xBF\xA9.act", 13, 0, 0},  // 길로틴크로스_여.act
    {"\xB3\xEB\xBA\xF1\xBD\xBA\xC6\xF7\xB8\xB5_\xBF\xA9.act", 13, 0, 0},  // 노비스포링_여.act
    {"\xB4\xD1\xC0\xDA_\xBF\xA9.act", 13, 0, 0},  // 닌자_여.act
    {"\xB5\xB5\xB5\xCF_\xBF\xA9.act", 13, 1, 0},  // 도둑_여.act
    {"\xB5\xCE\xB2\xA8\xBA\xF1\xB4\xD1\xC0\xDA_\xBF\xA9.act", 13, 0, 0},  // 두꺼비닌자_여.act
    {"\xB5\xCE\xB2\xA8\xBA\xF1\xBC\xD2\xBF\xEF\xB8\xB5\xC4\xBF_\xBF\xA9.act", 13, 0, 0},  // 두꺼비소울링커_여.act
    {"\xB7\xB9\xC0\xCE\xC1\xAE_\xBF\xA9.act", 13, 0, 0},  // 레인져_여.act
    {"\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB_\xBF\xA9.act", 13, 3, 0},  // 레인져늑대_여.act
    {"\xB7\xCE\xB1\xD7_h_\xBF\xA9.act", 13, 0, 3},  // 로그_h_여.act
    {"\xB7\xCE\xB1\xD7_\xBF\xA9.act", 13, 0, 3},  // 로그_여.act
    {"\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE_\xBF\xA9.act", 13, 0, 0},  // 로드나이트_여.act
    {"\xB7\xCE\xB5\xE5\xC6\xE4\xC4\xDA_\xBF\xA9.act", 13, 0, 3},  // 로드페코_여.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE_\xBF\xA9.act", 13, 0, 0},  // 룬나이트_여.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC" "2_\xBF\xA9.act", 13, 0, 3},  // 룬나이트쁘띠2_여.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC" "3_\xBF\xA9.act", 13, 0, 3},  // 룬나이트쁘띠3_여.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC" "4_\xBF\xA9.act", 13, 0, 3},  // 룬나이트쁘띠4_여.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC" "5_\xBF\xA9.act", 13, 0, 3},  // 룬나이트쁘띠5_여.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC_\xBF\xA9.act", 13, 0, 3},  // 룬나이트쁘띠_여.act
    {"\xB8\xB6\xB5\xB5\xB1\xE2\xBE\xEE_\xBF\xA9.act", 13, 0, 0},  // 마도기어_여.act
    {"\xB8\xB6\xB5\xB5\xBE\xC6\xB8\xD3_\xBF\xA9.act", 13, 0, 0},  // 마도아머_여.act
    {"\xB8\xB6\xB9\xFD\xBB\xE7_\xBF\xA9.act", 13, 1, 0},  // 마법사_여.act
    {"\xB8\xF9\xC5\xA9_h_\xBF\xA9.act", 13, 0, 0},  // 몽크_h_여.act
    {"\xB8\xF9\xC5\xA9_\xBF\xA9.act", 13, 0, 0},  // 몽크_여.act
    {"\xB8\xF9\xC5\xA9\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9.act", 13, 0, 0},  // 몽크알파카_여.act
    {"\xB9\xAB\xC8\xF1_h_\xBF\xA9.act", 13, 5, 0},  // 무희_h_여.act
    {"\xB9\xAB\xC8\xF1_\xBF\xA9.act", 13, 5, 0},  // 무희_여.act
    {"\xB9\xAB\xC8\xF1_\xBF\xA9_\xB9\xD9\xC1\xF6.act", 13, 5, 0},  // 무희_여_바지.act
    {"\xB9\xAB\xC8\xF1\xB9\xD9\xC1\xF6_\xBF\xA9.act", 13, 5, 0},  // 무희바지_여.act
    {"\xB9\xCC\xC4\xC9\xB4\xD0_\xBF\xA9.act", 13, 0, 0},  // 미케닉_여.act
    {"\xB9\xCC\xC4\xC9\xB4\xD0\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 미케닉멧돼지_여.act
    {"\xBA\xB9\xBB\xE7\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9.act", 13, 0, 0},  // 복사알파카_여.act
    {"\xBB\xE7\xC0\xDA\xB1\xE2\xBB\xE7_\xBF\xA9.act", 13, 0, 0},  // 사자기사_여.act
    {"\xBB\xE7\xC0\xDA\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE_\xBF\xA9.act", 13, 0, 0},  // 사자로드나이트_여.act
    {"\xBB\xE7\xC0\xDA\xB7\xCE\xBE\xE2\xB0\xA1\xB5\xE5_\xBF\xA9.act", 13, 0, 0},  // 사자로얄가드_여.act
    {"\xBB\xE7\xC0\xDA\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE_\xBF\xA9.act", 13, 0, 0},  // 사자룬나이트_여.act
    {"\xBB\xE7\xC0\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xBF\xA9.act", 13, 0, 0},  // 사자크루세이더_여.act
    {"\xBB\xE7\xC0\xDA\xC6\xC8\xB6\xF3\xB5\xF2_\xBF\xA9.act", 13, 0, 0},  // 사자팔라딘_여.act
    {"\xBB\xEA\xC5\xB8_\xBF\xA9.act", 13, 0, 0},  // 산타_여.act
    {"\xBB\xF3\xC0\xCE_\xBF\xA9.act", 13, 1, 0},  // 상인_여.act
    {"\xBB\xF3\xC0\xCE\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 상인멧돼지_여.act
    {"\xBC\xBA\xC1\xA6_\xBF\xA9.act", 13, 0, 0},  // 성제_여.act
    {"\xBC\xBA\xC1\xA6\xC0\xB6\xC7\xD5_\xBF\xA9.act", 13, 0, 8},  // 성제융합_여.act
    {"\xBC\xBA\xC1\xF7\xC0\xDA_h_\xBF\xA9.act", 13, 1, 0},  // 성직자_h_여.act
    {"\xBC\xBA\xC1\xF7\xC0\xDA_\xBF\xA9.act", 13, 1, 0},  // 성직자_여.act
    {"\xBC\xBA\xC5\xF5\xBB\xE7" "2_\xBF\xA9.act", 13, 0, 0},  // 성투사2_여.act
    {"\xBC\xBA\xC5\xF5\xBB\xE7_\xBF\xA9.act", 13, 0, 0},  // 성투사_여.act
    {"\xBC\xBC\xC0\xCC\xC1\xF6_h_\xBF\xA9.act", 13, 0, 0},  // 세이지_h_여.act
    {"\xBC\xBC\xC0\xCC\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 세이지_여.act
    {"\xBC\xD2\xBC\xAD\xB7\xAF_\xBF\xA9.act", 13, 0, 0},  // 소서러_여.act
    {"\xBC\xD2\xBF\xEF\xB8\xAE\xC6\xDB_\xBF\xA9.act", 13, 0, 0},  // 소울리퍼_여.act
    {"\xBC\xD2\xBF\xEF\xB8\xB5\xC4\xBF_\xBF\xA9.act", 13, 0, 0},  // 소울링커_여.act
    {"\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xBF\xA9.act", 13, 0, 3},  // 쉐도우체이서_여.act
    {"\xBD\xB4\xB6\xF3_\xBF\xA9.act", 13, 0, 0},  // 슈라_여.act
    {"\xBD\xB4\xB6\xF3\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9.act", 13, 0, 0},  // 슈라알파카_여.act
    {"\xBD\xB4\xC6\xDB\xB3\xEB\xBA\xF1\xBD\xBA_\xBF\xA9.act", 13, 1, 0},  // 슈퍼노비스_여.act
    {"\xBD\xB4\xC6\xDB\xB3\xEB\xBA\xF1\xBD\xBA\xC6\xF7\xB8\xB5_\xBF\xA9.act", 13, 0, 0},  // 슈퍼노비스포링_여.act
    {"\xBD\xBA\xB3\xAA\xC0\xCC\xC6\xDB_\xBF\xA9.act", 13, 0, 0},  // 스나이퍼_여.act
    {"\xBD\xBA\xC5\xE4\xC4\xBF_\xBF\xA9.act", 13, 0, 3},  // 스토커_여.act
    {"\xBD\xC5\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_h_\xBF\xA9.act", 13, 0, 0},  // 신페코크루세이더_h_여.act
    {"\xBD\xC5\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xBF\xA9.act", 13, 0, 0},  // 신페코크루세이더_여.act
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3_\xBF\xA9.act", 13, 0, 0},  // 아크비숍_여.act
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9.act", 13, 0, 0},  // 아크비숍알파카_여.act
    {"\xBE\xEE\xBC\xBC\xBD\xC5_h_\xBF\xA9.act", 13, 0, 0},  // 어세신_h_여.act
    {"\xBE\xEE\xBC\xBC\xBD\xC5_\xBF\xA9.act", 13, 0, 0},  // 어세신_여.act
    {"\xBE\xEE\xBD\xD8\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA_\xBF\xA9.act", 13, 0, 4},  // 어쌔신크로스_여.act
    {"\xBF\xA9\xB8\xA7" "2_\xBF\xA9.act", 13, 0, 0},  // 여름2_여.act
    {"\xBF\xA9\xB8\xA7_\xBF\xA9.act", 13, 0, 0},  // 여름_여.act
    {"\xBF\xA9\xBF\xEC\xB8\xB6\xB9\xFD\xBB\xE7_\xB3\xB2.act", 13, 0, 0},  // 여우마법사_남.act
    {"\xBF\xA9\xBF\xEC\xB8\xB6\xB9\xFD\xBB\xE7_\xBF\xA9.act", 13, 0, 0},  // 여우마법사_여.act
    {"\xBF\xA9\xBF\xEC\xBC\xBC\xC0\xCC\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 여우세이지_여.act
    {"\xBF\xA9\xBF\xEC\xBC\xD2\xBC\xAD\xB7\xAF_\xBF\xA9.act", 13, 0, 0},  // 여우소서러_여.act
    {"\xBF\xA9\xBF\xEC\xBF\xF6\xB7\xCF_\xBF\xA9.act", 13, 0, 0},  // 여우워록_여.act
    {"\xBF\xA9\xBF\xEC\xC0\xA7\xC0\xFA\xB5\xE5_\xBF\xA9.act", 13, 0, 0},  // 여우위저드_여.act
    {"\xBF\xA9\xBF\xEC\xC7\xC1\xB7\xCE\xC6\xE4\xBC\xAD_\xBF\xA9.act", 13, 0, 0},  // 여우프로페서_여.act
    {"\xBF\xA9\xBF\xEC\xC7\xCF\xC0\xCC\xC0\xA7\xC0\xFA\xB5\xE5_\xBF\xA9.act", 13, 0, 0},  // 여우하이위저드_여.act
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7_h_\xBF\xA9.act", 13, 0, 0},  // 연금술사_h_여.act
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7_\xBF\xA9.act", 13, 0, 0},  // 연금술사_여.act
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 연금술사멧돼지_여.act
    {"\xBF\xEE\xBF\xB5\xC0\xDA" "2_\xBF\xA9.act", 13, 0, 5},  // 운영자2_여.act
    {"\xBF\xEE\xBF\xB5\xC0\xDA_\xBF\xA9.act", 13, 0, 0},  // 운영자_여.act
    {"\xBF\xF6\xB7\xCF_\xBF\xA9.act", 13, 0, 0},  // 워록_여.act
    {"\xBF\xF8\xB4\xF5\xB7\xAF_\xBF\xA9.act", 13, 5, 0},  // 원더러_여.act
    {"\xBF\xFE\xB5\xF9.act", 13, 0, 0},  // 웨딩.act
    {"\xC0\xA7\xC0\xFA\xB5\xE5_h_\xBF\xA9.act", 13, 0, 4},  // 위저드_h_여.act
    {"\xC0\xA7\xC0\xFA\xB5\xE5_\xBF\xA9.act", 13, 0, 4},  // 위저드_여.act
    {"\xC1\xA6\xB3\xD7\xB8\xAF_\xBF\xA9.act", 13, 0, 0},  // 제네릭_여.act
    {"\xC1\xA6\xB3\xD7\xB8\xAF\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 제네릭멧돼지_여.act
    {"\xC1\xA6\xC3\xB6\xB0\xF8_h_\xBF\xA9.act", 13, 0, 0},  // 제철공_h_여.act
    {"\xC1\xA6\xC3\xB6\xB0\xF8_\xBF\xA9.act", 13, 0, 0},  // 제철공_여.act
    {"\xC1\xA6\xC3\xB6\xB0\xF8\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 제철공멧돼지_여.act
    {"\xC1\xFD\xBD\xC3_\xBF\xA9.act", 13, 5, 0},  // 집시_여.act
    {"\xC3\xA8\xC7\xC7\xBF\xC2_\xBF\xA9.act", 13, 0, 0},  // 챔피온_여.act
    {"\xC3\xA8\xC7\xC7\xBF\xC2\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9.act", 13, 0, 0},  // 챔피온알파카_여.act
    {"\xC3\xCA\xBA\xB8\xC0\xDA_\xBF\xA9.act", 13, 1, 0},  // 초보자_여.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA_\xBF\xA9.act", 13, 0, 0},  // 켈베로스길로틴크로스_여.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB5\xB5\xB5\xCF_\xBF\xA9.act", 13, 0, 0},  // 켈베로스도둑_여.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB7\xCE\xB1\xD7_\xBF\xA9.act", 13, 0, 0},  // 켈베로스로그_여.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xBF\xA9.act", 13, 0, 0},  // 켈베로스쉐도우체이서_여.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xBA\xC5\xE4\xC4\xBF_\xBF\xA9.act", 13, 0, 0},  // 켈베로스스토커_여.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBE\xEE\xBD\xEA\xBD\xC5_\xBF\xA9.act", 13, 0, 0},  // 켈베로스어쎄신_여.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBE\xEE\xBD\xEA\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA_\xBF\xA9.act", 13, 0, 0},  // 켈베로스어쎄신크로스_여.act
    {"\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_h_\xBF\xA9.act", 13, 0, 0},  // 크루세이더_h_여.act
    {"\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xBF\xA9.act", 13, 0, 0},  // 크루세이더_여.act
    {"\xC5\xA9\xB8\xAE\xBF\xA1\xC0\xCC\xC5\xCD_\xBF\xA9.act", 13, 0, 0},  // 크리에이터_여.act
    {"\xC5\xA9\xB8\xAE\xBF\xA1\xC0\xCC\xC5\xCD\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 크리에이터멧돼지_여.act
    {"\xC5\xB8\xC1\xB6\xB1\xC3\xBC\xF6_\xBF\xA9.act", 13, 0, 0},  // 타조궁수_여.act
    {"\xC5\xB8\xC1\xB6\xB7\xB9\xC0\xCE\xC1\xAE_\xBF\xA9.act", 13, 0, 0},  // 타조레인져_여.act
    {"\xC5\xB8\xC1\xB6\xB9\xAB\xC8\xF1_\xBF\xA9.act", 13, 0, 0},  // 타조무희_여.act
    {"\xC5\xB8\xC1\xB6\xB9\xD9\xB5\xE5_\xB3\xB2.act", 13, 0, 0},  // 타조바드_남.act
    {"\xC5\xB8\xC1\xB6\xBD\xBA\xB3\xAA\xC0\xCC\xC6\xDB_\xBF\xA9.act", 13, 0, 0},  // 타조스나이퍼_여.act
    {"\xC5\xB8\xC1\xB6\xBF\xF8\xB4\xF5\xB7\xAF_\xBF\xA9.act", 13, 0, 0},  // 타조원더러_여.act
    {"\xC5\xB8\xC1\xB6\xC2\xA4\xBD\xC3_\xBF\xA9.act", 13, 0, 0},  // 타조짚시_여.act
    {"\xC5\xB8\xC1\xB6\xC7\xE5\xC5\xCD_\xBF\xA9.act", 13, 0, 0},  // 타조헌터_여.act
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE0\xC6\xF7\xB8\xB5_\xBF\xA9.act", 13, 0, 0},  // 태권소녀포링_여.act
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2_\xBF\xA9.act", 13, 0, 0},  // 태권소년_여.act
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2\xC6\xF7\xB8\xB5_\xBF\xA9.act", 13, 0, 0},  // 태권소년포링_여.act
    {"\xC6\xC8\xB6\xF3\xB5\xF2_\xBF\xA9.act", 13, 0, 0},  // 팔라딘_여.act
    {"\xC6\xE4\xC4\xDA\xB0\xC7\xB3\xCA_\xBF\xA9.act", 13, 0, 0},  // 페코건너_여.act
    {"\xC6\xE4\xC4\xDA\xB0\xCB\xBB\xE7_\xBF\xA9.act", 13, 0, 0},  // 페코검사_여.act
    {"\xC6\xE4\xC4\xDA\xC6\xC8\xB6\xF3\xB5\xF2_\xBF\xA9.act", 13, 0, 0},  // 페코팔라딘_여.act
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7_h_\xBF\xA9.act", 13, 0, 3},  // 페코페코_기사_h_여.act
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7_\xBF\xA9.act", 13, 0, 3},  // 페코페코_기사_여.act
    {"\xC7\xC1\xB7\xCE\xC6\xE4\xBC\xAD_\xBF\xA9.act", 13, 0, 0},  // 프로페서_여.act
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE_h_\xBF\xA9.act", 13, 0, 0},  // 프리스트_h_여.act
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE_\xBF\xA9.act", 13, 0, 0},  // 프리스트_여.act
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9.act", 13, 0, 0},  // 프리스트알파카_여.act
    {"\xC7\xCF\xC0\xCC\xC0\xA7\xC0\xFA\xB5\xE5_\xBF\xA9.act", 13, 0, 0},  // 하이위저드_여.act
    {"\xC7\xCF\xC0\xCC\xC7\xC1\xB8\xAE_\xBF\xA9.act", 13, 0, 0},  // 하이프리_여.act
    {"\xC7\xCF\xC0\xCC\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9.act", 13, 0, 0},  // 하이프리스트알파카_여.act
    {"\xC7\xD1\xBA\xB9_\xBF\xA9.act", 13, 0, 0},  // 한복_여.act
    {"\xC7\xD8\xC5\xC2\xBC\xBA\xC1\xA6_\xBF\xA9.act", 13, 0, 0},  // 해태성제_여.act
    {"\xC7\xD8\xC5\xC2\xBC\xD2\xBF\xEF\xB8\xAE\xC6\xDB_\xBF\xA9.act", 13, 0, 0},  // 해태소울리퍼_여.act
    {"\xC7\xE5\xC5\xCD_h_\xBF\xA9.act", 13, 0, 0},  // 헌터_h_여.act
    {"\xC7\xE5\xC5\xCD_\xBF\xA9.act", 13, 0, 0},  // 헌터_여.act
    {"\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBA\xB9\xCC\xBD\xBA_\xBF\xA9.act", 13, 0, 0},  // 화이트스미스_여.act
    {"\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBA\xB9\xCC\xBD\xBA\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9.act", 13, 0, 0},  // 화이트스미스멧돼지_여.act
    {"\xC8\xB0\xBF\xEB\xBA\xB4.act", 13, 0, 1},  // 활용병.act
    {"\xB0\xA1\xB5\xE5_\xBF\xA9_1.act", 13, 0, 0},  // 가드_여_1.act
    {"\xB0\xE1\xC8\xA5_\xBF\xA9_1.act", 13, 0, 0},  // 결혼_여_1.act
    {"\xB1\xD7\xB8\xAE\xC6\xF9\xB0\xA1\xB5\xE5_\xBF\xA9_1.act", 13, 0, 0},  // 그리폰가드_여_1.act
    {"\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA_\xBF\xA9_1.act", 13, 0, 0},  // 길로틴크로스_여_1.act
    {"\xB7\xB9\xC0\xCE\xC1\xAE_\xBF\xA9_1.act", 13, 0, 0},  // 레인져_여_1.act
    {"\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB_\xBF\xA9_1.act", 13, 0, 0},  // 레인져늑대_여_1.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE_\xBF\xA9_1.act", 13, 0, 0},  // 룬나이트_여_1.act
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC_\xBF\xA9_1.act", 13, 0, 3},  // 룬나이트쁘띠_여_1.act
    {"\xB8\xB6\xB5\xB5\xB1\xE2\xBE\xEE_\xBF\xA9_1.act", 13, 0, 0},  // 마도기어_여_1.act
    {"\xB8\xB6\xB5\xB5\xBE\xC6\xB8\xD3_\xBF\xA9_1.act", 13, 0, 0},  // 마도아머_여_1.act
    {"\xB9\xCC\xC4\xC9\xB4\xD0_\xBF\xA9_1.act", 13, 0, 0},  // 미케닉_여_1.act
    {"\xB9\xCC\xC4\xC9\xB4\xD0\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9_1.act", 13, 0, 0},  // 미케닉멧돼지_여_1.act
    {"\xBB\xE7\xC0\xDA\xB7\xCE\xBE\xE2\xB0\xA1\xB5\xE5_\xBF\xA9_1.act", 13, 0, 0},  // 사자로얄가드_여_1.act
    {"\xBB\xE7\xC0\xDA\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE_\xBF\xA9_1.act", 13, 0, 0},  // 사자룬나이트_여_1.act
    {"\xBB\xEA\xC5\xB8_\xBF\xA9_1.act", 13, 0, 0},  // 산타_여_1.act
    {"\xBC\xD2\xBC\xAD\xB7\xAF_\xBF\xA9_1.act", 13, 0, 0},  // 소서러_여_1.act
    {"\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xBF\xA9_1.act", 13, 0, 3},  // 쉐도우체이서_여_1.act
    {"\xBD\xB4\xB6\xF3_\xBF\xA9_1.act", 13, 0, 0},  // 슈라_여_1.act
    {"\xBD\xB4\xB6\xF3\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9_1.act", 13, 0, 0},  // 슈라알파카_여_1.act
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3_\xBF\xA9_1.act", 13, 0, 0},  // 아크비숍_여_1.act
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3\xBE\xCB\xC6\xC4\xC4\xAB_\xBF\xA9_1.act", 13, 0, 0},  // 아크비숍알파카_여_1.act
    {"\xBF\xA9\xB8\xA7" "2_\xBF\xA9_1.act", 13, 0, 0},  // 여름2_여_1.act
    {"\xBF\xA9\xB8\xA7_\xBF\xA9_1.act", 13, 0, 0},  // 여름_여_1.act
    {"\xBF\xA9\xBF\xEC\xBC\xD2\xBC\xAD\xB7\xAF_\xBF\xA9_1.act", 13, 0, 0},  // 여우소서러_여_1.act
    {"\xBF\xA9\xBF\xEC\xBF\xF6\xB7\xCF_\xBF\xA9_1.act", 13, 0, 0},  // 여우워록_여_1.act
    {"\xBF\xC1\xC5\xE4\xB9\xF6\xC6\xD0\xBD\xBA\xC6\xAE_\xBF\xA9_1.act", 13, 0, 0},  // 옥토버패스트_여_1.act
    {"\xBF\xEE\xBF\xB5\xC0\xDA_\xBF\xA9_1.act", 13, 0, 0},  // 운영자_여_1.act
    {"\xBF\xF6\xB7\xCF_\xBF\xA9_1.act", 13, 0, 0},  // 워록_여_1.act
    {"\xBF\xF8\xB4\xF5\xB7\xAF_\xBF\xA9_1.act", 13, 5, 0},  // 원더러_여_1.act
    {"\xC1\xA6\xB3\xD7\xB8\xAF_\xBF\xA9_1.act", 13, 0, 0},  // 제네릭_여_1.act
    {"\xC1\xA6\xB3\xD7\xB8\xAF\xB8\xE4\xB5\xC5\xC1\xF6_\xBF\xA9_1.act", 13, 0, 0},  // 제네릭멧돼지_여_1.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA_\xBF\xA9_1.act", 13, 0, 0},  // 켈베로스길로틴크로스_여_1.act
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD_\xBF\xA9_1.act", 13, 0, 3},  // 켈베로스쉐도우체이서_여_1.act
    {"\xC5\xB8\xC1\xB6\xB7\xB9\xC0\xCE\xC1\xAE_\xBF\xA9_1.act", 13, 0, 0},  // 타조레인져_여_1.act
    {"\xC5\xB8\xC1\xB6\xBF\xF8\xB4\xF5\xB7\xAF_\xBF\xA9_1.act", 13, 0, 0},  // 타조원더러_여_1.act
    {"cart_summoner_\xB3\xB2.act", 13, 0, 0},  // cart_summoner_남.act
    {"summoner_\xB3\xB2.act", 13, 0, 0},  // summoner_남.act
    {"\xB0\xE1\xC8\xA5_\xB3\xB2.act", 13, 0, 0},  // 결혼_남.act
    {"cart_summoner_\xBF\xA9.act", 13, 0, 0},  // cart_summoner_여.act
    {"summoner_\xBF\xA9.act", 13, 0, 0},  // summoner_여.act
    {"\xB0\xE1\xC8\xA5_\xBF\xA9.act", 13, 0, 0},  // 결혼_여.act
    {"FACEWORM.act", 5, 7, kNoCounts},  // FACEWORM.act
    {"FACEWORM_QUEEN.act", 5, 7, kNoCounts},  // FACEWORM_QUEEN.act
    {"GRIM_REAPER_ANKOU.act", 5, 8, kNoCounts},  // GRIM_REAPER_ANKOU.act
    {"MM_MOROCC_ADT.act", 5, 9, 9},  // MM_MOROCC_ADT.act
    {"abyss_arthur.act", 5, 10, kNoCounts},  // abyss_arthur.act
    {"alphoccio.act", 5, 11, 10},  // alphoccio.act
    {"antonio.act", 5, 12, kNoCounts},  // antonio.act
    {"bacsojin.act", 8, 13, kNoCounts},  // bacsojin.act
    {"banshee.act", 5, 14, kNoCounts},  // banshee.act
    {"bigfoot.act", 7, 15, kNoCounts},  // bigfoot.act
    {"bon_gun.act", 9, 16, kNoCounts},  // bon_gun.act
    {"celia.act", 5, 11, 10},  // celia.act
    {"chen.act", 5, 11, 11},  // chen.act
    {"chung_e.act", 5, 17, kNoCounts},  // chung_e.act
    {"deviruchi.act", 8, 18, kNoCounts},  // deviruchi.act
    {"eddga.act", 5, 19, kNoCounts},  // eddga.act
    {"eremes.act", 5, 20, 11},  // eremes.act
    {"flamel.act", 5, 11, 10},  // flamel.act
    {"gazeti.act", 5, 21, kNoCounts},  // gazeti.act
    {"gertie.act", 5, 11, 10},  // gertie.act
    {"ghoul.act", 5, 22, kNoCounts},  // ghoul.act
    {"golem.act", 8, 23, 12},  // golem.act
    {"grand_pere.act", 5, 11, kNoCounts},  // grand_pere.act
    {"harword.act", 5, 24, 11},  // harword.act
    {"horn_scaraba2.act", 5, 25, kNoCounts},  // horn_scaraba2.act
    {"katrinn.act", 5, 24, 11},  // katrinn.act
    {"kobold_archer.act", 5, 26, kNoCounts},  // kobold_archer.act
    {"lunatic.act", 8, 27, kNoCounts},  // lunatic.act
    {"magaleta.act", 5, 24, 10},  // magaleta.act
    {"marduk.act", 5, 28, kNoCounts},  // marduk.act
    {"mavka.act", 5, 29, kNoCounts},  // mavka.act
    {"mavka_bullet.act", 1, 30, 13},  // mavka_bullet.act
    {"mm_sarah.act", 5, 11, kNoCounts},  // mm_sarah.act
    {"moonlight.act", 8, 31, kNoCounts},  // moonlight.act
    {"munak.act", 8, 32, kNoCounts},  // munak.act
    {"nasarin.act", 5, 10, kNoCounts},  // nasarin.act
    {"necromancer.act", 5, 33, kNoCounts},  // necromancer.act
    {"nine_tail.act", 5, 34, kNoCounts},  // nine_tail.act
    {"piamette.act", 5, 35, kNoCounts},  // piamette.act
    {"didiri.act", 9, 36, 14},  // didiri.act
    {"randel.act", 5, 11, 10},  // randel.act
    {"raydric_archer.act", 5, 37, kNoCounts},  // raydric_archer.act
    {"s_nydhog.act", 5, 38, kNoCounts},  // s_nydhog.act
    {"seyren.act", 5, 24, 10},  // seyren.act
    {"shecil.act", 5, 24, 11},  // shecil.act
    {"skel_archer.act", 5, 39, kNoCounts},  // skel_archer.act
    {"smokie.act", 8, 40, 15},  // smokie.act
    {"sohee.act", 8, 41, kNoCounts},  // sohee.act
    {"trentini.act", 5, 11, 10},  // trentini.act
    {"wander_man.act", 7, 42, kNoCounts},  // wander_man.act
    {"wind_ghost.act", 5, 43, kNoCounts},  // wind_ghost.act
    {"zombie.act", 5, 44, kNoCounts},  // zombie.act
};
// clang-format on

template <typename T>
std::vector<T> Expand(const SpriteRun* runs, const SpritePattern& pattern, int slots, T scale) {
  std::vector<T> out;
  out.reserve(static_cast<std::size_t>(slots));
  for (std::size_t r = 0; r < pattern.runs; ++r) {
    const SpriteRun& run = runs[pattern.first + r];
    out.insert(out.end(), run.length, static_cast<T>(run.value) / scale);
  }
  assert(out.size() == static_cast<std::size_t>(slots));
  return out;
}

}  // namespace

std::size_t SpriteActionRowCount() {
  return std::size(kSpriteRows);
}

SpriteActionRow SpriteActionRowAt(std::size_t index) {
  const SpriteRowDef& row = kSpriteRows[index];
  return {std::string_view(row.name, std::strlen(row.name)), row.actions * 8, row.counts != kNoCounts};
}

std::vector<float> SpriteActionRowDelays(std::size_t index) {
  const SpriteRowDef& row = kSpriteRows[index];
  return Expand<float>(kDelayRuns, kDelayPatterns[row.delays], row.actions * 8, 2.0f);
}

std::vector<std::int32_t> SpriteActionRowFrameCounts(std::size_t index) {
  const SpriteRowDef& row = kSpriteRows[index];
  if (row.counts == kNoCounts) return {};
  return Expand<std::int32_t>(kCountRuns, kCountPatterns[row.counts], row.actions * 8, 1);
}
