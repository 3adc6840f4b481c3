#pragma once
// Whether the machine is connected, as far as the platform can tell.

#include <QUrl>

namespace rw::net {

enum class Verbindung { Online, Getrennt, Unbekannt };

// What the platform's network information reports; Unbekannt where it has no backend that knows
// (then a download simply tries). A local network counts as a connection, as the platform's
// "any kind of connection" does. Needs a QCoreApplication.
Verbindung Verbindungsstand();

// A loopback host (localhost, 127.0.0.0/8, ::1) is reached without any connection.
bool IstLokal(const QUrl& adresse);

}  // namespace rw::net
