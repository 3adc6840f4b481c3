// Writes the sample data of data/samples: a coming match day, the same match day played with
// results and quotas, a tip structure and a few tip rows.
//   build/beispieldaten ZIELORDNER
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "core/day_count.h"
#include "core/encodings.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "matchday/quotenfaktor.h"
#include "matchday/tipp_spieltag.h"
#include "tipping/struktur_getippt.h"

namespace {

using rw::matchday::TSpieltag;

struct Spiel {
  const char* heim;
  const char* gast;
  int tag, stunde, minute;  // kick-off in March 2024
  double p1, p0, p2;        // tendencies in percent
  int liga;
  // The played match day: goals (-1: not played) and whether the sign was drawn by lot.
  int tore1, tore2;
  char gelost;  // the sign drawn for a match without a result, else 0
};

// Match day of Saturday, 16 March 2024: Bundesliga from Friday to Sunday and four matches of
// the second division, with the short club names of the pool lists.
const Spiel kSpiele[13] = {
    {"Dortmund", "Frankfurt", 15, 20, 30, 51.8, 25.4, 22.8, 1, 3, 1, 0},
    {"Bayern München", "Mainz", 16, 15, 30, 78.6, 13.1, 8.3, 1, 8, 1, 0},
    {"Wolfsburg", "Freiburg", 16, 15, 30, 38.2, 30.5, 31.3, 1, 1, 1, 0},
    {"Heidenheim", "Bremen", 16, 15, 30, 35.4, 29.1, 35.5, 1, 1, 1, 0},
    {"Hoffenheim", "VfL Bochum", 16, 15, 30, 55.7, 23.6, 20.7, 1, 0, 2, 0},
    {"Augsburg", "Union Berlin", 16, 15, 30, 41.3, 30.2, 28.5, 1, 2, 0, 0},
    {"RB Leipzig", "M'gladbach", 16, 18, 30, 63.4, 20.9, 15.7, 1, 3, 1, 0},
    {"Leverkusen", "Stuttgart", 17, 15, 30, 58.1, 23.2, 18.7, 1, 2, 2, 0},
    {"1. FC Köln", "Darmstadt", 17, 17, 30, 47.5, 27.9, 24.6, 1, 2, 0, 0},
    {"Hamburger SV", "Hannover", 16, 13, 0, 50.2, 26.3, 23.5, 2, 1, 0, 0},
    {"FC St. Pauli", "Düsseldorf", 16, 13, 0, 46.4, 28.3, 25.3, 2, 1, 2, 0},
    {"Hertha BSC", "K'lautern", 17, 13, 30, 54.0, 25.1, 20.9, 2, -1, -1, '1'},
    {"Karlsruhe", "Schalke 04", 17, 13, 30, 44.2, 26.6, 29.2, 2, 2, 2, 0},
};

TSpieltag Kommend() {
  TSpieltag s;
  s.datum = rw::core::DayCountFromDate(2024, 3, 16);
  for (int a = 1; a <= 13; ++a) {
    const Spiel& sp = kSpiele[a - 1];
    s.team[a][1] = sp.heim;
    s.team[a][2] = sp.gast;
    s.anpfiff[a] = rw::core::DayCountFromDateTime(2024, 3, sp.tag, sp.stunde, sp.minute, 0);
    s.liga[a] = sp.liga;
    const double p[4] = {0, sp.p1, sp.p0, sp.p2};
    // Outcomes by falling tendency; the favourite is class 1, the second class 2, the last
    // class 3, or class 4 when it is given less than ten percent.
    int rang[3] = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j)
        if (p[rang[j]] > p[rang[i]]) std::swap(rang[i], rang[j]);
    for (int r = 0; r < 3; ++r) {
      const int k = rang[r];
      s.tendenz[a][k] = p[k];
      s.Rang[a][r + 1] = static_cast<std::uint8_t>(k);
      s.tendnum[a][k] = static_cast<std::uint8_t>(r < 2 ? r + 1 : (p[k] < 10 ? 4 : 3));
    }
  }
  return s;
}

