// The lines a class run prints: one per program, and a closing count, in the
// interface language. In English, in words a script can read:
//
//   小明.rtf: finished; 0 warnings; same
//   小華.txt: error line 3 (Floating point division by zero); 1 warning; differs line 3
//   小強.tlv: time limit; 0 warnings; differs picture
//   12 programs: 8 finished, 2 error, 1 time limit, 1 step limit; 3 with warnings; 5 same, 7 differs
//
// and in Traditional Chinese for the teacher:
//
//   小華.txt：第 3 行出錯（Floating point division by zero）；1 個提醒；第 3 行和範例不同
//   共 12 個程式：完成 8 個，出錯 2 個，超過時間 1 個，超過步數 1 個；有提醒的 3 個；和範例相同 5 個，不同 7 個
#pragma once

#include <string>

#include "cli/class_run/class_result.h"

namespace tolvik::cli {

// How the run ended: finished, error line N (MESSAGE), time limit, step limit,
// unreadable (WHY) or crashed (WHY), or their Chinese.
std::string endingWords(const PupilResult& pupil);

// The comparison: same, differs line N, differs file NAME, differs picture, or
// differs alone when the line is unknown.
std::string comparisonWords(const Comparison& comparison);

std::string pupilLine(const PupilResult& pupil);

std::string closingLine(const ClassResult& result);

}  // namespace tolvik::cli
