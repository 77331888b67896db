#pragma once

#include <QStringList>

// quillreel-player --export OUT.gif|OUT.webp|OUT.mp4|OUT.webm PAGE.html [--rate POSTS_PER_SECOND] [--width PIXELS]
//
// Exports without a window, for scripts: 0 when the file was written, 1 when
// the page cannot be played or the file cannot be written, 2 for a command
// line that is wrong; the reason goes to standard error.
int RunExportCommand(const QStringList& arguments);
