#include "ui/windows/tf_sptag.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/day_count.h"
#include "matchday/spieltag_abruf.h"
#include "matchday/tipp_spieltag.h"
#include "state/app_state.h"
#include "ui/optionen.h"
#include "ui/prompter.h"
#include "ui/qt_text.h"

namespace rw::ui {

namespace {

const QString kAbruf = QStringLiteral("Abruf");

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The three outcome pictures, 12 x 12: idle (a grey ring), success (a green disc with a tick),
// failure (a red disc with a cross).
std::array<QPixmap, 3> Bilder() {
  std::array<QPixmap, 3> b;
  for (int i = 0; i < 3; ++i) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    if (i == 0) {
      m.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
      m.setBrush(QColor(0xE8, 0xE8, 0xE8));
      m.drawEllipse(QRectF(1, 1, 10, 10));
    } else {
      m.setPen(Qt::NoPen);
      m.setBrush(i == 1 ? QColor(0x1E, 0x9E, 0x3A) : QColor(0xD0, 0x20, 0x20));
      m.drawEllipse(QRectF(0, 0, 12, 12));
      m.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      if (i == 1) {
        m.drawPolyline(QPolygonF({QPointF(3, 6.2), QPointF(5.2, 8.4), QPointF(9, 3.8)}));
      } else {
        m.drawLine(QPointF(3.8, 3.8), QPointF(8.2, 8.2));
        m.drawLine(QPointF(8.2, 3.8), QPointF(3.8, 8.2));
      }
    }
    b[static_cast<std::size_t>(i)] = p;
  }
  return b;
}

// A yes/no setting; the program writes 1 and 0, a hand-edited "true"/"false" is read as meant.
bool LeseSchalter(const Optionen& o, const QString& schluessel, bool vorgabe) {
  const QString t = o.LeseText(kAbruf, schluessel).trimmed().toLower();
  if (t == QLatin1String("0") || t == QLatin1String("false")) return false;
  if (t == QLatin1String("1") || t == QLatin1String("true")) return true;
  return vorgabe;
}

}  // namespace

