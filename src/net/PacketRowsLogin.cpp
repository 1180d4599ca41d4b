// The packets of the login flow: the account and character servers' replies that the login mode
// handles, the map server's first replies, and the client's requests of the flow.
#include "net/PacketTable.h"

namespace {

constexpr std::uint8_t kLogin = kOwnedByLogin;
// The map server's packets that both modes read.
constexpr std::uint8_t kLoginGame = kOwnedByLogin | kOwnedByGame;

// Fields shared by several rows.
constexpr char kLoginAccept[] =
    "login id 1=i32@4; account id=i32@8; login id 2=i32@12; last login address=ipv4@16; "
    "last login time=str26@20; sex=u8@46";
constexpr char kLoginAcceptServersAt47[] =
    "login id 1=i32@4; account id=i32@8; login id 2=i32@12; last login address=ipv4@16; "
    "last login time=str26@20; sex=u8@46; server=servers@47";
constexpr char kLoginAcceptServersAt64[] =
    "login id 1=i32@4; account id=i32@8; login id 2=i32@12; last login address=ipv4@16; "
    "last login time=str26@20; sex=u8@46; server=servers@64";
constexpr char kMapServer[] =
    "character id=i32@2; map=str16@6; address=ipv4@22; port=u16@26; domain=str128@28";
constexpr char kMapAccept[] = "server tick=i32@2; position=pos@6";
constexpr char kOneCharacter[] = "character=chars@2";
constexpr char kCode[] = "code=u8@2";
constexpr char kPasswordResult[] = "result=i16@2; value=i32@4";
constexpr char kSecondPasswordRequest[] = "account id=i32@2; blocks=secret*@6";
constexpr char kDigestLogin[] =
    "version=i32@2; account=str24@6; password digest=secret16@30; client type=u8@46";

// clang-format off
constexpr PacketRow kLoginPacketRows[] = {
    // id, way, owners, reads (0: the length rule's), name, fields
    {0x0064, kToServer, 0, 0, "login request",
     "version=i32@2; account=str24@6; password=secret24@30; client type=u8@54"},
    {0x0066, kToServer, 0, 0, "character selection", "slot=u8@2"},
    {0x0069, kToClient, kLogin, 0, "login accepted, old form (not read)", ""},
    {0x006A, kToClient, kLogin, 0, "login refused", "code=u8@2; text=str19@3"},
    {0x006B, kToClient, kLogin, 0, "character list", "character=chars@7"},
    {0x006C, kToClient, kLogin, 0, "character server refused", kCode},
    {0x006D, kToClient, kLogin, 0, "character created", kOneCharacter},
    {0x006E, kToClient, kLogin, 0, "character creation refused", kCode},
    {0x006F, kToClient, kLogin, 0, "character deleted", ""},
    {0x0070, kToClient, kLogin, 0, "character deletion refused", kCode},
    {0x0071, kToClient, kLogin, 0, "map server address", kMapServer},
    {0x0073, kToClient, kLoginGame, 0, "accepted by the map server", kMapAccept, PacketFamily::kMapTransitions},
    {0x0074, kToClient, kLogin, 0, "map server refused", kCode},
    {0x0081, kToClient, kLoginGame, 0, "disconnection notice", kCode, PacketFamily::kMapTransitions},
    {0x0187, kBothWays, kLoginGame, 0, "keep-alive", "account id=i32@2", PacketFamily::kIgnored},
    {0x01B5, kToClient, kLogin, 0, "remaining play time", "minutes=i32@2; second minutes=i32@6"},
    {0x01BE, kToClient, kLogin, 0, "client-type question", ""},
    {0x01BF, kToServer, 0, 0, "client-type answer", ""},
    {0x01C7, kToClient, kLoginGame, 0, "no packet encryption", "", PacketFamily::kInLoop},
    {0x01DB, kToServer, 0, 0, "password salt request", ""},
    {0x01DC, kToClient, kLogin, 0, "password salt", "salt=bytes*@4"},
    {0x01DD, kToServer, 0, 0, "digest login",
     kDigestLogin},
    {0x01F1, kToClient, kLogin, 0, "server text", "text=str*@4"},
    {0x020D, kToClient, kLogin, 0, "blocked characters", "blocked=blocked@4"},
    {0x023B, kToServer, 0, 0, "second password block",
     "value=i16@2; first block=secret16@4; second block=secret16@20"},
    {0x023D, kToClient, kLogin, 0, "account notice", ""},
    {0x023E, kToClient, kLogin, 0, "account second password", "code=i16@2; value=i32@4"},
    {0x0275, kToServer, 0, 0, "character server enter",
     "account id=i32@2; login id 1=i32@6; login id 2=i32@10; sex=u8@16; installation id=bytes16@17"},
    {0x0276, kToClient, kLogin, 0, "not read", ""},
    {0x027C, kToServer, 0, 0, "digest login, second form",
     kDigestLogin},
    {0x0283, kToClient, kLoginGame, 0, "not read", "", PacketFamily::kIgnored},
    {0x028E, kToClient, kLogin, 0, "rename check", "result=i16@2"},
    {0x028F, kToServer, 0, 0, "rename confirmation", "character id=i32@2"},
    {0x0290, kToClient, kLogin, 0, "rename result", "result=i16@2"},
    {0x02AD, kToClient, kLogin, 0, "account second password, pending", "code=i16@2; value=i32@4"},
    {0x02B0, kToServer, 0, 0, "login request with addresses",
     "version=i32@2; account=str24@6; password=secret24@30; client type=u8@54; local address=str16@55; "
     "adapter=str13@71; login path=u8@84"},
    {0x02CA, kToClient, kLogin, 0, "billing notice", kCode},
    {0x02EB, kToClient, kLoginGame, 0, "accepted by the map server, second form",
     "server tick=i32@2; position=pos@6; value=u8@11", PacketFamily::kMapTransitions},
    {0x0436, kToServer, 0, 0, "map server enter",
     "account id=i32@2; character id=i32@6; login id 1=i32@10; time=i32@14; sex=u8@18"},
    {0x0448, kToClient, kLogin, 0, "character list, unpaged", "character=chars@4"},
    {0x0828, kToClient, kLogin, 0, "deletion reservation reply", "character id=i32@2; code=i32@6; seconds=i32@10"},
    {0x082A, kToClient, kLogin, 0, "deletion reply", "character id=i32@2; code=i32@6"},
    {0x082C, kToClient, kLogin, 0, "deletion reservation cancelled", "character id=i32@2; code=i32@6"},
    {0x082D, kToClient, kLogin, 9, "character slot counts",
     "slot count 0=u8@4; slot count 1=u8@5; slot count 2=u8@6; slot count 3=u8@7; slot count 4=u8@8"},
    {0x0840, kToClient, kLogin, 0, "map-state list", "map state=mapstates@4"},
    {0x0841, kToServer, 0, 0, "map-state choice", "slot=u8@2; map state=u8@3"},
    {0x0851, kToClient, kLoginGame, 0, "not read", "", PacketFamily::kIgnored},
    {0x08B8, kToServer, 0, 0, "second password check", kSecondPasswordRequest},
    {0x08B9, kToClient, kLogin, 0, "second password login state", "value=i32@2; account id=i32@6; kind=i16@10"},
    {0x08BA, kToServer, 0, 0, "second password make", kSecondPasswordRequest},
    {0x08BB, kToClient, kLogin, 0, "second password made", kPasswordResult},
    {0x08BC, kToServer, 0, 0, "second password delete", kSecondPasswordRequest},
    {0x08BD, kToClient, kLogin, 0, "second password deleted", kPasswordResult},
    {0x08BE, kToServer, 0, 0, "second password change", kSecondPasswordRequest},
    {0x08BF, kToClient, kLogin, 0, "second password changed", kPasswordResult},
    {0x08C3, kToServer, 0, 0, "second password enable", kSecondPasswordRequest},
    {0x08C4, kToClient, kLogin, 0, "second password enabled", kPasswordResult},
    {0x08C6, kToClient, kLogin, 0, "second password disabled", "result=i16@2"},
    {0x08D5, kToClient, kLogin, 6, "notice", "value=i16@4"},
    {0x08E3, kToClient, kLogin, 0, "character record replaced", kOneCharacter},
    {0x08E4, kToClient, kLogin, 0, "not read", ""},
    {0x08FD, kToClient, kLogin, 0, "rename result, second form", "result=i32@2"},
    {0x098F, kToServer, 0, 0, "character deletion", "character id=i32@4; deletion text=secret*@8"},
    {0x099D, kToClient, kLogin, 0, "character page", "character=chars@4"},
    {0x09A0, kToClient, kLogin, 0, "character page count", "pages=i32@2"},
    {0x09A1, kToServer, 0, 0, "next character page", ""},
    {0x09A5, kToClient, kLogin, 0, "connect refused", kCode},
    {0x09C2, kToClient, kLogin, 0, "not read", ""},
    {0x0A39, kToServer, 0, 0, "character creation",
     "name=str24@2; slot=u8@26; hair colour=i16@27; hair style=i16@29; sex=u8@35"},
    {0x0A73, kToClient, kLogin, 0, "not read", ""},
    {0x0A79, kToClient, kLogin, 0, "not read", ""},
    {0x0A7B, kToClient, kLoginGame, 0, "not read", "", PacketFamily::kIgnored},
    {0x0AC4, kToClient, kLogin, 47, "login accepted", kLoginAcceptServersAt64},
    {0x0AC5, kToClient, kLogin, 0, "map server address with domain", kMapServer},
    {0x0AC9, kToClient, kLogin, 0, "login accepted", kLoginAcceptServersAt47},
    {0x0ACA, kToClient, kLogin, 0, "login notice refused", kCode},
    {0x0AD1, kToClient, kLogin, 0, "not read", ""},
    {0x0AE0, kToClient, kLogin, 0, "not read", ""},
    {0x0AE3, kToClient, kLogin, 0, "not read", ""},
    {0x0B01, kToServer, 0, 0, "login request, command line",
     "version=i32@2; account=str16@6; password=secret32@22; client type=u8@54"},
    {0x0B02, kToClient, kLogin, 0, "login refused, second form", "code=i32@2; text=str20@6"},
    {0x0B07, kToClient, kLogin, 0, "login accepted, no server records", kLoginAccept},
};
// clang-format on

}  // namespace

std::span<const PacketRow> LoginPacketRows() {
  return kLoginPacketRows;
}
