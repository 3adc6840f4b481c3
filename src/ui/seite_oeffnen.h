#pragma once
// Opening a web page in the user's browser, with a message that says what stood in the way.

#include <QString>

namespace rw::ui {

class Plattform;
class Prompter;

// The message when the internet is reachable but no browser took the address.
QString KeinBrowserText();

// Opens url in the default browser. Offline: the information box offlineText; online but no
// browser took it: the information box KeinBrowserText(). True when the page was handed on.
bool SeiteOeffnen(Plattform& plattform, Prompter& prompter, const QString& url, const QString& offlineText);

}  // namespace rw::ui
