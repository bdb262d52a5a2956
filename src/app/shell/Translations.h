// Qt's own texts (file, print, page-setup and colour dialogs, standard buttons) in Japanese.
#pragma once

class QCoreApplication;

namespace ll::app {

// Loads Qt's Japanese translations from Qt's translations folder into app and makes Japanese
// the default locale; false when the translations are not installed (Qt's texts then stay
// English).
bool InstallQtTranslations(QCoreApplication& app);

} // namespace ll::app
