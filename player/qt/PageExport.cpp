/*
 * Sizes the canvas once, then hands ExportAnimation a factory whose every call makes a new frame
 * sequence on that geometry, since each thread needs one of its own.
 */
#include "player/qt/PageExport.h"

#include "player/qt/FrameRenderer.h"

bool ExportPage(const std::string& fileName, const Page& page, const ExportOptions& options,
                const ExportProgress& progress) {
  int mostSide = CanvasSideFor(fileName, options);
  FrameRenderer renderer(page.Index(), ColoursOf(options.theme));
  FrameGeometry geometry = renderer.ForExport(options, mostSide);
  ExportAnimation(
      fileName, page.File(), page.Layout(), geometry.canvas.width(), geometry.canvas.height(),
      [&] { return renderer.Sequence(geometry); }, options, progress);
  return geometry.shrunk;
}
