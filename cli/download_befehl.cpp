// rwk download: fetches a match day from the download server into the match-day folder.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <iostream>
#include <memory>

#include "befehle.h"
#include "core/day_count.h"
#include "matchday/spieltag_abruf.h"
#include "net/spieltag_abruf.h"
#include "net/verbindung.h"
#include "tipp_eingabe.h"

namespace rwk {

namespace {

// Besides the raw options, mitServer records whether --server was given at all, even with an empty
// value. The default timeout is SpieltagAbruf::kZeitlimitMs converted to whole seconds.
struct DownloadOptionen {
  std::string datum;
  std::string server;
  bool mitServer = false;
  std::string ordner;
  int zeitlimit = rw::net::SpieltagAbruf::kZeitlimitMs / 1000;
};

// The program's messages carry Windows line breaks; the terminal wants its own.
std::string Zeilen(std::string s) {
  // Each CR becomes an LF, so the "\r\r" in messages gives a blank line.
  for (char& c : s)
    if (c == '\r') c = '\n';
  return s;
}

int Fehler(const std::string& text) {
  std::cerr << Zeilen(text) << '\n';
  return 1;
}

// "Abruf"/"Server" of the program's settings, as the download window reads it.
std::string ServerAusEinstellungen(const std::string& ini) {
  // If the path is not an existing regular file, the result is empty, which the caller treats as
  // no server being set.
  if (!QFileInfo(QString::fromStdString(ini)).isFile()) return {};
  const QSettings s(QString::fromStdString(ini), QSettings::IniFormat);
  return s.value(QStringLiteral("Abruf/Server")).toString().toStdString();
}

int DownloadAusfuehren(const DownloadOptionen& opt) {
  std::string grund;
  // A date that cannot be read leaves its reason in grund.
  const std::optional<double> datum = rw::matchday::SpieltagAusText(opt.datum, &grund);
  if (!datum) return Fehler(grund);
  // CLI11 only makes sure the value is an integer, so the range of 1 to 3600 seconds is checked
  // here.
  if (opt.zeitlimit < 1 || opt.zeitlimit > 3600) return Fehler("--timeout nimmt 1 bis 3600 Sekunden.");

  const rw::core::Arbeitsordner ordner = Ordner();
  // An explicit --server wins over the settings file, even when it is empty.
  const std::string server = opt.mitServer ? opt.server : ServerAusEinstellungen(ordner.OptionenIni());
  if (rw::matchday::ServerBasis(server).empty()) {
    // An empty or all-blank server means none is set; any other text that ServerBasis rejects is
    // reported as a bad address.
    if (server.find_first_not_of(" \t") == std::string::npos)
      return Fehler(
          "Es ist kein Download-Server eingestellt.\r\rGeben Sie ihn mit --server an (zum Beispiel "
          "https://example.org) oder tragen Sie ihn in " +
          ordner.OptionenIni() + " im Abschnitt [Abruf] als Server= ein.");
    return Fehler("\"" + server + "\" ist keine Adresse eines Download-Servers (http:// oder https:// und ein Host).");
  }
  const std::string name = rw::matchday::SpieltagDateiname(*datum);
  const QUrl adresse(QString::fromStdString(rw::matchday::SpieltagAdresse(server, name)));
  // The full address is checked again as a QUrl, so a server text that ServerBasis accepts still
  // fails here without a valid host.
  if (!adresse.isValid() || adresse.host().isEmpty())
    return Fehler("\"" + server + "\" ist keine Adresse eines Download-Servers (http:// oder https:// und ein Host).");

  const QString zielOrdner = QString::fromStdString(opt.ordner.empty() ? ordner.SpielPfad : opt.ordner);
  // mkpath creates any missing parent folders and also succeeds when the folder already exists.
  if (!QDir().mkpath(zielOrdner))
    return Fehler("Der Ordner \"" + zielOrdner.toStdString() + "\" kann nicht angelegt werden.");
  const QString ziel = QDir(zielOrdner).absoluteFilePath(QString::fromStdString(name));

  // A QCoreApplication is created only when none exists and is destroyed by the unique_ptr when
  // the function returns. argc and argv are static because Qt keeps references to them for the
  // application's lifetime.
  std::unique_ptr<QCoreApplication> app;
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char programm[] = "rwk";
    static char* argv[] = {programm, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  // Local addresses skip the offline check, so a server on this machine works without a
  // connection.
  if (!rw::net::IstLokal(adresse) && rw::net::Verbindungsstand() == rw::net::Verbindung::Getrennt)
    return Fehler(std::string(rw::matchday::kMeldungOffline));

  const int zeitlimitMs = opt.zeitlimit * 1000;
  const rw::net::AbrufErgebnis e = rw::net::AbrufenUndWarten(adresse, ziel, zeitlimitMs);
  if (e.art != rw::net::AbrufErgebnis::Art::Gespeichert)
    return Fehler(
        rw::net::AbrufMeldung(e, rw::matchday::NochZuKommen(*datum, rw::core::Now()), zeitlimitMs).toStdString());
  // On success the only output on standard output is the saved file's path.
  std::cout << ziel.toStdString() << '\n';
  return 0;
}

}  // namespace

void DownloadAnmelden(CLI::App& app) {
  auto opt = std::make_shared<DownloadOptionen>();
  CLI::App* cmd = app.add_subcommand(
      "download", "Lädt einen Spieltag vom Download-Server in den Spieltag-Ordner und nennt die gespeicherte Datei.");
  cmd->add_option("DATUM", opt->datum, "Der erste Tag des Spieltags, ein Samstag (TT.MM.JJJJ)")->required();
  cmd->add_option("--server", opt->server, "Der Download-Server (sonst [Abruf] Server= in optionen.ini)");
  cmd->add_option("--dir", opt->ordner, "Der Ordner für die Datei (sonst der Spieltag-Ordner)");
  cmd->add_option("--timeout", opt->zeitlimit, "Sekunden ohne Daten, nach denen der Download aufgibt (30)");
  cmd->callback([opt, cmd] {
    // count tells an empty --server apart from no --server, which falls back to the settings file.
    opt->mitServer = cmd->count("--server") > 0;
    throw CLI::RuntimeError(DownloadAusfuehren(*opt));
  });
}

}  // namespace rwk
