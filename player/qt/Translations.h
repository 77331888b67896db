#pragma once

#include <QCoreApplication>

// The player's texts, the core's messages among them (player/Words.h), and
// the toolkit's own (its dialogs' buttons) in the desktop's language:
// Japanese on a Japanese desktop, English elsewhere. Once, after the
// application is made, before any window or message.
void LoadTranslations(QCoreApplication& application);
