/*
 * Turns the raw arguments into one CommandLine that says which action to take and with which files
 * and options. HasOptions scans argv alone, so main can call it before an application object
 * exists and choose the kind of application by its answer. ReadCommandLine then wraps argv in
 * Arguments, lets Qt's parser sort options from names, and sends an export's values through
 * ExportOptionsOf. File names travel through the parser as QString and are turned back into the
 * system's bytes at the end by BytesOf. Problems are returned as translated text and not printed
 * here.
 */
#include "player/qt/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <cstring>
#include <map>
#include <optional>

namespace {

// The command line's words for the parser, each name whose bytes are no
// UTF-8 standing as a character of its own that maps back to its bytes.
struct Arguments {
  QStringList words;
  std::map<QString, std::string> bytes;

  // Decodes each argument as UTF-8 and encodes it again: only a name that survives the round trip
  // unchanged may stand as itself. The parser takes the first word for the program's name, so
  // argv[0] is replaced and not skipped.
  Arguments(int argc, char** argv) {
    words << QStringLiteral("quillreel-player");  // as the usage names it
    for (int i = 1; i < argc; ++i) {
      QString word = QString::fromUtf8(argv[i]);
      // An invalid byte decodes to U+FFFD, which encodes to other bytes than it came from. For a
      // name holding the lone byte E9, the comparison fails and the original is kept in the map.
      if (word.toUtf8() != QByteArray(argv[i])) {
        // The character comes from Unicode's private use area and is numbered by the argument's
        // position: argument 2 becomes U+E002. It does not begin with a dash, so the parser takes
        // it for a name or a value.
        word = QString(QChar(0xE000 + (i % 0x1800)));
        bytes[word] = argv[i];
      }
      words << word;
    }
  }
  // A word without an entry passed the round trip in the constructor, so its UTF-8 form is exactly
  // what argv held.
  std::string BytesOf(const QString& word) const {
    auto found = bytes.find(word);
    return found != bytes.end() ? found->second : word.toStdString();
  }
};

// A number within its bounds, or nothing.
std::optional<double> NumberIn(const QString& text, double least, double most) {
  bool ok = false;
  double value = text.toDouble(&ok);
  if (!ok || value < least || value > most) return std::nullopt;
  return value;
}

// The same for whole numbers: "12.5" and digits too many for an int fail in toInt, before the
// bounds are compared.
std::optional<int> WholeIn(const QString& text, int least, int most) {
  bool ok = false;
  int value = text.toInt(&ok);
  if (!ok || value < least || value > most) return std::nullopt;
  return value;
}

// The options are kept together so that ReadCommandLine can register them and ExportOptionsOf can
// ask for the same ones. An option with a value name takes a value; --export has none, so it is a
// mere flag and IMAGE arrives as a positional argument. The descriptions are translated as the
// struct is built. They repeat the bounds that ExportOptionsOf checks, so a bound must be changed
// in both places.
struct Options {
  QCommandLineOption exportTo{
      QStringLiteral("export"),
      QCoreApplication::translate("CommandLine",
                                  "Write IMAGE (.gif, .webp, .mp4 or .webm) from PAGE, with no "
                                  "window.")};
  QCommandLineOption rate{
      QStringLiteral("rate"),
      QCoreApplication::translate("CommandLine",
                                  "Posts a second, from 0.1 to 1000 (30, as TAB repeats)."),
      QStringLiteral("POSTS")};
  QCommandLineOption width{
      QStringLiteral("width"),
      QCoreApplication::translate(
          "CommandLine", "The picture's width, from 16 to 8192 pixels; its height follows."),
      QStringLiteral("PIXELS")};
  QCommandLineOption size{QStringLiteral("size"),
                          QCoreApplication::translate(
                              "CommandLine",
                              "A fixed canvas, such as 1280x720 or 1080x1080: the text scaled to "
                              "fit and centred."),
                          QStringLiteral("WIDTHxHEIGHT")};
  QCommandLineOption fontSize{
      QStringLiteral("font-size"),
      QCoreApplication::translate("CommandLine",
                                  "The text's size, from 6 to 1000 pixels; the canvas grows with "
                                  "it where no size is fixed."),
      QStringLiteral("PIXELS")};
  QCommandLineOption theme{
      QStringLiteral("theme"),
      QCoreApplication::translate("CommandLine", "The colours: light (as by default) or dark."),
      QStringLiteral("light|dark")};
  QCommandLineOption hold{QStringLiteral("hold"),
                          QCoreApplication::translate(
                              "CommandLine",
                              "How long the finished text stays before the animation starts again, "
                              "from 0 to 3600 seconds (2.5); 0 keeps the page's own timing."),
                          QStringLiteral("SECONDS")};
};

// The export's options, or what is wrong with them.
std::optional<ExportOptions> ExportOptionsOf(const QCommandLineParser& parser,
                                             const Options& options, QString& wrong) {
  // An option that is not set leaves its field at the default of ExportOptions. Checking stops at
  // the first bad value, so wrong holds one message, and it is left untouched on success.
  ExportOptions result;
  auto fail = [&](const QString& text) {
    wrong = text;
    return std::nullopt;
  };
  if (parser.isSet(options.rate)) {
    std::optional<double> rate = NumberIn(parser.value(options.rate), 0.1, 1000);
    if (!rate)
      return fail(QCoreApplication::translate(
          "CommandLine", "--rate takes a number of posts a second from 0.1 to 1000"));
    result.postsPerSecond = *rate;
  }
  if (parser.isSet(options.width)) {
    std::optional<int> width = WholeIn(parser.value(options.width), 16, 8192);
    if (!width)
      return fail(QCoreApplication::translate("CommandLine",
                                              "--width takes a number of pixels from 16 to 8192"));
    result.width = *width;
  }
  if (parser.isSet(options.size)) {
    // The anchors refuse anything around the two numbers, and the separator may be x, X or the
    // multiplication sign. "1280x720" is captured as 1280 and 720.
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)[xX\u00D7](\\d+)$"));
    QRegularExpressionMatch match = kSize.match(parser.value(options.size));
    std::optional<int> width, height;
    if (match.hasMatch()) {
      width = WholeIn(match.captured(1), 16, 65535);
      height = WholeIn(match.captured(2), 16, 65535);
    }
    // This catches text that does not match as well as a side out of bounds: "10x720" matches, but
    // its width stays empty. The canvas is set only with both sides known.
    if (!width || !height) {
      return fail(QCoreApplication::translate(
          "CommandLine",
          "--size takes WIDTHxHEIGHT in pixels, each from 16 to 65535, such as 1280x720"));
    }
    result.canvasWidth = *width;
    result.canvasHeight = *height;
  }
  if (parser.isSet(options.fontSize)) {
    std::optional<int> pixels = WholeIn(parser.value(options.fontSize), 6, 1000);
    if (!pixels)
      return fail(QCoreApplication::translate(
          "CommandLine", "--font-size takes a number of pixels from 6 to 1000"));
    result.fontPixels = *pixels;
  }
  if (parser.isSet(options.theme)) {
    QString theme = parser.value(options.theme);
    // The comparison is exact, so "Dark" is refused.
    if (theme != QLatin1String("light") && theme != QLatin1String("dark")) {
      return fail(QCoreApplication::translate("CommandLine", "--theme takes light or dark"));
    }
    result.theme = theme == QLatin1String("dark") ? Theme::kDark : Theme::kLight;
  }
  if (parser.isSet(options.hold)) {
    std::optional<double> hold = NumberIn(parser.value(options.hold), 0, 3600);
    if (!hold)
      return fail(QCoreApplication::translate("CommandLine",
                                              "--hold takes a number of seconds from 0 to 3600"));
    result.holdSeconds = *hold;
  }
  return result;
}

}  // namespace

