// The job name and sprite name tables of the client state, built once at start-up: the display name of
// every job id (the scripts name the player jobs, monsters and NPCs where they can), the base names of
// a player job's body, palette, imf and weapon files, the hair, headgear, weapon and shield suffixes
// of the other sprite layers, and the sprite scale of a job. Built-in texts are program constants;
// texts from the scripts are kept in the state's own store for the whole run. Korean texts are code
// page 949 bytes.
#include <optional>
#include <string>

#include "core/LuaBridge.h"
#include "state/ClientState.h"
#include "state/IdList.h"

namespace {

constexpr int kJobIdCount = 32001;  // job ids 0 to 32000
constexpr int kFoldAbove = 3950;
constexpr int kHairStyleCount = 100;
constexpr int kNamedHairStyles = 28;  // styles 0 to 27 have names of their own
constexpr int kHeadgearCount = 3000;

constexpr const char* kDefaultDisplayName = "Didiri";
constexpr const char* kNovice = "\xC3\xCA\xBA\xB8\xC0\xDA";                                  // 초보자
constexpr const char* kNoviceFolder = "\xC3\xCA\xBA\xB8\xC0\xDA\\\xC3\xCA\xBA\xB8\xC0\xDA";  // 초보자\초보자
constexpr const char* kDefaultHeadgear = "_\xBA\xB4\xBE\xC6\xB8\xAE\xB8\xF0\xC0\xDA";  // _병아리모자
constexpr const char* kDefaultHair = "2";

// A name and the job ids it belongs to: numbers and ranges ("4088-4095") separated by blanks.
struct NameRow {
  const char* name;
  const char* ids;
};

struct ScaleRow {
  float scale;
  const char* ids;
};

// Fills a table with its default and writes the rows over it, each at its job's row (folded or not).
template <std::size_t N>
void Fill(std::vector<const char*>& table, int size, const char* fallback, const NameRow (&rows)[N],
          bool folded) {
  table.assign(static_cast<std::size_t>(size), fallback);
  for (const NameRow& row : rows) {
    ForEachId(row.ids, [&](int id) {
      const int at = folded ? CClientState::FoldJobIndex(id) : id;
      if (at >= 0 && at < size) table[static_cast<std::size_t>(at)] = row.name;
    });
  }
}

// Body sprite base names of the player jobs (their rows; later rows win).
const NameRow kBodySpriteRows[] = {
    {"\xB0\xCB\xBB\xE7", "1 4002 4024"},                                         // 검사
    {"\xB8\xB6\xB9\xFD\xBB\xE7", "2 4003 4025"},                                 // 마법사
    {"\xB1\xC3\xBC\xF6", "3 4004 4026"},                                         // 궁수
    {"\xBC\xBA\xC1\xF7\xC0\xDA", "4 4005 4027 4050"},                            // 성직자
    {"\xBB\xF3\xC0\xCE", "5 4006 4028"},                                         // 상인
    {"\xB5\xB5\xB5\xCF", "6 4007 4029"},                                         // 도둑
    {"\xB1\xE2\xBB\xE7", "7 4030 4051"},                                         // 기사
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE", "8 4031"},                              // 프리스트
    {"\xC0\xA7\xC0\xFA\xB5\xE5", "9 4032"},                                      // 위저드
    {"\xC1\xA6\xC3\xB6\xB0\xF8", "10 4033"},                                     // 제철공
    {"\xC7\xE5\xC5\xCD", "11 4034"},                                             // 헌터
    {"\xBE\xEE\xBC\xBC\xBD\xC5", "12 4035"},                                     // 어세신
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7", "13 4036"},            // 페코페코_기사
    {"\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5", "14 4037"},                     // 크루세이더
    {"\xB8\xF9\xC5\xA9", "15 4038"},                                             // 몽크
    {"\xBC\xBC\xC0\xCC\xC1\xF6", "16 4039 4052"},                                // 세이지
    {"\xB7\xCE\xB1\xD7", "17 4040"},                                             // 로그
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7", "18 4041"},                             // 연금술사
    {"\xB9\xD9\xB5\xE5", "19 4042"},                                             // 바드
    {"\xB9\xAB\xC8\xF1", "20"},                                                  // 무희
    {"\xBD\xC5\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5", "21"},  // 신페코크루세이더
    {"\xB0\xE1\xC8\xA5", "22"},                                                  // 결혼
    {"\xBD\xB4\xC6\xDB\xB3\xEB\xBA\xF1\xBD\xBA", "23 4045 4190 4191"},           // 슈퍼노비스
    {"\xB0\xC7\xB3\xCA", "24"},                                                  // 건너
    {"\xB4\xD1\xC0\xDA", "25"},                                                  // 닌자
    {"\xBB\xEA\xC5\xB8", "26"},                                                  // 산타
    {"\xBF\xA9\xB8\xA7", "27"},                                                  // 여름
    {"\xC7\xD1\xBA\xB9", "28"},                                                  // 한복
    {"\xBF\xC1\xC5\xE4\xB9\xF6\xC6\xD0\xBD\xBA\xC6\xAE", "29"},                  // 옥토버패스트
    {"\xBF\xA9\xB8\xA7"
     "2",
     "30"},                                                                        // 여름2
    {"\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE", "4008"},                          // 로드나이트
    {"\xC7\xCF\xC0\xCC\xC7\xC1\xB8\xAE", "4009"},                                  // 하이프리
    {"\xC7\xCF\xC0\xCC\xC0\xA7\xC0\xFA\xB5\xE5", "4010"},                          // 하이위저드
    {"\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBA\xB9\xCC\xBD\xBA", "4011"},                  // 화이트스미스
    {"\xBD\xBA\xB3\xAA\xC0\xCC\xC6\xDB", "4012"},                                  // 스나이퍼
    {"\xBE\xEE\xBD\xD8\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA", "4013"},                  // 어쌔신크로스
    {"\xB7\xCE\xB5\xE5\xC6\xE4\xC4\xDA", "4014"},                                  // 로드페코
    {"\xC6\xC8\xB6\xF3\xB5\xF2", "4015"},                                          // 팔라딘
    {"\xC3\xA8\xC7\xC7\xBF\xC2", "4016"},                                          // 챔피온
    {"\xC7\xC1\xB7\xCE\xC6\xE4\xBC\xAD", "4017"},                                  // 프로페서
    {"\xBD\xBA\xC5\xE4\xC4\xBF", "4018"},                                          // 스토커
    {"\xC5\xA9\xB8\xAE\xBF\xA1\xC0\xCC\xC5\xCD", "4019"},                          // 크리에이터
    {"\xC5\xAC\xB6\xF3\xBF\xEE", "4020"},                                          // 클라운
    {"\xC1\xFD\xBD\xC3", "4021"},                                                  // 집시
    {"\xC6\xE4\xC4\xDA\xC6\xC8\xB6\xF3\xB5\xF2", "4022"},                          // 페코팔라딘
    {"\xB9\xAB\xC8\xF1\xB9\xD9\xC1\xF6", "4043"},                                  // 무희바지
    {"\xB1\xB8\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5", "4044"},  // 구페코크루세이더
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2", "4046"},                                  // 태권소년
    {"\xB1\xC7\xBC\xBA", "4047"},                                                  // 권성
    {"\xB1\xC7\xBC\xBA\xC0\xB6\xC7\xD5", "4048"},                                  // 권성융합
    {"\xBC\xD2\xBF\xEF\xB8\xB5\xC4\xBF", "4049"},                                  // 소울링커
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE", "4054 4060 4096"},                        // 룬나이트
    {"\xBF\xF6\xB7\xCF", "4055 4061 4097"},                                        // 워록
    {"\xB7\xB9\xC0\xCE\xC1\xAE", "4056 4062 4098"},                                // 레인져
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3", "4057 4063 4099"},                        // 아크비숍
    {"\xB9\xCC\xC4\xC9\xB4\xD0", "4058 4064 4100"},                                // 미케닉
    {"\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA", "4059 4065 4101"},        // 길로틴크로스
    {"\xB0\xA1\xB5\xE5", "4066 4073 4102"},                                        // 가드
    {"\xBC\xD2\xBC\xAD\xB7\xAF", "4067 4074 4103"},                                // 소서러
    {"\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2", "4068 4075 4104"},                        // 민스트럴
    {"\xBF\xF8\xB4\xF5\xB7\xAF", "4069 4076 4105"},                                // 원더러
    {"\xBD\xB4\xB6\xF3", "4070 4077 4106"},                                        // 슈라
    {"\xC1\xA6\xB3\xD7\xB8\xAF", "4071 4078 4107"},                                // 제네릭
    {"\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD", "4072 4079 4108"},        // 쉐도우체이서
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC", "4080 4081 4109"},        // 룬나이트쁘띠
    {"\xB1\xD7\xB8\xAE\xC6\xF9\xB0\xA1\xB5\xE5", "4082 4083 4110"},                // 그리폰가드
    {"\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB", "4084 4085 4111"},                // 레인져늑대
    {"\xB8\xB6\xB5\xB5\xB1\xE2\xBE\xEE", "4086 4087 4112"},                        // 마도기어
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC"
     "2",
     "4088 4089"},  // 룬나이트쁘띠2
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC"
     "3",
     "4090 4091"},  // 룬나이트쁘띠3
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC"
     "4",
     "4092 4093"},  // 룬나이트쁘띠4
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE\xBB\xDA\xB6\xEC"
     "5",
     "4094 4095"},                                                         // 룬나이트쁘띠5
    {"\xB5\xCE\xB2\xA8\xBA\xF1\xB4\xD1\xC0\xDA", "4114"},                  // 두꺼비닌자
    {"\xC6\xE4\xC4\xDA\xB0\xC7\xB3\xCA", "4115"},                          // 페코건너
    {"\xC6\xE4\xC4\xDA\xB0\xCB\xBB\xE7", "4116 4159 4184"},                // 페코검사
    {"\xB5\xCE\xB2\xA8\xBA\xF1\xBC\xD2\xBF\xEF\xB8\xB5\xC4\xBF", "4117"},  // 두꺼비소울링커
    {"\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBA\xB9\xCC\xBD\xBA\xB8\xE4\xB5\xC5\xC1\xF6",
     "4118"},                                                           // 화이트스미스멧돼지
    {"\xBB\xF3\xC0\xCE\xB8\xE4\xB5\xC5\xC1\xF6", "4119 4163 4188"},     // 상인멧돼지
    {"\xC1\xA6\xB3\xD7\xB8\xAF\xB8\xE4\xB5\xC5\xC1\xF6", "4120 4180"},  // 제네릭멧돼지
    {"\xC5\xA9\xB8\xAE\xBF\xA1\xC0\xCC\xC5\xCD\xB8\xE4\xB5\xC5\xC1\xF6", "4121"},  // 크리에이터멧돼지
    {"\xC5\xB8\xC1\xB6\xB1\xC3\xBC\xF6", "4122 4161 4186"},                        // 타조궁수
    {"\xB1\xC7\xBC\xBA\xC6\xF7\xB8\xB5", "4123"},                                  // 권성포링
    {"\xB3\xEB\xBA\xF1\xBD\xBA\xC6\xF7\xB8\xB5", "4124 4158 4183"},                // 노비스포링
    {"\xB8\xF9\xC5\xA9\xBE\xCB\xC6\xC4\xC4\xAB", "4125 4166"},                     // 몽크알파카
    {"\xBA\xB9\xBB\xE7\xBE\xCB\xC6\xC4\xC4\xAB", "4126 4162 4187"},                // 복사알파카
    {"\xBD\xB4\xB6\xF3\xBE\xCB\xC6\xC4\xC4\xAB", "4127 4179"},                     // 슈라알파카
    {"\xBD\xB4\xC6\xDB\xB3\xEB\xBA\xF1\xBD\xBA\xC6\xF7\xB8\xB5", "4128 4172 4192 4193"},  // 슈퍼노비스포링
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3\xBE\xCB\xC6\xC4\xC4\xAB", "4129 4174"},  // 아크비숍알파카
    {"\xBF\xA9\xBF\xEC\xB8\xB6\xB9\xFD\xBB\xE7", "4130 4160 4185"},             // 여우마법사
    {"\xBF\xA9\xBF\xEC\xBC\xBC\xC0\xCC\xC1\xF6", "4131 4167"},                  // 여우세이지
    {"\xBF\xA9\xBF\xEC\xBC\xD2\xBC\xAD\xB7\xAF", "4132 4176"},                  // 여우소서러
    {"\xBF\xA9\xBF\xEC\xBF\xF6\xB7\xCF", "4133 4173"},                          // 여우워록
    {"\xBF\xA9\xBF\xEC\xC0\xA7\xC0\xFA\xB5\xE5", "4134 4195"},                  // 여우위저드
    {"\xBF\xA9\xBF\xEC\xC7\xC1\xB7\xCE\xC6\xE4\xBC\xAD", "4135"},               // 여우프로페서
    {"\xBF\xA9\xBF\xEC\xC7\xCF\xC0\xCC\xC0\xA7\xC0\xFA\xB5\xE5", "4136"},       // 여우하이위저드
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7\xB8\xE4\xB5\xC5\xC1\xF6", "4137 4169"},  // 연금술사멧돼지
    {"\xC1\xA6\xC3\xB6\xB0\xF8\xB8\xE4\xB5\xC5\xC1\xF6", "4138 4196"},          // 제철공멧돼지
    {"\xC3\xA8\xC7\xC7\xBF\xC2\xBE\xCB\xC6\xC4\xC4\xAB", "4139"},               // 챔피온알파카
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA",
     "4140 4175"},                                                           // 켈베로스길로틴크로스
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB5\xB5\xB5\xCF", "4141 4181 4189"},  // 켈베로스도둑
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xB7\xCE\xB1\xD7", "4142 4168"},       // 켈베로스로그
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD",
     "4143 4182"},                                                         // 켈베로스쉐도우체이서
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBD\xBA\xC5\xE4\xC4\xBF", "4144"},  // 켈베로스스토커
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBE\xEE\xBD\xEA\xBD\xC5", "4145 4165"},  // 켈베로스어쎄신
    {"\xC4\xCC\xBA\xA3\xB7\xCE\xBD\xBA\xBE\xEE\xBD\xEA\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA",
     "4146"},                                                           // 켈베로스어쎄신크로스
    {"\xC5\xB8\xC1\xB6\xB9\xAB\xC8\xF1", "4147 4171"},                  // 타조무희
    {"\xC5\xB8\xC1\xB6\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2", "4148 4177"},  // 타조민스트럴
    {"\xC5\xB8\xC1\xB6\xB9\xD9\xB5\xE5", "4149 4170"},                  // 타조바드
    {"\xC5\xB8\xC1\xB6\xBD\xBA\xB3\xAA\xC0\xCC\xC6\xDB", "4150"},       // 타조스나이퍼
    {"\xC5\xB8\xC1\xB6\xBF\xF8\xB4\xF5\xB7\xAF", "4151 4178"},          // 타조원더러
    {"\xC5\xB8\xC1\xB6\xC2\xA4\xBD\xC3", "4152"},                       // 타조짚시
    {"\xC5\xB8\xC1\xB6\xC5\xA9\xB6\xF3\xBF\xEE", "4153"},               // 타조크라운
    {"\xC5\xB8\xC1\xB6\xC7\xE5\xC5\xCD", "4154 4164"},                  // 타조헌터
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2\xC6\xF7\xB8\xB5", "4155"},       // 태권소년포링
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE\xBE\xCB\xC6\xC4\xC4\xAB", "4156 4194"},  // 프리스트알파카
    {"\xC7\xCF\xC0\xCC\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE\xBE\xCB\xC6\xC4\xC4\xAB",
     "4157"},                                                                   // 하이프리스트알파카
    {"\xB9\xCC\xC4\xC9\xB4\xD0\xB8\xE4\xB5\xC5\xC1\xF6", "4197 4205"},          // 미케닉멧돼지
    {"\xC5\xB8\xC1\xB6\xB7\xB9\xC0\xCE\xC1\xAE", "4198 4206"},                  // 타조레인져
    {"\xBB\xE7\xC0\xDA\xB1\xE2\xBB\xE7", "4199 4207"},                          // 사자기사
    {"\xBB\xE7\xC0\xDA\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE", "4200"},       // 사자로드나이트
    {"\xBB\xE7\xC0\xDA\xB7\xCE\xBE\xE2\xB0\xA1\xB5\xE5", "4201 4208"},          // 사자로얄가드
    {"\xBB\xE7\xC0\xDA\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE", "4202 4209"},          // 사자룬나이트
    {"\xBB\xE7\xC0\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5", "4203 4210"},  // 사자크루세이더
    {"\xBB\xE7\xC0\xDA\xC6\xC8\xB6\xF3\xB5\xF2", "4204"},                       // 사자팔라딘
    {"kagerou", "4211"},
    {"oboro", "4212"},
    {"frog_kagerou", "4213"},
    {"frog_oboro", "4214"},
};
// Base names of the jobs' ".imf" files.
const NameRow kImfRows[] = {
    {"\xB0\xCB\xBB\xE7", "1 4002 4024"},                                               // 검사
    {"\xB8\xB6\xB9\xFD\xBB\xE7", "2 4003 4025"},                                       // 마법사
    {"\xB1\xC3\xBC\xF6", "3 4004 4026"},                                               // 궁수
    {"\xBC\xBA\xC1\xF7\xC0\xDA", "4 4005 4027 4050"},                                  // 성직자
    {"\xBB\xF3\xC0\xCE", "5 4006 4028"},                                               // 상인
    {"\xB5\xB5\xB5\xCF", "6 4007 4029"},                                               // 도둑
    {"\xB1\xE2\xBB\xE7", "7 4008 4030 4051 4054 4060 4096 4199 4200 4202 4207 4209"},  // 기사
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE", "8 4009 4031 4057 4063 4099"},                // 프리스트
    {"\xC0\xA7\xC0\xFA\xB5\xE5", "9 4010 4032 4049 4055 4061 4097"},                   // 위저드
    {"\xC1\xA6\xC3\xB6\xB0\xF8", "10 4011 4033 4086 4087 4112"},                       // 제철공
    {"\xC7\xE5\xC5\xCD", "11 4012 4034 4056 4062 4098 4198 4206"},                     // 헌터
    {"\xBE\xEE\xBC\xBC\xBD\xC5", "12 4035"},                                           // 어세신
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7",
     "13 4014 4036 4080 4081 4088-4095 4109 4114-4189 4192-4196"},  // 페코페코_기사
    {"\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5", "14 4015 4037 4066 4201 4203 4204 4208 4210"},  // 크루세이더
    {"\xB8\xF9\xC5\xA9", "15 4016 4038 4070 4077 4106"},                                         // 몽크
    {"\xBC\xBC\xC0\xCC\xC1\xF6", "16 4017 4039 4052"},                                           // 세이지
    {"\xB7\xCE\xB1\xD7", "17 4018 4040 4072 4079 4108"},                                         // 로그
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7", "18 4019 4041 4071 4078 4107"},  // 연금술사
    {"\xB9\xD9\xB5\xE5", "19 4020 4042 4068 4075 4104"},                  // 바드
    {"\xB9\xAB\xC8\xF1", "20 4021 4043 4069 4076 4105"},                  // 무희
    {"\xBD\xC5\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5",
     "21 4022 4044 4082 4083 4110"},                                              // 신페코크루세이더
    {"\xB0\xE1\xC8\xA5", "22 26-30"},                                             // 결혼
    {"\xB0\xC7\xB3\xCA", "24"},                                                   // 건너
    {"\xB4\xD1\xC0\xDA", "25 4211-4214"},                                         // 닌자
    {"\xBE\xEE\xBC\xBC\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA", "4013 4059 4065 4101"},  // 어세신크로스
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2", "4046-4048"},                            // 태권소년
    {"\xB8\xB6\xB5\xB5\xB1\xE2\xBE\xEE", "4058 4064 4100 4197 4205"},             // 마도기어
    {"\xC7\xC1\xB7\xCE\xC6\xE4\xBC\xAD", "4067 4074 4103"},                       // 프로페서
    {"\xB0\xA1\xB5\xE5", "4073 4102"},                                            // 가드
    {"\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB", "4084 4085 4111"},               // 레인져늑대
};
// Folder and file base of the jobs' weapon and shield sprites.
const NameRow kWeaponFolderRows[] = {
    {"\xB0\xCB\xBB\xE7\\\xB0\xCB\xBB\xE7", "1 4002 4024 4116 4159 4184"},                  // 검사\검사
    {"\xB8\xB6\xB9\xFD\xBB\xE7\\\xB8\xB6\xB9\xFD\xBB\xE7", "2 4003 4025 4130 4160 4185"},  // 마법사\마법사
    {"\xB1\xC3\xBC\xF6\\\xB1\xC3\xBC\xF6", "3 4004 4026 4122 4161 4186"},                  // 궁수\궁수
    {"\xBC\xBA\xC1\xF7\xC0\xDA\\\xBC\xBA\xC1\xF7\xC0\xDA",
     "4 4005 4027 4050 4126 4162 4187"},                                   // 성직자\성직자
    {"\xBB\xF3\xC0\xCE\\\xBB\xF3\xC0\xCE", "5 4006 4028 4119 4163 4188"},  // 상인\상인
    {"\xB5\xB5\xB5\xCF\\\xB5\xB5\xB5\xCF", "6 4007 4029 4141 4181 4189"},  // 도둑\도둑
    {"\xB1\xE2\xBB\xE7\\\xB1\xE2\xBB\xE7",
     "7 4008 4030 4051 4054 4060 4096 4199 4200 4202 4207 4209"},  // 기사\기사
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE\\\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE",
     "8 4009 4031 4057 4063 4099 4129 4156 4157 4174 4194"},  // 프리스트\프리스트
    {"\xC0\xA7\xC0\xFA\xB5\xE5\\\xC0\xA7\xC0\xFA\xB5\xE5",
     "9 4010 4032 4049 4055 4061 4097 4117 4133 4134 4136 4173 4195"},  // 위저드\위저드
    {"\xC1\xA6\xC3\xB6\xB0\xF8\\\xC1\xA6\xC3\xB6\xB0\xF8",
     "10 4011 4033 4058 4064 4100 4118 4138 4196 4197 4205"},  // 제철공\제철공
    {"\xC7\xE5\xC5\xCD\\\xC7\xE5\xC5\xCD",
     "11 4012 4034 4056 4062 4098 4150 4154 4164 4198 4206"},  // 헌터\헌터
    {"\xBE\xEE\xBC\xBC\xBD\xC5\\\xBE\xEE\xBC\xBC\xBD\xC5",
     "12 4013 4035 4059 4065 4101 4140 4145 4146 4165 4175"},  // 어세신\어세신
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7\\\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7",
     "13 4014 4036 4080 4081 4088-4095 4109"},  // 페코페코_기사\페코페코_기사
    {"\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5\\\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5",
     "14 4015 4037 4066 4073 4102 4201 4203 4204 4208 4210"},  // 크루세이더\크루세이더
    {"\xB8\xF9\xC5\xA9\\\xB8\xF9\xC5\xA9",
     "15 4016 4038 4070 4077 4106 4125 4127 4139 4166 4179"},  // 몽크\몽크
    {"\xBC\xBC\xC0\xCC\xC1\xF6\\\xBC\xBC\xC0\xCC\xC1\xF6",
     "16 4017 4039 4052 4067 4074 4103 4131 4132 4135 4167 4176"},  // 세이지\세이지
    {"\xB7\xCE\xB1\xD7\\\xB7\xCE\xB1\xD7", "17 4018 4040 4072 4079 4108 4142-4144 4168 4182"},  // 로그\로그
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7\\\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7",
     "18 4019 4041 4071 4078 4107 4120 4121 4137 4169 4180"},  // 연금술사\연금술사
    {"\xB9\xD9\xB5\xE5\\\xB9\xD9\xB5\xE5",
     "19 4020 4042 4068 4075 4104 4148 4149 4153 4170 4177"},  // 바드\바드
    {"\xB9\xAB\xC8\xF1\\\xB9\xAB\xC8\xF1",
     "20 4021 4043 4069 4076 4105 4147 4151 4152 4171 4178"},  // 무희\무희
    {"\xBD\xC5\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5\\\xBD\xC5\xC6\xE4\xC4\xDA\xC5\xA9\xB7"
     "\xE7\xBC\xBC\xC0\xCC\xB4\xF5",
     "21 4022 4082 4083 4110"},                          // 신페코크루세이더\신페코크루세이더
    {"\xB0\xE1\xC8\xA5\\\xB0\xE1\xC8\xA5", "22 26-30"},  // 결혼\결혼
    {"\xB0\xC7\xB3\xCA\\\xB0\xC7\xB3\xCA", "24 4115"},   // 건너\건너
    {"\xB4\xD1\xC0\xDA\\\xB4\xD1\xC0\xDA", "25 4114"},   // 닌자\닌자
    {"\xB1\xB8\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5\\\xB1\xB8\xC6\xE4\xC4\xDA\xC5\xA9\xB7"
     "\xE7\xBC\xBC\xC0\xCC\xB4\xF5",
     "4044"},  // 구페코크루세이더\구페코크루세이더
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2\\\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2",
     "4046-4048 4123 4155"},  // 태권소년\태권소년
    {"\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB\\\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB",
     "4084 4085 4111"},  // 레인져늑대\레인져늑대
    {"\xB8\xB6\xB5\xB5\xB1\xE2\xBE\xEE\\\xB8\xB6\xB5\xB5\xB1\xE2\xBE\xEE",
     "4086 4087 4112"},  // 마도기어\마도기어
    {"kagerou\\kagerou", "4211 4213"},
    {"oboro\\oboro", "4212 4214"},
};
// Base names of the jobs' body palettes.
const NameRow kPaletteRows[] = {
    {"\xB0\xCB\xBB\xE7", "1 4002 4024 4116 4159 4184"},                                // 검사
    {"\xB8\xB6\xB9\xFD\xBB\xE7", "2 4003 4025 4130 4160 4185"},                        // 마법사
    {"\xB1\xC3\xBC\xF6", "3 4004 4026 4122 4161 4186"},                                // 궁수
    {"\xBC\xBA\xC1\xF7\xC0\xDA", "4 4005 4027 4050 4126 4162 4187"},                   // 성직자
    {"\xBB\xF3\xC0\xCE", "5 4006 4028 4119 4163 4188"},                                // 상인
    {"\xB5\xB5\xB5\xCF", "6 4007 4029 4141 4181 4189"},                                // 도둑
    {"\xB1\xE2\xBB\xE7", "7 4030 4051 4199 4200 4207"},                                // 기사
    {"\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE", "8 26-30 4031 4156 4194"},                    // 프리스트
    {"\xC0\xA7\xC0\xFA\xB5\xE5", "9 4032 4052 4134 4195"},                             // 위저드
    {"\xC1\xA6\xC3\xB6\xB0\xF8", "10 4033 4138 4196"},                                 // 제철공
    {"\xC7\xE5\xC5\xCD", "11 4034 4154 4164"},                                         // 헌터
    {"\xBE\xEE\xBC\xBC\xBD\xC5", "12 4035 4145 4165"},                                 // 어세신
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xB1\xE2\xBB\xE7", "13 4036"},                  // 페코페코_기사
    {"\xC5\xA9\xB7\xE7", "14 4037 4203 4210"},                                         // 크루
    {"\xB8\xF9\xC5\xA9", "15 4038 4125 4166"},                                         // 몽크
    {"\xBC\xBC\xC0\xCC\xC1\xF6", "16 4039 4131 4167"},                                 // 세이지
    {"\xB7\xCE\xB1\xD7", "17 4040 4142 4168"},                                         // 로그
    {"\xBF\xAC\xB1\xDD\xBC\xFA\xBB\xE7", "18 4041 4137 4169"},                         // 연금술사
    {"\xB9\xD9\xB5\xE5", "19 4042 4149 4170"},                                         // 바드
    {"\xB4\xED\xBC\xAD", "20 4043 4147 4171"},                                         // 댄서
    {"\xC6\xE4\xC4\xDA\xC6\xE4\xC4\xDA_\xC5\xA9\xB7\xE7", "21 4044"},                  // 페코페코_크루
    {"\xB0\xE1\xC8\xA5", "22"},                                                        // 결혼
    {"\xBD\xB4\xC6\xDB\xB3\xEB\xBA\xF1\xBD\xBA", "23 4045 4128 4172 4190-4193"},       // 슈퍼노비스
    {"\xB0\xC7\xB3\xCA", "24 4115"},                                                   // 건너
    {"\xB4\xD1\xC0\xDA", "25 4114"},                                                   // 닌자
    {"\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE", "4008"},                              // 로드나이트
    {"\xC7\xCF\xC0\xCC\xC7\xC1\xB8\xAE\xBD\xBA\xC6\xAE", "4009 4157"},                 // 하이프리스트
    {"\xC7\xCF\xC0\xCC\xC0\xA7\xC0\xFA\xB5\xE5", "4010 4136"},                         // 하이위저드
    {"\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBA\xB9\xCC\xBD\xBA", "4011 4118"},                 // 화이트스미스
    {"\xBD\xBA\xB3\xAA\xC0\xCC\xC6\xDB", "4012 4150"},                                 // 스나이퍼
    {"\xBE\xEE\xBC\xBC\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA", "4013 4146"},                 // 어세신크로스
    {"\xC6\xE4\xC4\xDA\xB7\xCE\xB3\xAA", "4014"},                                      // 페코로나
    {"\xC6\xC8\xB6\xF3\xB5\xF2", "4015 4204"},                                         // 팔라딘
    {"\xC3\xA8\xC7\xC7\xBF\xC2", "4016 4139"},                                         // 챔피온
    {"\xC7\xC1\xB7\xCE\xC6\xE4\xBC\xAD", "4017 4135"},                                 // 프로페서
    {"\xBD\xBA\xC5\xE4\xC4\xBF", "4018 4144"},                                         // 스토커
    {"\xC5\xA9\xB8\xAE\xBF\xA1\xC0\xCC\xC5\xCD", "4019 4121"},                         // 크리에이터
    {"\xC5\xA9\xB6\xF3\xBF\xEE", "4020 4153"},                                         // 크라운
    {"\xC1\xFD\xBD\xC3", "4021 4152"},                                                 // 집시
    {"\xC6\xE4\xC4\xDA\xC6\xC8\xB6\xF3", "4022"},                                      // 페코팔라
    {"\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2", "4046 4117 4155"},                            // 태권소년
    {"\xB1\xC7\xBC\xBA", "4047 4048 4123"},                                            // 권성
    {"\xBC\xD2\xBF\xEF\xB8\xB5\xC4\xBF", "4049"},                                      // 소울링커
    {"\xB7\xE9\xB3\xAA\xC0\xCC\xC6\xAE", "4054 4060 4096 4202 4209"},                  // 룬나이트
    {"\xBF\xF6\xB7\xCF", "4055 4061 4097 4133 4173"},                                  // 워록
    {"\xB7\xB9\xC0\xCE\xC0\xFA", "4056 4062 4098 4198 4206"},                          // 레인저
    {"\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3", "4057 4063 4099 4129 4174"},                  // 아크비숍
    {"\xB9\xCC\xC4\xC9\xB4\xD0", "4058 4064 4086 4087 4100 4112 4197 4205"},           // 미케닉
    {"\xB1\xE6\xB7\xCE\xC6\xBE\xC5\xA9\xB7\xCE\xBD\xBA", "4059 4065 4101 4140 4175"},  // 길로틴크로스
    {"\xB7\xCE\xBE\xE2\xB0\xA1\xB5\xE5", "4066 4073 4102 4201 4208"},                  // 로얄가드
    {"\xBC\xD2\xBC\xAD\xB7\xAF", "4067 4074 4103 4132 4176"},                          // 소서러
    {"\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2", "4068 4075 4104 4148 4177"},                  // 민스트럴
    {"\xBF\xF8\xB4\xF5\xB7\xAF", "4069 4076 4105 4151 4178"},                          // 원더러
    {"\xBD\xB4\xB6\xF3", "4070 4077 4106 4127 4179"},                                  // 슈라
    {"\xC1\xA6\xB3\xD7\xB8\xAF", "4071 4078 4107 4120 4180"},                          // 제네릭
    {"\xBD\xA6\xB5\xB5\xBF\xEC\xC3\xBC\xC0\xCC\xBC\xAD", "4072 4079 4108 4143 4182"},  // 쉐도우체이서
    {"\xB7\xE9\xB5\xE5\xB7\xA1\xB0\xEF", "4080 4081 4088-4095 4109"},                  // 룬드래곤
    {"\xB1\xD7\xB8\xAE\xC6\xF9\xB7\xCE\xBE\xE2", "4082 4083 4110"},                    // 그리폰로얄
    {"\xBF\xEF\xC7\xC1\xB7\xB9\xC0\xCE\xC0\xFA", "4084 4085 4111"},                    // 울프레인저
    {"KAGEROU", "4211 4213"},
    {"OBORO", "4212 4214"},
    {"\xB8\xAE\xBA\xA7\xB8\xAE\xBF\xC2", "4215 4216"},  // 리벨리온
};
// Display names of the player jobs.
const NameRow kDisplayNameRows[] = {
    {"Novice", "0"},
    {"Swordman", "1"},
    {"Magician", "2"},
    {"Archer", "3"},
    {"Acolyte", "4"},
    {"Merchant", "5"},
    {"Thief", "6"},
    {"Knight", "7 13"},
    {"Priest", "8"},
    {"Wizard", "9"},
    {"Blacksmith", "10"},
    {"Hunter", "11"},
    {"Assassin", "12"},
    {"Crusader", "14 21"},
    {"Monk", "15"},
    {"Sage", "16"},
    {"Rogue", "17"},
    {"Alchemist", "18"},
    {"Bard", "19"},
    {"Dancer", "20"},
    {"Super Novice", "23 4190"},
    {"Gunslinger", "24"},
    {"Ninja", "25"},
    {"Novice High", "4001"},
    {"Swordman High", "4002"},
    {"Magician High", "4003"},
    {"Archer High", "4004"},
    {"Acolyte High", "4005"},
    {"Merchant High", "4006"},
    {"Thief High", "4007"},
    {"Lord Knight", "4008 4014"},
    {"High Priest", "4009"},
    {"High Wizard", "4010"},
    {"Whitesmith", "4011"},
    {"Sniper", "4012"},
    {"Assassin Cross", "4013"},
    {"Paladin", "4015 4022"},
    {"Champion", "4016"},
    {"Professor", "4017"},
    {"Stalker", "4018"},
    {"Creator", "4019"},
    {"Clown", "4020"},
    {"Gypsy", "4021"},
    {"Baby", "4023"},
    {"Baby Swordman", "4024"},
    {"Baby Magician", "4025"},
    {"Baby Archer", "4026"},
    {"Baby Acolyte", "4027"},
    {"Baby Merchant", "4028"},
    {"Baby Thief", "4029"},
    {"Baby Knight", "4030 4036"},
    {"Baby Priest", "4031"},
    {"Baby Wizard", "4032"},
    {"Baby Blacksmith", "4033"},
    {"Baby Hunter", "4034"},
    {"Baby Assassin", "4035"},
    {"Baby Crusader", "4037 4044"},
    {"Baby Monk", "4038"},
    {"Baby Sage", "4039"},
    {"Baby Rogue", "4040"},
    {"Baby Alchemist", "4041"},
    {"Baby Bard", "4042"},
    {"Baby Dancer", "4043"},
    {"Super Baby", "4045 4191"},
    {"TaeKwon Boy", "4046"},
    {"Star Gladiator", "4047 4048"},
    {"Soul Linker", "4049"},
    {"Munak", "4050"},
    {"Death Knight", "4051"},
    {"Dark Collector", "4052"},
    {"Rune Knight", "4054 4060 4080 4081 4088-4095"},
    {"Warlock", "4055 4061"},
    {"Ranger", "4056 4062 4084 4085 4111"},
    {"Arch Bishop", "4057 4063"},
    {"Mechanic", "4058 4064 4086 4087"},
    {"Glt. Cross", "4059 4065"},
    {"Royal Guard", "4066 4073 4082 4083"},
    {"Sorcerer", "4067 4074"},
    {"Minstrel", "4068 4075"},
    {"Wanderer", "4069 4076"},
    {"Sura", "4070 4077"},
    {"Genetic", "4071 4078"},
    {"Shadow Chaser", "4072 4079"},
    {"Baby Rune", "4096 4109"},
    {"Baby Warlock", "4097"},
    {"Baby Ranger", "4098"},
    {"Baby Bishop", "4099"},
    {"Baby Mechanic", "4100 4112"},
    {"Baby Cross", "4101"},
    {"Baby Guard", "4102 4110"},
    {"Baby Sorcerer", "4103"},
    {"Baby Minstrel", "4104"},
    {"Baby Wanderer", "4105"},
    {"Baby Sura", "4106"},
    {"Baby Genetic", "4107"},
    {"Baby Chaser", "4108"},
    {"Kagerou", "4211"},
    {"Oboro", "4212"},
};

