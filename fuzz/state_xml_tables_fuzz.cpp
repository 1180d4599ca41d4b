// The three XML tables of the client state over text of any bytes, as the client state walks them:
// the first byte chooses the table (pet talk, monster skill motions, monster talk), the rest is the
// document. Pet talk is asked for a listed pet and the default one at every hunger level and
// situation, skill motions for a monster at a range of skills, monster talk for every situation. Every
// line given back is one text of the document (after the monster's name for monster talk); a skill
// without an entry leaves the loop type alone. Every text is accepted.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ClientState.h"

namespace {

constexpr int kPoring = 1002;

void Prepare(CClientState& state) {
  if (state.m_jobDisplayNames.size() <= static_cast<std::size_t>(kPoring))
    state.m_jobDisplayNames.resize(kPoring + 1, "");
  state.m_jobDisplayNames[kPoring] = "poring";
  state.m_accountId = 0;  // the talking actor is the player's own
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return true;
  plat::ScopedMessageBoxRecorder boxes;
  CClientState& state = g_clientState;
  Prepare(state);
  const char* text = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = size - 1;
  std::string out;
  switch (data[0] % 3) {
    case 0:
      state.m_petTalkXml.Parse(text, text + length);
      for (const int pet : {1010, 5})
        for (int hunger = -1; hunger <= 5; ++hunger)
          for (int situation = -1; situation <= 11; ++situation) {
            state.GetPetTalk(pet, hunger, situation, out);
            FUZZ_CHECK(out.size() <= length);
          }
      state.m_petTalkXml.Parse(text, text);
      break;
    case 1:
      state.m_monsterSkillXml.Parse(text, text + length);
      for (int skill = 0; skill < 64; ++skill) {
        int action = 7, loopType = 9;
        state.GetMonsterSkillAction("PORING", skill, action, loopType);
        if (action == -1) FUZZ_CHECK(loopType == 9);
      }
      state.m_monsterSkillXml.Parse(text, text);
      break;
    default:
      state.m_monsterTalkXml.Parse(text, text + length);
      for (int situation = -1; situation <= 7; ++situation)
        for (const int skill : {0, 1, 28, 46}) {
          state.GetMonsterTalk(kPoring, situation, skill, out, state.m_accountId);
          FUZZ_CHECK(out.size() <= length + state.CopyCharName().size() + 3);
        }
      state.m_monsterTalkXml.Parse(text, text);
      break;
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const std::string docs[] = {
      std::string(1, '\0') +
          "<monster_talk_table><wilow><hungry><feeding>Yum</feeding><feeding>More</feeding></hungry>"
          "<full><stand>Zzz</stand></full></wilow><didiri><noting><connect>Hi</connect></noting></didiri>"
          "</monster_talk_table>",
      std::string(1, '\1') +
          "<Monster_Action_Table><poring><_46><action>5</action><loopType>1</loopType></_46>"
          "<_47><action>6</action></_47></poring></Monster_Action_Table>",
      std::string(1, '\2') +
          "<enemy_monster_talk_table><poring><attack>\tHit!</attack><castskill><28>Cast</28></castskill>"
          "<dead>Ugh</dead></poring></enemy_monster_talk_table>",
  };
  for (const std::string& d : docs) seeds.emplace_back(d.begin(), d.end());
}
