#pragma once
// How unusual the counts of a run of draws are for a fair draw: the count farthest out,
// the band that holds all 49 counts of a fair draw unless that count's chance is below
// the verdict's mark, the spread of the 49 counts (a chi-square test corrected for numbers
// drawn together without replacement), the longest absence; and one verdict over the
// three figures whose false-alarm rate is at most 5 %. No window and no drawing.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/figure_table.h"
#include "data/draw_record.h"

namespace tw {

inline constexpr int kLottoNumbers = 49;
inline constexpr int kCountDegreesOfFreedom = kLottoNumbers - 1;
// A fair history is called unusual by one view at most this often.
inline constexpr double kUnusualLevel = 0.05;
// The verdict looks at three figures; each gets a third of the level (Bonferroni), so
// whatever their dependence the three together stay within it.
inline constexpr int kVerdictFigures = 3;
inline constexpr double kFigureMark = kUnusualLevel / kVerdictFigures;  // 1 in 60
// A fair history keeps all 49 counts inside the band at least this often: the band is
// the counts whose chance is at the mark or above, so a count outside it is one the
// verdict calls unusual, and the other way round.
inline constexpr double kBandCoverage = 1 - kFigureMark;

// Counts per number 1..49; index 0 is unused. int, so that 32,767 draws cannot overflow.
using CountsOf49 = std::array<int, kLottoNumbers + 1>;

// E = k·N/49: the expected count of each number when k numbers of each of N draws count.
double ExpectedCount(int draws, int perDraw);

// The whole counts a fair draw keeps each number's count between: each count is
// Binomial(N, k/49), and the band is every count whose CountChance is at kFigureMark or
// above, which is the narrowest run of counts around the most likely one whose chance,
// taken to the 49th power, is at least kBandCoverage. `coverage` is that power.
struct CountBand {
  int low = 0;
  int high = 0;
  double coverage = 1;
};
CountBand ExactCountBand(int draws, int perDraw);

// Chance that a fair history of N draws has at least one of its 49 counts as unlikely as
// `count` or less likely (each count Binomial(N, k/49), the 49 taken as independent).
double CountChance(int count, int draws, int perDraw);

// Σ (O − E)² / E over the 49 counts.
double RawChiSquare(const CountsOf49& counts, int draws, int perDraw);
// The raw statistic times 48 / (49 − k): the k numbers of a draw are distinct, which
// shrinks the spread, and the factor brings it back to chi-square with 48 degrees of freedom.
double CorrectedChiSquare(const CountsOf49& counts, int draws, int perDraw);
// Chance that chi-square with `degreesOfFreedom` exceeds x.
double ChiSquareUpperTail(double x, int degreesOfFreedom);

// Chance that in `absentDraws` fair draws of k numbers at least one of the 49 numbers
// never comes up: Σ_j (−1)^(j+1) C(49, j) (C(49 − j, k) / C(49, k))^S, exact.
double AbsenceChance(int absentDraws, int perDraw);

enum class RandomnessFigure { None, Counts, Spread, Absence };
// "counts", "spread", "absence" (the command line's words); "none".
const char* FigureWord(RandomnessFigure f);

struct RandomnessFigures {
  int draws = 0;    // N
  int perDraw = 7;  // k: 7 with the bonus number, 6 without
  CountsOf49 counts{};
  double expected = 0;
  CountBand band;
  std::vector<int> outside;  // numbers whose count lies outside the band, ascending
  // Every number whose count is the least likely (several have equal counts, or a low
  // and a high count are equally likely), ascending.
  std::vector<int> extremeNumbers;
  double countsChance = 1;  // CountChance of their count
  double chiSquare = 0;     // corrected
  double pValue = 1;
  int absentDraws = 0;             // the longest absence: draws since a number last came up (N if never)
  std::vector<int> absentNumbers;  // every number absent that long, ascending
  double absenceChance = 1;        // AbsenceChance(absentDraws, perDraw)
  // Even a number absent from every draw of the period would not reach the mark.
  bool absenceTooShort = true;
  // The figure with the smallest chance below the mark, if any, and that chance.
  RandomnessFigure verdictFigure = RandomnessFigure::None;
  double verdictChance = 1;

  bool CountsUnusual() const { return countsChance < kFigureMark; }
  bool SpreadUnusual() const { return pValue < kFigureMark; }
  bool AbsenceUnusual() const { return absenceChance < kFigureMark; }
  bool Unusual() const { return verdictFigure != RandomnessFigure::None; }
};

// The figures of `draws` (oldest first), counting bytes 1..perDraw (6 or 7) of each.
RandomnessFigures ComputeRandomnessFigures(std::span<const DrawRecord> draws, int perDraw);

// The figures in words, for the screen and the tests.
std::string RandomnessVerdict(const RandomnessFigures& f);
// "17 23 40", or "none".
std::string OutsideList(const RandomnessFigures& f);
// The count farthest out and the absence in words, one text each; the screen breaks them
// into lines.
std::string CountsText(const RandomnessFigures& f);
std::string AbsenceText(const RandomnessFigures& f);
// The figures one per line, for scripts: "draws N", "chi2 X", "df 48", "p P",
// "farthest COUNT NUMBERS…" (a line for each count when a low and a high one are equally
// far out), "counts P", "absent DRAWS NUMBERS…", "absence P", "outside LIST" (four
// decimals), "band LOW HIGH", and "verdict usual" or "verdict unusual FIGURE P" (P to
// three significant digits).
std::vector<std::string> RandomnessReportLines(const RandomnessFigures& f);

// The figures as a table: the report's lines, one field per value.
FigureTable RandomnessFigureTable(const RandomnessFigures& f);

}  // namespace tw
