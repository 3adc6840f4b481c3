#pragma once
// The running program: the shared state, the start-up sequence and the windows. It is the one
// place that knows every window; the windows reach each other through Fensterzugriff.

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "state/app_state.h"
#include "ui/hilfe_fenster.h"
#include "ui/kontext.h"
#include "ui/windows/tf_start.h"

namespace rw::ui {

class FensterBasis;
class Optionen;
class TFTippen;

class Anwendung final : public Fensterzugriff {
 public:
  Anwendung(Prompter& prompter, Plattform& plattform);
  ~Anwendung() override;

  // Start-up up to the enabled "Weiter" of the start window.
  void Starten();
  // What "Weiter" does: fade the start window out and the main window in.
  void WeiterClick();

  AppState& State() { return state_; }
  Kontext& K() { return *kontext_; }
  TFStart* Start() const { return start_; }
  TFTippen* Hauptfenster() const;
  QWidget* Fenster(FensterId id) const;
  HilfeFenster* Hilfe() const { return hilfe_; }

  void Zeigen(FensterId id) override;
  bool ExistiertFenster(const QString& name) const override;
  void HilfeZeigen(int kontextNummer) override;

 private:
  void Vorbereiten();
  void FensterErstellen();
  QWidget* Erstellen(FensterId id);

  AppState state_;
  Prompter& prompter_;
  Plattform& plattform_;
  std::unique_ptr<Optionen> optionen_;
  std::unique_ptr<Kontext> kontext_;
  QPointer<TFStart> start_;
  std::map<FensterId, QPointer<QWidget>> fenster_;
  QPointer<HilfeFenster> hilfe_;
};

}  // namespace rw::ui
