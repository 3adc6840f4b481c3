#pragma once
// A started program on a fresh working folder, with scripted dialogs and no internet.

#include <QTemporaryDir>
#include <memory>

#include "core/number_text.h"
#include "test_plattform.h"
#include "ui/anwendung.h"
#include "ui/skript_prompter.h"

struct TestAnwendung {
  QTemporaryDir home;
  rw::ui::SkriptPrompter prompter;
  OfflinePlattform plattform;
  std::unique_ptr<rw::ui::Anwendung> app;

  // The working folder is <temporary>/Reihenwerk, a folder that does not exist yet.
  QString Pfad(const QString& rel = {}) const { return home.path() + QStringLiteral("/Reihenwerk/") + rel; }

  void Starten() {
    rw::core::SetNumberLocale(rw::core::German());
    qputenv("REIHENWERK_HOME", Pfad().toUtf8());
    app = std::make_unique<rw::ui::Anwendung>(prompter, plattform);
    app->Starten();
  }
  void Beenden() { app.reset(); }
};
