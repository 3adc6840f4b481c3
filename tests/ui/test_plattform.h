#pragma once
// A desktop without internet, browser or calculator, so window tests never leave the program.

#include <QStringList>

#include "ui/plattform.h"

class OfflinePlattform final : public rw::ui::Plattform {
 public:
  bool InternetErreichbar() const override { return internet; }
  bool AdresseOeffnen(const QString& url) override {
    geoeffnet << url;
    return browser;
  }
  // A test may put the desktop online, with or without a browser.
  bool internet = false;
  bool browser = false;
  bool TaschenrechnerStarten() override { return false; }
  bool TexteditorOeffnen(const QString& datei) override {
    editiert << datei;
    return false;
  }
  bool TabelleOeffnen(const QString& datei) override {
    tabellen << datei;
    return tabellenprogramm;
  }
  bool tabellenprogramm = false;
  QStringList tabellen;
  QStringList editiert;
  QStringList geoeffnet;
};