// Homunculi and mercenaries: the base of their sprite file names.
const NameRow kCompanionNameRows[] = {
    {"LIF", "6001"},
    {"AMISTR", "6002"},
    {"FILIR", "6003"},
    {"VANILMIRTH", "6004"},
    {"LIF2", "6005"},
    {"AMISTR2", "6006"},
    {"FILIR2", "6007"},
    {"VANILMIRTH2", "6008"},
    {"LIF_H", "6009"},
    {"AMISTR_H", "6010"},
    {"FILIR_H", "6011"},
    {"VANILMIRTH_H", "6012"},
    {"LIF_H2", "6013"},
    {"AMISTR_H2", "6014"},
    {"FILIR_H2", "6015"},
    {"VANILMIRTH_H2", "6016"},
    {"\xBF\xA9\\\xC8\xB0\xBF\xEB\xBA\xB4", "6017-6026"},  // 여\활용병
    {"\xB3\xB2\\\xC3\xA2\xBF\xEB\xBA\xB4", "6027-6036"},  // 남\창용병
    {"\xB3\xB2\\\xB0\xCB\xBF\xEB\xBA\xB4", "6037-6046"},  // 남\검용병
    {"MER_EIRA", "6048"},
    {"MER_BAYERI", "6049"},
    {"MER_SERA", "6050"},
    {"MER_DIETER", "6051"},
    {"MER_ELEANOR", "6052"},
};

