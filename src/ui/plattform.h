#pragma once
// What the program needs of the desktop: the application-data folder, whether the internet is
// reachable, opening an address in the browser, starting the calculator.

#include <QString>

namespace rw::ui {

class Plattform {
 public:
  virtual ~Plattform() = default;
  // The per-user application-data folder without trailing separator; empty when unknown.
  virtual QString GetShellFolder() const;
  virtual QString TempOrdner() const;
  virtual bool InternetErreichbar() const;
  // Opens an address in the default browser; false when no browser took it.
  virtual bool AdresseOeffnen(const QString& url);
  // Starts the desktop's calculator; false when none is installed.
  virtual bool TaschenrechnerStarten();
  // Opens a file in the desktop's text editor; false when none took it.
  virtual bool TexteditorOeffnen(const QString& datei);
  // Opens a workbook (.xlsx) in the desktop's spreadsheet program; false when none took it.
  virtual bool TabelleOeffnen(const QString& datei);
};

}  // namespace rw::ui
