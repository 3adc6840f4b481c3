// The match-day download against a server on 127.0.0.1:
//   one GET streamed into a scratch file that replaces the target (the program's way; the
//   replacement syncs the file to disk, which on a real disk costs more than the GETs: run it
//   with TMPDIR=/dev/shm to compare the network work alone);
//   the baseline: a GET into the scratch file, then a second GET copied into the target in
//   blocks of 1024 bytes while it is read;
//   the date list, by arithmetic and by the day-by-day walk back to the last Saturday.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <cmath>

#include "../tests/net/test_server.h"
#include "core/day_count.h"
#include "matchday/spieltag_abruf.h"
#include "net/spieltag_abruf.h"

namespace {

const QString kPfad = QStringLiteral("/downloads/spieltage/13032021.sptag");

struct Umgebung {
  TestServer server;
  QTemporaryDir dir;
  Umgebung() { server.Setzen(kPfad, TestAntwort{200, QByteArray(1648, 'S')}); }
  QUrl Adresse() const { return server.Adresse(kPfad); }
  QString Ziel() const { return dir.filePath(QStringLiteral("13032021.sptag")); }
};

// Made in main, after the application object and gone before it.
Umgebung* umgebung = nullptr;
Umgebung& U() { return *umgebung; }

// One GET copied into `datei` in blocks of at most 1024 bytes as they are read; the body's size.
qint64 KopierenInBloecken(QNetworkAccessManager& nam, const QUrl& adresse, const QString& datei) {
  QNetworkRequest anfrage(adresse);
  anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QFile f(datei);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  QNetworkReply* r = nam.get(anfrage);
  qint64 n = 0;
  const auto lesen = [&] {
    char block[1024];
    for (qint64 k; (k = r->read(block, sizeof block)) > 0; n += k) f.write(block, k);
  };
  QObject::connect(r, &QNetworkReply::readyRead, lesen);
  QEventLoop schleife;
  QObject::connect(r, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
  schleife.exec();
  lesen();
  r->deleteLater();
  return n;
}

// One client for all downloads, as the window keeps it.
void BM_AbrufEinmalErsetzen(benchmark::State& state) {
  Umgebung& u = U();
  rw::net::SpieltagAbruf abruf;
  QEventLoop schleife;
  bool ok = true;
  QObject::connect(&abruf, &rw::net::SpieltagAbruf::Fertig, &schleife, [&](const rw::net::AbrufErgebnis& e) {
    ok = e.art == rw::net::AbrufErgebnis::Art::Gespeichert;
    schleife.quit();
  });
  for (auto _ : state) {
    abruf.Starten(u.Adresse(), u.Ziel());
    schleife.exec();
    if (!ok) state.SkipWithError("Download fehlgeschlagen");
  }
}
BENCHMARK(BM_AbrufEinmalErsetzen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a client made for each download, as rwk does.
void BM_AbrufEinmalNeuerClient(benchmark::State& state) {
  Umgebung& u = U();
  for (auto _ : state) {
    const rw::net::AbrufErgebnis e = rw::net::AbrufenUndWarten(u.Adresse(), u.Ziel());
    if (e.art != rw::net::AbrufErgebnis::Art::Gespeichert) state.SkipWithError("Download fehlgeschlagen");
  }
}
BENCHMARK(BM_AbrufEinmalNeuerClient)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AbrufZweimalBaseline(benchmark::State& state) {
  Umgebung& u = U();
  QNetworkAccessManager nam;
  const QString scratch = u.dir.filePath(QStringLiteral("tmp.tmp"));
  for (auto _ : state) {
    if (KopierenInBloecken(nam, u.Adresse(), scratch) > 3) KopierenInBloecken(nam, u.Adresse(), u.Ziel());
  }
}
BENCHMARK(BM_AbrufZweimalBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpieltagDaten(benchmark::State& state) {
  const double jetzt = rw::core::DayCountFromDate(2030, 12, 31) + 0.5;
  for (auto _ : state) benchmark::DoNotOptimize(rw::matchday::SpieltagDaten(jetzt));
}
BENCHMARK(BM_SpieltagDaten);

// The plain way: the last Saturday found by stepping back one day at a time, then every date
// from the first match day while it is earlier than that Saturday + 7, and one more.
void BM_SpieltagDatenSchrittweise(benchmark::State& state) {
  const double jetzt = rw::core::DayCountFromDate(2030, 12, 31) + 0.5;
  for (auto _ : state) {
    double samstag = std::trunc(jetzt);
    while (rw::core::DayOfWeekMondayFirst(samstag) != 6) samstag -= 1;
    std::vector<double> daten;
    double d = rw::matchday::ErsterSpieltag();
    for (; d < samstag + 7; d += 7) daten.push_back(d);
    daten.push_back(d);
    benchmark::DoNotOptimize(daten.data());
  }
}
BENCHMARK(BM_SpieltagDatenSchrittweise);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  auto u = std::make_unique<Umgebung>();
  umgebung = u.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  u.reset();
  benchmark::Shutdown();
  return 0;
}
