// The bounds on texts and lists: cutting by characters, the limit of each field, the walk over a
// document and the Romanian counts of its notices.
#include <gtest/gtest.h>

#include "state/cv_state.h"
#include "state/text_bounds.h"

using namespace cv;

// Pins the bounds from a single string up to a whole normalized document. Lengths are counted in
// characters, not bytes. boundDocument shortens long texts inside its argument, but leaves long
// lists as they are and only describes them in its result, so the two kinds of excess reach the
// caller differently: a count of cut texts and a ready sentence.
TEST(TextBounds, CutsByCharactersNeverInsideOne) {
  struct Case { std::string text; std::size_t max; bool cut; std::string kept; };
  const Case cases[] = {
      {"abc", 3, false, "abc"},
      {"abcd", 3, true, "abc"},
      {"ăîșțâ", 5, false, "ăîșțâ"},            // 10 bytes, 5 characters
      {"ăîșțâ", 2, true, "ăî"},
      {"a\xF0\x9F\x98\x80" "b", 2, true, "a\xF0\x9F\x98\x80"},  // a four-byte character kept whole
      {"", 0, false, ""},
  };
  for (const Case& c : cases) {
    // cutText shortens its argument in place and returns whether it did, so it works on a copy of
    // the table's text.
    std::string s = c.text;
    EXPECT_EQ(cutText(s, c.max), c.cut) << c.text;
    EXPECT_EQ(s, c.kept);
    EXPECT_LE(textChars(s), c.max);
  }
}

TEST(TextBounds, EachFieldHasItsLimit) {
  EXPECT_EQ(textLimit("summary"), MAX_LONG_TEXT_CHARS);
  EXPECT_EQ(textLimit("text"), MAX_LONG_TEXT_CHARS);
  EXPECT_EQ(textLimit("fullName"), MAX_LINE_TEXT_CHARS);
  EXPECT_EQ(textLimit("link"), MAX_LINE_TEXT_CHARS);
  EXPECT_EQ(textLimit("somethingElse"), MAX_LONG_TEXT_CHARS);  // another program's key
  // Zero means the field is not cut, rather than cut to nothing: the document test below keeps an
  // oversized photo unchanged.
  EXPECT_EQ(textLimit("photo"), 0u);
  EXPECT_EQ(textLimit("dataUrl"), 0u);
  EXPECT_EQ(listLimit("activities"), MAX_ACTIVITIES);
  EXPECT_EQ(listLimit("tags"), MAX_OTHER_ITEMS);
}

TEST(TextBounds, DocumentTextsCutListsOnlyCounted) {
  Json doc = normalizeState(Json::object());
  const std::string huge(MAX_LONG_TEXT_CHARS + 5, 'x');
  doc["profile"]["summary"] = huge;
  doc["profile"]["fullName"] = std::string(MAX_LINE_TEXT_CHARS + 1, 'N');
  doc["profile"]["photo"] = "data:image/jpeg;base64," + huge;
  doc["activities"] = Json::array({Json{{"id", "a"}, {"text", huge}, {"tags", Json::array({huge})}}});
  const Json before = doc;

  BoundsFound found = boundDocument(doc);
  // The four are the summary, the full name, the activity's text and the tag inside its list, so
  // the walk reaches strings nested in arrays. The photo is not counted.
  EXPECT_EQ(found.textsCut, 4u);
  EXPECT_TRUE(found.tooManyRecords.empty());
  EXPECT_EQ(textChars(doc["profile"]["summary"].get<std::string>()), MAX_LONG_TEXT_CHARS);
  EXPECT_EQ(textChars(doc["profile"]["fullName"].get<std::string>()), MAX_LINE_TEXT_CHARS);
  EXPECT_EQ(doc["profile"]["photo"], before["profile"]["photo"]);
  EXPECT_EQ(boundDocument(doc).textsCut, 0u);  // bounded once, bounded for good

  Json many = normalizeState(Json::object());
  // The inclusive end adds one entry too many: 0 to 50 makes 51 against a limit of 50.
  for (std::size_t i = 0; i <= MAX_LANGUAGE_ENTRIES; ++i) many["languageEntries"].push_back(Json{{"id", i}});
  found = boundDocument(many);
  EXPECT_EQ(found.tooManyRecords, "51 de limbi străine, cel mult 50");
  EXPECT_EQ(many["languageEntries"].size(), MAX_LANGUAGE_ENTRIES + 1);  // nothing dropped

  Json ticks = normalizeState(Json::object());
  // Here the items are members of an object, not of an array, and they are counted against the
  // general list limit. The notice quotes the key itself.
  for (std::size_t i = 0; i <= MAX_OTHER_ITEMS; ++i) ticks["librarySelections"][std::to_string(i)] = true;
  EXPECT_EQ(boundDocument(ticks).tooManyRecords, "10.001 elemente în „librarySelections”, cel mult 10.000");
}

TEST(TextBounds, RomanianCountsAndNotices) {
  // Romanian puts "de" after a number whose last two digits are 00 or 20 to 99. So 20 and 1200
  // take it, while 7 and 101, which ends in 01, do not.
  EXPECT_EQ(countOf(1, "text", "texte"), "1 text");
  EXPECT_EQ(countOf(7, "text", "texte"), "7 texte");
  EXPECT_EQ(countOf(20, "text", "texte"), "20 de texte");
  EXPECT_EQ(countOf(101, "text", "texte"), "101 texte");
  EXPECT_EQ(countOf(1200, "text", "texte"), "1.200 de texte");
  EXPECT_EQ(textsCutNotice(0), "");
  EXPECT_EQ(textsCutNotice(1), "Un text mai lung decât încape în câmpul său a fost scurtat (cel mult 20.000 de "
                               "caractere într-o descriere, 600 într-un câmp de un rând).");
  EXPECT_EQ(fieldCutNotice("Despre mine", MAX_LONG_TEXT_CHARS),
            "Textul din „Despre mine” a fost scurtat la 20.000 de caractere, cât încape în câmpul său.");
}
