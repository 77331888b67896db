#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>
#include <string>

#include "app/Form1.h"
#include "tests/support/FormAccess.h"

// A fresh main form, shown and active, with the focus in the entry memo.
template <typename Base = testing::Test>
class FormFixtureOn : public Base {
 public:
  void SetUp() override {
    form_ = std::make_unique<TForm1>();
    form_->Show();
    window_ = static_cast<QWidget*>(const_cast<void*>(form_->Handle()));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    memo()->setFocus();
  }
  void TearDown() override { form_.reset(); }

  TForm1& form() { return *form_; }
  QWidget* window() { return window_; }
  template <typename W>
  W* Find(const char* name) {
    W* widget = window_->findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QPlainTextEdit* memo() { return Find<QPlainTextEdit>("Memo_Input"); }

  // As an input method does it: the preedit grows a character at a time,
  // then the commit, then the empty event that ends the composition.
  void Convert(const QString& reading, const QString& result) {
    QString preedit;
    for (char32_t c : reading.toUcs4()) {
      preedit += QString::fromUcs4(&c, 1);
      SendInputMethod(preedit, {});
    }
    SendInputMethod({}, result);
    SendInputMethod({}, {});
  }
  void SendInputMethod(const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(QApplication::focusObject(), &event);
  }
  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

 private:
  std::unique_ptr<TForm1> form_;
  QWidget* window_ = nullptr;
};

using FormFixture = FormFixtureOn<>;