constexpr ScaleRow kScaleRows[] = {
    {0.0f, "111 1025 1030 1037 1078-1085 1127 1685"},
    {0.1f, "1070"},
    {0.2f, "1047 1048"},
    {0.3f, "1008 1049-1051"},
    {0.5f, "1004 1005 1007 1011 1035 1042 1091 1167 1174 1175 1686"},
    {0.75f, "4023-4029 4045 4191"},
    {0.82f, "4030-4035 4037 4038 4040-4043 4096-4108"},
    {1.5f, "13 21 4014 4022 4080-4083 4111 4112"},
    {1.6f, "1401"},
    {2.0f, "1040 1365 4084-4087"},
};

// Head sprite numbers of hair styles 0 to 27.
constexpr const char* kMaleHair[kNamedHairStyles] = {
    "2",  "2",  "1",  "7",  "5",  "4",  "3",  "6",  "8",  "9",  "10", "12", "11", "13",
    "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"};
constexpr const char* kFemaleHair[kNamedHairStyles] = {
    "2",  "2",  "4",  "7",  "1",  "5",  "3",  "6",  "12", "10", "9",  "11", "8",  "13",
    "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"};

constexpr const char* kSexFolders[2] = {"\xBF\xA9", "\xB3\xB2"};  // 여 (female), 남 (male)

