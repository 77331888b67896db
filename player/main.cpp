#include <QApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "player/qt/ExportCommand.h"
#include "player/qt/PlayerWindow.h"
#include "player/qt/Translations.h"

namespace {

bool Exporting(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--export") == 0) return true;
  }
  return false;
}

}  // namespace

// quillreel-player [PAGE.html] opens the window, with the page if one is named;
// quillreel-player --export ... writes an animated image without a window.
int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) would end the program in the middle of an
  // export; ignored, it fails the write, which the export reports.
  std::signal(SIGXFSZ, SIG_IGN);
  if (Exporting(argc, argv)) {
    // Scripts run where no display may be: fonts and painting need none.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    LoadTranslations(application);
    return RunExportCommand(application.arguments().mid(1));
  }
  QApplication application(argc, argv);
  LoadTranslations(application);
  QApplication::setOrganizationName(QStringLiteral("quillreel"));
  QApplication::setApplicationName(QStringLiteral("quillreel-player"));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLREEL_PLAYER_APP_ID));
  PlayerWindow window;
  window.show();
  const QStringList arguments = application.arguments();
  if (arguments.size() > 1) window.OpenPage(arguments.at(1));
  return application.exec();
}
