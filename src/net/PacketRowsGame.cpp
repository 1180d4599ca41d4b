// The packets of the game mode's own lifecycle and frame: the map-loaded announcement, the server
// clock request, the stat-point raise and the cash shop's list request; and the requests its chat
// commands send at map entry: the whisper refusals and the chat-ban name query; the requests of its
// message switch: walking, turning, actions, emotions, status points, restart and quitting; and the
// two name requests (an actor's name record, a character's name); the item requests.
#include "net/PacketTable.h"

namespace {

// clang-format off
constexpr PacketRow kGamePacketRows[] = {
    // id, way, owners, reads (0: the length rule's), name, fields
    {0x007D, kToServer, 0, 0, "map loaded", ""},
    {0x00B2, kToServer, 0, 0, "restart", "type=u8@2"},
    {0x00BA, kToServer, 0, 0, "status request", ""},
    {0x00BB, kToServer, 0, 0, "status point raise", "status=u16@2; amount=u8@4"},
    {0x00BF, kToServer, 0, 0, "emotion", "emotion=u8@2"},
    {0x00CF, kToServer, 0, 0, "whisper refusal", "name=str24@2; allow=u8@26"},
    {0x00D0, kToServer, 0, 0, "whisper refusal of everyone", "allow=u8@2"},
    {0x00D3, kToServer, 0, 0, "whisper refusal list request", ""},
    {0x0118, kToServer, 0, 0, "stop attacking", ""},
    {0x018A, kToServer, 0, 0, "quit request", "unused=u16@2"},
    {0x01DF, kToServer, 0, 0, "chat-ban name request", "id=i32@2"},
    {0x035F, kToServer, 0, 0, "walk", "cell=pos@2"},
    {0x0360, kToServer, 0, 0, "server clock request", "client time=i32@2"},
    {0x0361, kToServer, 0, 0, "turn", "head direction=u16@2; body direction=u8@4"},
    {0x0368, kToServer, 0, 0, "name record request", "actor id=i32@2"},
    {0x0369, kToServer, 0, 0, "character name request", "character id=i32@2"},
    {0x0437, kToServer, 0, 0, "action", "target=i32@2; action=u8@6"},
    {0x08C9, kToServer, 0, 0, "cash shop lists request", ""},
    // The skill requests of the message switch.
    {0x0112, kToServer, 0, 0, "skill raise", "skill=u16@2"},
    {0x01E5, kToServer, 0, 0, "skill 20000 use", "target=i32@2"},
    {0x01F9, kToServer, 0, 0, "adoption request (skill 20001)", "target=i32@2"},
    {0x0366, kToServer, 0, 0, "ground skill use", "level=u16@2; skill=u16@4; x=u16@6; y=u16@8"},
    {0x0367, kToServer, 0, 0, "ground skill use with a text", "level=u16@2; skill=u16@4; x=u16@6; y=u16@8; text=str21@10"},
    {0x0438, kToServer, 0, 0, "skill use", "level=u16@2; skill=u16@4; target=i32@6"},
    {0x0443, kToServer, 0, 0, "skill value request", "id=i32@2; value=u16@6"},
    // The trade, storage and cart requests of the message switch.
    {0x00E4, kToServer, 0, 0, "trade request", "actor id=i32@2"},
    {0x00E6, kToServer, 0, 0, "trade answer", "answer=u8@2"},
    {0x00E8, kToServer, 0, 0, "trade add", "index=u16@2; count=i32@4"},
    {0x00EB, kToServer, 0, 0, "trade confirm", ""},
    {0x00ED, kToServer, 0, 0, "trade cancel", ""},
    {0x00EF, kToServer, 0, 0, "trade commit", ""},
    {0x00F7, kToServer, 0, 0, "storage close", ""},
    {0x0126, kToServer, 0, 0, "inventory to cart", "index=u16@2; count=i32@4"},
    {0x0127, kToServer, 0, 0, "cart to inventory", "index=u16@2; count=i32@4"},
    {0x0128, kToServer, 0, 0, "storage to cart", "index=u16@2; count=i32@4"},
    {0x0129, kToServer, 0, 0, "cart to storage", "index=u16@2; count=i32@4"},
    {0x012A, kToServer, 0, 0, "cart removal", ""},
    {0x0364, kToServer, 0, 0, "inventory to storage", "index=u16@2; count=i32@4"},
    {0x0365, kToServer, 0, 0, "storage to inventory", "index=u16@2; count=i32@4"},
    // The item requests of the message switch.
    {0x00A7, kToServer, 0, 0, "item use", "index=u16@2; account id=i32@4"},
    {0x00AB, kToServer, 0, 0, "unequip", "index=u16@2"},
    {0x0178, kToServer, 0, 0, "identify", "index=u16@2"},
    {0x017A, kToServer, 0, 0, "card use", "index=u16@2"},
    {0x017C, kToServer, 0, 0, "card insertion", "equipment index=u16@2; card index=u16@4"},
    {0x018E, kToServer, 0, 0, "make an item", "item id=u16@2; material 1=u16@4; material 2=u16@6; material 3=u16@8"},
    {0x01AE, kToServer, 0, 0, "make an arrow", "item id=u16@2"},
    {0x01AF, kToServer, 0, 0, "change the cart", "type=u16@2"},
    {0x01FD, kToServer, 0, 0, "repair", "record=bytes13@2"},
    {0x0222, kToServer, 0, 0, "refine", "index=i32@2"},
    {0x025B, kToServer, 0, 0, "request 0x025B", "second=u16@2; first=u16@4"},
    {0x0362, kToServer, 0, 0, "pick up", "object id=i32@2"},
    {0x0363, kToServer, 0, 0, "drop", "index=u16@2; count=u16@4"},
    {0x0980, kToServer, 0, 0, "change the cart (with a value)", "value=i32@2; type=u8@6"},
    {0x0998, kToServer, 0, 0, "equip", "index=u16@2; location=i32@4"},
};
// clang-format on

}  // namespace

std::span<const PacketRow> GamePacketRows() {
  return kGamePacketRows;
}