const NameRow kWeaponSuffixRows[] = {
    {"_\xB4\xDC\xB0\xCB", "1"},                                    // _단검
    {"_\xB0\xCB", "2 3"},                                          // _검
    {"_\xC3\xA2", "4 5"},                                          // _창
    {"_\xB5\xB5\xB3\xA2", "6 7"},                                  // _도끼
    {"_\xC5\xAC\xB7\xB4", "8 9"},                                  // _클럽
    {"_\xB7\xD4\xB5\xE5", "10 23"},                                // _롯드
    {"_\xC8\xB0", "11"},                                           // _활
    {"_\xB3\xCA\xC5\xAC", "12"},                                   // _너클
    {"_\xBE\xC7\xB1\xE2", "13"},                                   // _악기
    {"_\xC3\xA4\xC2\xEF", "14"},                                   // _채찍
    {"_\xC3\xA5", "15"},                                           // _책
    {"_\xC4\xAB\xC5\xB8\xB8\xA3_\xC4\xAB\xC5\xB8\xB8\xA3", "16"},  // _카타르_카타르
    {"_\xB1\xC7\xC3\xD1", "17"},                                   // _권총
    {"_\xB6\xF3\xC0\xCC\xC7\xC3", "18"},                           // _라이플
    {"_\xB1\xE2\xB0\xFC\xC3\xD1", "19"},                           // _기관총
    {"_\xBC\xA6\xB0\xC7", "20 21"},                                // _샷건
    {"_\xBC\xF6\xB8\xAE\xB0\xCB", "22"},                           // _수리검
    {"_\xB4\xDC\xB0\xCB_\xB4\xDC\xB0\xCB", "25"},                  // _단검_단검
    {"_\xB0\xCB_\xB0\xCB", "26"},                                  // _검_검
    {"_\xB5\xB5\xB3\xA2_\xB5\xB5\xB3\xA2", "27"},                  // _도끼_도끼
    {"_\xB4\xDC\xB0\xCB_\xB0\xCB", "28"},                          // _단검_검
    {"_\xB4\xDC\xB0\xCB_\xB5\xB5\xB3\xA2", "29"},                  // _단검_도끼
    {"_\xB0\xCB_\xB5\xB5\xB3\xA2", "30"},                          // _검_도끼
};

