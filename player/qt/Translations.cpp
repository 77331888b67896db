#include "player/qt/Translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "player/Words.h"

void LoadTranslations(QCoreApplication& application) {
  // The player's texts are written in English and translated into Japanese
  // alone, so only the desktop's first language counts: "en_US:ja" keeps them
  // English where a search along the list would land on Japanese. The
  // toolkit's texts follow the same language.
  QLocale language(QLocale().uiLanguages().value(0));
  // Qt keeps its own apart from itself (Debian's qt6-translations-l10n); without
  // them, or for a language they lack, its texts stay English.
  auto* toolkit = new QTranslator(&application);
  if (toolkit->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(toolkit);
  }
  // The player's own are built into it (player/translations).
  auto* own = new QTranslator(&application);
  if (own->load(language, QStringLiteral("quillreel-player"), QStringLiteral("_"),
                QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(own);
  }
  Words::InstallTranslation([](const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
  });
}
