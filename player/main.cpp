#include <QApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "player/qt/CommandLine.h"
#include "player/qt/ExportCommand.h"
#include "player/qt/PlayerWindow.h"
#include "player/qt/Translations.h"

namespace {

void Name(QCoreApplication& application) {
  QCoreApplication::setOrganizationName(QStringLiteral("quillreel"));
  QCoreApplication::setApplicationName(QStringLiteral("quillreel-player"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUILLREEL_VERSION));
  LoadTranslations(application);
}

// Help, the version, an export or what is wrong: no window.
int RunWithoutWindow(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::kShowHelp:
    case CommandLine::Action::kShowVersion:
      std::printf("%s\n", line.text.trimmed().toLocal8Bit().constData());
      return 0;
    case CommandLine::Action::kExport: return RunExportCommand(line.image, line.page, line.options);
    default:
      Say(line.text.toStdString());
      Say(UsageLine().toStdString());
      return 2;
  }
}

}  // namespace

// quillreel-player [PAGE.html] opens the window, with the page if one is named;
// quillreel-player --export ... writes an animated image without a window.
int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) would end the program in the middle of an
  // export; ignored, it fails the write, which the export reports.
  std::signal(SIGXFSZ, SIG_IGN);
  if (HasOptions(argc, argv)) {
    // Scripts run where no display may be: fonts and painting need none.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    Name(application);
    return RunWithoutWindow(ReadCommandLine(argc, argv));
  }
  QApplication application(argc, argv);
  Name(application);
  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLREEL_PLAYER_APP_ID));
  CommandLine line = ReadCommandLine(argc, argv);
  PlayerWindow window;
  window.show();
  if (!line.page.empty()) window.OpenPageFile(line.page);
  return application.exec();
}
