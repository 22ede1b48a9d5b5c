#include "lesen/einlesen.h"

#include <algorithm>
#include <fstream>
#include <ios>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "basis/kodierung.h"
#include "basis/meldung.h"
#include "basis/token.h"
#include "turnier/spiel.h"

namespace wm {

// --- Files ---------------------------------------------------------------

SDateiInhalt DateiLesen(const std::string& name, CMeldungen& meldungen) {
  SDateiInhalt inhalt;
  std::ifstream datei(name, std::ios::binary);
  inhalt.geoeffnet = static_cast<bool>(datei);
  if (inhalt.geoeffnet) {
    InhaltLesen(datei, inhalt);
    TextEntschluesseln(name, inhalt.text, meldungen);
  }
  return inhalt;
}

void TextEntschluesseln(const std::string& datei, std::string& text, CMeldungen& meldungen) {
  BomEntfernen(text);
  const std::size_t fremd = ErstesFremdesByte(text);
  if (fremd == std::string::npos) return;
  const auto zeile =
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(fremd), '\n');
  meldungen.Hinweisen(datei + ":" + std::to_string(zeile) + ": Hinweis: kein UTF-8 (Byte " +
                      text.substr(fremd, 1) + "); die Datei wird als Windows-1252 gelesen.");
  text = AusWindows1252(text);
}

void InhaltLesen(std::istream& ein, SDateiInhalt& inhalt) {
  using traits = std::istream::traits_type;
  std::streambuf* puffer = ein.rdbuf();
  if (puffer == nullptr) return;
  // A file buffer reports a failing read by throwing; taking the bytes in
  // the buffer one batch at a time keeps every byte read before the error.
  for (;;) {
    try {
      if (puffer->sgetc() == traits::eof()) return;
    } catch (const std::ios_base::failure& fehler) {
      inhalt.grund = fehler.code().category() == std::generic_category() ||
                             fehler.code().category() == std::system_category()
                         ? Fehlertext(fehler.code().value())
                         : "Lesefehler";
      return;
    }
    char stueck[4096];
    const std::streamsize bereit =
        std::clamp<std::streamsize>(puffer->in_avail(), 1, sizeof stueck);
    inhalt.text.append(stueck, static_cast<std::size_t>(puffer->sgetn(stueck, bereit)));
  }
}

void LesefehlerMelden(const std::string& datei, const SDateiInhalt& inhalt, CMeldungen& meldungen) {
  if (!inhalt.Lesbar()) {
    meldungen.Melden(datei + ": die Datei kann nicht gelesen werden (" + inhalt.grund + ").");
  } else {
    meldungen.Melden(datei + ": Lesefehler nach " + std::to_string(inhalt.text.size()) +
                     " Bytes (" + inhalt.grund + "); nur der Teil davor wird verwendet.");
  }
}

void ZeileMelden(const std::string& datei, std::int32_t zeile, const std::string& text,
                 CMeldungen& meldungen) {
  meldungen.Melden(datei + ":" + std::to_string(zeile) + ": " + text);
}

// --- Ranking list --------------------------------------------------------

void RanglisteAuslesen(CSpielplan& plan, std::ostream& aus, CMeldungen& meldungen) {
  const SDateiInhalt datei = DateiLesen("rangliste.txt", meldungen);
  if (datei.geoeffnet && !datei.Lesbar()) LesefehlerMelden("rangliste.txt", datei, meldungen);
  if (!datei.Lesbar()) meldungen.FesterText("Rangliste konnte nicht geoeffnet werden");
  aus << "Rangliste 'rangliste.txt' auslesen..." << std::endl;
  if (!datei.Lesbar()) return;
  if (!datei.grund.empty()) LesefehlerMelden("rangliste.txt", datei, meldungen);
  std::istringstream ein(datei.text);
  RanglisteLesen(plan, ein, meldungen);
}

