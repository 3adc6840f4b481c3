#include "net/verbindung.h"

#include <QHostAddress>
#include <QNetworkInformation>

namespace rw::net {

Verbindung Verbindungsstand() {
  if (!QNetworkInformation::instance())
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  const QNetworkInformation* info = QNetworkInformation::instance();
  if (!info) return Verbindung::Unbekannt;
  switch (info->reachability()) {
    case QNetworkInformation::Reachability::Unknown:
      return Verbindung::Unbekannt;
    case QNetworkInformation::Reachability::Disconnected:
      return Verbindung::Getrennt;
    default:
      return Verbindung::Online;
  }
}

bool IstLokal(const QUrl& adresse) {
  const QString host = adresse.host();
  if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress a(host);
  return !a.isNull() && a.isLoopback();
}

}  // namespace rw::net
