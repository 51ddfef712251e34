/*
 * Holds the wording and layout of the About box and the help dialogs, and opens them. Templates
 * builds the list once, on first use, including the About box's platform line, which is measured
 * against its rectangle in the program font. A caller looks a dialog up with FindDialogTemplate
 * and passes it to RunDialog, which puts the current history line into a copy of the About box and
 * opens other dialogs as they stand. The list is constant after it is built, so a found template
 * stays valid for the rest of the run.
 */
#include "dialogs/help_dialogs.h"

#include <QDialog>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

#include "draw/system_font.h"
#include "tidewell_version.h"

namespace tw {

namespace {

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogTemplate;

// Shortens the tables below: position, then size, then wording, in dialog units. The rectangle is
// fixed by hand and does not grow with its text, so a longer text needs a greater height here and
// a shift of the controls below it.
DialogControl Text(int x, int y, int w, int h, const char* text) { return {ControlKind::Text, x, y, w, h, text}; }
// Gives the buttons one size, 40 by 18, so a template states just the corner. To centre the button
// in a dialog 182 units wide, x would be (182 - 40) / 2 = 71.
DialogControl Ok(int x, int y) { return {ControlKind::OkButton, x, y, 40, 18, "OK"}; }

// How far the About box's texts keep from the black frame around them, beyond their
// rectangles' own distance, in dialog units.
constexpr int kFrameClearance = 3;
// The About box's platform line and its rectangle, in dialog units.
constexpr int kPlatformX = 10, kPlatformY = 64, kPlatformWidth = 133, kPlatformHeight = 18;
// The line that says what the draws in use are, under the version: two lines hold the
// longest span of a user's history.
constexpr int kHistoryX = 10, kHistoryY = 95, kHistoryWidth = 133, kHistoryHeight = 16;

// Tells whether a word opens a date that must stay on one line. The match is exact, including
// case: "June" counts, but "june" and "June," do not, so a name with punctuation attached is
// treated as an ordinary word.
bool IsDateWord(const QString& word) {
  // Static, so the list is built on the first call and shared by later ones. Weekdays and months
  // stand together because a date may open with either; what follows the opening word is gathered
  // by the caller.
  static const QStringList names = {"January",   "February",  "March",   "April",    "May",      "June",   "July",
                                    "August",    "September", "October", "November", "December", "Monday", "Tuesday",
                                    "Wednesday", "Thursday",  "Friday",  "Saturday", "Sunday"};
  return names.contains(word);
}

// `text` in lines no wider than `width` pixels in the program font, broken only between
// words and never inside a date: a weekday or month name holds on to what follows it up
// to the year ("Saturday June 12, 1982" stays whole).
std::string WrapKeepingDates(const std::string& text, int width) {
  // The pieces that may not be broken: a plain word or a whole date. Collecting them first keeps
  // the line filling below free of any knowledge of dates.
  QStringList units;
  // Runs of blanks leave no empty words behind, so the rebuilt text has single blanks. Other white
  // space, such as a line break, stays inside its word.
  const QStringList words = QString::fromStdString(text).split(' ', Qt::SkipEmptyParts);
  // The index is also advanced inside the body while a date is gathered, so the words taken into a
  // date are not visited again.
  for (qsizetype i = 0; i < words.size(); ++i) {
    QString unit = words[i];
    // For "Saturday June 12, 1982" the unit starts as "Saturday", takes in "June" and "12,", and
    // stops after "1982". The month inside it starts no second unit, because it has already been
    // used up.
    if (IsDateWord(words[i])) {
      // Four digits with optional punctuation after them, so "1982," and "1982)" also end a date
      // while "12," does not. If no year follows, the unit runs on to the end of the text, so a
      // date in this text needs its year.
      static const QRegularExpression year(QStringLiteral("^\\d{4}\\W*$"));
      while (i + 1 < words.size() && !year.match(words[i]).hasMatch()) unit += ' ' + words[++i];
    }
    // "draws, Saturday June 12, 1982 to" arrives here as three units: "draws,", the whole date,
    // and "to".
    units.push_back(unit);
  }
  // Measures with the font named by SystemFont, so the text must be shown in that same font for
  // the breaks to fit. Qt needs its GUI application object before fonts can be used, so this must
  // not run during static initialisation.
  const QFontMetrics fm(SystemFont());
  QStringList lines;
  // Fills each line as far as it goes before starting the next; a finished line is not revisited
  // to even out the lengths.
  for (const QString& unit : units) {
    // The empty check comes first because back() needs an element. The blank is measured along
    // with the unit, so the joined line is what has to fit. A unit wider than `width` gets a line
    // to itself and is left unbroken, since splitting it would cut a date or a word.
    if (!lines.isEmpty() && fm.horizontalAdvance(lines.back() + ' ' + unit) <= width) lines.back() += ' ' + unit;
    else lines.push_back(unit);
  }
  // The breaks become part of the text itself, so the control that shows it does not have to find
  // them. An empty input has no lines and gives an empty string.
  return lines.join('\n').toStdString();
}

// The system the program runs on, as that system names itself ("Debian GNU/Linux 12
// (bookworm)"); only the kernel's name when that would not fit the About box's two lines.
// TIDEWELL_SYSTEM_NAME stands in for the system's own name, so that pictures of the About
// box come out the same on every machine.
std::string PlatformText() {
  // An unset variable and one set to nothing both read as empty, and both fall back to the
  // system's own name.
  const QString given = qEnvironmentVariable("TIDEWELL_SYSTEM_NAME");
  // The prefix is added before measuring, because it takes up room on the line as well.
  const QString named = QStringLiteral("for ") + (given.isEmpty() ? QSysInfo::prettyProductName() : given);
  const QFontMetrics fm(SystemFont());
  // The clearance is taken off twice, once for each side, since the text is centred. This leaves
  // the pixel equivalent of about 133 - 6 = 127 dialog units.
  const int width = platform::DialogUnitsX(kPlatformWidth) - 2 * platform::DialogUnitsX(kFrameClearance);
  // The height of 100000 is no real limit: it lets the text wrap freely, so that the result tells
  // how tall the text wants to be. The word-wrap flag is needed for that; without it a long name
  // would be measured as a single line.
  const QRect need = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignHCenter, named);
  // Both directions are checked. Too many lines show up in the height, while one long word that
  // cannot be wrapped shows up in the width alone.
  if (need.width() <= width && need.height() <= platform::DialogUnitsY(kPlatformHeight)) return named.toStdString();
  // The fallback is a single short word and is returned without being measured.
  QString kernel = QSysInfo::kernelType();
  // Qt reports this kernel in lower case; other kernel names are passed on as Qt spells them.
  if (kernel == QStringLiteral("linux")) kernel = QStringLiteral("Linux");
  return "for " + kernel.toStdString();
}

// The history line as the About box shows it, clear of the frame on both sides.
std::string AboutHistoryText(const std::string& line) {
  // Takes the width from the same constants that place the control in the template, so moving the
  // right edge of that rectangle also moves the line breaks. The height is not checked here: a
  // text that needs more than two lines would outgrow the rectangle.
  return WrapKeepingDates(line, platform::DialogUnitsX(kHistoryWidth) - 2 * platform::DialogUnitsX(kFrameClearance));
}

// Every dialog with its controls in creation order, in dialog units.
const std::vector<DialogTemplate>& Templates() {
  // An entry is a name for lookup, a title, four numbers for the dialog's place and size, and its
  // controls. The platform line is computed while the list is built, so a later change of the
  // environment variable has no effect in the same run. The help wording repeats facts kept in
  // code elsewhere, such as the date pickers' jumps of 100, 200, 500 and 1000 draws and the 208
  // draws open to correction; a change there has to be made here by hand. TIDEWELL_VERSION must be
  // a string literal, as it is joined to the text before it.
  static const std::vector<DialogTemplate> all = {
      {"ABOUT",
       "About ",
       81,
       14,
       153,
       145,
       {{ControlKind::CentredText, 10, 15, 133, 9, "Tidewell 'Lotto 6/49' Analyzer"},
        {ControlKind::Icon, 68, 40, 16, 16, "Tidewell"},
        {ControlKind::CentredText, kPlatformX, kPlatformY, kPlatformWidth, kPlatformHeight, PlatformText()},
        {ControlKind::CentredText, 10, 84, 133, 9, "Version " TIDEWELL_VERSION},
        {ControlKind::CentredText, kHistoryX, kHistoryY, kHistoryWidth, kHistoryHeight,
         AboutHistoryText("Built-in sample draws, not an official record")},
        Ok(56, 121),
        {ControlKind::BlackFrame, 8, 8, 136, 106, ""}}},
      {"DIALOG_1",
       "Frequency Analyses Help",
       70,
       14,
       182,
       128,
       {Text(6, 6, 157, 18, "Analyze how many Times Numbers were drawn during Indicated Period of Time."),
        Text(6, 28, 175, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."),
        Text(15, 43, 71, 9, "Possible Selections:"), Text(96, 43, 57, 9, "1. Past 2 Years"),
        Text(24, 56, 45, 9, "2. Past Year"), Text(96, 56, 59, 9, "3. Past 6 Months"),
        Text(24, 69, 60, 9, "4. Past 3 Months"), Text(96, 69, 62, 9, "5. Past 6 Weeks"),
        Text(6, 84, 172, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
        Ok(69, 106)}},
      {"DIALOG_2",
       "Regression Analyses Help",
       22,
       14,
       274,
       169,
       {Text(6, 3, 264, 9, "Analyze Frequency and Regression of Drawings during Indicated Period of Time."),
        Text(6, 16, 254, 18,
             "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected Frequency in "
             "Brackets) of Drawing for Indicated Number."),
        Text(6, 35, 167, 9, "Each Color is attributed to a Particular Time-Period."),
        Text(6, 45, 259, 18,
             "Positive Regression Factor means Increasing the Number Drawing Frequency during Tested Time-Period, "
             "Negative means Decreasing."),
        Text(6, 64, 265, 27,
             "Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual Increasing "
             "or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in Percents. The Best "
             "Possible Correlation = 1 or -1 (100 %)."),
        Text(6, 92, 244, 18,
             "Graphic Representation of Regression for Particular Time-Period is shown on Graph as a Colored Line. "
             "Vertical Lines show Actual Drawings."),
        Text(6, 113, 250, 18,
             "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' "
             "Menu."),
        Text(6, 134, 254, 9, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
        Ok(117, 148)}},
      {"DIALOG_3",
       "Conjunction Analyses Help",
       68,
       14,
       182,
       151,
       {Text(6, 3, 177, 18,
             "Analyze how many Times Numbers were drawn with Particular Number during Indicated Period of Time."),
        Text(6, 27, 175, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."),
        Text(6, 40, 71, 9, "Possible Selections:"), Text(84, 40, 57, 9, "1. Past 2 Years"),
        Text(20, 52, 46, 9, "2. Past Year"), Text(84, 52, 59, 9, "3. Past 6 Months"),
        Text(20, 64, 60, 9, "4. Past 3 Months"), Text(84, 64, 62, 9, "5. Past 6 Weeks"),
        Text(6, 81, 164, 24,
             "Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on Graph for "
             "that Number."),
        Text(6, 110, 167, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
        Ok(71, 130)}},
      {"DIALOG_4",
       "'OVERDUE' Chart Analyses Help",
       67,
       14,
       186,
       113,
       {Text(6, 3, 172, 26,
             "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there is a "
             "Tendency for the Frequencies to become 'Equal'."),
        Text(6, 35, 180, 28,
             "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, and 10 "
             "meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."),
        Text(6, 69, 176, 19, "To change to Bonus Numbers Included or Excluded press Appropriate Button."), Ok(73, 91)}},
      {"DIALOG_5",
       "Frequency Chart Help",
       67,
       14,
       187,
       67,
       {Text(6, 3, 175, 28,
             "Analyze Number of Times Numbers were drawn from Wednesday January 29, 1992 (Day One for Tidewell "
             "Lotto 6/49) to Selected Date."),
        Text(6, 33, 185, 9, "First select End-Date for the Chart, then View the Chart."), Ok(73, 46)}},
      {"DIALOG_5A",
       "Frequency Chart - Select Date Help",
       65,
       14,
       191,
       164,
       {Text(6, 3, 172, 27,
             "Analyze Number of Times Numbers were drawn from Wednesday January 29, 1992 (Day One for Tidewell "
             "Lotto 6/49) to Selected Date."),
        Text(6, 32, 118, 9, "First select End-Date for the Chart."), Text(6, 44, 53, 9, "To select Date:"),
        Text(12, 56, 169, 27,
             "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or "
             "Forward, or/and"),
        Text(12, 82, 178, 36,
             "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead,8 "
             "Draws Ahead, to First Entered Draw (Wednesday January 29, 1992), or to Last Entered Draw."),
        Text(6, 124, 169, 18, "When Date is selected click on 'View Chart' Button to View the Chart."), Ok(75, 144)}},
      {"DIALOG_5B",
       "Frequency Chart Help",
       80,
       14,
       163,
       71,
       {Text(6, 3, 159, 27,
             "Analyze Number of Times Numbers were drawn from Wednesday January 29, 1992 (Day One for Tidewell "
             "Lotto 6/49) to Selected Date."),
        Text(6, 32, 130, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."), Ok(61, 52)}},
      {"DIALOG_6",
       "'PATTERNS' Analyses Help",
       63,
       14,
       197,
       114,
       {Text(6, 3, 187, 9, "Analyze 'Patterns' composed from Past Two Year Draws."),
        Text(6, 17, 189, 27,
             "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One Row of "
             "Magenta Lines. Indicated Number is Highlighted with Yellow Color."),
        Text(6, 49, 184, 18,
             "To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest."),
        Text(6, 72, 169, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."), Ok(78, 93)}},
      {"DIALOG_7",
       "Enter New or Change Old Data Help",
       95,
       14,
       132,
       74,
       {Text(6, 3, 116, 18, "Entering Numbers of New Draw or Changing Number(s) of Old Data."),
        Text(6, 25, 123, 27,
             "First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the Input."),
        Ok(46, 54)}},
      {"DIALOG_7A",
       "Enter New or Change Old Data - Select Date Help",
       57,
       14,
       207,
       112,
       {Text(6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 208 Draws Back)."),
        Text(6, 16, 102, 9, "First select Date for Changes."), Text(17, 29, 58, 9, "To select Date:"),
        Text(17, 42, 177, 27,
             "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 "
             "Draws Ahead, or to Last Entered Draw."),
        Text(6, 74, 192, 18, "When Date is selected click on 'Enter/Change Data' Button to do the Input."),
        Ok(83, 92)}},
      {"DIALOG_7B",
       "Enter New or Change Old Data Help",
       19,
       14,
       280,
       150,
       {Text(6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."),
        Text(6, 17, 271, 27,
             "New Numbers: to enter Regular Number click Left Mouse Button over Number. Selected Number will be "
             "inside Red Rectangle. To enter Bonus Number click Right Mouse Button over Number. Selected Number "
             "will be inside Magenta Rectangle."),
        Text(6, 47, 262, 27,
             "Old Numbers: to change Regular Number First deselect Unwanted Number by clicking Left Mouse Button "
             "over the Number. Red Rectangle should disappear. Select New Number by Clicking Left Mouse Button over "
             "Desired Number."),
        Text(6, 71, 260, 27,
             "Selected Number will be Inside a Red Rectangle. To change Bonus Number just click Right Mouse Button "
             "over Desired Number. No Deselection is required. New Selected Bonus Number will be Inside a Magenta "
             "Rectangle."),
        Text(6, 101, 265, 27,
             "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, save New Input "
             "by Clicking 'Save New Data and Exit' (top) Button. To abandon Entering just Click 'Exit without "
             "Saving' Button."),
        Ok(120, 130)}},
      {"DIALOG_8",
       "Archives and Trend Graph Help",
       86,
       14,
       149,
       63,
       {Text(6, 3, 143, 18, "Analyze Frequency Trend Graph of Number Drawing from Selected Date."),
        Text(6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."), Ok(54, 42)}},
      {"DIALOG_8A",
       "Archives and Trend Graph - Select Date Help",
       65,
       14,
       190,
       151,
       {Text(6, 3, 170, 18, "Analyze Frequency Trend of Numbers Drawing from Selected Date."),
        Text(6, 27, 122, 9, "First select Start-Date for the Graph."), Text(6, 39, 57, 9, "To select Date:"),
        Text(10, 49, 165, 27,
             "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or "
             "Forward, or/and"),
        Text(10, 74, 176, 36,
             "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 "
             "Draws Ahead, to First Entered Draw (Wednesday January 29, 1992), or to the Last Entered Draw."),
        Text(6, 112, 167, 18, "When Date is Selected click on 'View Graph' Button to View the Graph."), Ok(75, 130)}},
      {"DIALOG_8B",
       "Trend Graph Help",
       76,
       14,
       169,
       124,
       {Text(6, 3, 141, 17, "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."),
        Text(6, 25, 164, 27,
             "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, when it "
             "goes Down, Frequency was Decreasing."),
        Text(6, 85, 130, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
        Text(6, 55, 128, 27,
             "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' "
             "Menu."),
        Ok(64, 104)}},
      {"DIALOG_9",
       "Skipping Habit Table Help",
       61,
       14,
       199,
       138,
       {Text(6, 4, 185, 18, "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time."),
        Text(6, 27, 175, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."),
        Text(6, 40, 71, 9, "Possible Selections:"), Text(81, 40, 57, 9, "1. Past 2 Years"),
        Text(142, 40, 56, 9, "2. Past Year"), Text(15, 52, 59, 9, "3. Past 6 Months"),
        Text(81, 52, 60, 9, "4. Past 3 Months"), Text(142, 52, 56, 9, "5. Past 6 Weeks"),
        Text(15, 64, 162, 9, "6. Since Day One (Wednesday January 29, 1992)"),
        Text(6, 77, 180, 18,
             "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' "
             "Menu."),
        Text(6, 99, 170, 18, "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
        Ok(79, 118)}},
      {"DIALOG_0",
       "Random Number Generator Help",
       79,
       14,
       163,
       61,
       {Text(6, 3, 129, 9, "Generate a Set of 6 Random Numbers."),
        Text(6, 16, 155, 18, "To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button."),
        Ok(61, 38)}},
      {"DIALOG_R",
       "Randomness Check Help",
       20,
       14,
       300,
       205,
       {Text(6, 3, 288, 18,
             "Every number has the same chance in every draw. A number that has not come up for a while is no more "
             "likely to come up next: the draw has no memory."),
        Text(6, 24, 288, 36,
             "The bars show how often each number was drawn in the chosen period; the blue line is the count a fair "
             "draw gives on average. A fair draw keeps all 49 counts inside the band (between the dotted lines) at "
             "least 59 times in 60. A bar outside it is red, and then the verdict calls the view unusual. A number "
             "never drawn is a ring on the axis."),
        Text(6, 63, 288, 27,
             "Each figure comes with its chance: how often a fair draw gives one at least as extreme. The count "
             "farthest out, the spread of all 49 counts together (chi-square), and the longest absence."),
        Text(6, 93, 288, 27,
             "The verdict speaks for the view on screen only. It calls the history unusual when one of the three "
             "chances is below 1 in 60, so one view calls at most 5 fair histories in 100 unusual."),
        Text(6, 123, 288, 36,
             "Looking at many views finds more: at least one of the 12 views (6 periods, bonus numbers included or "
             "excluded) calls a fair history unusual about 16 to 21 times in 100 (more for longer histories), as "
             "measured "
             "on simulated fair histories. Choose the view before you look."),
        Text(6, 162, 288, 18,
             "Select Time-Period from 'Time-Period' Pop-Up Menu. To change to Bonus Numbers Included or Excluded "
             "press Appropriate Button."),
        Ok(130, 183)}},
      {"DIALOG_P",
       "Pairs Help",
       55,
       14,
       210,
       203,
       {Text(6, 3, 198, 27,
             "Every pair of numbers has the same chance to come up together in a draw. A pair that came up often is "
             "no more likely to come up again: the draw has no memory."),
        Text(6, 33, 198, 45,
             "Each small square is one of the 1,176 pairs: its row is the higher number, its column the lower. Its "
             "colour says how rarely one pair of a fair history has a count so high (red, orange) or so low (blue, "
             "navy): in fewer than 1 history in 40, or 1 in 6. Grey is a usual count."),
        Text(6, 81, 198, 27,
             "Click a square, or move to one with the arrow keys, to see that pair's count and its chance. A pair "
             "picked for its high count has a small chance because it was picked."),
        Text(6, 111, 198, 36,
             "Some pair always comes up more often than the rest. The line under the most frequent pairs gives the "
             "share of fair histories as long as this one where some pair comes up as often as the top pair did; "
             "red at 1 in 20 or less."),
        Text(6, 150, 198, 27,
             "Select Time-Period from 'Time-Period' Pop-Up Menu. To change to Bonus Numbers Included or Excluded "
             "press Appropriate Button."),
        Ok(85, 179)}},
      {"DIALOG_S",
       "Draw Shapes Help",
       55,
       14,
       210,
       205,
       {Text(6, 3, 198, 36,
             "The shape of a draw: how many of its six regular numbers are odd, how many are low (1 to 24), their "
             "sum, whether two are next to each other, and how many came up in the draw before."),
        Text(6, 42, 198, 27,
             "Each panel shows how many draws had each shape (seen) beside how many a fair draw gives on average "
             "(fair). The bonus number is left out."),
        Text(6, 72, 198, 27,
             "A panel's chance says how often a fair draw would give counts at least as far from the fair ones. "
             "Every shape is as likely as the panel's fair counts say, whatever came before."),
        Text(6, 102, 198, 45,
             "With five panels, one of them is often off by chance. So a panel is called unusual only when its "
             "chance is so small that a fair history shows such a panel less than 5 times in 100, all five taken "
             "together."),
        Text(6, 150, 198, 18, "Select Time-Period from 'Time-Period' Pop-Up Menu."), Ok(85, 181)}},
      {"DIALOG_K",
       "Keyboard Help",
       55,
       14,
       210,
       234,
       {Text(6, 3, 198, 27,
             "Menus: F10, or Alt pressed alone, opens the menu bar. The arrows move through it, Enter chooses an "
             "item and Escape closes it."),
        Text(6, 33, 198, 18,
             "Buttons: Tab moves between the buttons in their order; Enter or Space presses the focused one."),
        Text(6, 54, 198, 18,
             "Escape leaves a screen as its Exit button does (Exit without Saving on the data-entry screen)."),
        Text(6, 75, 198, 18,
             "F1 opens the help of the window in front: a screen's Help item, on the main window this list."),
        Text(6, 96, 198, 36,
             "Data-entry grid: the arrows move a green cursor over the numbers. Space selects or deselects the "
             "number under the cursor, as a left click does; Shift+Space makes it the bonus number, as a right "
             "click does."),
        Text(6, 135, 198, 27,
             "Ticket Check grid: the arrows move the cursor and Space picks or unpicks the number under it. Pairs "
             "triangle: the arrows move from pair to pair."),
        Text(6, 165, 198, 18,
             "Pictures of the topmost window: Ctrl+C copies it to the clipboard, Ctrl+S saves it as a PNG file and "
             "Ctrl+P prints it."),
        Text(6, 186, 198, 18,
             "Figures: Ctrl+Shift+C copies the topmost window's figures as a table, to paste into a spreadsheet."),
        Ok(85, 210)}},
      {"DIALOG_T",
       "Ticket Check Help",
       20,
       14,
       300,
       192,
       {Text(6, 3, 288, 27,
             "Pick six numbers on the grid with the left mouse button, or with the arrow keys and Space; pick a number "
             "again to take it back. 'Random Ticket' picks six at random, 'Clear Ticket' takes all back."),
        Text(6, 33, 288, 27,
             "The table counts the draws of the chosen period at each match level: all six, five and the bonus, five, "
             "and so on down to none. Beside each count is what any six numbers get on average from a fair draw, and "
             "the date of the latest draw from three up."),
        Text(6, 63, 288, 27,
             "Every ticket has the same chance in every draw. The screen compares the draws with three or more with "
             "what a fair draw gives any ticket, and says how likely so many, or so few, would be by luck alone."),
        Text(6, 93, 288, 36,
             "A ticket is called better or worse only when luck gives so many, or so few, less than 2.5 times in 100 "
             "each, for one ticket chosen before looking. Trying ticket after ticket finds such tickets: up to one "
             "in twenty is named by luck alone. Past matches do not change the next draw's odds."),
        Text(6, 132, 288, 18,
             "Over 196 draws or fewer (the Past Year and shorter periods) no ticket can be called worse: even none "
             "with three or more is not rare enough there."),
        Text(6, 153, 288, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."), Ok(130, 170)}},
  };
  // Handing out a reference avoids copying the whole list at each lookup, and lets
  // FindDialogTemplate return pointers into it.
  return all;
}

}  // namespace

// Looks a dialog up by its exact name, so "DIALOG_5" does not find "DIALOG_5A". The pointer refers
// to the shared list: the caller must not delete it.
const platform::DialogTemplate* FindDialogTemplate(std::string_view name) {
  // The loop variable has to be a reference; with a copy, the address returned would be that of a
  // local that is gone after the loop.
  for (const DialogTemplate& t : Templates())
    if (t.name == name) return &t;
  // An unknown name is an ordinary result, so the caller has to test for null before passing the
  // template on, as RunDialog takes a reference.
  return nullptr;
}

// Opens `t` over `owner`. `historyLine` matters to the About box alone; for other dialogs it is
// ignored, so a caller can pass it without checking which dialog it opens.
QDialog* RunDialog(platform::Window& owner, const DialogTemplate& t, const std::string& historyLine) {
  // With an empty line the About box keeps the built-in wording about sample draws from its
  // template.
  if (t.name == "ABOUT" && !historyLine.empty()) {
    // Edited as a copy, because the list is constant and shared: the next opening starts again
    // from the built-in wording, whatever was shown before.
    DialogTemplate about = t;
    // The history control is recognised by its y position, 95, as controls carry no name. No other
    // control of the About box may therefore be placed at that height, or its text would be
    // replaced too; its neighbours stand at 84 and 121.
    for (DialogControl& c : about.controls)
      if (c.y == kHistoryY) c.text = AboutHistoryText(historyLine);
    // Must open the edited copy rather than `t`, which still holds the built-in line.
    return platform::OpenModalDialog(owner, about);
  }
  // The dialog computes nothing and changes nothing; its result is of no interest.
  return platform::OpenModalDialog(owner, t);
}

}  // namespace tw