namespace {

// A whole percentage of the scale's range, in digits only.
bool IstSkala(const std::string& token) {
  if (token.empty() || token.size() > 4) return false;
  for (char zeichen : token) {
    if (zeichen < '0' || zeichen > '9') return false;
  }
  const std::int32_t wert = Zahl(token);
  return wert >= CSpiel::kSkalaMin && wert <= CSpiel::kSkalaMax;
}

// The bounds of "<elo K H".
constexpr double kEloKMax = 100;
constexpr double kEloHMax = 400;

// A number of "<elo": digits, and a decimal point or comma with digits
// after it; no sign.
bool EloZahl(const std::string& token, double& wert) {
  std::size_t i = 0;
  double zahl = 0;
  while (i < token.size() && token[i] >= '0' && token[i] <= '9' && i < 9) {
    zahl = zahl * 10 + (token[i] - '0');
    ++i;
  }
  if (i == 0) return false;
  if (i < token.size() && (token[i] == '.' || token[i] == ',')) {
    ++i;
    double stelle = 0.1;
    const std::size_t anfang = i;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9' && i - anfang < 9) {
      zahl += (token[i] - '0') * stelle;
      stelle /= 10;
      ++i;
    }
    if (i == anfang) return false;
  }
  if (i != token.size()) return false;
  wert = zahl;
  return true;
}

// The words of a ranking list, with every "<skala" and "<elo" taken out.
// Both belong before the first entry, in either order: there the first
// "<skala" sets the scale, and "<elo" the rule of updating ratings; any
// other is reported and dropped with the numbers on its line.
class CRanglistenWorte {
 public:
  CRanglistenWorte(std::istream& ein, const std::string& datei, CMeldungen& meldungen)
      : leser_(ein), datei_(datei), meldungen_(meldungen) {}

  // The next word that is not part of a "<skala" or "<elo"; false at the
  // end.
  bool Lies() {
    for (;;) {
      if (!vorrat_ && !leser_.Lies()) return false;
      vorrat_ = false;
      if (leser_.Token() == "<skala") {
        SkalaLesen(kopf_);
      } else if (leser_.Token() == "<elo") {
        EloLesen(kopf_);
      } else {
        kopf_ = false;
        return true;
      }
    }
  }
  const std::string& Token() const { return leser_.Token(); }
  std::int32_t Zeile() const { return leser_.Zeile(); }
  bool Ende() const { return leser_.Ende(); }
  std::int32_t Skala() const { return skala_; }
  // The rule of "<elo", switched off by any fault of it.
  SEloRegel Elo() const {
    SEloRegel regel = elo_;
    regel.an = eloZeile_ != 0 && !eloFehler_;
    return regel;
  }

