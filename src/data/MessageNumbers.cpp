#include "data/MessageNumbers.h"

#include <iterator>

namespace {

// clang-format off
constexpr MessageNumberRange kRanges[] = {
    // The login mode: the road's boxes, wait texts, server list marks.
    {1, 2}, {9, 9}, {100, 100}, {121, 124}, {482, 482}, {764, 764}, {940, 940}, {1811, 1811}, {2928, 2928},
    {3150, 3150}, {3574, 3574},
    // The login mode: refusals of the account server (by code) and its disconnection notices.
    {3, 6}, {8, 8}, {208, 208}, {241, 241}, {264, 264}, {266, 267}, {305, 305}, {310, 310}, {368, 368},
    {438, 440}, {449, 449}, {528, 530}, {575, 578}, {606, 607}, {678, 678}, {681, 681}, {691, 691},
    {703, 709}, {809, 811}, {859, 860}, {1020, 1020}, {1123, 1123}, {1178, 1179}, {1293, 1293}, {1308, 1311},
    {1372, 1372}, {1380, 1381}, {1393, 1394}, {1582, 1583}, {1589, 1589}, {1751, 1752}, {1865, 1865},
    {2021, 2021}, {2344, 2346}, {2410, 2410}, {2682, 2682}, {2731, 2732}, {2929, 2929}, {3196, 3202},
    {3214, 3214}, {3439, 3440}, {3534, 3534}, {3539, 3539}, {3635, 3635}, {3687, 3687}, {3818, 3818},
    // The login mode: play time left.
    {533, 533}, {541, 541}, {677, 677}, {679, 680}, {725, 726}, {1052, 1052},
    // The login mode: the character server's replies (creation, deletion, renaming, slots, map states).
    {10, 12}, {298, 298}, {301, 301}, {303, 303}, {1213, 1215}, {1218, 1220}, {1272, 1272}, {1350, 1356},
    {1363, 1364}, {1816, 1822}, {1928, 1928}, {2017, 2018}, {2022, 2024}, {2027, 2029}, {2163, 2165},
    {2369, 2369}, {2981, 2981}, {3044, 3044}, {3092, 3092},
    // The login mode: the security password.
    {7, 7}, {1009, 1010}, {1015, 1015}, {1889, 1898}, {1901, 1904}, {1907, 1907},
    // The password keypads: titles, labels, the length and mismatch boxes.
    {1011, 1014}, {1016, 1017}, {1887, 1887}, {1905, 1906},
    // The login road's windows: login, server and character selection, character creation.
    {17, 21}, {190, 190}, {314, 314}, {531, 531}, {662, 662}, {823, 823}, {1899, 1899}, {2004, 2004},
    {2006, 2007}, {2009, 2009}, {2014, 2014}, {2016, 2016}, {2097, 2097}, {2174, 2175}, {2368, 2368},
    {2420, 2420}, {3074, 3074}, {3538, 3538},
    // The replay windows.
    {1955, 1982}, {3077, 3088},
    // The game mode's replay recording: the refused name, the started recording, the saved file.
    {1989, 1991},
    // The game mode's message switch: the refused action.
    {1885, 1885},
    // The game mode's popup menu: companion, pet and character lines.
    {102, 102}, {360, 360}, {382, 382}, {389, 390}, {399, 399}, {403, 403}, {596, 596}, {1112, 1114},
    {1590, 1590}, {2808, 2808}, {315, 316}, {391, 392}, {458, 458}, {887, 887}, {1360, 1360},
    // The game mode's chat commands: the emotion help heading and the help's closing tips.
    {605, 605}, {760, 760}, {789, 789}, {921, 922},
    // The game mode's chat and social requests: the volume words, the repeated and prayer lines, the
    // refusals, friends on and off line, the guild name and disband checks, the status time words, the
    // mail's word check.
    {25, 26}, {49, 49}, {95, 95}, {366, 366}, {485, 486}, {587, 587}, {790, 790}, {793, 793}, {943, 943},
    {1387, 1387}, {1697, 1697}, {1807, 1808}, {2015, 2015}, {2427, 2427}, {3028, 3028},
    // The application core: the crash notice, the shut-down notices; the skin list.
    {1942, 1942}, {2020, 2020}, {2348, 2349}, {3090, 3090},
    // The client state: chat command words (emotions) and the chat shortcuts' defaults.
    {544, 573}, {698, 698}, {772, 783}, {945, 951},
    // The client state: item names and announcements, map names, friends, party booking, server population.
    {170, 171}, {187, 187}, {446, 448}, {450, 454}, {459, 461}, {581, 581}, {756, 756}, {825, 829},
    {1041, 1042}, {1629, 1687}, {1711, 1715}, {1753, 1753},
    // The actors: the damage lines and the name of an unknown actor.
    {1604, 1608},
    // In-game windows: the tabbed chat window, its detached tabs and its filter window.
    {85, 86}, {192, 192}, {437, 437}, {1277, 1289}, {1291, 1291}, {1331, 1331}, {1549, 1549}, {1577, 1578},
    {1618, 1620}, {1622, 1623}, {1776, 1777}, {3073, 3073},
    // In-game windows: chat room, alliance question, trap message.
    {64, 64}, {89, 90}, {126, 129}, {191, 191}, {312, 312}, {358, 358}, {393, 393}, {435, 436},
    // In-game windows: pet, homunculus and mercenary information.
    {407, 408}, {584, 586}, {592, 595}, {597, 598}, {600, 601}, {667, 676}, {682, 683}, {936, 936},
    {938, 939}, {955, 955}, {1019, 1019}, {1021, 1022}, {1181, 1188}, {1260, 1260}, {1367, 1367},
    {1370, 1370},
    // The game mode: the welcome line of the first map after the login.
    {22, 22},
    // In-game windows: the player's own character (basic information, status and its hover texts,
    // equipment and its tooltips, item and card descriptions, skill description).
    {104, 105}, {183, 183}, {223, 223}, {237, 238}, {248, 263}, {441, 442}, {525, 527}, {1255, 1255},
    {1294, 1295}, {1361, 1362}, {1463, 1464}, {1805, 1805}, {1992, 1992}, {1995, 1997}, {2419, 2419},
    {2551, 2551}, {2600, 2600}, {3068, 3069},
    // In-game windows: monster information.
    {270, 270}, {406, 423}, {443, 445}, {3668, 3678},
    // In-game windows: the Esc menu, the sound and graphics settings.
    {278, 278}, {324, 325}, {1483, 1485}, {1495, 1497}, {1548, 1548}, {1591, 1591}, {1998, 2003},
    {3089, 3091},
    // The game mode: the map server's disconnection notices, the memorial dungeon's end, map notices.
    {579, 579}, {855, 855}, {1349, 1349}, {1772, 1772}, {2381, 2381},
    // The game mode: the weight warnings and the manner lines of the character values.
    {306, 309}, {664, 665}, {858, 858},
    // The game mode: the player's death box.
    {695, 695},
    // The game mode: the skill messages' refusals and the skill shout.
    {50, 50}, {202, 202}, {660, 660}, {759, 759}, {1462, 1462}, {1886, 1886},
    // The game mode: the trade, storage and cart refusals and results.
    {51, 51}, {56, 56}, {72, 76}, {221, 221}, {297, 297}, {1938, 1939},
    // The game mode: the item packets' lines and the item messages' refusals; the item-use lines.
    {52, 53}, {143, 143}, {153, 153}, {189, 189}, {220, 220}, {279, 279}, {372, 372}, {657, 657},
    {663, 663}, {690, 690}, {699, 699}, {1249, 1249}, {1256, 1258}, {1270, 1270}, {1328, 1328},
    {1384, 1386}, {1418, 1418}, {1609, 1609}, {1696, 1696}, {1699, 1699}, {1795, 1796}, {1953, 1953},
    {2087, 2087}, {2734, 2734}, {2736, 2736}, {3022, 3022}, {3278, 3278},
    // The game mode: the player's heal line of a skill used on another actor.
    {1617, 1617},
    // The game mode: the ranking number, feeding, party leave and rate notice lines.
    {84, 84}, {582, 583}, {591, 591}, {1872, 1873}, {3535, 3537},
    // The game mode: chat, whisper and refusal packets; the item-obtained announcements.
    {58, 61}, {148, 152}, {193, 198}, {917, 917}, {919, 919}, {941, 941}, {1628, 1628}, {1868, 1868},
    {1930, 1930}, {3395, 3396},
    // The game mode: result notices, message-number colours, the boss, amounts, plans and balloon notices.
    {54, 57}, {145, 147}, {221, 221}, {242, 245}, {813, 814}, {837, 848}, {889, 900}, {915, 916}, {927, 927},
    {1033, 1033}, {1040, 1040}, {1124, 1125}, {1175, 1175}, {1190, 1190}, {1221, 1225}, {1227, 1230},
    {1254, 1254}, {1261, 1261}, {1265, 1265}, {1271, 1271}, {1325, 1326}, {1358, 1359}, {1572, 1572},
    {1613, 1616}, {1813, 1814}, {1879, 1880}, {1940, 1940}, {1944, 1947}, {1950, 1950}, {2182, 2182},
    // The game mode: the status lines and the party member's prefix.
    {209, 210}, {463, 481}, {620, 627}, {630, 639}, {646, 650}, {652, 652}, {1231, 1248}, {1250, 1252},
    {1275, 1275}, {1383, 1383}, {1924, 1924},
    // The game mode: chat room, party and friend packets.
    {65, 68}, {179, 181}, {287, 288}, {290, 293}, {373, 373}, {432, 434}, {738, 738}, {819, 822},
    {1276, 1276}, {1300, 1303}, {1535, 1535}, {1552, 1552},
    // The game mode: pet, homunculus and mercenary lines; trade answers, divorce, leaving, merges and
    // ranking points; mail attachments, party results and the two-entry result notice.
    {69, 71}, {77, 83}, {214, 214}, {216, 217}, {502, 502}, {608, 608}, {836, 836}, {901, 902}, {926, 926},
    {953, 953}, {1018, 1018}, {1324, 1324}, {1387, 1388}, {1708, 1708}, {1871, 1871}, {2171, 2173},
    {2535, 2535}, {2594, 2594}, {2629, 2630}, {2697, 2697}, {2699, 2699}, {3027, 3027}, {3226, 3226},
    {3634, 3634},
    // The game mode: street stalls, item services, party booking and store search.
    {229, 229}, {231, 231}, {240, 240}, {281, 281}, {311, 311}, {424, 424}, {430, 431}, {491, 494}, {498, 499},
    {587, 587}, {911, 914}, {1537, 1537}, {1695, 1695}, {1741, 1747}, {1797, 1797}, {1826, 1829}, {1878, 1878},
    {1941, 1941}, {2639, 2639}, {3229, 3229},
    // The game mode: the guild packets' lines (members leaving and expelled, the result notices).
    {364, 365}, {367, 367}, {370, 371}, {374, 376}, {378, 381}, {387, 387}, {394, 398}, {400, 402},
    {405, 405}, {489, 490}, {495, 497}, {500, 501}, {685, 686}, {694, 694}, {830, 830}, {833, 833},
    {854, 854}, {1334, 1335}, {1717, 1718}, {2090, 2090}, {2687, 2687},
    // The game mode: the mail results, the recipient's hidden job and the quest lines.
    {1374, 1374}, {1610, 1611}, {2587, 2593}, {2597, 2599}, {2602, 2604}, {2615, 2615}, {3388, 3388},
    // The game mode: the cast lines, the skill failures, the repair, storage password and memorial
    // dungeon texts.
    {159, 165}, {203, 205}, {207, 207}, {214, 214}, {233, 233}, {239, 239}, {246, 247}, {285, 285}, {383, 383}, {424, 424}, {580, 580}, {808, 808}, {1008, 1008}, {1304, 1304}, {1345, 1348}, {1396, 1401}, {1411, 1417}, {1425, 1425}, {1427, 1428}, {1433, 1435}, {1439, 1439}, {1450, 1450}, {1453, 1453}, {1460, 1460}, {1474, 1477}, {1519, 1519}, {1522, 1522}, {1536, 1536}, {1538, 1538}, {1559, 1562}, {1612, 1612}, {1624, 1625}, {1691, 1692}, {1748, 1748}, {1823, 1825}, {1863, 1864}, {1929, 1929}, {1932, 1932}, {1937, 1937}, {1948, 1948}, {1951, 1952}, {1954, 1954}, {1994, 1994}, {2466, 2466}, {2552, 2557}, {2561, 2561}, {2563, 2563}, {2626, 2626}, {2982, 2982}, {2997, 2997}, {3006, 3006}, {3458, 3458}, {3482, 3483}, {3529, 3530}, {3533, 3533}, {3584, 3584},
    // The small system windows: the notice confirmation's question, the wait text, the item notice, the
    // tip of the day, the party settings, the graffiti prompt, the chat-ban list and its commands, the
    // automatic reply, the command list and the character name box.
    {0, 0}, {121, 121}, {153, 153}, {174, 176}, {287, 294}, {327, 327}, {389, 390}, {436, 436}, {696, 696},
    {714, 714}, {719, 721}, {738, 740}, {942, 942}, {944, 944}, {2010, 2010}, {2370, 2370},
    // The trade, prompt, warp, spell, cart and choice windows' texts and the cash shop's labels.
    {92, 92}, {93, 93}, {94, 94}, {206, 206}, {212, 212}, {213, 213}, {218, 218}, {222, 222}, {377,
    377}, {522, 522}, {588, 588}, {659, 659}, {666, 666}, {697, 697}, {737, 737}, {888, 888}, {1028,
    1028}, {1069, 1069}, {1253, 1253}, {1263, 1263}, {1312, 1312}, {1584, 1584}, {1704, 1704}, {1831,
    1831}, {1832, 1832}, {1854, 1857}, {1858, 1858}, {1860, 1860}, {2071, 2071}, {2730, 2730}, {3076,
    3076}, {3744, 3744}, {3023, 3024},
    // The NPC input's forbidden-word line, the inventory's title, tab captions (with 1465 and 1471 of the
    // storage's categories) and no-drop box, the item choice lists' titles, the adoption and friend
    // questions and the bind-on-equip question.
    {14, 14}, {106, 106}, {521, 521}, {599, 599}, {794, 794}, {818, 818}, {1327, 1327}, {2050, 2052},
    // The shortcut bar's and the quick slots' tooltips and question; the hot-key window.
    {183, 184}, {1053, 1054}, {1226, 1226}, {1486, 1489}, {1491, 1494}, {1518, 1518}, {1700, 1700},
    {1707, 1707}, {1775, 1775},
    // The skill list window (title, points, tabs, labels, apply question) and the memorial dungeon
    // window.
    {283, 284}, {286, 286}, {1093, 1093}, {1376, 1379}, {1395, 1395}, {3069, 3070}, {1336, 1339}, {1342, 1344},
    // The companions' skill lists: their titles and the row menu's description entry.
    {322, 322}, {937, 937}, {1262, 1262},
    // The party booking windows and the store search window.
    {1060, 1060}, {1102, 1102}, {1307, 1307}, {1688, 1689}, {1694, 1694}, {1698, 1698}, {1716, 1716},
    {1754, 1771}, {1778, 1785}, {1788, 1788}, {1798, 1804}, {1809, 1809}, {1812, 1812}, {1834, 1834},
    {1949, 1949}, {2011, 2013},
    // The mail windows: the list's tooltips, labels, loading notice, times and questions, the compose
    // window's refusals and labels, the reading window's title and question.
    {356, 356}, {1026, 1026}, {1297, 1298}, {2464, 2464}, {2595, 2596}, {2611, 2613}, {2628, 2628},
    {2643, 2643}, {2701, 2703}, {2727, 2727}, {2849, 2854}, {2907, 2907}, {3034, 3035}, {3190, 3193},
    {3575, 3575},
    // The battleground entry queue's windows, boxes and lines; the item merge window; the emotion list
    // and the chat shortcut window.
    {1539, 1539}, {2099, 2162}, {2169, 2170}, {542, 542}, {574, 574},
    // The guild window's pages (tabs, information, members, positions, skills, notice, expelled list and
    // summary) and its reason prompts.
    {322, 322}, {328, 332}, {334, 345}, {351, 351}, {462, 462}, {503, 520}, {523, 524}, {1330, 1330},
    {3486, 3486},
    // The messenger's tooltips, questions and menu, and the friend options.
    {96, 99}, {101, 101}, {103, 103}, {355, 357}, {359, 359}, {361, 363}, {1532, 1534}, {1626, 1627},
    // The book window's buttons, the quest list's title, the storage window, its categories and its search
    // window, and the item comparison's attack label.
    {169, 169}, {269, 269}, {1095, 1095}, {1296, 1299}, {1317, 1317}, {1465, 1471},
    // The NPC shop windows (offer, purchase, sell and exchange lists) and the stall windows (set-up,
    // mirror, another player's stall and the own open stall): titles, labels, balloons and refusals.
    {119, 119}, {166, 168}, {182, 182}, {185, 186}, {224, 228}, {232, 232}, {282, 282}, {295, 295},
    {369, 369}, {602, 604}, {920, 920}, {1210, 1210}, {1216, 1216}, {1290, 1290}, {1305, 1307},
    {1329, 1329}, {1568, 1569}, {1705, 1706}, {1720, 1740}, {1870, 1870}, {2756, 2761}, {3648, 3649},
    {283, 284}, {286, 286}, {1093, 1093}, {1376, 1379}, {1395, 1395}, {3069, 3070}, {1336, 1339}, {1342, 1344},    // The item list request windows' titles (making, repair, weapon refine), the making windows' texts.
    {425, 429}, {812, 812}, {910, 910},
    // The plain message box's default title and the note's close button.
    {3700, 3700}, {3045, 3045},
    // The chat-room make, change and password windows: titles, labels and refusals.
    {13, 13}, {15, 16}, {125, 125}, {130, 130}, {200, 201}, {661, 661},
    // The game mode: the aimed skill's banners (the guild call's name and the hint under the world).
    {234, 234}, {3573, 3573},
};
// clang-format on

}  // namespace

std::size_t ClientMessageNumberRangeCount() {
  return std::size(kRanges);
}

const MessageNumberRange* ClientMessageNumberRanges() {
  return kRanges;
}

bool IsClientMessageNumber(int n) {
  for (const MessageNumberRange& r : kRanges)
    if (n >= r.first && n <= r.last) return true;
  return false;
}