// Shield types 0 to 4: none, guard, buckler, shield, mirror shield.
constexpr const char* kShieldSuffixes[5] = {"", "_\xB0\xA1\xB5\xE5", "_\xB9\xF6\xC5\xAC\xB7\xAF",
                                            "_\xBD\xAF\xB5\xE5", "_\xB9\xCC\xB7\xAF\xBD\xAF\xB5\xE5"};

// Script functions that name jobs and headgear.
const std::string kManJobNameFunction = "ReqPCJobNameMan";
const std::string kWomanJobNameFunction = "ReqPCJobNameWoman";
const std::string kJobNameFunction = "ReqJobName";
const std::string kHeadgearFunction = "ReqAccName";

// The ids the scripts may name: player jobs, and monsters, NPCs and other actors.
constexpr int kPlayerJobRanges[][2] = {{0, 30}, {4001, 4300}};
constexpr int kActorJobRanges[][2] = {{45, 125}, {400, 999}, {1001, 3998}, {10000, 19998}, {20021, 31999}};

// A script text kept for the whole run (each distinct text once); the tables point into it.
const char* Keep(std::unordered_set<std::string>& store, std::string text) {
  return store.insert(std::move(text)).first->c_str();
}

}  // namespace

int CClientState::FoldJobIndex(int job) {
  if (job < 0 || job >= kJobIdCount) return -1;
  return job <= kFoldAbove ? job : job - kFoldAbove;
}

