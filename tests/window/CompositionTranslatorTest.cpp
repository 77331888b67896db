#include "platform/qt/CompositionTranslator.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/window/RecordedFormat.h"
#include "tests/window/RecordedImeEvents.h"

namespace {

using Conversions = std::vector<std::pair<QString, QString>>;

QString FromUtf16(const char16_t* text) { return QString::fromUtf16(text); }

// Every commit is recorded as the hook records it, for reconversions.
Conversions Replay(const std::vector<recorded::Event>& events) {
  RecordedReadings readings;
  CompositionTranslator translator(readings);
  Conversions conversions;
  for (const recorded::Event& recordedEvent : events) {
    QList<QInputMethodEvent::Attribute> attributes;
    for (const recorded::Format& f : recordedEvent.formats) {
      attributes.append({QInputMethodEvent::TextFormat, f.start, f.length, FormatFrom(f.sets)});
    }
    QInputMethodEvent event(FromUtf16(recordedEvent.preedit), attributes);
    event.setCommitString(FromUtf16(recordedEvent.commit));
    if (auto committed = translator.Translate(event, FromUtf16(recordedEvent.selection))) {
      readings.Add(committed->reading.toStdU16String(), committed->result.toStdU16String());
      conversions.emplace_back(committed->reading, committed->result);
    }
  }
  return conversions;
}

struct Recording {
  const char* inputMethod;
  recorded::Composition composition;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Recording.
void PrintTo(const Recording& r, std::ostream* out) {
  *out << r.inputMethod << " " << r.composition.keys;
}

std::vector<Recording> AllRecordings() {
  std::vector<Recording> all;
  // The pairs hold pointers, so a table is not copied just to be listed; each Recording then takes
  // its own copy of a composition.
  for (auto [name, compositions] : {std::pair{"IbusMozc", &recorded::kIbusMozc},
                                    std::pair{"Fcitx5Mozc", &recorded::kFcitx5Mozc},
                                    std::pair{"IbusAnthy", &recorded::kIbusAnthy}}) {
    for (const recorded::Composition& c : *compositions) all.push_back({name, c});
  }
  return all;
}

class RecordedInputMethod : public testing::TestWithParam<Recording> {};

TEST_P(RecordedInputMethod, GivesTheReadingAsTyped) {
  Conversions expected;
  for (const recorded::Conversion& c : GetParam().composition.conversions) {
    expected.emplace_back(FromUtf16(c.reading), FromUtf16(c.result));
  }
  EXPECT_EQ(Replay(GetParam().composition.events), expected);
}

// The input method goes in front because test names must be unique within the suite and a
// composition name may recur from one table to the next.
INSTANTIATE_TEST_SUITE_P(Sessions, RecordedInputMethod, testing::ValuesIn(AllRecordings()),
                         [](const testing::TestParamInfo<Recording>& info) {
                           return std::string(info.param.inputMethod) + "_" +
                                  info.param.composition.name;
                         });

// Event sequences without any format, as an input method may send them: the
// preedit's characters tell composing (kana and romaji) from converting.
struct Unformatted {
  // Becomes the test's name, so it must be unique here and hold only letters, digits and
  // underscores.
  const char* name;
  std::vector<recorded::Event> events;
  Conversions conversions;
};

void PrintTo(const Unformatted& c, std::ostream* out) { *out << c.name; }

class UnformattedPreedit : public testing::TestWithParam<Unformatted> {};

TEST_P(UnformattedPreedit, IsJudgedByItsCharacters) {
  EXPECT_EQ(Replay(GetParam().events), GetParam().conversions);
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Each event lists preedit, commit string and formats, in that order. In the sentence case 今日はいい天気
// still holds kana, yet its kanji mark it as converted, so the reading stays きょうはいいてんき. In the
// cancelled case the empty event drops かな, and the later ！ is its own reading.
INSTANTIATE_TEST_SUITE_P(
    Characters, UnformattedPreedit,
    testing::Values(Unformatted{"KanjiSecondCandidate",
                                {{u"ｋ", u"", {}},
                                 {u"か", u"", {}},
                                 {u"かｎ", u"", {}},
                                 {u"かんｊ", u"", {}},
                                 {u"かんじ", u"", {}},
                                 {u"感じ", u"", {}},
                                 {u"漢字", u"", {}},
                                 {u"", u"漢字", {}},
                                 {u"", u"", {}}},
                                {{U("かんじ"), U("漢字")}}},
                    Unformatted{"SentenceWithKanaLeftInIt",
                                {{u"きょうはいいてんき", u"", {}},
                                 {u"今日はいい天気", u"", {}},
                                 {u"", u"今日はいい天気", {}}},
                                {{U("きょうはいいてんき"), U("今日はいい天気")}}},
                    Unformatted{"CommitAndNextPreeditInOneEvent",
                                {{u"かんじ", u"", {}},
                                 {u"漢字", u"", {}},
                                 {u"ｗ", u"漢字", {}},
                                 {u"を", u"", {}},
                                 {u"", u"を", {}}},
                                {{U("かんじ"), U("漢字")}, {U("を"), U("を")}}},
                    Unformatted{"HalfWidthKatakana",
                                {{u"ｶﾞｯｺｳ", u"", {}}, {u"", u"ｶﾞｯｺｳ", {}}},
                                {{U("ｶﾞｯｺｳ"), U("ｶﾞｯｺｳ")}}},
                    // With nothing typed for it, a result stands for its own reading.
                    Unformatted{"SignWithoutComposition", {{u"", u"！", {}}}, {{U("！"), U("！")}}},
                    Unformatted{"CancelledCompositionLeavesNoReading",
                                {{u"かな", u"", {}}, {u"", u"", {}}, {u"", u"！", {}}},
                                {{U("！"), U("！")}}},
                    Unformatted{"PreeditOnlyCommitsNothing",
                                {{u"か", u"", {}}, {u"かな", u"", {}}, {u"", u"", {}}},
                                {}}),
    [](const testing::TestParamInfo<Unformatted>& info) { return info.param.name; });

}  // namespace
