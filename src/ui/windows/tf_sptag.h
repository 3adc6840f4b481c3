#pragma once
// The match-day download window: fetches the match day of a chosen Saturday from the download
// server into the match-day folder and, as the user wishes, reads it for tipping and into the
// results window. The download runs while the window stays responsive; it can be cancelled.

#include <QPixmap>
#include <QTimer>
#include <array>
#include <functional>

#include "net/spieltag_abruf.h"
#include "net/verbindung.h"
#include "ui/fenster_basis.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rw::ui {

class TFspTag final : public FensterBasis {
  Q_OBJECT

 public:
  using Einlesen = std::function<void(const QString& datei)>;

  explicit TFspTag(Kontext& k, QWidget* parent = nullptr);

  // What reads a downloaded file for tipping and into the results window. Without the second,
  // the file is read into the results window's match day of the shared state.
  void SetTippEinlesen(Einlesen f) { tippEinlesen_ = std::move(f); }
  void SetLiveEinlesen(Einlesen f) { liveEinlesen_ = std::move(f); }
  // Where the connection state comes from (the platform's network information by default).
  void SetVerbindungspruefung(std::function<net::Verbindung()> f) { verbindung_ = std::move(f); }
  // The time without progress after which a download gives up (30 s).
  void SetZeitlimit(int ms) { abruf_.SetZeitlimit(ms); }

  void BAbrufenClick();
  void BAbbrechenClick();
  void Timer2Timer();
  void Timer3Timer();

  // The picture Image1 shows: 0 idle, 1 success, 2 failure.
  int Bild() const { return bild_; }
  bool LaedtGerade() const { return abruf_.Laeuft(); }
  QTimer& Timer2() { return timer2_; }
  QTimer& Timer3() { return timer3_; }

 signals:
  // A download ended (after its message and the reads the boxes ask for).
  void AbrufBeendet(bool ok);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Aufbauen();
  void DatenFuellen();
  void EinstellungenLesen();
  void BildZeigen(int nummer);
  void Ergebnis(bool ok);
  void AbrufFertig(const net::AbrufErgebnis& e);
  void Laeuft(bool ja);
  // The server from the field when it is shown and filled, else from the settings; empty when
  // none is set or the text is no address (the user has then been told).
  QString Server();
  void LiveSpieltagLesen(const QString& datei);

  QLabel* Label18_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLabel* Label22_ = nullptr;
  QComboBox* ComboDate2_ = nullptr;
  QPushButton* bsSkinSpeedButton2_ = nullptr;
  QPushButton* BAbbrechen_ = nullptr;
  QLabel* Image1_ = nullptr;
  QWidget* PServer_ = nullptr;
  QLineEdit* edServer_ = nullptr;
  QCheckBox* cbSofort_ = nullptr;
  QCheckBox* cbSofort2_ = nullptr;
  QTimer timer2_;
  QTimer timer3_;
  std::array<QPixmap, 3> ImageList2_;
  int bild_ = 0;

  net::SpieltagAbruf abruf_;
  Einlesen tippEinlesen_;
  Einlesen liveEinlesen_;
  std::function<net::Verbindung()> verbindung_ = net::Verbindungsstand;
  // The download running: its file and whether its match day is still to come.
  QString ziel_;
  bool nochZuKommen_ = false;
};

}  // namespace rw::ui
