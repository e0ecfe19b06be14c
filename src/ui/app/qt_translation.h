#pragma once
// Qt's own texts (the buttons and labels of file dialogs and message boxes) in the
// program's language: Qt's Russian catalogue qtbase_ru, from the system's Qt
// translations.

class QCoreApplication;

namespace orvanta {

// Installs the catalogue into the application; false when it is not installed (the
// toolkit's texts then stay English).
bool InstallQtTranslation(QCoreApplication& application);

}  // namespace orvanta