std::optional<std::string> CClientState::CallScriptText(const std::string& function, int value) const {
  if (!m_luaHost) return std::nullopt;
  std::optional<std::string> text;
  if (!m_luaHost->CallFunction(function, "d>s", value, &text)) return std::nullopt;
  return text;
}

void CClientState::BuildJobScaleTable() {
  m_jobScaleTable.assign(kJobIdCount, 1.0f);
  for (const ScaleRow& row : kScaleRows) {
    ForEachId(row.ids, [&](int id) {
      if (id >= 0 && id < kJobIdCount) m_jobScaleTable[static_cast<std::size_t>(id)] = row.scale;
    });
  }
}

void CClientState::BuildJobSpriteNameTable() {
  Fill(m_jobBodySpriteNames, kFoldedRowCount, kNovice, kBodySpriteRows, true);
  Fill(m_jobImfNames, kFoldedRowCount, kNovice, kImfRows, true);
  m_sexFolderNames.assign(std::begin(kSexFolders), std::end(kSexFolders));

  m_hairStyleNamesMale.assign(kHairStyleCount, kDefaultHair);
  m_hairStyleNamesFemale.assign(kHairStyleCount, kDefaultHair);
  for (int style = 0; style < kNamedHairStyles; ++style) {
    m_hairStyleNamesMale[static_cast<std::size_t>(style)] = kMaleHair[style];
    m_hairStyleNamesFemale[static_cast<std::size_t>(style)] = kFemaleHair[style];
  }

  m_headgearSuffixes.assign(kHeadgearCount, kDefaultHeadgear);
  m_headgearSuffixes[0] = "";
  for (int viewId = 1; viewId < kHeadgearCount; ++viewId) {
    if (std::optional<std::string> text = CallScriptText(kHeadgearFunction, viewId))
      m_headgearSuffixes[static_cast<std::size_t>(viewId)] = Keep(m_scriptTexts, std::move(*text));
  }

  Fill(m_jobWeaponFolderNames, kFoldedRowCount, kNoviceFolder, kWeaponFolderRows, true);
  Fill(m_weaponTypeSuffixes, kWeaponTypeCount, "", kWeaponSuffixRows, false);
  Fill(m_jobPaletteNames, kFoldedRowCount, kNovice, kPaletteRows, true);
  m_shieldSuffixes.assign(std::begin(kShieldSuffixes), std::end(kShieldSuffixes));
}