TFspTag::TFspTag(Kontext& k, QWidget* parent)
    : FensterBasis(k, QStringLiteral("FspTag"), 1020, parent), ImageList2_(Bilder()) {
  // A small fixed window without system buttons, captioned with the program's name alone.
  setWindowTitle(QStringLiteral("Reihenwerk"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  SchliessenKnopf(QStringLiteral("bsSkinSpeedButton3"));
  LeisteAbschliessen();
  Aufbauen();
  setFixedSize(260, 250 + Werkzeugleiste()->sizeHint().height());
  PositionWiederherstellen();
  EinstellungenLesen();
  BildZeigen(0);
  DatenFuellen();

  timer2_.setInterval(300);
  connect(&timer2_, &QTimer::timeout, this, &TFspTag::Timer2Timer);
  timer3_.setInterval(5000);
  timer3_.setSingleShot(true);
  connect(&timer3_, &QTimer::timeout, this, &TFspTag::Timer3Timer);
  timer3_.start();
  connect(&abruf_, &net::SpieltagAbruf::Fertig, this, &TFspTag::AbrufFertig);
}

void TFspTag::Aufbauen() {
  auto* mitte = new QWidget(this);
  auto* v = new QVBoxLayout(mitte);
  v->setContentsMargins(8, 4, 8, 4);
  v->setSpacing(3);

  Label18_ = new QLabel(QStringLiteral("Datenservice - ohne Verpflichtung, ohne Gewähr"), mitte);
  Label18_->setObjectName(QStringLiteral("Label18"));
  QFont klein = Label18_->font();
  klein.setItalic(true);
  klein.setPointSizeF(klein.pointSizeF() * 0.8);
  Label18_->setFont(klein);
  v->addWidget(Label18_);

  Label1_ =
      new QLabel(QStringLiteral("Heruntergeladene Spieltage werden automatisch im Spieltag-Ordner gespeichert"), mitte);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setWordWrap(true);
  v->addWidget(Label1_);

  Label22_ = new QLabel(QStringLiteral("Spieltag (1. Tag)"), mitte);
  Label22_->setObjectName(QStringLiteral("Label22"));
  v->addWidget(Label22_);

  ComboDate2_ = new QComboBox(mitte);
  ComboDate2_->setObjectName(QStringLiteral("ComboDate2"));
  ComboDate2_->setEditable(false);
  v->addWidget(ComboDate2_);

  auto* zeile = new QHBoxLayout;
  bsSkinSpeedButton2_ = new QPushButton(QStringLiteral("Spieltag abrufen"), mitte);
  bsSkinSpeedButton2_->setObjectName(QStringLiteral("bsSkinSpeedButton2"));
  connect(bsSkinSpeedButton2_, &QPushButton::clicked, this, [this] { Aktion([this] { BAbrufenClick(); }); });
  zeile->addWidget(bsSkinSpeedButton2_);
  Image1_ = new QLabel(mitte);
  Image1_->setObjectName(QStringLiteral("Image1"));
  Image1_->setFixedSize(16, 16);
  Image1_->setAlignment(Qt::AlignCenter);
  // Blinking hides the picture; the button row must not move while it does.
  QSizePolicy sp = Image1_->sizePolicy();
  sp.setRetainSizeWhenHidden(true);
  Image1_->setSizePolicy(sp);
  zeile->addWidget(Image1_);
  zeile->addStretch(1);
  BAbbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), mitte);
  BAbbrechen_->setObjectName(QStringLiteral("BAbbrechen"));
  BAbbrechen_->setEnabled(false);
  connect(BAbbrechen_, &QPushButton::clicked, this, [this] { Aktion([this] { BAbbrechenClick(); }); });
  zeile->addWidget(BAbbrechen_);
  v->addLayout(zeile);

  // Offered while no download server is set.
  PServer_ = new QWidget(mitte);
  PServer_->setObjectName(QStringLiteral("PServer"));
  auto* s = new QHBoxLayout(PServer_);
  s->setContentsMargins(0, 0, 0, 0);
  auto* LServer = new QLabel(QStringLiteral("Server:"), PServer_);
  LServer->setObjectName(QStringLiteral("LServer"));
  s->addWidget(LServer);
  edServer_ = new QLineEdit(PServer_);
  edServer_->setObjectName(QStringLiteral("edServer"));
  edServer_->setPlaceholderText(QStringLiteral("https://example.org"));
  s->addWidget(edServer_, 1);
  v->addWidget(PServer_);

  cbSofort_ = new QCheckBox(QStringLiteral("Heruntergeladenen Spieltag für die\nTipp-Erstellung einlesen"), mitte);
  cbSofort_->setObjectName(QStringLiteral("cbSofort"));
  cbSofort_->setChecked(true);
  v->addWidget(cbSofort_);
  cbSofort2_ = new QCheckBox(QStringLiteral("Heruntergeladenen Spieltag für die\nAuswertung einlesen"), mitte);
  cbSofort2_->setObjectName(QStringLiteral("cbSofort2"));
  cbSofort2_->setChecked(true);
  v->addWidget(cbSofort2_);
  v->addStretch(1);
  setCentralWidget(mitte);
}

void TFspTag::EinstellungenLesen() {
  if (k_.optionen.Existiert()) {
    cbSofort_->setChecked(LeseSchalter(k_.optionen, QStringLiteral("sofort1"), true));
    cbSofort2_->setChecked(LeseSchalter(k_.optionen, QStringLiteral("sofort2"), true));
  }
  const QString server = k_.optionen.LeseText(kAbruf, QStringLiteral("Server")).trimmed();
  PServer_->setVisible(matchday::ServerBasis(server.toStdString()).empty());
}

void TFspTag::DatenFuellen() {
  // Built once: a program running across a Saturday offers the new match day after a restart.
  for (const double d : matchday::SpieltagDaten(core::Now())) ComboDate2_->addItem(ui::Text(core::FormatDate(d)), d);
  ComboDate2_->setCurrentIndex(ComboDate2_->count() - 1);
}

void TFspTag::BildZeigen(int nummer) {
  bild_ = nummer;
  Image1_->setPixmap(ImageList2_[static_cast<std::size_t>(nummer)]);
}

QString TFspTag::Server() {
  QString server;
  if (PServer_->isVisibleTo(this) && !edServer_->text().trimmed().isEmpty()) {
    server = edServer_->text().trimmed();
    if (matchday::ServerBasis(server.toStdString()).empty()) {
      k_.prompter.Info(QStringLiteral("\"") + server +
                       QStringLiteral("\" ist keine Adresse eines Download-Servers (http:// oder https:// und ein "
                                      "Host).\r\rIch breche erst einmal ab."));
      return {};
    }
    k_.optionen.SchreibeText(kAbruf, QStringLiteral("Server"), server);
    PServer_->hide();
    return server;
  }
  server = k_.optionen.LeseText(kAbruf, QStringLiteral("Server")).trimmed();
  if (matchday::ServerBasis(server.toStdString()).empty()) {
    PServer_->show();
    edServer_->setFocus();
    k_.prompter.Info(Text(matchday::kMeldungKeinServer));
    return {};
  }
  return server;
}

