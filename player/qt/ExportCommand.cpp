#include "player/qt/ExportCommand.h"

#include <QCoreApplication>
#include <cstdio>
#include <new>

#include "player/Export.h"
#include "player/Page.h"
#include "player/PageMessages.h"
#include "player/qt/PageExport.h"

void Say(const std::string& text) { std::fprintf(stderr, "quillreel-player: %s\n", text.c_str()); }

namespace {

void SayNotices(const Page& page) {
  for (const std::string& notice : NoticesOf(page)) Say(notice);
}

}  // namespace

int RunExportCommand(const std::string& image, const std::string& pageFile,
                     const ExportOptions& options) {
  try {
    Page page(pageFile);
    // The notices follow the export, which has read every frame's bytes.
    try {
      if (ExportPage(image, page, options)) {
        Say(QCoreApplication::translate(
                "ExportCommand", "the text is drawn smaller than asked, to fit the image's bounds")
                .toStdString());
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
    Say(TooLargeMessage(pageFile));
    return 1;
  }
  return 0;
}
