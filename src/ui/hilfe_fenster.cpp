/*
 * Provides the help window: HTML resource pages, one per known help context plus an index, shown
 * in a browser beside a topic list that a search filters. Suchen rebuilds the list from the pages
 * whose plain text holds every search word. Choosing an item loads its page, and every page
 * change, however it comes about, runs ThemaMarkieren to select the matching item again. The code
 * blocks the list's signals while it changes the list itself, so rebuilding or marking never loads
 * a page. ZeigeKontext opens a window's page, and ZeigeSuche puts the focus in the search field.
 */
#include "ui/hilfe_fenster.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/kontext.h"

// The help pages live in the static library's resources, which must be registered by hand.
static void HilfeRessourcenLaden() { Q_INIT_RESOURCE(help); }

namespace rw::ui {

const QList<int>& HilfeKontexte() {
  // The topics follow the index page in the list in this order.
  static const QList<int> k = {1010, 1180, 1200, 1190, 1050, 1210, 1020, 1080, 1130, 1100};
  return k;
}

QString HilfeSeite(int kontext) {
  // Example: context 1050 gives qrc:/help/1050.html; an unknown number, such as the 0 that
  // ZeigeSuche passes, falls back to the index page.
  return HilfeKontexte().contains(kontext) ? QStringLiteral("qrc:/help/%1.html").arg(kontext)
                                           : QStringLiteral("qrc:/help/index.html");
}

namespace {
QString SeitenText(const QString& qrcUrl) {
  // QFile opens a resource by the URL's path with a leading colon: qrc:/help/index.html becomes
  // :/help/index.html.
  QFile f(QUrl(qrcUrl).path().prepend(QLatin1Char(':')));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QTextDocument doc;
  doc.setHtml(QString::fromUtf8(f.readAll()));
  // Searching the parsed plain text keeps tags and attribute names from matching a search word.
  return doc.toPlainText();
}

QString SeitenTitel(const QString& qrcUrl) {
  QFile f(QUrl(qrcUrl).path().prepend(QLatin1Char(':')));
  // A page that cannot be read is listed under its URL.
  if (!f.open(QIODevice::ReadOnly)) return qrcUrl;
  const QString html = QString::fromUtf8(f.readAll());
  // The non-greedy match takes the first h1 even across lines; passing it through a QTextDocument
  // then resolves entities and strips inner tags.
  const auto m =
      QRegularExpression(QStringLiteral("<h1>(.*?)</h1>"), QRegularExpression::DotMatchesEverythingOption).match(html);
  QTextDocument doc;
  doc.setHtml(m.hasMatch() ? m.captured(1) : qrcUrl);
  return doc.toPlainText().simplified();
}
}  // namespace

HilfeFenster::HilfeFenster(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Q_INIT_RESOURCE may not be used inside a namespace, hence the helper outside rw::ui.
  HilfeRessourcenLaden();
  setObjectName(QStringLiteral("FHilfe"));
  setWindowTitle(Programmtitel() + QStringLiteral(" - Hilfe"));
  suche_ = new QLineEdit(this);
  suche_->setObjectName(QStringLiteral("EdSuche"));
  suche_->setPlaceholderText(QStringLiteral("Suchbegriff"));
  suche_->setClearButtonEnabled(true);
  themen_ = new QListWidget(this);
  themen_->setObjectName(QStringLiteral("LbThemen"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("Browser"));
  // External links open outside the program, while resource links stay in this browser.
  browser_->setOpenExternalLinks(true);

  auto* links = new QVBoxLayout;
  links->addWidget(new QLabel(QStringLiteral("Suchen:"), this));
  links->addWidget(suche_);
  links->addWidget(new QLabel(QStringLiteral("Themen:"), this));
  links->addWidget(themen_, 1);
  auto* haupt = new QHBoxLayout(this);
  haupt->addLayout(links, 1);
  haupt->addWidget(browser_, 3);

  connect(suche_, &QLineEdit::textChanged, this, &HilfeFenster::Suchen);
  connect(themen_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) browser_->setSource(QUrl(item->data(Qt::UserRole).toString()));
  });
  // Whatever brought a page up (a window's help button, a link, the list), the list marks it.
  // The browser tells its new page before source() returns it.
  connect(browser_, &QTextBrowser::sourceChanged, this, &HilfeFenster::ThemaMarkieren);
  // An empty search lists every page.
  Suchen({});
  resize(900, 620);
}

void HilfeFenster::Suchen(const QString& text) {
  const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Blocked so that clearing and refilling do not fire currentItemChanged and load pages.
  themen_->blockSignals(true);
  themen_->clear();
  QStringList seiten{QStringLiteral("qrc:/help/index.html")};
  for (int k : HilfeKontexte()) seiten << HilfeSeite(k);
  for (const QString& s : seiten) {
    // With no words the page is never read, and every page passes because the word loop does
    // nothing.
    const QString inhalt = woerter.isEmpty() ? QString() : SeitenText(s);
    bool passt = true;
    for (const QString& w : woerter) passt = passt && inhalt.contains(w, Qt::CaseInsensitive);
    if (!passt) continue;
    auto* item = new QListWidgetItem(SeitenTitel(s), themen_);
    item->setData(Qt::UserRole, s);
  }
  themen_->blockSignals(false);
  // After a rebuild the shown page is marked again; if the filter dropped it, nothing is selected.
  ThemaMarkieren(browser_->source());
}

void HilfeFenster::ThemaMarkieren(const QUrl& url) {
  // The fragment is removed, so a link to an anchor within a page still marks that page's item.
  const QString seite = url.toString(QUrl::RemoveFragment);
  QListWidgetItem* passend = nullptr;
  for (int i = 0; i < themen_->count() && !passend; ++i)
    if (themen_->item(i)->data(Qt::UserRole).toString() == seite) passend = themen_->item(i);
  // Chosen in the list: it is marked already.
  if (passend && passend == themen_->currentItem() && passend->isSelected()) return;
  // The blocker keeps setCurrentItem from reloading the page through currentItemChanged.
  const QSignalBlocker sperre(themen_);
  themen_->setCurrentItem(passend);
  if (passend)
    themen_->scrollToItem(passend);
  else
    themen_->clearSelection();
}

void HilfeFenster::keyPressEvent(QKeyEvent* e) {
  // Only plain Escape closes the window; Escape with a modifier and every other key go on to
  // QWidget.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void HilfeFenster::ZeigeKontext(int kontext) {
  browser_->setSource(QUrl(HilfeSeite(kontext)));
  ThemaMarkieren(browser_->source());
  show();
  raise();
  activateWindow();
}

void HilfeFenster::ZeigeSuche() {
  // On first use the empty browser gets the index page, since 0 is no known context.
  if (browser_->source().isEmpty()) browser_->setSource(QUrl(HilfeSeite(0)));
  show();
  raise();
  activateWindow();
  suche_->setFocus();
  suche_->selectAll();
}

}  // namespace rw::ui