 private:
  // "<elo", then K and H (both optional) on its line.
  void EloLesen(bool kopf) {
    const int zeile = leser_.Zeile();
    std::vector<std::string> zahlen;
    while (leser_.Lies()) {
      if (leser_.Zeile() != zeile) {
        vorrat_ = true;
        break;
      }
      zahlen.push_back(leser_.Token());
    }
    std::string tag = "<elo";
    for (const std::string& zahl : zahlen) tag += " " + zahl;
    const std::string aus = "; die Punkte werden nicht fortgeschrieben.";
    auto fehler = [&](const std::string& text) {
      ZeileMelden(datei_, zeile, "'" + tag + "'" + text + aus, meldungen_);
      eloFehler_ = true;
    };
    if (!kopf) {
      if (eloZeile_ == 0) eloZeile_ = zeile;
      fehler(" steht nicht am Anfang der Rangliste (vor dem ersten Eintrag)");
      return;
    }
    if (eloZeile_ != 0) {
      fehler(" steht schon in Zeile " + std::to_string(eloZeile_));
      return;
    }
    eloZeile_ = zeile;
    if (zahlen.size() > 2) {
      fehler(" hat mehr als zwei Zahlen (K und Heimvorteil)");
      return;
    }
    double* ziel[2] = {&elo_.k, &elo_.h};
    const char* name[2] = {"K", "der Heimvorteil"};
    const double grenze[2] = {kEloKMax, kEloHMax};
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
      double wert = 0;
      if (!EloZahl(zahlen[i], wert) || wert > grenze[i]) {
        fehler(std::string(": ") + name[i] + " muss eine Zahl von 0 bis " +
               std::to_string(static_cast<int>(grenze[i])) + " sein");
        return;
      }
      *ziel[i] = wert;
    }
  }

  void SkalaLesen(bool kopf) {
    const int zeile = leser_.Zeile();
    const bool erstes = kopf && skalaZeile_ == 0;
    // The number belongs to it only on its own line; a word of the next
    // line is the next entry's.
    bool zahl = leser_.Lies();
    if (zahl && leser_.Zeile() != zeile) {
      vorrat_ = true;
      zahl = false;
    }
    if (!erstes) {
      ZeileMelden(datei_, zeile,
                  "'<skala" + (zahl ? " " + leser_.Token() : std::string()) + "' " +
                      (skalaZeile_ != 0 ? "steht schon in Zeile " + std::to_string(skalaZeile_)
                                        : "steht nicht am Anfang der Rangliste") +
                      " und wird uebergangen.",
                  meldungen_);
      return;
    }
    skalaZeile_ = zeile;
    if (!zahl) {
      ZeileMelden(datei_, zeile,
                  "nach '<skala' fehlt die Prozentzahl; die Punkte gelten unskaliert.", meldungen_);
    } else if (!IstSkala(leser_.Token())) {
      ZeileMelden(datei_, zeile,
                  "'<skala " + leser_.Token() + "': die Skala muss eine ganze Zahl von " +
                      std::to_string(CSpiel::kSkalaMin) + " bis " +
                      std::to_string(CSpiel::kSkalaMax) + " sein; die Punkte gelten unskaliert.",
                  meldungen_);
    } else {
      skala_ = Zahl(leser_.Token());
    }
  }

  CTokenLeser leser_;
  const std::string& datei_;
  CMeldungen& meldungen_;
  bool vorrat_ = false;  // the current token is read but not yet handed out
  bool kopf_ = true;     // no entry has begun: "<skala" and "<elo" belong here
  int skalaZeile_ = 0;   // of the first "<skala"
  int eloZeile_ = 0;     // of the first "<elo"
  bool eloFehler_ = false;
  SEloRegel elo_;
  std::int32_t skala_ = CSpiel::kSkalaNormal;
};

}  // namespace

void RanglisteLesen(CSpielplan& plan, std::istream& ein, CMeldungen& meldungen,
                    const std::string& datei) {
  CRanglistenWorte leser(ein, datei, meldungen);
  // The latest entry's leading token and its line, kept until a name follows:
  // a "<skala" read in search of the name replaces the reader's token.
  bool fuehrend = false;
  std::string fuehrendesWort;
  std::int32_t fuehrendeZeile = 0;
  const auto fuehrendLesen = [&] {
    fuehrend = leser.Lies();
    fuehrendesWort = leser.Token();
    fuehrendeZeile = leser.Zeile();
  };
  fuehrendLesen();
  while (!leser.Ende()) {
    if (!leser.Lies()) break;
    fuehrend = false;
    std::string name = leser.Token();
    const std::int32_t zeile = leser.Zeile();  // of the name's first word
    bool punkte = false;
    while ((punkte = leser.Lies()) && Zahl(leser.Token()) == 0) name += " " + leser.Token();
    if (!punkte) {
      ZeileMelden(
          datei, zeile,
          "Eintrag '" + name + "' am Dateiende hat keine Punkte und wird nicht aufgenommen.",
          meldungen);
      break;
    }
    if (!plan.AddTeam(STeam{name, Zahl(leser.Token()), 0})) {
      meldungen.Melden("Mannschaft '" + name +
                       "' nicht aufgenommen: der Spielplan ist schon geladen.");
    }
    fuehrendLesen();
  }
  if (fuehrend) {
    ZeileMelden(datei, fuehrendeZeile,
                "Eintrag '" + fuehrendesWort +
                    "' am Dateiende hat weder Namen noch Punkte und wird nicht aufgenommen.",
                meldungen);
  }
  plan.SetSkala(leser.Skala());
  plan.SetElo(leser.Elo());
}

}  // namespace wm