void TFspTag::BAbrufenClick() {
  if (abruf_.Laeuft() || ComboDate2_->currentIndex() < 0) return;
  const double datum = ComboDate2_->currentData().toDouble();
  const std::string name = matchday::SpieltagDateiname(datum);
  const QString server = Server();
  if (server.isEmpty()) return;
  const QUrl adresse(ui::Text(matchday::SpieltagAdresse(server.toStdString(), name)));
  nochZuKommen_ = matchday::NochZuKommen(datum, core::Now());

  if (!net::IstLokal(adresse) && verbindung_() == net::Verbindung::Getrennt) {
    k_.prompter.Info(Text(matchday::kMeldungOffline));
    Ergebnis(false);
    emit AbrufBeendet(false);
    return;
  }
  const QString ordner = ui::Text(k_.state.ordner.SpielPfad);
  if (!QDir().mkpath(ordner)) {
    k_.prompter.Info(QStringLiteral("Der Spieltag-Ordner \"") + ordner +
                     QStringLiteral("\" kann nicht angelegt werden.\r\rIch breche ab."));
    Ergebnis(false);
    emit AbrufBeendet(false);
    return;
  }
  ziel_ = QDir(ordner).absoluteFilePath(ui::Text(name));
  Laeuft(true);
  abruf_.Starten(adresse, ziel_);
}

void TFspTag::BAbbrechenClick() { abruf_.Abbrechen(); }

void TFspTag::Laeuft(bool ja) {
  bsSkinSpeedButton2_->setEnabled(!ja);
  ComboDate2_->setEnabled(!ja);
  BAbbrechen_->setEnabled(ja);
  if (ja) {
    timer2_.stop();
    BildZeigen(0);
    Image1_->setVisible(true);
  }
}

void TFspTag::AbrufFertig(const net::AbrufErgebnis& e) {
  Laeuft(false);
  const bool ok = e.art == net::AbrufErgebnis::Art::Gespeichert;
  Aktion([&] {
    const QString meldung = net::AbrufMeldung(e, nochZuKommen_, abruf_.Zeitlimit());
    if (!meldung.isEmpty()) k_.prompter.Info(meldung);
    Ergebnis(ok);
    if (!ok) return;
    // Tipping first, then the results window; a file that cannot be read is reported and stops both.
    if (cbSofort_->isChecked() && tippEinlesen_) tippEinlesen_(ziel_);
    if (cbSofort2_->isChecked()) {
      if (liveEinlesen_)
        liveEinlesen_(ziel_);
      else
        LiveSpieltagLesen(ziel_);
    }
  });
  emit AbrufBeendet(ok);
}

void TFspTag::Ergebnis(bool ok) {
  BildZeigen(ok ? 1 : 2);
  Image1_->setVisible(true);
  timer2_.start();
  timer3_.start();
}

void TFspTag::LiveSpieltagLesen(const QString& datei) {
  // Read in full first: a file that cannot be read leaves the match day held as it was.
  matchday::TSpieltag sp = matchday::SpieltagDateiLesen(datei.toStdString());
  LiveZustand& live = k_.state.live;
  live.SpieltagLive = std::move(sp);
  live.TendMLive = {};
  live.mitLiveSpieltag = true;
  k_.state.tippen.eingelesenerSpTag = datei.toStdString();
}

void TFspTag::Timer2Timer() { Image1_->setVisible(!Image1_->isVisible()); }

void TFspTag::Timer3Timer() {
  timer2_.stop();
  BildZeigen(0);
  Image1_->setVisible(true);
  timer3_.stop();
}

void TFspTag::closeEvent(QCloseEvent* e) {
  e->accept();
  Aktion([this] {
    k_.optionen.SchreibeInt(kAbruf, QStringLiteral("sofort1"), cbSofort_->isChecked() ? 1 : 0);
    k_.optionen.SchreibeInt(kAbruf, QStringLiteral("sofort2"), cbSofort2_->isChecked() ? 1 : 0);
  });
}

}  // namespace rw::ui
