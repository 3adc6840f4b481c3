#pragma once
// The help: one page per context number, compiled into the program, with a topic list and a
// full-text search over all pages.

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace rw::ui {

// The context numbers that have a page of their own, in the order of the topic list.
const QList<int>& HilfeKontexte();
// The page of a context number (the overview for an unknown one).
QString HilfeSeite(int kontext);

class HilfeFenster final : public QWidget {
  Q_OBJECT

 public:
  explicit HilfeFenster(QWidget* parent = nullptr);

  void ZeigeKontext(int kontext);
  void ZeigeSuche();
  // Lists the pages that contain every word of the text (all pages for an empty text).
  void Suchen(const QString& text);

  QTextBrowser* Browser() const { return browser_; }
  QListWidget* Themen() const { return themen_; }

 protected:
  // Esc closes the help, as it closes a dialog.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Marks the page in the topic list (nothing when the list does not hold it).
  void ThemaMarkieren(const QUrl& url);

  QLineEdit* suche_;
  QListWidget* themen_;
  QTextBrowser* browser_;
};

}  // namespace rw::ui
