#pragma once
// The program's name as it shows in boxes, logs and reports.
inline constexpr const char* kProgramName = "Velmoria";
const char* BuildVersion();
