#include "data/draw_store.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tw {
namespace {

// Slot of draw number d (1-based) in the ring.
int RingSlotOf(int drawNumber) { return ((drawNumber - 1) % kRingSlots) + 1; }

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "DrawStore: %s\n", what);
  std::abort();
}

std::vector<DayNumber> CalendarRuleDays(std::size_t count) {
  std::vector<DayNumber> days(count);
  for (std::size_t i = 0; i < count; ++i) days[i] = CalendarRuleDay(static_cast<int>(i));
  return days;
}

}  // namespace

DrawStore::DrawStore(std::vector<DrawRecord> history) : DrawStore(history, CalendarRuleDays(history.size())) {}

DrawStore::DrawStore(std::vector<DrawRecord> history, std::vector<DayNumber> days)
    : history_(std::move(history)), days_(std::move(days)) {
  // The header's 16-bit draw count and the recent slots need at least one full ring;
  // the parser refuses anything else, so failing here is a programming error.
  if (history_.size() < static_cast<std::size_t>(kRingSlots)) Fail("a history needs at least 208 draws");
  if (history_.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
    Fail("a history of more than 32767 draws does not fit the draw count");
  for (const DrawRecord& r : history_)
    if (!IsValidRecord(r)) Fail("the history holds an invalid draw");
  if (days_.size() != history_.size()) Fail("every draw needs its day");
  for (std::size_t i = 1; i < days_.size(); ++i)
    if (days_[i] <= days_[i - 1]) Fail("the days of the draws must rise strictly");

  const int total = static_cast<int>(history_.size());
  const int position = RingSlotOf(total);
  const int laps = (total - position) / kRingSlots;
  // RingLaps is one byte in the header; 32767 draws need at most 157 laps.
  ring_.header.RingPosition = static_cast<std::uint8_t>(position);
  ring_.header.RingLaps = static_cast<std::uint8_t>(laps);
  for (int d = total - kRingSlots + 1; d <= total; ++d)
    ring_.slots[static_cast<std::size_t>(RingSlotOf(d))] = history_[static_cast<std::size_t>(d - 1)];
  DeriveRecent();
}

void DrawStore::DeriveRecent() {
  ringPosition_ = ring_.header.RingPosition;
  ringLaps_ = ring_.header.RingLaps;
  totalDraws_ = static_cast<std::int16_t>(ringLaps_ * kRingSlots + ringPosition_);
  int p = ringPosition_;
  for (int s = 1; s <= kRingSlots; ++s) {
    ++p;
    if (p > kRingSlots) p = 1;
    recent_[static_cast<std::size_t>(s)] = ring_.slots[static_cast<std::size_t>(p)];
  }
  recent_[kNextSlot] = DrawRecord{};
}

void DrawStore::ReplaceDraw(int index, const DrawRecord& record) {
  if (index < 0 || index >= totalDraws_) Fail("ReplaceDraw: index outside the history");
  // Readers index count tables by the numbers of a record; never let a bad one in.
  if (!IsValidRecord(record)) Fail("ReplaceDraw: not a valid draw");
  history_[static_cast<std::size_t>(index)] = record;
  const int drawNumber = index + 1;
  // Only the latest 208 draws live in the ring and the recent slots.
  if (drawNumber > totalDraws_ - kRingSlots) {
    ring_.slots[static_cast<std::size_t>(RingSlotOf(drawNumber))] = record;
    recent_[static_cast<std::size_t>(drawNumber - (totalDraws_ - kRingSlots))] = record;
  }
}

DayNumber DrawStore::DayOfDraw(int index) const {
  const int total = static_cast<int>(days_.size());
  if (index < 0 || total < 3) return CalendarRuleDay(index);
  if (index < total) return days_[static_cast<std::size_t>(index)];
  // The last two gaps take turns, the next draw first taking the gap before the last
  // one: Wednesday-Saturday goes on alternating, a weekly history stays weekly.
  const std::int64_t gapBefore =
      days_[static_cast<std::size_t>(total - 2)] - days_[static_cast<std::size_t>(total - 3)];
  const std::int64_t lastGap = days_[static_cast<std::size_t>(total - 1)] - days_[static_cast<std::size_t>(total - 2)];
  const std::int64_t ahead = index - total + 1;  // 1 for the next draw
  const std::int64_t day = days_.back() + (ahead / 2) * (gapBefore + lastGap) + (ahead % 2) * gapBefore;
  return static_cast<DayNumber>(day);
}

void DrawStore::AppendDraw(const DrawRecord& record) {
  if (totalDraws_ < kRingSlots) Fail("AppendDraw: the store holds no history");
  if (totalDraws_ >= std::numeric_limits<std::int16_t>::max()) Fail("AppendDraw: the draw count is full");
  if (!IsValidRecord(record)) Fail("AppendDraw: not a valid draw");
  days_.push_back(DayOfDraw(totalDraws_));
  history_.push_back(record);
  int position = ring_.header.RingPosition + 1;
  int laps = ring_.header.RingLaps;
  if (position > kRingSlots) {
    position = 1;
    ++laps;
  }
  ring_.header.RingPosition = static_cast<std::uint8_t>(position);
  ring_.header.RingLaps = static_cast<std::uint8_t>(laps);
  ring_.slots[static_cast<std::size_t>(position)] = record;
  ringPosition_ = static_cast<std::int16_t>(position);
  ringLaps_ = static_cast<std::int16_t>(laps);
  totalDraws_ = static_cast<std::int16_t>(totalDraws_ + 1);
  for (int s = 1; s < kRingSlots; ++s) recent_[static_cast<std::size_t>(s)] = recent_[static_cast<std::size_t>(s + 1)];
  recent_[kRingSlots] = record;
  recent_[kNextSlot] = DrawRecord{};
}

bool DrawStore::IsConsistent() const {
  const int total = totalDraws_;
  if (total < kRingSlots || static_cast<std::size_t>(total) != history_.size()) return false;
  if (days_.size() != history_.size()) return false;
  if (ringPosition_ != ring_.header.RingPosition || ringLaps_ != ring_.header.RingLaps) return false;
  if (ringPosition_ < 1 || ringPosition_ > kRingSlots) return false;
  if (ringLaps_ * kRingSlots + ringPosition_ != total) return false;
  for (int s = 1; s <= kRingSlots; ++s) {
    // The largest draw number not above the total that lives in slot s.
    const int d = total - ((total - s) % kRingSlots + kRingSlots) % kRingSlots;
    if (ring_.slots[static_cast<std::size_t>(s)] != history_[static_cast<std::size_t>(d - 1)]) return false;
  }
  for (int s = 1; s <= kRingSlots; ++s)
    if (recent_[static_cast<std::size_t>(s)] != history_[static_cast<std::size_t>(total - kRingSlots - 1 + s)])
      return false;
  return recent_[kNextSlot] == DrawRecord{};
}

}  // namespace tw