TSpieltag Gespielt(const TSpieltag& kommend) {
  rw::matchday::ErgebnisStand e;
  rw::core::SignDigits reihe{};
  int wechsel = 0;
  int anzahl[4] = {};
  for (int a = 1; a <= 13; ++a) {
    const Spiel& sp = kSpiele[a - 1];
    auto& z = e.spiel[static_cast<std::size_t>(a)];
    char zeichen = sp.gelost;
    if (sp.tore1 >= 0) {
      z.heim = std::to_string(sp.tore1);
      z.gast = std::to_string(sp.tore2);
      zeichen = sp.tore1 > sp.tore2 ? '1' : sp.tore1 == sp.tore2 ? '0' : '2';
    } else {
      // Not played: no result in goals.
      z.heim = std::string(1, 'A');
      z.gast = z.heim;
    }
    z.zeichen = std::string(1, zeichen);
    z.ende = true;
    reihe[static_cast<std::size_t>(a - 1)] = zeichen - '0';
    anzahl[rw::core::SignIndexOfDigit(zeichen - '0')]++;
    if (a > 1 && reihe[static_cast<std::size_t>(a - 1)] != reihe[static_cast<std::size_t>(a - 2)]) ++wechsel;
  }
  e.Umsatz = 1184920.0;
  e.Quoten = {0, 31564.70, 1270.40, 98.50, 11.20};
  e.qFaktor = rw::matchday::QAnzeige(rw::matchday::QF(kommend, reihe));
  e.tzWechsel = std::to_string(wechsel);
  for (int i = 1; i <= 3; ++i) e.tzAnzahl[static_cast<std::size_t>(i)] = std::to_string(anzahl[i]);
  TSpieltag s = rw::matchday::SpieltagMitErgebnissen(kommend, e);
  for (int a = 1; a <= 13; ++a) s.auslosung[a] = kSpiele[a - 1].gelost != 0;
  return s;
}

// Six bankers on the clear favourites, four two-ways and three three-ways: 432 rows.
rw::tipping::TStrukturGetippt Struktur() {
  const char* zeichen[13] = {"10", "1", "102", "102", "1", "102", "1", "1", "10", "1", "10", "1", "12"};
  rw::tipping::TStrukturGetippt s;
  for (int i = 1; i <= 13; ++i)
    for (const char* c = zeichen[i - 1]; *c; ++c) s.x[i][rw::core::SignIndexOfDigit(*c - '0')] = true;
  return s;
}

// A few rows of the structure, as a tip-row file (signs joined by ",", CR LF).
const char* kReihen =
    "1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
    "1,1,0,2,1,1,1,1,1,1,1,1,1\r\n"
    "0,1,2,0,1,2,1,1,0,1,0,1,2\r\n"
    "1,1,0,0,1,2,1,1,1,1,0,1,2\r\n"
    "0,1,2,2,1,0,1,1,0,1,1,1,1\r\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: beispieldaten ZIELORDNER\n");
    return 2;
  }
  rw::core::SetNumberLocale(rw::core::German());
  const auto pfad = [&](const char* name) {
    std::string p = argv[1];
    p.append("/").append(name);
    return p;
  };
  try {
    const TSpieltag kommend = Kommend();
    rw::core::DateiAtomarSchreiben(pfad("Beispiel-Spieltag.sptag"), kommend.Schreiben());
    rw::core::DateiAtomarSchreiben(pfad("Beispiel-Spieltag-Ergebnisse.sptag"), Gespielt(kommend).Schreiben());
    rw::core::DateiAtomarSchreiben(pfad("Beispiel-Struktur.strk"), Struktur().Schreiben());
    const std::string reihen = kReihen;
    rw::core::DateiAtomarSchreiben(pfad("Beispiel-Reihen.txt"),
                                   std::span(reinterpret_cast<const std::uint8_t*>(reihen.data()), reihen.size()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