void CClientState::BuildJobDisplayNames() {
  Fill(m_jobDisplayNames, kJobIdCount, kDefaultDisplayName, kDisplayNameRows, false);
  for (const NameRow& row : kCompanionNameRows)
    ForEachId(row.ids, [&](int id) { m_jobDisplayNames[static_cast<std::size_t>(id)] = row.name; });

  m_jobNameBySex.clear();
  m_jobNameBySex.emplace(4050, "Munak");
  m_jobNameBySex.emplace(4046, "TaeKwon Girl");

  for (const auto& range : kPlayerJobRanges) {
    for (int id = range[0]; id <= range[1]; ++id) {
      std::optional<std::string> man = CallScriptText(kManJobNameFunction, id);
      if (man && !man->empty())
        m_jobDisplayNames[static_cast<std::size_t>(id)] = Keep(m_scriptTexts, std::move(*man));
      std::optional<std::string> woman = CallScriptText(kWomanJobNameFunction, id);
      // A job listed already keeps its name (4046 and 4050 keep the built-in ones).
      if (woman && !woman->empty() && m_jobNameBySex.count(id) == 0)
        m_jobNameBySex.emplace(id, Keep(m_scriptTexts, std::move(*woman)));
    }
  }
  for (const auto& range : kActorJobRanges) {
    for (int id = range[0]; id <= range[1]; ++id) {
      if (std::optional<std::string> name = CallScriptText(kJobNameFunction, id))
        m_jobDisplayNames[static_cast<std::size_t>(id)] = Keep(m_scriptTexts, std::move(*name));
    }
  }

  // The companions' names are the bases of their sprite files: no script replaces them.
  for (const NameRow& row : kCompanionNameRows)
    ForEachId(row.ids, [&](int id) { m_jobDisplayNames[static_cast<std::size_t>(id)] = row.name; });
  SizeSkillValueTables();
}

