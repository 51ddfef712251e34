#pragma once
// The draw history and the views derived from it: the full history in draw order,
// the ring of the latest 208 draws with its header, and the chronological working
// copy of the latest 208 draws plus the empty slot of the next draw. Every draw
// carries its date, rising strictly from draw to draw.
#include <array>
#include <cstdint>
#include <vector>

#include "data/calendar.h"
#include "data/draw_record.h"
#include "data/time_period.h"

namespace tw {

inline constexpr int kRingSlots = 208;
inline constexpr int kNextSlot = 209;  // RecentDraws slot of the next, not yet entered draw

// Period tables, indexed by PeriodIndex of a TimePeriod 1..6 (index 0 unused); the overdue
// chart reads them by its bands 1..5 too.
inline constexpr std::array<std::uint8_t, 7> PeriodFirstSlot = {0, 1, 105, 157, 183, 197, 209};
inline constexpr std::array<std::uint8_t, 7> PeriodDrawCount = {0, 208, 104, 52, 26, 12, 0};
inline constexpr std::array<std::uint8_t, 7> PeriodHalfCount = {0, 104, 52, 26, 13, 6, 0};

// Ring record 0: byte 0 RingPosition, byte 1 RingLaps, bytes 2..6 reserved.
struct RingHeader {
  std::uint8_t RingPosition = 0;
  std::uint8_t RingLaps = 0;
  std::array<std::uint8_t, 5> reserved{};
};

struct DrawRing {
  RingHeader header;
  std::array<DrawRecord, kRingSlots + 1> slots{};  // slots[1..208]; slots[0] unused
};

class DrawStore {
 public:
  DrawStore() = default;
  // Builds ring, header and recent draws from a full history of at least 208 valid draws.
  // The caller validates; this asserts the precondition.
  // Dated by the calendar rule.
  explicit DrawStore(std::vector<DrawRecord> history);
  // Each draw on its own day, `days` as long as `history` and strictly rising.
  DrawStore(std::vector<DrawRecord> history, std::vector<DayNumber> days);

  const std::vector<DrawRecord>& DrawHistory() const { return history_; }
  const std::vector<DayNumber>& DrawDays() const { return days_; }
  // The day of draw `index`; from TotalDraws on, the days the history's rhythm gives
  // (each new draw follows the last one by the gap before it, so a Wednesday and
  // Saturday history goes on alternating and a weekly one stays weekly). The calendar
  // rule's day for a store without draws or for a negative index.
  DayNumber DayOfDraw(int index) const;
  DrawDate DateOfDraw(int index) const { return DateOfDay(DayOfDraw(index)); }
  const DrawRing& Ring() const { return ring_; }
  std::int16_t TotalDraws() const { return totalDraws_; }
  std::int16_t RingPosition() const { return ringPosition_; }
  std::int16_t RingLaps() const { return ringLaps_; }

  // RecentDraws slot 1..209: slot s is draw TotalDraws - 208 + s; slot 209 is seven zeros.
  const DrawRecord& RecentDraws(int slot) const { return recent_[static_cast<std::size_t>(slot)]; }

  // Corrects draw `index` (0-based) of the history; the ring and recent slots follow.
  void ReplaceDraw(int index, const DrawRecord& record);
  // Adds the next draw on DayOfDraw(TotalDraws): history, ring position and laps,
  // totals and recent slots follow.
  void AppendDraw(const DrawRecord& record);

  // True when the ring is exactly the last 208 draws of the history, the recent
  // slots are those draws in order with an empty slot 209, and every draw has its day.
  bool IsConsistent() const;

 private:
  // From the ring as loaded: the ring position, laps and draw count from its header,
  // and the recent slots oldest first with the empty slot for the next draw.
  void DeriveRecent();

  std::vector<DrawRecord> history_;
  std::vector<DayNumber> days_;
  DrawRing ring_;
  std::int16_t ringPosition_ = 0;
  std::int16_t ringLaps_ = 0;
  std::int16_t totalDraws_ = 0;
  std::array<DrawRecord, kNextSlot + 1> recent_{};  // [1..209]; [0] unused
};

}  // namespace tw
