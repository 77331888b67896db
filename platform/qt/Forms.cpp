#include "platform/Forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <csignal>

#include "platform/common/RecordedReadings.h"
#include "platform/qt/ImeHook.h"
#include "platform/qt/NativeControl.h"
#include "platform/qt/QtText.h"

TApplication* Application = nullptr;

// The rendered icons built into the program; a static library's resources
// need this call, as nothing else pulls them in.
static void InitWindowIconResource() { Q_INIT_RESOURCE(window_icon); }

namespace {

// A sizeable Windows frame at 96 dpi: 4 pixels each side and a 19-pixel
// caption. The window manager draws its own, so the client area is what the
// outer size is turned into.
constexpr int kFrameWidth = 4;
constexpr int kCaptionHeight = 19;

// The window's own font may be missing; these Japanese gothics stand in.
const QStringList kGothicFallbacks = {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP",
                                      "Noto Sans JP"};

// Qt reads no arguments of ours: the program has no command line.
int qtArgumentCount = 1;
char qtProgramName[] = "quillreel";
char* qtArguments[] = {qtProgramName, nullptr};

std::unique_ptr<NativeControl> MakeTopLevel(const std::string& name) {
  auto* widget = new QWidget;
  widget->setObjectName(QString::fromStdString(name));
  return std::make_unique<NativeControl>(widget);
}

// Once the caption shows the counters, taskbars and window switchers tell the
// program by this (on Wayland, by the menu entry named below).
QIcon WindowIcon() {
  InitWindowIconResource();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/quillreel/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

// Assistive technology takes a plain top-level widget for a filler; a form is
// a window to it, named by its caption.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (className != QLatin1String("QWidget") || widget == nullptr || !widget->isWindow()) {
    return nullptr;
  }
  return new QAccessibleWidget(widget, QAccessible::Window);
}

// The toolkit's own texts, those of the save dialog and the error box, in the
// desktop's language. Qt keeps them apart from itself (Debian's
// qt6-translations-l10n); without them, or for a language they lack, the
// texts stay English.
void LoadToolkitTranslations(QApplication* application) {
  auto* translator = new QTranslator(application);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

QApplication* TheQApplication() {
  static QApplication* application = [] {
    auto* created = new QApplication(qtArgumentCount, qtArguments);
    // Wayland compositors match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLREEL_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
    LoadToolkitTranslations(created);
    QAccessible::installFactory(AccessibleForm);
    created->installEventFilter(new ImeHook(created));
    return created;
  }();
  return application;
}

}  // namespace

TForm::TForm(const std::string& name) : TWinControl(MakeTopLevel(name)) {
  ApplicationRecordedReadings() = {};
}

HWND TForm::Handle() const { return Native().Widget(); }

std::string TForm::Caption() const { return Cp932FromQString(Native().Widget()->windowTitle()); }

void TForm::SetCaption(const std::string& caption) {
  Native().Widget()->setWindowTitle(QStringFromCp932(caption));
}

void TForm::SetOuterSizeCentred(int width, int height) {
  QWidget* window = Native().Widget();
  window->resize(width - 2 * kFrameWidth, height - 2 * kFrameWidth - kCaptionHeight);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect available = screen->availableGeometry();
    window->move(available.x() + (available.width() - width) / 2,
                 available.y() + (available.height() - height) / 2);
  }
}

void TForm::SetFont(const std::string& family, int pixelHeight) {
  QFont font;
  font.setFamilies(QStringList{QStringFromCp932(family)} + kGothicFallbacks);
  font.setPixelSize(pixelHeight);
  font.setStyleHint(QFont::SansSerif);
  Native().Widget()->setFont(font);
}

void TForm::SetTabOrder(std::initializer_list<TWinControl*> controls) {
  const TWinControl* previous = nullptr;
  for (TWinControl* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(WidgetOf(*previous), WidgetOf(*control));
    previous = control;
  }
  if (controls.size() > 1) {
    QWidget::setTabOrder(WidgetOf(*previous), WidgetOf(**controls.begin()));
  }
}

void TForm::SetActiveControl(TWinControl& control) {
  WidgetOf(control)->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::Show() { Native().Widget()->show(); }

TApplication::TApplication() {
  TheQApplication();
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  if (Application == this) Application = nullptr;
}

// A file-size limit (ulimit -f) would end the program with SIGXFSZ in the
// middle of a Save and lose the recording; ignored, it makes the write fail
// with EFBIG, which Save reports like a full disk.
void TApplication::Initialize() {
  std::signal(SIGXFSZ, SIG_IGN);
  TheQApplication()->setQuitOnLastWindowClosed(true);
}

void TApplication::Run() {
  if (!forms_.empty()) forms_.front()->Show();
  QApplication::exec();
  forms_.clear();
}

void TApplication::ShowException(const Exception& exception) {
  QMessageBox box(QMessageBox::Critical, QStringFromCp932(Title()),
                  QStringFromCp932(MessageWithFullStop(exception.Message())), QMessageBox::Ok);
  box.setObjectName("ExceptionBox");
  box.exec();
}