// ---- Table entries ----

namespace {

const char* Entry(const std::vector<const char*>& table, long long index) {
  return (index >= 0 && index < static_cast<long long>(table.size())) ? table[static_cast<std::size_t>(index)]
                                                                      : "";
}

}  // namespace

std::string CClientState::GetJobSpriteName(int job) const {
  return Entry(m_jobBodySpriteNames, FoldJobIndex(job));
}

std::string CClientState::GetPaletteJobName(int job) const {
  return Entry(m_jobPaletteNames, FoldJobIndex(job));
}

std::string CClientState::GetImfJobName(int job) const {
  return Entry(m_jobImfNames, FoldJobIndex(job));
}

std::string CClientState::GetWeaponJobName(int foldedRow) const {
  return Entry(m_jobWeaponFolderNames, foldedRow);
}

std::string CClientState::GetSexName(int sex) const {
  return Entry(m_sexFolderNames, sex);
}

std::string CClientState::GetHairStyleName(int sex, int hairStyle) const {
  if (sex == 1) return Entry(m_hairStyleNamesMale, hairStyle);
  if (sex == 0) return Entry(m_hairStyleNamesFemale, hairStyle);
  return std::string();
}

std::string CClientState::GetAccessoryName(int viewId) const {
  return Entry(m_headgearSuffixes, viewId);
}

std::string CClientState::GetWeaponTypeName(int weaponType) const {
  return Entry(m_weaponTypeSuffixes, weaponType);
}

std::string CClientState::GetShieldTypeName(int shieldType) const {
  return Entry(m_shieldSuffixes, shieldType);
}

void CClientState::GetDefaultHairStyle(int& hairStyle, int job) {
  if (hairStyle != 0) return;
  hairStyle = (job >= 1 && job <= 6) ? job + 1 : 1;
}

const char* CClientState::GetJobName(int job, int sex) {
  const bool player = (job >= 0 && job <= 30) || (job >= 4001 && job <= 4300);
  if (player && (sex == -1 ? GetCharSex() : sex) == 0) {
    const auto it = m_jobNameBySex.find(job);
    if (it != m_jobNameBySex.end()) return it->second;
  }
  return Entry(m_jobDisplayNames, job);
}

float CClientState::GetJobSpriteScale(int job) const {
  return (job >= 0 && job < static_cast<int>(m_jobScaleTable.size()))
             ? m_jobScaleTable[static_cast<std::size_t>(job)]
             : 1.0f;
}
