// The window speaks German, and so do Qt's own dialogs and buttons, whatever
// language the system is set to.
#pragma once

class QCoreApplication;

namespace graphen {

/// Installs Qt's German translations (qtbase_de, from Qt's translations
/// folder) into App and makes German the default locale. False when the
/// translation files are missing: Qt's texts then stay English.
bool DeutschLaden(QCoreApplication& App);

}  // namespace graphen
