// The built-in chat command rows and the command list window's lists. Korean words are code page 949
// bytes; the comment after a row shows the word as readable UTF-8 (for a message row: the Korean
// service's built-in text of that message).
#include <iterator>

#include "state/ChatCommand.h"

namespace {

// clang-format off
constexpr ChatCommandRow kChatCommandRows[] = {
    {"/help", 0, 14},
    {"/h", 0, 14},
    {"/killall", 0, 5},
    {"/wjqthrwk", 0, 6},
    {"/snrn", 0, 6},
    {"/who", 0, 6},
    {"/w", 0, 6},
    {"/dmadkr", 0, 7},
    {"/bgm", 0, 7},
    {"/effect", 0, 8},
    {"/dlvprxm", 0, 8},
    {"/sound", 0, 11},
    {"/tingonly", 0, 195},
    {"/gyrhkdma", 0, 11},
    {"/skip", 0, 10},
    {"/ex", 0, 15},
    {"/inall", 0, 17},
    {"/exall", 0, 16},
    {"/sit", 0, 22},
    {"/dkswrl", 0, 22},
    {"/stand", 0, 21},
    {"/tjrl", 0, 21},
    {"/coxldqkd", 0, 23},
    {"/chat", 0, 23},
    {"/xkfxhl", 0, 27},
    {"/leave", 0, 27},
    {"/stat", 0, 2},
    {nullptr, 544, 29},  // message 544: "/!"
    {nullptr, 545, 30},  // message 545: "/?"
    {"/delight", 0, 31},
    {"/ghk", 0, 36},
    {"/fret", 0, 35},
    {"/q", 0, 24},
    {"/heart", 0, 32},
    {"/gkxm", 0, 32},
    {"/sweat", 0, 33},
    {"/wnajr", 0, 40},
    {"/qh", 0, 41},
    {"/bo", 0, 41},
    {"/rkdnl", 0, 39},
    {"/gawi", 0, 39},
    {"/bawi", 0, 40},
    {"/qkdnl", 0, 40},
    {"/whkvy", 0, 9},
    {"/wkdth", 0, 9},
    {"/where", 0, 9},
    {nullptr, 554, 38},  // message 554: "/..."
    {"/money", 0, 37},
    {"/ehs", 0, 37},
    {"/anger", 0, 36},
    {"/aha", 0, 34},
    {"/dkgk", 0, 34},
    {"/tip", 0, 42},
    {"/rldjr", 0, 43},
    {"/memo", 0, 43},
    {"/snap", 0, 46},
    {"/tmsoq", 0, 46},
    {"/skillsnap", 0, 45},
    {"/tmzlftmsoq", 0, 45},
    {"/itemsnap", 0, 47},
    {"/dkdlxpatmsoq", 0, 47},
    {"/rkfanfl", 0, 51},
    {"/savechat", 0, 51},
    {"/miss", 0, 53},
    {"/noshift", 0, 105},
    {"/noctrl", 0, 109},
    {"/ns", 0, 105},
    {"/nc", 0, 109},
    {"/window", 0, 141},
    {"/wi", 0, 141},
    {"/aura", 0, 106},
    {"/doridori", 0, 110},
    {"/bingbing", 0, 111},
    {"/bangbang", 0, 112},
    {"/skillfail", 0, 113},
    {"/sf", 0, 113},
    {"/loginout", 0, 165},
    {"/li", 0, 165},
    {"/shopping", 0, 167},
    {"/sh", 0, 167},
    {"/quickspell", 0, 120},
    {"/q1", 0, 120},
    {"/quickspell2", 0, 121},
    {"/q2", 0, 121},
    {"/q3", 0, 122},
    {"/notalkmsg", 0, 114},
    {"/nm", 0, 114},
    {"/notalkmsg2", 0, 148},
    {"/nm2", 0, 148},
    {"/notrade", 0, 136},
    {"/nt", 0, 136},
    {"/set1", 0, 115},
    {"/set2", 0, 138},
    {"/set3", 0, 166},
    {"/camera", 0, 54},
    {"/tp", 0, 59},
    {"/fog", 0, 60},
    {"/\xA4\xC7", 0, 14},  // "/ㅗ"
    {"/\xC3\xA4\xC6\xC3\xB9\xE6", 0, 23},  // "/채팅방"
    {"/\xC3\xCE\xA4\xB5", 0, 23},  // "/촘ㅅ"
    {"/\xC1\xA2\xBC\xD3\xC0\xDA", 0, 6},  // "/접속자"
    {"/\xB4\xA9\xB1\xB8", 0, 6},  // "/누구"
    {"/\xA4\xB8", 0, 6},  // "/ㅈ"
    {"/\xC1\xC8", 0, 6},  // "/좨"
    {"/\xC0\xBD\xBE\xC7", 0, 7},  // "/음악"
    {"/\xA4\xD0\xC8\xE5", 0, 7},  // "/ㅠ흐"
    {"/\xC0\xCC\xC6\xE5\xC6\xAE", 0, 8},  // "/이펙트"
    {"/\xC8\xBF\xB0\xFA\xC0\xBD", 0, 11},  // "/효과음"
    {"/\xB3\xAA\xA4\xC1\xA4\xC4", 0, 10},  // "/나ㅑㅔ"
    {"/\xC2\xF7\xB4\xDC", 0, 15},  // "/차단"
    {"/\xC7\xD8\xC1\xA6\xC0\xFC\xBA\xCE", 0, 17},  // "/해제전부"
    {"/\xC2\xF7\xB4\xDC\xC0\xFC\xBA\xCE", 0, 16},  // "/차단전부"
    {"/\xBE\xC9\xB1\xE2", 0, 22},  // "/앉기"
    {"/\x86n", 0, 22},  // "/냣"
    {"/\xBC\xAD\xB1\xE2", 0, 21},  // "/서기"
    {"/\xA4\xA4\xA4\xB5\xB9\xB6", 0, 21},  // "/ㄴㅅ뭉"
    {"/\xA4\xB2", 0, 24},  // "/ㅂ"
    {"/\xC5\xBB\xC5\xF0", 0, 27},  // "/탈퇴"
    {nullptr, 546, 31},  // message 546: "/기쁨"
    {nullptr, 547, 32},  // message 547: "/하트"
    {nullptr, 549, 33},  // message 549: "/땀"
    {"/\xC1\xD6\xB8\xD4", 0, 40},  // "/주먹"
    {"/\xBA\xB8", 0, 41},  // "/보"
    {"/\xB0\xA1\xC0\xA7", 0, 39},  // "/가위"
    {"/\xB9\xD9\xC0\xA7", 0, 40},  // "/바위"
    {"/\xC1\xC2\xC7\xA5", 0, 9},  // "/좌표"
    {"/\xC0\xE5\xBC\xD2", 0, 9},  // "/장소"
    {nullptr, 553, 37},  // message 553: "/돈"
    {nullptr, 552, 36},  // message 552: "/화"
    {nullptr, 551, 35},  // message 551: "/짜증"
    {nullptr, 550, 34},  // message 550: "/아하"
    {"/\xBB\xFE\xA4\xC4", 0, 42},  // "/샤ㅔ"
    {"/\xB1\xE2\xBE\xEF", 0, 43},  // "/기억"
    {"/\xB4\xA9\xB8\xDE", 0, 46},  // "/누메"
    {"/\xBD\xBA\xB3\xC0", 0, 46},  // "/스냅"
    {"/\xB3\xAA\xA4\xC1\xA4\xD3\xA4\xD3\xB4\xA9\xB8\xDE", 0, 45},  // "/나ㅑㅣㅣ누메"
    {"/\xBD\xBA\xC5\xB3\xBD\xBA\xB3\xC0", 0, 45},  // "/스킬스냅"
    {"/\xA4\xC1\xA4\xB5\xB5\xE5\xB4\xA9\xB8\xDE", 0, 47},  // "/ㅑㅅ드누메"
    {"/\xBE\xC6\xC0\xCC\xC5\xDB\xBD\xBA\xB3\xC0", 0, 47},  // "/아이템스냅"
    {"/\xB0\xA5\xB9\xAB\xB8\xAE", 0, 51},  // "/갈무리"
    {"/autosavechat", 0, 104},
    {"/objlight", 0, 65},
    {"/loading", 0, 145},
    {"/minigame", 0, 173},
    {"/battlemode", 0, 135},
    {"/bm", 0, 135},
    {"/battlechat", 0, 186},
    {"/\xC0\xFC\xC0\xE5", 0, 186},  // "/전장"
    {"/\xC0\xDA\xB5\xBF\xC0\xC0\xB4\xE4", 0, 153},  // "/자동응답"
    {"/automsg", 0, 153},
    {"/am", 0, 153},
    {"/traceai", 0, 162},
    {"/\xC8\xA3\xB9\xAE\xC1\xF6\xB4\xC9", 0, 164},  // "/호문지능"
    {"/hoai", 0, 164},
    {"/\xBF\xEB\xBA\xB4\xC1\xF6\xB4\xC9", 0, 174},  // "/용병지능"
    {"/merai", 0, 174},
    {"/\xBB\xF3\xC5\xC2\xC1\xA4\xBA\xB8", 0, 201},  // "/상태정보"
    {"/stateinfo", 0, 201},
    {nullptr, 548, 79},  // message 548: "/왕하트"
    {nullptr, 555, 66},  // message 555: "/감사"
    {"/\xA4\xA3", 0, 66},  // "/ㄳ"
    {nullptr, 556, 67},  // message 556: "/꽥"
    {nullptr, 557, 68},  // message 557: "/죄송"
    {"/sorry", 0, 68},
    {nullptr, 558, 69},  // message 558: "/웃음"
    {"/\xC7\xCF\xC7\xCF", 0, 69},  // "/하하"
    {"/\xA4\xB7", 0, 69},  // "/ㅇ"
    {"/smile", 0, 69},
    {"/\xA4\xA1", 0, 31},  // "/ㄱ"
    {nullptr, 559, 70},  // message 559: "/뻘뻘"
    {nullptr, 560, 71},  // message 560: "/긁적"
    {nullptr, 561, 72},  // message 561: "/최고"
    {"/\xBF\xF8\xC3\xF2", 0, 72},  // "/원츄"
    {"/\xA4\xBA", 0, 72},  // "/ㅊ"
    {"/emotion", 0, 86},
    {"/clipmouse", 0, 118},
    {"/lightmap", 0, 119},
    {nullptr, 562, 73},  // message 562: "/두리번"
    {nullptr, 563, 74},  // message 563: "/헉"
    {"/\xA4\xBE", 0, 74},  // "/ㅎ"
    {nullptr, 564, 75},  // message 564: "/오"
    {"/o", 0, 75},
    {nullptr, 565, 76},  // message 565: "/엑스"
    {"/x", 0, 76},
    {nullptr, 566, 77},  // message 566: "/헬프"
    {"/\xA4\xBA\xA4\xBA", 0, 77},  // "/ㅊㅊ"
    {nullptr, 567, 78},  // message 567: "/가"
    {nullptr, 568, 80},  // message 568: "/엉엉"
    {nullptr, 569, 81},  // message 569: "/킥킥"
    {"/\xC5\xB1", 0, 81},  // "/킥"
    {"/\xA4\xBB", 0, 81},  // "/ㅋ"
    {"/\xC4\xC9\xC4\xC9", 0, 81},  // "/케케"
    {nullptr, 570, 82},  // message 570: "/쪽"
    {nullptr, 571, 83},  // message 571: "/쪽쪽"
    {nullptr, 572, 84},  // message 572: "/흥"
    {"/\xB2\xF4\xB4\xF6", 0, 85},  // "/끄덕"
    {nullptr, 573, 85},  // message 573: "/응"
    {"/\xC0\xCC\xB8\xF0\xBC\xC7", 0, 86},  // "/이모션"
    {nullptr, 772, 123},  // message 772: "/찌릿"
    {"/\xA4\xB9", 0, 123},  // "/ㅉ"
    {nullptr, 773, 124},  // message 773: "/밥"
    {nullptr, 774, 125},  // message 774: "/멋져"
    {nullptr, 775, 126},  // message 775: "/메롱"
    {nullptr, 776, 127},  // message 776: "/부끄"
    {"/\xBA\xCE", 0, 127},  // "/부"
    {nullptr, 777, 128},  // message 777: "/쓱쓱"
    {nullptr, 778, 129},  // message 778: "/엠탐"
    {"/\xBF\xA5", 0, 129},  // "/엠"
    {nullptr, 779, 130},  // message 779: "/질질"
    {nullptr, 780, 131},  // message 780: "/컴온"
    {nullptr, 781, 132},  // message 781: "/하품"
    {nullptr, 782, 133},  // message 782: "/축하"
    {"/\xA4\xBA\xA4\xBB", 0, 133},  // "/ㅊㅋ"
    {nullptr, 783, 134},  // message 783: "/피탐"
    {"/\xC7\xC7", 0, 134},  // "/피"
    {"/e1", 0, 123},
    {"/e2", 0, 124},
    {"/e3", 0, 125},
    {"/e4", 0, 126},
    {"/e5", 0, 127},
    {"/e6", 0, 128},
    {"/e7", 0, 129},
    {"/e8", 0, 130},
    {"/e9", 0, 131},
    {"/e10", 0, 132},
    {"/e11", 0, 133},
    {"/e12", 0, 134},
    {nullptr, 945, 154},  // message 945: "/번쩍"
    {nullptr, 946, 155},  // message 946: "/빙빙"
    {nullptr, 947, 156},  // message 947: "/하아"
    {"/\xC7\xD1\xBC\xFB", 0, 156},  // "/한숨"
    {nullptr, 948, 157},  // message 948: "/덤덤"
    {nullptr, 949, 158},  // message 949: "/시끌"
    {"/\xBD\xC3\xB2\xF8\xBD\xC3\xB2\xF8", 0, 158},  // "/시끌시끌"
    {nullptr, 950, 159},  // message 950: "/좌절"
    {nullptr, 951, 160},  // message 951: "/주사위"
    {"/dice", 0, 160},
    {"/e19", 0, 160},
    {"/e13", 0, 154},
    {"/e14", 0, 155},
    {"/e15", 0, 156},
    {"/e16", 0, 157},
    {"/e17", 0, 158},
    {"/e18", 0, 159},
    {"/otl", 0, 159},
    {"/\xB7\xAF\xBA\xEA", 0, 171},  // "/러브"
    {"/e20", 0, 171},
    {"/e27", 0, 187},
    {"/e28", 0, 188},
    {"/e29", 0, 189},
    {"/e30", 0, 190},
    {"/e31", 0, 191},
    {"/e32", 0, 192},
    {"/e33", 0, 193},
    {"/\xC8\xEC", 0, 187},  // "/흠"
    {"/\xB8\xDB", 0, 188},  // "/멍"
    {"/\xBF\xF3", 0, 189},  // "/웁"
    {"/\xC0\xA1", 0, 190},  // "/웩"
    {"/\xC5\xBB\xB7\xC2", 0, 191},  // "/탈력"
    {"/\xB0\xF8\xC8\xB2", 0, 192},  // "/공황"
    {"/\xC0\xA7\xBD\xBA\xC6\xDB", 0, 193},  // "/위스퍼"
    {"/hum", 0, 187},
    {"/abs", 0, 188},
    {"/oops", 0, 189},
    {"/spit", 0, 190},
    {"/ene", 0, 191},
    {"/panic", 0, 192},
    {"/whisp", 0, 193},
    {"/hw", 0, 163},
    {"/\xA4\xC7\xA4\xB8", 0, 163},  // "/ㅗㅈ"
    {"/blacksmith", 0, 146},
    {"/alchemist", 0, 147},
    {"/taekwon", 0, 152},
    {"/lv", 0, 149},
    {"/sp", 0, 150},
    {"/pk", 0, 161},
    {"/hunting", 0, 169},
    {"/cn", 0, 181},
    {"/\xC3\xCA\xB4\xEB\xB0\xC5\xBA\xCE", 0, 183},  // "/초대거부"
    {"/\xC3\xCA\xB4\xEB\xBC\xF6\xB6\xF4", 0, 182},  // "/초대수락"
    {"/refuse", 0, 183},
    {"/accept", 0, 182},
    {"/\xC0\xE5\xBA\xF1\xB0\xF8\xB0\xB3", 0, 185},  // "/장비공개"
    {"/wkdqlrhdro", 0, 185},
    {"/eqopen", 0, 185},
    {"/buildinfo", 0, 207},
    // Korean words typed on the English layout that hold capital letters: stored lower-cased, as the
    // parser lower-cases the first word of a line before the look-up.
    {"/rlqma", 0, 31},
    {"/eka", 0, 33},
    {"/wkwmd", 0, 35},
};

constexpr ChatCommandEntry kShortcuts[] = {
    {"/taekwon", 152}, {"/hi", 151}, {"/blacksmith", 146}, {"/alchemist", 147}, {"/help", 14},
    {"/sit", 22}, {"/stand", 21}, {"/q", 24}, {"/leave", 27}, {"/where", 9},
    {"/memo", 43}, {"/chat", 23}, {"/savechat", 51}, {"/doridori", 110}, {"/bangbang", 112},
    {"/bingbing", 111}, {"/ex", 15}, {"/inall", 17}, {"/exall", 16}, {"/hunting", 169},
};

constexpr CommandListWindowRow kWindows[] = {
    {"Chat", "Sala de Chat", 'C', "Alt + C"},
    {"Status", "Atributos", 'A', "Alt + A"},
    {"DetailLevel", "Detalhes", 'D', "Alt + D"},
    {"Option", "Configura\xE7\xE3o", 'O', "Alt + O"},  // "Configuração"
    {"Items", "Invent?io", 'E', "Alt + E"},
    {"Merchant", "Carrinho", 'W', "Alt + W"},
    {"Skill", "Habilidades", 'S', "Alt + S"},
    {"Equipment", "Equipamentos", 'Q', "Alt + Q"},
    {"BasicInfo", "Inf. B?icas", 'V', "Alt + V"},
    {"Guild", "Cl?", 'G', "Alt + G"},
    {"PartySetting", "Conf. Grupo", 'P', "Alt + P"},
    {"FriendOption", "Conf. Contatos", 'I', "Alt + I"},
    {"Messenger", "Grupo", 'Z', "Alt + Z"},
    {"WhisperList", "Contatos", 'H', "Alt + H"},
    {"Emotion", "Atalhos", 'M', "Alt + M"},
    {"EmotionList", "Lista Emoticons", 'L', "Alt + L"},
    {"PetInfo", "Bicho de Est.", 'J', "Alt + J"},
};
// clang-format on

}  // namespace

const ChatCommandRow* ChatCommandRows(std::size_t& count) {
  count = std::size(kChatCommandRows);
  return kChatCommandRows;
}

const ChatCommandEntry* CommandListShortcutRows(std::size_t& count) {
  count = std::size(kShortcuts);
  return kShortcuts;
}

const CommandListWindowRow* CommandListWindowRows(std::size_t& count) {
  count = std::size(kWindows);
  return kWindows;
}
