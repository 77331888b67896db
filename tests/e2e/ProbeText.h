#pragma once

#include <QInputMethodEvent>
#include <QString>

// How the probes print what they see, as C++ that the replaying tests take in.

// A string literal of the text: u"か\"ん".
QString Quoted(const QString& text);

// An input-method event's text formats, {start, length, "underline 1,
// background #rrggbb, text #rrggbb"} each, and its cursor as a comment.
QString FormatsOf(const QInputMethodEvent& event);
