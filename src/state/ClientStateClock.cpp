// The client state's clocks: the wall-clock stamp of the replay snapshots, and the estimate of the
// server's millisecond counter that movement is planned by.
#include <cstdint>

#include "platform/api/Clock.h"
#include "platform/api/LocalTime.h"
#include "state/ClientState.h"

namespace {

// The client runs this far behind the last synchronised server counter.
constexpr std::uint32_t kServerLead = 72;
// A stamp more than this far behind the estimate counts as late.
constexpr std::uint32_t kLateBand = 144;
// Late stamps in a row before the estimate moves.
constexpr std::int32_t kLateLimit = 4;
constexpr std::size_t kPingSamples = 3;

struct UtcFields {
  std::int64_t year;
  unsigned month, day, hour, minute, second, millisecond;
};

// The proleptic Gregorian date of a count of days since 1970-01-01.
UtcFields ToUtc(std::int64_t unixMs) {
  std::int64_t days = unixMs / 86400000;
  std::int64_t msOfDay = unixMs % 86400000;
  if (msOfDay < 0) msOfDay += 86400000, --days;
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  UtcFields f{};
  f.day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
  f.month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
  f.year = yoe + era * 400 + (f.month <= 2 ? 1 : 0);
  f.hour = static_cast<unsigned>(msOfDay / 3600000);
  f.minute = static_cast<unsigned>(msOfDay / 60000 % 60);
  f.second = static_cast<unsigned>(msOfDay / 1000 % 60);
  f.millisecond = static_cast<unsigned>(msOfDay % 1000);
  return f;
}

}  // namespace

std::int32_t CClientState::GetWallClockStamp() {
  const UtcFields f = ToUtc(plat::WallClock().NowUnixMs());
  const std::uint32_t year = static_cast<std::uint32_t>(((f.year % 256) + 256) % 256);
  std::uint32_t v = (year * 372u + f.month * 31u + f.day) * 24u + f.hour + 9u;
  v = (v * 60u + f.minute) * 60u + f.second;
  return static_cast<std::int32_t>(v * 1000u + f.millisecond);
}

void CClientState::SetServerTick(std::uint32_t serverTick) {
  m_serverTickBase = plat::TimeGetTime() - serverTick;
  m_lateTickCount = 0;
}

void CClientState::CorrectServerTick(std::uint32_t serverTick) {
  const std::uint32_t local = plat::TimeGetTime() - m_serverTickBase;
  // How far the estimate runs ahead of the stamp, as a signed difference: the server's counter wraps
  // after 2^32 ms as the local one does, and a stamp just past its wrap is still ahead of an estimate
  // just before it.
  const std::int32_t ahead = static_cast<std::int32_t>(local - serverTick);
  if (ahead < 0) {
    // Behind the server: catch up at once.
    m_serverTickBase = plat::TimeGetTime() - serverTick;
    m_lateTickCount = 0;
  } else if (ahead > static_cast<std::int32_t>(kLateBand)) {
    // Ahead: move back a fixed step, only after several late stamps in a row.
    if (++m_lateTickCount < kLateLimit) return;
    m_serverTickBase = plat::TimeGetTime() + kServerLead - (local - kServerLead);
    m_lateTickCount = 0;
  } else {
    m_lateTickCount = 0;
  }
}

std::uint32_t CClientState::GetTicksSinceStamp() const {
  return plat::TimeGetTime() - m_serverTickBase - kServerLead;
}

void CClientState::AddPingSample(std::uint32_t roundTripMs) {
  m_pingSamples.push_back(roundTripMs);
  while (m_pingSamples.size() > kPingSamples) m_pingSamples.pop_front();
  std::uint32_t sum = 0;
  for (std::uint32_t s : m_pingSamples) sum += s;
  m_pingAverage = sum / static_cast<std::uint32_t>(m_pingSamples.size());
}
