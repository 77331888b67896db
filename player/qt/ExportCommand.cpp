#include "player/qt/ExportCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <new>
#include <optional>

#include "player/Export.h"
#include "player/Page.h"
#include "player/PageMessages.h"
#include "player/qt/PageExport.h"

namespace {

struct ExportRequest {
  QString output;
  QString page;
  double postsPerSecond = kDefaultPostsPerSecond;
  int width = kDefaultWidth;
};

void Say(const std::string& text) { std::fprintf(stderr, "quillreel-player: %s\n", text.c_str()); }
void Say(const QString& text) { Say(text.toStdString()); }

void SayNotices(const Page& page) {
  for (const std::string& notice : NoticesOf(page)) Say(notice);
}

// A wrong command line names what is wrong; nothing is read or written.
std::optional<ExportRequest> ParseRequest(const QStringList& arguments, QString& wrong) {
  ExportRequest request;
  QStringList positional;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    auto value = [&]() -> std::optional<QString> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (argument == QLatin1String("--export")) continue;
    if (argument == QLatin1String("--rate") || argument == QLatin1String("--width")) {
      std::optional<QString> text = value();
      bool ok = false;
      if (text && argument == QLatin1String("--rate")) {
        request.postsPerSecond = text->toDouble(&ok);
        ok = ok && request.postsPerSecond >= 0.1 && request.postsPerSecond <= 1000;
      } else if (text) {
        request.width = text->toInt(&ok);
        ok = ok && request.width >= 16 && request.width <= 8192;
      }
      if (!ok) {
        wrong =
            argument == QLatin1String("--rate")
                ? QCoreApplication::translate(
                      "ExportCommand", "--rate takes a number of posts a second from 0.1 to 1000")
                : QCoreApplication::translate("ExportCommand",
                                              "--width takes a number of pixels from 16 to 8192");
        return std::nullopt;
      }
      continue;
    }
    if (argument.startsWith(QLatin1String("--"))) {
      wrong = QCoreApplication::translate("ExportCommand", "unknown option %1").arg(argument);
      return std::nullopt;
    }
    positional << argument;
  }
  if (positional.size() != 2) {
    wrong = QCoreApplication::translate("ExportCommand",
                                        "--export takes the image to write and the page to read");
    return std::nullopt;
  }
  request.output = positional[0];
  request.page = positional[1];
  return request;
}

}  // namespace

int RunExportCommand(const QStringList& arguments) {
  QString wrong;
  std::optional<ExportRequest> request = ParseRequest(arguments, wrong);
  if (!request) {
    Say(wrong);
    Say(QCoreApplication::translate(
        "ExportCommand",
        "usage: quillreel-player --export OUT.gif|OUT.webp|OUT.mp4|OUT.webm PAGE.html "
        "[--rate POSTS_PER_SECOND] [--width PIXELS]"));
    return 2;
  }
  try {
    Page page(QFile::encodeName(request->page).toStdString());
    ExportOptions options;
    options.postsPerSecond = request->postsPerSecond;
    options.width = request->width;
    // The notices follow the export, which has read every frame's bytes.
    try {
      if (ExportPage(QFile::encodeName(request->output).toStdString(), page, options)) {
        Say(QCoreApplication::translate(
            "ExportCommand", "the text is drawn smaller than asked, to fit the image's bounds"));
      }
    } catch (const ExportError&) {
      SayNotices(page);
      throw;
    }
    SayNotices(page);
  } catch (const PageError& failure) {
    Say(std::string(failure.what()));
    return 1;
  } catch (const ExportError& failure) {
    Say(std::string(failure.what()));
    return 1;
  } catch (const std::bad_alloc&) {
    // The page was read, but laying out or drawing its frames ran out.
    Say(TooLargeMessage(QFile::encodeName(request->page).toStdString()));
    return 1;
  }
  return 0;
}