// A lone "-" does not count as an option, and an empty argument fails the first test, so its
// second character is not read. "-- -a.html" gives false, as the scan ends at the "--".
bool HasOptions(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (argv[i][0] == '-' && argv[i][1] != '\0') return true;
  }
  return false;
}

QString UsageLine() {
  return QCoreApplication::translate(
      "CommandLine",
      "usage: quillreel-player [PAGE] | --export IMAGE PAGE [options]; --help lists them");
}

CommandLine ReadCommandLine(int argc, char** argv) {
  Arguments words(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine",
      "Plays a page that Quillreel saved, or exports it as an animated image or a video."));
  QCommandLineOption help = parser.addHelpOption();
  QCommandLineOption version = parser.addVersionOption();
  Options options;
  parser.addOptions({options.exportTo, options.rate, options.width, options.size, options.fontSize,
                     options.theme, options.hold});
  parser.addPositionalArgument(
      QStringLiteral("PAGE"),
      QCoreApplication::translate("CommandLine",
                                  "The page to play; with --export, the image to write and then "
                                  "the page to read."),
      QStringLiteral("[IMAGE] [PAGE]"));

  CommandLine line;
  // Called before any page, image or options are stored, so a refused command line carries just
  // its action and the message.
  auto wrong = [&](const QString& text) {
    line.action = CommandLine::Action::kWrong;
    line.text = text;
    return line;
  };
  // parse, unlike the parser's process, neither prints nor exits, which leaves both to the caller.
  // An unknown option is reported here even when --help stands beside it.
  if (!parser.parse(words.words)) return wrong(parser.errorText());
  if (parser.isSet(help)) {
    line.action = CommandLine::Action::kShowHelp;
    line.text = parser.helpText();
    // Qt names the program as it was started, a path perhaps.
    QString started = QCoreApplication::arguments().value(0);
    // An empty name would be found at position 0 and the program's name put before the whole text,
    // hence the -1.
    qsizetype at = started.isEmpty() ? -1 : line.text.indexOf(started);
    if (at >= 0) line.text.replace(at, started.size(), QStringLiteral("quillreel-player"));
    return line;
  }
  if (parser.isSet(version)) {
    line.action = CommandLine::Action::kShowVersion;
    line.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                QCoreApplication::applicationVersion();
    return line;
  }
  const QStringList positional = parser.positionalArguments();
  if (!parser.isSet(options.exportTo)) {
    // Help and version have returned by now, so what is left is an export option without --export.
    // "--rate 5 a.html" is answered with "--rate goes with --export", naming the first option
    // given.
    if (!parser.optionNames().isEmpty()) {
      return wrong(QCoreApplication::translate("CommandLine", "--%1 goes with --export")
                       .arg(parser.optionNames().front()));
    }
    if (positional.size() > 1)
      return wrong(QCoreApplication::translate("CommandLine", "the window opens one page"));
    if (!positional.isEmpty()) line.page = words.BytesOf(positional.front());
    return line;
  }
  QString problem;
  std::optional<ExportOptions> exportOptions = ExportOptionsOf(parser, options, problem);
  // Option values are checked before the names are counted, so a bad --rate is reported ahead of a
  // missing page.
  if (!exportOptions) return wrong(problem);
  if (positional.size() != 2) {
    return wrong(QCoreApplication::translate(
        "CommandLine", "--export takes the image to write and the page to read"));
  }
  line.action = CommandLine::Action::kExport;
  // The image comes first, as in "--export a.gif b.html".
  line.image = words.BytesOf(positional[0]);
  line.page = words.BytesOf(positional[1]);
  line.options = *exportOptions;
  return line;
}
