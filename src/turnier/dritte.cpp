// The ranking of places across groups ("<dritte"): CGruppe's members for an
// entry that plays no match but ranks the teams of its slots by their record
// in the entries they come from.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "basis/team.h"
#include "basis/zufall.h"
#include "turnier/drittedaten.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"
#include "wertung/regelweg.h"
#include "wertung/regelwertung.h"

namespace wm {

void CGruppe::SetDritte(SDritte wertung) {
  wertung.slots = links_;
  const std::size_t n = links_.size();
  dritte_ = std::move(wertung);
  rangfolge_.assign(n, 0);
  bilanzen_.assign(n, SBilanz{});
  // The placed qualifiers, then the qualifier of each entry.
  plaetze_.assign(n + dritte_->herkunft.size(), 0);
  // A set of at most 16 entries finds its row in a table by the set.
  SDritte& d = *dritte_;
  d.tafel.clear();
  if (d.tabelle && d.herkunft.size() <= 16) {
    d.tafel.assign(std::size_t{1} << d.herkunft.size(), -1);
    for (const auto& [menge, index] : d.mengen) d.tafel[menge] = static_cast<std::int16_t>(index);
  }
  for (std::size_t i = 0; i < n; ++i) rangfolge_[i] = static_cast<int>(i);
  zeileZuletzt_ = 0;
  spiele_.clear();
  gebaut_ = false;
  direkt_ = false;
}

const CGruppe* CGruppe::Herkunft(const CLink& slot, std::int32_t& platz) {
  // A place of another ranking across groups stands for the place of the
  // entry the team came from there.
  const CGruppe* quelle = slot.GetGruppe();
  platz = slot.GetPlatz();
  while (quelle != nullptr && quelle->IstDritte()) {
    const CLink& weiter = quelle->Slot(platz);
    quelle = weiter.GetGruppe();
    platz = weiter.GetPlatz();
  }
  return quelle;
}

SBilanz CGruppe::BilanzIn(const CGruppe& quelle, const STeam* team) {
  // What CSpiel::PunkteVon, ToreVon and GGToreVon give, summed, written as
  // selections the compiler turns into conditional moves: results are
  // random, and branches on them would be mispredicted half the time.
  SBilanz bilanz;
  for (const CSpiel& spiel : quelle.Spiele()) {
    const bool eins = team == spiel.Link1().Aufgeloest();
    const bool zwei = team == spiel.Link2().Aufgeloest();
    const std::int64_t a = spiel.tore1;
    const std::int64_t b = spiel.tore2;
    const std::int64_t punkteEins = PunkteFuer(a, b);
    const std::int64_t ausZwei = zwei ? PunkteFuer(b, a) : 0;
    bilanz.punkte += (eins && punkteEins != 0) ? punkteEins : ausZwei;
    const std::int64_t tore = eins ? a : (zwei ? b : 0);
    const std::int64_t gegentore = eins ? b : (zwei ? a : 0);
    bilanz.tore += tore;
    bilanz.differenz += tore - gegentore;
  }
  return bilanz;
}

inline SBilanz CGruppe::BilanzAufPlatz(const CGruppe& quelle, std::int32_t platz) {
  // The fixtures are every pair of the entry's slots, numbered when they
  // were built; the slot now at `platz` took part in those with its number.
  const CLink& slot = quelle.Slot(platz);
  const int n = quelle.AnzahlTeams();
  const int s = slot.nummer_;
  if (s < 0 || s >= n || quelle.spiele_.size() != static_cast<std::size_t>(n * (n - 1) / 2)) {
    return BilanzIn(quelle, slot.Aufgeloest());
  }
  SBilanz bilanz;
  for (int o = 0; o < n; ++o) {
    if (o == s) continue;
    const int i = s < o ? s : o;
    const int k = s < o ? o : s;
    const CSpiel& spiel = quelle.spiele_[static_cast<std::size_t>(SpielNummer(i, k, n))];
    const std::int64_t tore = s < o ? spiel.tore1 : spiel.tore2;
    const std::int64_t gegentore = s < o ? spiel.tore2 : spiel.tore1;
    bilanz.punkte += PunkteFuer(tore, gegentore);
    bilanz.tore += tore;
    bilanz.differenz += tore - gegentore;
  }
  return bilanz;
}

template <class Ziehe>
void CGruppe::DritteWerten(Ziehe& ziehe) {
  SDritte& w = *dritte_;
  const int n = static_cast<int>(w.slots.size());
  int* reihe = rangfolge_.data();
  losUeberSchnitt_ = false;
  for (int i = 0; i < n; ++i) {
    const STeam* team = w.slots[i].GetTeam();
    std::int32_t platz = 0;
    const CGruppe* quelle = Herkunft(w.slots[i], platz);
    if (team == nullptr || quelle == nullptr) return;  // the reader fills every slot
    bilanzen_[i] = BilanzAufPlatz(*quelle, platz);
  }
  DritteRangieren(ZiehungVon(ziehe));

  // The first N go through; a row of the allocation table puts them on
  // their places.
  const int weiter = w.weiter;
  zeileZuletzt_ = 0;
  const int* vorn = reihe;
  if (w.tabelle) {
    std::uint64_t menge = 0;
    for (int k = 0; k < weiter; ++k) menge |= std::uint64_t{1} << w.herkunftVon[reihe[k]];
    int index = -1;
    if (!w.tafel.empty()) {
      index = w.tafel[menge];
    } else {
      const auto treffer = std::lower_bound(w.mengen.begin(), w.mengen.end(),
                                            std::pair<std::uint64_t, int>{menge, -1});
      if (treffer != w.mengen.end() && treffer->first == menge) index = treffer->second;
    }
    if (index >= 0) {
      // The qualifier of each entry, then the row's order of entries.
      int* vonHerkunft = plaetze_.data() + n;
      for (int k = 0; k < weiter; ++k) vonHerkunft[w.herkunftVon[reihe[k]]] = reihe[k];
      const std::vector<int>& zeile = w.zeilen[static_cast<std::size_t>(index)];
      int* platz = plaetze_.data();
      for (int k = 0; k < weiter; ++k) platz[k] = vonHerkunft[zeile[static_cast<std::size_t>(k)]];
      zeileZuletzt_ = w.zeilenNummer[static_cast<std::size_t>(index)];
      vorn = platz;
    } else {
      zeileZuletzt_ = -1;
    }
  }
  for (int k = 0; k < n; ++k) {
    links_[static_cast<std::size_t>(k)] = w.slots[k < weiter ? vorn[k] : reihe[k]];
  }
}

namespace {

// The working memory of a ranking across groups, by slot. It only grows, so
// that a run allocates nothing once the largest ranking of its thread has
// been ranked.
struct SDritteArbeit {
  std::vector<std::int64_t> zahlen;  // points, difference, goals, wins, key
  std::vector<const SFakten*> fakten;
  std::vector<STeam*> team;

