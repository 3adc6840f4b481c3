#include "ui/windows/tf_info.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kontext.h"

namespace rw::ui {

TFInfo::TFInfo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FInfo"));
  setWindowTitle(Programmtitel());
  auto* text = new QLabel(QStringLiteral("<h2>Reihenwerk %1</h2>"
                                         "<p>Systemwetten für die 13er-Wette: Tippstrukturen, reduzierte Systeme,<br>"
                                         "Garantieprüfung, Filter, Spielscheindruck und Live-Auswertung.</p>"
                                         "<p>Erstellt mit Qt %2.</p>")
                              .arg(QLatin1String(core::kVersion), QString::fromLatin1(qVersion())),
                          this);
  text->setObjectName(QStringLiteral("LInfo"));
  auto* knoepfe = new QDialogButtonBox(this);
  knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* l = new QVBoxLayout(this);
  l->addWidget(text);
  l->addWidget(knoepfe);
}

}  // namespace rw::ui
