// The data file's writer and reader, on strings and streams: the text as dump(2) would give it
// with the data URLs in place, each annex handed over once its record is whole, the files that
// fail (not JSON, truncated, a broken data URL) and those read as a browser would (null, an older
// layout, a byte-order mark, bytes that are not UTF-8).
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <map>
#include <sstream>

#include "state/cv_state.h"
#include "state/data_file.h"
#include "state/text_bounds.h"

namespace cv {
namespace {

// One call of the reader's annex callback, kept for the checks: the record without its data URL,
// and the decoded content.
struct Annex {
  Json record;
  DecodedDataUrl content;
};

// The annexes are collected beside the result and not inside it, because a read that fails may
// already have handed some over.
struct ReadBack {
  DataFileRead result;
  std::vector<Annex> annexes;
};

// Reads a string through a stream, as a file would be read. The callback returns true to let the
// reading go on. An empty progress function means that no progress is reported.
ReadBack readText(const std::string& text, const ReadProgress& progress = {}) {
  ReadBack out;
  std::istringstream in(text);
  out.result = readDataFile(
      in,
      [&](const Json& record, DecodedDataUrl content) {
        // The content is moved, not copied, since an annex can be large.
        out.annexes.push_back({record, std::move(content)});
        return true;
      },
      progress);
  return out;
}

// Looks up each record's content by its id. An id missing from the map gives nullopt, and that
// record is then written without a data URL.
std::string writeText(const Json& document, const std::map<std::string, DecodedDataUrl>& contents) {
  std::string out;
  const bool ok = writeDataFile(
      document,
      [&](const Json& record) -> std::optional<DecodedDataUrl> {
        auto it = contents.find(text(record, "id"));
        if (it == contents.end()) return std::nullopt;
        return it->second;
      },
      [&](std::string_view piece) {
        out.append(piece);
        return true;
      });
  EXPECT_TRUE(ok);
  return out;
}

// Repeatable bytes that include zeros and values above 127. The i >> 8 term shifts the pattern
// from one block of 256 bytes to the next, so a lost or swapped block does not go unnoticed.
// Different seeds give different contents.
std::string binary(size_t n, unsigned seed) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = char((i * 131 + seed * 7 + (i >> 8)) & 0xFF);
  return s;
}

// The three annexes cover the cases of the writer: a1 has a size and gets its data URL right after
// it, a2 has no content, and a3 has no size. The line break, quotes and Romanian letters exercise
// the escaping.
Json sampleDocument() {
  Json doc = emptyState();
  doc["profile"]["fullName"] = "Popescu Dud Dovev";
  doc["profile"]["summary"] = "Linia 1\nLinia 2 \"citat\" ș ț";
  doc["jobs"] = Json::array({Json{{"id", "j1"}, {"role", "Profesor"}, {"roles", Json{{"homeroom:homeroom", true}}}}});
  doc["attachments"] = Json::array({
      Json{{"id", "a1"}, {"name", "adeverinta.pdf"}, {"type", "application/pdf"}, {"size", 3000},
           {"description", ""}, {"includeInCv", true}, {"showImage", false}},
      Json{{"id", "a2"}, {"name", "fara-continut.pdf"}, {"type", "application/pdf"}, {"size", 10}},
      Json{{"id", "a3"}, {"name", "diploma.png"}, {"type", "image/png"}},  // no size: the data URL goes last
  });
  // Mixed scalars and empty containers under an unknown key, to compare their layout with that of
  // dump(2) as well.
  doc["zUnknown"] = Json::array({1, 2.5, nullptr, Json::object(), Json::array()});
  return doc;
}

TEST(DataFile, WritesWhatDumpWouldWithEachDataUrlInItsPlace) {
  const Json doc = sampleDocument();
  // The lengths give different base64 endings: 3000 divides by 3 and needs no padding, while
  // 2,500,001 leaves 2 bytes over and ends in one "=". The a3 content is a JPEG although its
  // record says PNG, and the URL must name the type of the content.
  const std::map<std::string, DecodedDataUrl> contents = {
      {"a1", {"application/pdf", binary(3000, 1)}},
      {"a3", {"image/jpeg", binary(2'500'001, 3)}},  // longer than one piece of output
  };
  Json expected = doc;
  Json& a1 = expected["attachments"][0];
  // A new key can only be appended to an ordered object, so the record is rebuilt key by key to
  // get dataUrl directly after size.
  Json withUrl = Json::object();
  for (auto it = a1.begin(); it != a1.end(); ++it) {
    withUrl[it.key()] = it.value();
    if (it.key() == "size") {
      withUrl["dataUrl"] = "data:application/pdf;base64," +
                           std::string(QByteArray::fromStdString(contents.at("a1").bytes).toBase64().constData());
    }
  }
  a1 = withUrl;
  expected["attachments"][2]["dataUrl"] =
      "data:image/jpeg;base64," + QByteArray::fromStdString(contents.at("a3").bytes).toBase64().toStdString();

  const std::string file = writeText(doc, contents);
  EXPECT_EQ(file, expected.dump(2));  // two spaces per level, UTF-8 as it is, no byte-order mark
  EXPECT_EQ(file.front(), '{');
}

TEST(DataFile, ReadsBackTheDocumentAndHandsOverEachAnnexOnceItsRecordIsWhole) {
  const Json doc = sampleDocument();
  const std::map<std::string, DecodedDataUrl> contents = {
      {"a1", {"application/pdf", binary(3000, 1)}},
      {"a3", {"image/jpeg", binary(700'000, 3)}},  // its data URL spans pieces of the input
  };
  const ReadBack back = readText(writeText(doc, contents));
  ASSERT_TRUE(back.result.ok) << back.result.error;
  EXPECT_EQ(back.result.document, doc);  // no data URL enters the document
  ASSERT_EQ(back.annexes.size(), 2u);
  EXPECT_EQ(back.annexes[0].record, doc["attachments"][0]);
  EXPECT_EQ(back.annexes[0].content.mimeType, "application/pdf");
  EXPECT_EQ(back.annexes[0].content.bytes, contents.at("a1").bytes);
  EXPECT_EQ(back.annexes[1].record, doc["attachments"][2]);
  EXPECT_EQ(back.annexes[1].content.mimeType, "image/jpeg");
  EXPECT_EQ(back.annexes[1].content.bytes, contents.at("a3").bytes);
}

TEST(DataFile, RefusesWhatIsNotOneJsonValueOrHoldsABrokenDataUrl) {
  // Short contents whose base64 is easy to find in the text: "PNG" is written as UE5H, which is
  // where one of the cases below cuts.
  const std::string good =
      writeText(sampleDocument(), {{"a1", {"application/pdf", "%PDF"}}, {"a3", {"image/png", "PNG"}}});
  // The first annex stays valid and the third gets the URL under test, so a failure there must
  // come after exactly one annex was handed over.
  const auto withSecondUrl = [&](const std::string& url) {
    Json doc = sampleDocument();
    doc["attachments"][0]["dataUrl"] = "data:application/pdf;base64,JVBERg==";
    doc["attachments"][2]["dataUrl"] = url;
    return doc.dump(2);
  };
  struct Case {
    const char* what;
    std::string text;
    // A failed read does not take back what it delivered, so a caller has to be ready to discard
    // these annexes.
    size_t annexesBefore;  // handed over before the failure showed
  };
  // The counts follow from where the text breaks. Cut at the id of a2, the record of a1 is
  // complete: 1. Text after the closing brace shows up when both annexes are out: 2. The payload
  // "QUJDR" has 5 characters, and the one left over after a group of four holds 6 bits, less than
  // a byte.
  const Case cases[] = {
      {"not JSON", "Acesta nu este un fișier de date.", 0},
      {"empty", "", 0},
      {"truncated", good.substr(0, good.find("\"id\": \"a2\"")), 1},
      {"truncated before the annexes", good.substr(0, good.size() / 4), 0},
      {"cut inside a data URL", good.substr(0, good.find("UE5H")), 1},
      {"text after the value", good + "\n{}", 2},
      {"payload not base64", withSecondUrl("data:image/png;base64,@@@"), 1},
      {"a base64 length no text has", withSecondUrl("data:image/png;base64,QUJDR"), 1},
      {"no comma", withSecondUrl("data:image/png;base64"), 1},
      {"not a data URL", withSecondUrl("https://exemplu.ro/diploma.png"), 1},
  };
  for (const Case& c : cases) {
    const ReadBack back = readText(c.text);
    EXPECT_FALSE(back.result.ok) << c.what;
    EXPECT_FALSE(back.result.error.empty()) << c.what;
    EXPECT_EQ(back.annexes.size(), c.annexesBefore) << c.what;
  }
}

TEST(DataFile, ReadsNullAnOlderLayoutAndOddDataUrlsTheWayTheDocumentKeepsThem) {
  const ReadBack null = readText("null");
  ASSERT_TRUE(null.result.ok);
  EXPECT_EQ(normalizeState(null.result.document), emptyState());

  const ReadBack older = readText(
      R"({"profile": {"fullName": "Ion"}, "languages": "Engleză – B2; Franceză", "digitalSkills": "Word, Excel"})");
  ASSERT_TRUE(older.result.ok);
  const Json state = normalizeState(older.result.document);
  ASSERT_EQ(state["languageEntries"].size(), 2u);
  EXPECT_EQ(state["languageEntries"][0]["language"], "Engleză");
  EXPECT_EQ(state["languageEntries"][0]["level"], "B2");
  EXPECT_EQ(state["languageEntries"][1]["language"], "Franceză");
  EXPECT_EQ(state["digitalSkillsOther"], "Word, Excel");

  // An empty text or payload: no content. Not a text: kept in its record. Blanks in the payload
  // and missing padding are read as atob reads them; a repeated key counts by its last value.
  const ReadBack odd = readText(R"({"attachments": [
      {"id": "e", "dataUrl": ""},
      {"id": "p", "dataUrl": "data:application/pdf;base64,"},
      {"id": "n", "dataUrl": 42},
      {"id": "b", "dataUrl": "data:text/plain;base64,SGVs\n bG8"},
      {"id": "r", "dataUrl": "data:text/plain;base64,SGk=", "dataUrl": null},
      {"dataUrl": "DATA:,SGk=", "id": "u"},
      {"id": "s", "dataUrl": "data:text/plain;base64,\/w=="}],
      "later": [{"dataUrl": "data:,SGk="}], "profile": {"attachments": [{"dataUrl": "data:,SGk="}]}})");
  ASSERT_TRUE(odd.result.ok) << odd.result.error;
  EXPECT_EQ(odd.result.document["attachments"], Json::parse(R"([{"id": "e"}, {"id": "p"}, {"id": "n", "dataUrl": 42},
      {"id": "b"}, {"id": "r", "dataUrl": null}, {"id": "u"}, {"id": "s"}])"));
  // Data URLs elsewhere are texts like any other.
  EXPECT_EQ(odd.result.document["later"][0]["dataUrl"], "data:,SGk=");
  EXPECT_EQ(odd.result.document["profile"]["attachments"][0]["dataUrl"], "data:,SGk=");
  ASSERT_EQ(odd.annexes.size(), 3u);
  EXPECT_EQ(odd.annexes[0].content.bytes, "Hello");
  EXPECT_EQ(odd.annexes[0].content.mimeType, "text/plain");
  EXPECT_EQ(odd.annexes[1].record, Json({{"id", "u"}}));  // handed over whole, its id after the URL
  EXPECT_EQ(odd.annexes[1].content.mimeType, "application/octet-stream");
  EXPECT_EQ(odd.annexes[2].content.bytes, "\xFF");  // an escaped "/" in the payload
}

TEST(DataFile, ReadsBytesThatAreNotUtf8AsABrowserReadsAText) {
  // A byte-order mark is skipped; each bad sequence becomes U+FFFD.
  const ReadBack back = readText("\xEF\xBB\xBF{\"a\": \"x\xC8y\xFFz\xE2\x82\", \"b\": \"\xF0\x9F\x98\x80\"}");
  ASSERT_TRUE(back.result.ok) << back.result.error;
  EXPECT_EQ(back.result.document["a"], "x\uFFFDy\uFFFDz\uFFFD");
  EXPECT_EQ(back.result.document["b"], "\xF0\x9F\x98\x80");

  // A character cut between two of the pieces the reader reads (at every 256 KB) stays whole
  // (in the portrait's text, the one text beyond a field's bound that a file may hold).
  for (size_t before = (1 << 20) - 12; before <= (1 << 20) - 6; ++before) {
    const std::string text = "{\"photo\": \"" + std::string(before, 'a') + "ș😀\"}";
    const ReadBack cut = readText(text);
    ASSERT_TRUE(cut.result.ok) << before;
    EXPECT_EQ(cut.result.document["photo"].get<std::string>().substr(before), "ș😀") << before;
  }
}

TEST(DataFile, CutsTextsToTheirFieldsAndRefusesMoreValuesThanACvHolds) {
  const std::string summary(MAX_LONG_TEXT_CHARS + 100, 's'), name(MAX_LINE_TEXT_CHARS + 1, 'n');
  const ReadBack cut = readText(R"({"profile": {"summary": ")" + summary + R"(", "fullName": ")" + name + R"("}})");
  ASSERT_TRUE(cut.result.ok) << cut.result.error;
  EXPECT_EQ(cut.result.textsCut, 2u);
  EXPECT_EQ(cut.result.document["profile"]["summary"], summary.substr(0, MAX_LONG_TEXT_CHARS));
  EXPECT_EQ(cut.result.document["profile"]["fullName"], name.substr(0, MAX_LINE_TEXT_CHARS));

  // A small file of many tiny values is refused before they are built.
  std::string many = "{\"tags\": [";
  for (std::size_t i = 0; i <= MAX_DOCUMENT_VALUES; ++i) many += i ? ",0" : "0";
  const ReadBack refused = readText(many + "]}");
  EXPECT_FALSE(refused.result.ok);
  EXPECT_EQ(refused.result.failure, DataFileFailure::BeyondBounds);

  // As are texts beyond what a document holds, each within its field's bound.
  std::string texts = "{\"activities\": [";
  const std::string activity = R"({"text": ")" + std::string(MAX_LONG_TEXT_CHARS, 'a') + R"("})";
  for (std::size_t i = 0; i * MAX_LONG_TEXT_CHARS <= MAX_DOCUMENT_TEXT_BYTES; ++i) texts += (i ? "," : "") + activity;
  EXPECT_EQ(readText(texts + "]}").result.failure, DataFileFailure::BeyondBounds);
  EXPECT_EQ(readText("{nu").result.failure, DataFileFailure::NotADataFile);
}

TEST(DataFile, ReportsItsProgressAndStopsWhenTold) {
  // Three megabytes, enough for the reader to report more than once and for the second read to be
  // stopped midway.
  const std::string text = "{\"t\": \"" + std::string(3 << 20, 'a') + "\"}";
  std::vector<std::uint64_t> seen;
  EXPECT_TRUE(readText(text, [&](std::uint64_t n) {
                seen.push_back(n);
                return true;
              }).result.ok);
  ASSERT_FALSE(seen.empty());
  // The reported number is the total of bytes read so far, so the last report must equal the
  // length of the text, including the 9 bytes around the letters.
  EXPECT_EQ(seen.back(), text.size());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

  // Returning false from the progress function ends the read. The result is then a failure
  // although the text is valid, so a cancelled read cannot pass for a complete one.
  const ReadBack stopped = readText(text, [](std::uint64_t n) { return n < (2u << 20); });
  EXPECT_FALSE(stopped.result.ok);
}

TEST(DataFile, DecodesBase64AsAtobDoes) {
  // Blanks are dropped first. Padding may be left out, but where it is present it must complete a
  // group of four: "QQ" and "QQ==" are read, "QQ=" and "QQ===" are not. A single character,
  // padding in the middle and the URL alphabet with - and _ are refused.
  const struct {
    const char* in;
    std::optional<std::string> out;
  } cases[] = {
      {"", ""},           {"SGk=", "Hi"},       {"SGk", "Hi"},     {"SGVsbG8=", "Hello"}, {" S G\tk = ", "Hi"},
      {"QQ==", "A"},      {"QQ", "A"},          {"QQ=", std::nullopt}, {"Q", std::nullopt}, {"QQ===", std::nullopt},
      {"SG=k", std::nullopt}, {"SGk*", std::nullopt}, {"+/8=", "\xFB\xFF"}, {"-_8=", std::nullopt},
  };
  // Compares optionals, so a refused input (nullopt) is told apart from an empty text, which
  // decodes to an empty string.
  for (const auto& c : cases) EXPECT_EQ(decodeBase64Forgiving(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace cv
