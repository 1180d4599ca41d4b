// Every game-mode message id, and a few past each end, sent with number values of every size (zero,
// one, minus one, the ends of 32 and 64 bits) in every slot the message reads as a number, with every
// game window's class registered and the player on the map: a message that reads a caller's text gets
// a real one, one that reads a caller's record gets none. Boxes the messages ask are answered; nothing
// may crash, the mode's lists stay within their bounds, and a request sent carries only values its
// fields stand for.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GameWindowClasses.h"
#include "game/mode/GameModeMessageTable.h"
#include "game/packets/GamePacketsTest.h"

namespace {

// The message that says the own emotion's balloon ended, so that the next emotion may be asked.
constexpr int kModeMsgEmotionDone = 33;

class ModeMessageSweep : public GamePacketsTest {
 protected:
  ScopedGameWindowClasses windowClasses;
};

TEST_F(ModeMessageSweep, EveryMessageWithNumbersOfEverySize) {
  StartLoop("prontera.rsw");
  Player();
  const std::int64_t sizes[] = {0,
                                1,
                                -1,
                                7,
                                std::numeric_limits<std::int32_t>::max(),
                                std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int64_t>::max(),
                                std::numeric_limits<std::int64_t>::min()};
  // What a message that reads a caller's text is given.
  const std::string text = "sweep %s %d %n text";
  for (int id = GameModeMessageTable::kFirst - 3; id <= GameModeMessageTable::kLast + 3; ++id) {
    SCOPED_TRACE("message " + std::to_string(id));
    const GameMessageRow* row = GameModeMessageTable::Find(id);
    for (const std::int64_t size : sizes) {
      std::int64_t v[4] = {size, size, size, size};
      for (int slot = 0; slot < 4; ++slot) {
        const MsgValue kind = row ? row->values[slot] : MsgValue::kNumber;
        if (kind == MsgValue::kText)
          v[slot] = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text.c_str()));
        if (kind == MsgValue::kRecord) v[slot] = 0;  // no record: each message checks for one
      }
      connection.sent.clear();
      clock.Advance(3000);  // past every request's spacing
      mode->SendMsg(id, v[0], v[1], v[2], v[3]);
      // An emotion request names one of the emotions 0 to 92, never a value cut into its byte.
      for (const auto& sent : connection.sent) {
        if (sent.size() == 3 && (sent[0] | sent[1] << 8) == 0x00BF) {
          EXPECT_LT(sent[2], 93) << size;
        }
      }
      // The emotion's wait for its balloon ends, as the actor's balloon ending says.
      mode->SendMsg(kModeMsgEmotionDone);
      // A message that left the game or the program is undone for the next.
      g_modeController.pendingType = -1;
      g_modeController.running = 1;
      mode->loopFlag = true;
      Pass();
      ASSERT_LE(mode->m_playerStatuses.size(), CGameMode::kMaxPlayerStatuses);
    }
  }
  UIWindowMgr::GetInstance()->DestroyWindowsForMapChange();
  Pass();
}

}  // namespace
