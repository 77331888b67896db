#pragma once

// The resources that every program opening the form carries (quillreel.rc.in),
// named for both the resource compiler and the C++ that loads them. Explorer
// shows a program's first icon group: the program has this one alone.
#define QUILLREEL_ICON 1
