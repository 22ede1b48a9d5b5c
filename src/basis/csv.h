#ifndef WM_CSV_H
#define WM_CSV_H

#include <string>

namespace wm {

// The pieces of every CSV the program writes.

// A fraction or any other number as the shortest decimal text that reads
// back as the same double, with a dot.
std::string CsvZahl(double wert);
// A field, quoted when it holds a separator, a quote or a line break;
// quotes inside are doubled.
std::string CsvFeld(const std::string& text);

}  // namespace wm

#endif  // WM_CSV_H
