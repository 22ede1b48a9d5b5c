#ifndef WM_KODIERUNG_H
#define WM_KODIERUNG_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace wm {

// The character encodings of the input files. The program works in UTF-8;
// a file saved in Windows-1252 (Latin-1 with the printer's characters at
// 0x80 to 0x9F, as older Windows editors write it) is converted to UTF-8
// before it is read, so that names match whatever each file was saved in.

// The number of bytes of the well-formed UTF-8 character that starts at
// `pos` (1 to 4), or 0 when the bytes there are no such character (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, a code
// point beyond U+10FFFF). REQUIRES: pos < text.size().
std::size_t Utf8Laenge(const std::string& text, std::size_t pos);

// Appends the code point `zeichen` (below U+10000) to `text` in UTF-8.
void Utf8Anhaengen(std::string& text, std::uint32_t zeichen);

// The first byte that is no part of well-formed UTF-8, or std::string::npos
// when the whole text is UTF-8.
std::size_t ErstesFremdesByte(const std::string& text);

// `text` read as Windows-1252, in UTF-8. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters
// of the same number, as browsers read them.
std::string AusWindows1252(const std::string& text);

// Removes a UTF-8 byte-order mark (EF BB BF) from the start of `text`;
// returns whether there was one.
bool BomEntfernen(std::string& text);

}  // namespace wm

#endif  // WM_KODIERUNG_H
