#ifndef WM_DATUM_H
#define WM_DATUM_H

#include <cstdint>
#include <string>

namespace wm {

// A day of the calendar as the results file writes it, "09.05.2026" (day,
// month, year, the day and the month with one or two digits, the year with
// four), held as one number JJJJMMTT (20260509), so that a later day is a
// greater number.

// The day written in `text`, or false for a text that is no such day (a
// month or a day that does not exist, 30.02.2026 included).
bool DatumLesen(const std::string& text, std::int32_t& tag);
// The day as "09.05.2026".
std::string DatumText(std::int32_t tag);

}  // namespace wm

#endif  // WM_DATUM_H