  void Groesse(int anzahl) {
    const auto n = static_cast<std::size_t>(anzahl);
    if (team.size() >= n) return;
    zahlen.resize(5 * n);
    fakten.resize(n);
    team.resize(n);
  }
};

SDritteArbeit& DritteArbeit(int anzahl) {
  thread_local SDritteArbeit arbeit;
  arbeit.Groesse(anzahl);
  return arbeit;
}

}  // namespace

void CGruppe::DritteRangieren(SZiehung ziehe) {
  const SDritte& d = *dritte_;
  const int n = static_cast<int>(d.slots.size());
  const auto m = static_cast<std::size_t>(n);
  SDritteArbeit& arbeit = DritteArbeit(n);
  std::int64_t* punkte = arbeit.zahlen.data();
  std::int64_t* differenz = punkte + m;
  std::int64_t* tore = punkte + 2 * m;
  std::int64_t* siege = punkte + 3 * m;
  std::int64_t* schluessel = punkte + 4 * m;
  int* reihe = rangfolge_.data();
  for (int i = 0; i < n; ++i) {
    const SBilanz& b = bilanzen_[static_cast<std::size_t>(i)];
    punkte[i] = b.punkte;
    differenz[i] = b.differenz;
    tore[i] = b.tore;
  }
  // Wins only when the list reads them.
  if (weg_.dritteSiege) {
    for (int i = 0; i < n; ++i) {
      const STeam* team = d.slots[static_cast<std::size_t>(i)].Aufgeloest();
      std::int32_t platz = 0;
      siege[i] = 0;
      for (const CSpiel& spiel : Herkunft(d.slots[static_cast<std::size_t>(i)], platz)->Spiele()) {
        siege[i] += (spiel.Link1().Aufgeloest() == team && spiel.tore1 > spiel.tore2) ||
                    (spiel.Link2().Aufgeloest() == team && spiel.tore2 > spiel.tore1);
      }
    }
  }

  // The leading criteria that are figures of the matches, ordered by at
  // once (slots alike in all of them in the order of the file); only runs
  // level on all of them go on criterion by criterion from there.
  const SFuehrend& fuehrend = weg_.dritte;
  const std::int64_t* figur[kFuehrendeFelder];
  for (int c = 0; c < fuehrend.anzahl; ++c) {
    const EKriterium art = fuehrend.art[static_cast<std::size_t>(c)];
    figur[c] = art == EKriterium::kPunkte         ? punkte
               : art == EKriterium::kTordifferenz ? differenz
               : art == EKriterium::kTore         ? tore
                                                  : siege;
  }
  // Runs level are marked by bits, for at most 32 slots.
  std::uint64_t gleich = 0;
  const bool kurz =
      fuehrend.anzahl > 0 && n <= 32 && NachFigurenOrdnen(figur, fuehrend.anzahl, n, reihe, gleich);
  if (kurz && gleich == 0) return;

  STeam** team = arbeit.team.data();
  const SFakten** fakten = arbeit.fakten.data();
  for (int i = 0; i < n; ++i) {
    team[i] = d.slots[static_cast<std::size_t>(i)].Aufgeloest();
    std::int32_t platz = 0;
    fakten[i] = &Herkunft(d.slots[static_cast<std::size_t>(i)], platz)->Fakten();
    schluessel[i] = 0;
  }
  if (!weg_.dritteSiege) {
    for (int i = 0; i < n; ++i) siege[i] = 0;
  }
  SRegelWertung w;
  w.anzahl = n;
  w.kriterien = &regeln_.dritte;
  w.team = team;
  w.punkte = punkte;
  w.differenz = differenz;
  w.tore = tore;
  w.siege = siege;
  w.reihenfolge = &fakten_;
  w.fairplay = fakten;
  // The documented ranking keeps the order of the file among equal
  // records; a rule set's ranking orders them as its groups do.
  w.stabil = !nachRegeln_;
  w.ziehe = ziehe;
  w.reihe = reihe;
  w.schluessel = schluessel;
  w.schnitt = d.weiter;
  w.losUeberSchnitt = &losUeberSchnitt_;
  if (kurz) {
    NachRegelnWeiter(w, static_cast<unsigned>(gleich), static_cast<std::size_t>(fuehrend.anzahl));
    return;
  }
  for (int i = 0; i < n; ++i) reihe[i] = i;
  NachRegelnWerten(w);
}

void CGruppe::DritteSpielen(std::ostream* drucken) {
  Zufall().Ziehungen([this](auto ziehe) { DritteWerten(ziehe); });
  if (drucken != nullptr) DruckeDritte(*drucken);
}

void CGruppe::DritteStill(CVorrat& vorrat) {
  auto ziehe = [&vorrat] { return vorrat.Ziehe(); };
  DritteWerten(ziehe);
}

namespace {

std::string Wort(std::int64_t anzahl, const char* eins, const char* mehr) {
  return std::to_string(anzahl) + " " + (anzahl == 1 ? eins : mehr);
}

// A goal difference with its sign: +2, 0, -1.
struct SMitVorzeichen {
  std::int64_t zahl;
};
std::ostream& operator<<(std::ostream& aus, SMitVorzeichen z) {
  if (z.zahl > 0) aus << '+';
  return aus << z.zahl;
}

}  // namespace

std::string CGruppe::WeitereKriterien(const CGruppe& quelle, const STeam* team) const {
  // The figures of the rule set's further criteria that the team has.
  std::string text;
  for (const SKriterium& kriterium : regeln_.dritte) {
    std::int64_t wert = 0;
    if (kriterium.art == EKriterium::kSiege) {
      for (const CSpiel& spiel : quelle.Spiele()) {
        wert += (spiel.Link1().Aufgeloest() == team && spiel.tore1 > spiel.tore2) ||
                (spiel.Link2().Aufgeloest() == team && spiel.tore2 > spiel.tore1);
      }
      text += ", " + Wort(wert, "Sieg", "Siege");
    } else if ((kriterium.art == EKriterium::kFairplay ||
                kriterium.art == EKriterium::kStrafpunkte) &&
               quelle.Fakten().Fairplay(team, wert)) {
      text += (kriterium.art == EKriterium::kFairplay ? ", Fairplay " : ", Strafpunkte ") +
              std::to_string(wert);
    } else if (kriterium.art == EKriterium::kReihenfolge && fakten_.Rang(team, wert)) {
      text += ", Reihenfolge " +
              std::to_string(static_cast<std::int64_t>(fakten_.reihenfolge.size()) - wert + 1);
    }
  }
  return text;
}

void CGruppe::DruckeDritte(std::ostream& aus) const {
  const SDritte& w = *dritte_;
  aus << std::endl << "Wertung " << name_ << std::endl << "~~~~~~~~" << std::endl;
  for (std::size_t k = 0; k < rangfolge_.size(); ++k) {
    const std::size_t i = static_cast<std::size_t>(rangfolge_[k]);
    const STeam* team = w.slots[i].Aufgeloest();
    std::int32_t platz = 0;
    const CGruppe* quelle = Herkunft(w.slots[i], platz);
    if (team == nullptr || quelle == nullptr) return;
    const SBilanz& bilanz = bilanzen_[i];
    aus << "  " << k + 1 << ". " << team->name << " ("
        << (quelle->IstKoSpiel() ? "Spiel " : "Gruppe ") << quelle->Name()
        << "): " << Wort(bilanz.punkte, "Punkt", "Punkte") << ", Tordifferenz "
        << SMitVorzeichen{bilanz.differenz} << ", " << Wort(bilanz.tore, "Tor", "Tore")
        << (nachRegeln_ ? WeitereKriterien(*quelle, team) : std::string())
        << (static_cast<std::int32_t>(k) < w.weiter ? ", weiter" : "") << std::endl;
  }
  if (zeileZuletzt_ > 0) {
    std::size_t r = 0;
    while (w.zeilenNummer[r] != zeileZuletzt_) ++r;
    aus << "Zeile " << zeileZuletzt_ << " der Zuordnung:";
    for (int h : w.zeilen[r]) aus << " " << w.herkunft[static_cast<std::size_t>(h)]->Name();
    aus << std::endl;
  } else if (zeileZuletzt_ < 0) {
    // The set of the qualifiers' entries, in the order of the slots.
    std::uint64_t menge = 0;
    for (std::int32_t k = 0; k < w.weiter; ++k) {
      menge |= std::uint64_t{1}
               << w.herkunftVon[static_cast<std::size_t>(rangfolge_[static_cast<std::size_t>(k)])];
    }
    aus << "Keine Zeile der Zuordnung fuer";
    for (std::size_t h = 0; h < w.herkunft.size(); ++h) {
      if (menge & (std::uint64_t{1} << h)) aus << " " << w.herkunft[h]->Name();
    }
    aus << "; die Plaetze folgen der Rangfolge." << std::endl;
  }
}

}  // namespace wm
