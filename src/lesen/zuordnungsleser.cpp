/*
 * Turns the rows of an allocation table into a lookup from a set of groups to its row. The
 * ranking's slots are first reduced to their distinct source groups; a group's position in that
 * list is its index from then on, both as a bit in a set's mask and as an entry of a row. Each row
 * is checked on its own, so a faulty one costs only itself. At the end the sets are sorted and
 * counted against the number possible.
 */
#include "lesen/zuordnungsleser.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "lesen/einlesen.h"

namespace wm {

namespace {

// The number of sets of k out of n, held at the largest 64-bit number.
std::uint64_t Binomial(std::uint64_t n, std::uint64_t k) {
  if (k > n) return 0;
  std::uint64_t ergebnis = 1;
  for (std::uint64_t i = 0; i < k; ++i) {
    // ergebnis * (n - i) / (i + 1) is whole at every step.
    const std::uint64_t faktor = n - i;
    // Tests by division before multiplying, so the product cannot overflow. `faktor` is at least
    // 1, because i < k <= n.
    if (ergebnis > std::numeric_limits<std::uint64_t>::max() / faktor) {
      return std::numeric_limits<std::uint64_t>::max();
    }
    ergebnis = ergebnis * faktor / (i + 1);
  }
  return ergebnis;
}

}  // namespace

SDritte DritteBauen(const CGruppe& wertung, std::int32_t weiter,
                    const std::vector<SZuordnungsZeile>& zeilen, const std::string& datei,
                    const std::string& wo, CMeldungen& meldungen) {
  auto melde = [&](std::int32_t zeile, const std::string& text) {
    ZeileMelden(datei, zeile, text, meldungen);
  };
  SDritte w;
  w.weiter = weiter;
  for (std::int32_t platz = 1; platz <= wertung.AnzahlTeams(); ++platz) {
    const CGruppe* quelle = wertung.Slot(platz).GetGruppe();
    const auto it = std::find(w.herkunft.begin(), w.herkunft.end(), quelle);
    // For a group not seen yet, `it` is the end, and its distance is the index the push_back below
    // gives it: slots from A, B, A yield 0, 1, 0.
    w.herkunftVon.push_back(static_cast<int>(it - w.herkunft.begin()));
    if (it == w.herkunft.end()) w.herkunft.push_back(quelle);
  }
  if (zeilen.empty()) return w;
  // A set has one bit per group in 64 bits, and a shift by 64 or more would be undefined. The
  // slots' origins are still returned.
  if (w.herkunft.size() > 64) {
    melde(zeilen[0].zeile,
          wo + ": eine Zuordnung ueber mehr als 64 Gruppen ist nicht moeglich; die Zeilen werden "
               "uebergangen.");
    return w;
  }
  w.tabelle = true;
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    const std::string zeileWo = wo + ", Zeile " + std::to_string(r + 1) + ": ";
    const std::vector<std::string>& namen = zeilen[r].namen;
    if (namen.size() != static_cast<std::size_t>(weiter)) {
      melde(zeilen[r].zeile, zeileWo + std::to_string(namen.size()) + " statt " +
                                 std::to_string(weiter) + " Namen; die Zeile wird uebersprungen.");
      continue;
    }
    std::vector<int> zeile;
    std::uint64_t menge = 0;
    std::string fehler;
    for (const std::string& name : namen) {
      int index = -1;
      for (std::size_t h = 0; h < w.herkunft.size() && index < 0; ++h) {
        if (w.herkunft[h]->Name() == name) index = static_cast<int>(h);
      }
      if (index < 0) {
        fehler = "'" + name + "' ist keine Gruppe der Wertung";
        break;
      }
      if (menge & (std::uint64_t{1} << index)) {
        fehler = "'" + name + "' steht zweimal";
        break;
      }
      menge |= std::uint64_t{1} << index;
      zeile.push_back(index);
    }
    // The mask ignores order, so "C A" repeats "A C" and the first row stays. mengen[m] and
    // zeilenNummer[m] belong together only until the sort after the loop.
    if (fehler.empty()) {
      for (std::size_t m = 0; m < w.mengen.size(); ++m) {
        if (w.mengen[m].first == menge) {
          fehler = "dieselbe Menge wie Zeile " + std::to_string(w.zeilenNummer[m]);
        }
      }
    }
    if (!fehler.empty()) {
      melde(zeilen[r].zeile, zeileWo + fehler + "; die Zeile wird uebersprungen.");
      continue;
    }
    // The second value is the row's index in w.zeilen, read before the row is appended, so the
    // sort cannot separate a set from its row.
    w.mengen.emplace_back(menge, static_cast<int>(w.zeilen.size()));
    w.zeilen.push_back(std::move(zeile));
    w.zeilenNummer.push_back(static_cast<std::int32_t>(r + 1));
  }
  std::sort(w.mengen.begin(), w.mengen.end());
  // Accepted sets are distinct, so their number can be compared directly: 4 of 6 groups make 15
  // sets.
  const std::uint64_t moeglich = Binomial(w.herkunft.size(), static_cast<std::uint64_t>(weiter));
  if (w.zeilen.size() < moeglich) {
    melde(zeilen[0].zeile,
          wo + ": der Zuordnung fehlen " + std::to_string(moeglich - w.zeilen.size()) + " der " +
              std::to_string(moeglich) +
              " Mengen; fehlt in einem Turnier die Menge, folgen die Plaetze der Rangfolge.");
  }
  return w;
}

}  // namespace wm
