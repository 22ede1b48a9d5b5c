/*
 * Splits a line into words and joins a range of them again, which leaves single blanks between
 * them, and labels entries by kind for messages.
 */
#include "lesen/zeilenworte.h"

#include <utility>

#include "basis/token.h"

namespace wm {

std::string Bezeichnung(const CGruppe& gruppe) {
  if (gruppe.IstLiga()) return "Liga " + gruppe.Name();
  if (gruppe.IstLos()) return "Los " + gruppe.Name();
  return (gruppe.IstKoRunde() ? "Spiel " : "Gruppe ") + gruppe.Name();
}

std::vector<std::string> Zerlege(const std::string& zeile) {
  std::vector<std::string> tokens;
  std::string token;
  for (char zeichen : zeile) {
    if (IstLeerzeichen(static_cast<unsigned char>(zeichen))) {
      if (!token.empty()) tokens.push_back(std::move(token));
      // A moved-from string has an unspecified value, so it is emptied before the next word.
      token.clear();
    } else {
      token += zeichen;
    }
  }
  // The last word has no blank after it to end it.
  if (!token.empty()) tokens.push_back(std::move(token));
  return tokens;
}

// `bis` must not exceed tokens.size(); with `von` >= `bis` the text is empty.
std::string Verbinde(const std::vector<std::string>& tokens, std::size_t von, std::size_t bis) {
  std::string text;
  for (std::size_t i = von; i < bis; ++i) {
    if (i > von) text += ' ';
    text += tokens[i];
  }
  return text;
}

}  // namespace wm
