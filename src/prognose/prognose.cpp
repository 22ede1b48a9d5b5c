#include "prognose/prognose.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "basis/fortschritt.h"
#include "basis/zufall.h"
#include "lesen/optionen.h"

namespace wm {

void CPrognose::Laufen(std::uint32_t laeufe) {
  CFortschritt fortschritt(laeufe);
  for (std::uint32_t lauf = 0; lauf < laeufe; ++lauf) {
    fortschritt.Schritt();
    for (CGruppe* gruppe : eintraege_) gruppe->Simulieren(nullptr);
    plan_.LaufEnde();
    ++gesamt_.laeufe;
    Zaehlen(eintraege_, plan_, gesamt_);
  }
  fortschritt.Ende();
}

void CPrognose::LaufenInBloecken(std::uint64_t laeufe, std::uint32_t seed, unsigned threads,
                                 bool (*halt)()) {
  const std::uint64_t bloecke = (laeufe + kBlock - 1) / kBlock;
  threads = std::clamp<unsigned>(threads, 1, kThreadsMax);
  if (bloecke < threads) threads = static_cast<unsigned>(std::max<std::uint64_t>(bloecke, 1));

  // Blocks are handed out one at a time to whichever thread is free; the
  // runs done are added up per block for the progress line.
  std::atomic<std::uint64_t> naechster{0};
  std::atomic<std::uint64_t> erledigt{0};
  std::mutex sperre;
  std::condition_variable fertig;
  unsigned fertigeThreads = 0;

  // One thread: a copy of the plan with its fixtures, the standing every
  // block starts from, and counts of its own.
  auto arbeiten = [&](SZaehlung& ergebnis) {
    CSpielplan plan;
    plan.KopieVon(plan_);
    std::vector<CGruppe*> eintraege;
    for (CGruppe& gruppe : plan.Gruppen()) {
      gruppe.ErstelleSpielplan();
      eintraege.push_back(&gruppe);
    }
    const std::vector<CGruppe> anfang(plan.Gruppen().begin(), plan.Gruppen().end());
    // Counted here, on this thread's own stack and heap, and handed over at
    // the end: no cache line is shared with another thread while it runs.
    SZaehlung z = LeereZaehlung();
    // A block once taken is played to its end: the blocks counted are always
    // the first ones.
    for (std::uint64_t block;
         (halt == nullptr || !halt()) && (block = naechster.fetch_add(1)) < bloecke;) {
      // Same size as before: the copies reuse the entries' memory.
      for (std::size_t e = 0; e < eintraege.size(); ++e) *eintraege[e] = anfang[e];
      // This thread's generator object is the block's, so that a ranking
      // that goes the general way draws from the block's generator too.
      Zufall().SetGenerator(pcg32(seed, block));
      CVorrat& vorrat = Zufall().Vorrat();
      const std::uint64_t laenge = std::min<std::uint64_t>(kBlock, laeufe - block * kBlock);
      for (std::uint64_t lauf = 0; lauf < laenge; ++lauf) {
        for (CGruppe* gruppe : eintraege) gruppe->SpieleStill(vorrat);
        plan.LaufEnde();
        ++z.laeufe;
        Zaehlen(eintraege, plan, z);
      }
      erledigt.fetch_add(laenge, std::memory_order_relaxed);
    }
    ergebnis = std::move(z);
    const CSpielplan::SVerfehlt verfehlt = plan.VerfehlteLaeufe();
    std::lock_guard<std::mutex> lock(sperre);
    plan_.VerfehlteAddieren(verfehlt);
    ++fertigeThreads;
    fertig.notify_one();
  };

  std::vector<SZaehlung> zaehlungen(threads);
  std::vector<std::thread> arbeiter;
  arbeiter.reserve(threads);
  CFortschritt fortschritt(laeufe);
  for (unsigned t = 0; t < threads; ++t) arbeiter.emplace_back(arbeiten, std::ref(zaehlungen[t]));
  if (fortschritt.AufTerminal()) {
    // This thread only looks at the total now and then, ten times a second.
    std::unique_lock<std::mutex> lock(sperre);
    while (!fertig.wait_for(lock, std::chrono::milliseconds(100),
                            [&] { return fertigeThreads == threads; })) {
      fortschritt.Stand(erledigt.load(std::memory_order_relaxed));
    }
  }
  for (std::thread& thread : arbeiter) thread.join();
  fortschritt.Ende();

  // Whole numbers: the sums are the same in any order and with any split of
  // the blocks among the threads.
  auto addiere = [](std::vector<std::uint64_t>& summe, const std::vector<std::uint64_t>& teil) {
    for (std::size_t i = 0; i < summe.size(); ++i) summe[i] += teil[i];
  };
  for (const SZaehlung& z : zaehlungen) {
    addiere(gesamt_.anzahl, z.anzahl);
    addiere(gesamt_.platz, z.platz);
    addiere(gesamt_.weiter, z.weiter);
    addiere(gesamt_.dritter, z.dritter);
    addiere(gesamt_.endspiel, z.endspiel);
    addiere(gesamt_.punkte, z.punkte);
    addiere(gesamt_.wennLaeufe, z.wennLaeufe);
    addiere(gesamt_.wennAnzahl, z.wennAnzahl);
    addiere(gesamt_.wennPunkte, z.wennPunkte);
    addiere(gesamt_.wennPlatz, z.wennPlatz);
    addiere(gesamt_.punkteAnzahl, z.punkteAnzahl);
    addiere(gesamt_.punkteErreicht, z.punkteErreicht);
    gesamt_.laeufe += z.laeufe;
  }
}

}  // namespace wm
