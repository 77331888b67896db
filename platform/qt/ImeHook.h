#pragma once

#include <QObject>

#include "platform/qt/CompositionTranslator.h"

// The application-wide message hook: sees every input-method event before the
// widget it is sent to does, and hands each commit to the application's
// OnMessage as a composition message, after filling in the context that Imm.h
// reads.
class ImeHook : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  CompositionTranslator translator_{ApplicationRecordedReadings()};
};
