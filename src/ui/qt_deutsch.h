#pragma once
// Qt's own texts in German: the standard buttons, the file dialogs, the context menus of text
// fields. The program's texts are German already; these come from Qt's translation file.

#include <QString>

class QCoreApplication;

namespace rw::ui {

// Loads "qtbase_de.qm" from the folder (Qt's translations folder when none is given) and
// installs it in the application, which then owns it. False when the file is missing or
// unreadable: the program goes on with Qt's English texts.
bool QtDeutschLaden(QCoreApplication& app, const QString& ordner = {});

}  // namespace rw::ui
