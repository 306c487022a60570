// Shared text rules: comparison form, escaping, file names.
#include <gtest/gtest.h>

#include "base/text_rules.h"

// Runs tables of input and exact expected output through the shared text functions. Two reduced
// forms are kept apart: normalizedText drops punctuation but keeps Romanian diacritics, while
// matchingForm drops diacritics but keeps punctuation, and the word-start search is tried on text
// already in that second style. The escaping functions are checked against one another on the same
// rows, and file names are checked for both their cleaning and their length.
TEST(TextRules, ComparisonForm) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {
      {"Coordonarea  Comisiei.", "coordonarea comisiei"},
      {"  ȘCOALĂ,\tȚARĂ;\n", "școală țară"},
      {"a : b", "a  b"},  // a mark between two spaces leaves two spaces
      {"Da! Nu? Poate.", "da nu poate"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cv::normalizedText(c.in), c.out) << c.in;
}

// Acronyms and Roman numerals keep their capitals inside a lower-cased text; nothing else does.
TEST(TextRules, LowerCasingKeepsAllCapitalWords) {
  // A word needs at least two letters, all capitals, to stay as it is: "II" is kept, the single
  // "A" and the mixed "ȘtIință" are lowered. Commas and slashes end a word.
  const std::pair<std::string, std::string> cases[] = {
      {"Informatică și TIC", "informatică și TIC"},
      {"Membru – CEAC", "membru – CEAC"},
      {"Comisia SSM, SCIM și CDEOȘ", "comisia SSM, SCIM și CDEOȘ"},
      {"ISJ/ISMB", "ISJ/ISMB"},
      {"Grad didactic II", "grad didactic II"},
      {"Școala Altfel A", "școala altfel a"},
      {"ȘtIință", "știință"},
      {"", ""},
  };
  for (const auto& [in, expected] : cases) EXPECT_EQ(cv::lowerKeepingCapitals(in), expected) << in;
}

TEST(TextRules, EscapingAndLineBreaks) {
  struct Case {
    std::string in, esc, nl2br;
  };
  // "\r\n" becomes one <br>, while a lone "\r" or "\n" becomes one each. The last row gives its
  // length explicitly, since a plain literal would stop at the zero byte.
  const Case cases[] = {
      {R"(a & b < c > d ' e " f)", "a &amp; b &lt; c &gt; d &#39; e &quot; f", "a &amp; b &lt; c &gt; d &#39; e &quot; f"},
      {"x<1>\ny\r\nz", "x&lt;1&gt;\ny\r\nz", "x&lt;1&gt;<br>y<br>z"},
      {"", "", ""},
      {"<<&&>>", "&lt;&lt;&amp;&amp;&gt;&gt;", "&lt;&lt;&amp;&amp;&gt;&gt;"},
      {"ș\rț\n\n", "ș\rț\n\n", "ș<br>ț<br><br>"},
      {"capăt\r\n", "capăt\r\n", "capăt<br>"},
      {std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cv::esc(c.in), c.esc) << c.in;
    EXPECT_EQ(cv::nl2br(c.in), c.nl2br) << c.in;
    // The existing "<p>" must survive unescaped: only the added text is escaped.
    std::string appended = "<p>";
    cv::appendEscaped(appended, c.in);
    EXPECT_EQ(appended, "<p>" + c.esc);
  }
}

TEST(TextRules, ExportFileNames) {
  struct Case { const char* name; const char* target; const char* ext; const char* out; };
  // A run of unsuitable characters becomes one underscore, and name and destination are then
  // joined by another. So "../../etc/x" turns into "_etc_x" and the result has two underscores
  // after "Ana". Outer spaces are trimmed first, which leaves a blank name with nothing before the
  // joining underscore; only a truly empty name gets the default.
  const Case cases[] = {
      {"", "general", ".docx", "CV_cadru_didactic_general.docx"},
      {"  Popescu Ana-Maria  ", "merit", ".pdf", "Popescu_Ana-Maria_merit.pdf"},
      {"Ștefănescu Țurcanu Înălțat", "general", ".json", "Ștefănescu_Țurcanu_Înălțat_general.json"},
      {"Ş cedilla / ../etc", "general", ".pdf", "_cedilla_etc_general.pdf"},  // cedilla letters are replaced
      {"Ana   <b>", "director", ".docx", "Ana_b__director.docx"},
      {"Popescu Dud Dovev", "merit", ".docx", "Popescu_Dud_Dovev_merit.docx"},
      {"Popeşcu Ana", "merit", ".docx", "Pope_cu_Ana_merit.docx"},  // ş with cedilla
      {"   ", "general", ".docx", "_general.docx"},                 // blank is not empty
      {"Ana", "../../etc/x", ".pdf", "Ana__etc_x.pdf"},            // the destination is cleaned too
      {"Ana", "merit/\\ș", ".json", "Ana_merit_ș.json"},
  };
  for (const Case& c : cases) EXPECT_EQ(cv::exportFileName(c.name, c.target, c.ext), c.out) << c.name;
}

TEST(TextRules, MatchingFormAndWordStarts) {
  EXPECT_EQ(cv::matchingForm("Educaţie FIZICĂ și Ştiinţe, învățământ ÎNVĂȚĂMÂNT"),
            "educatie fizica si stiinte, invatamant invatamant");
  struct Case {
    const char* hay;
    const char* needle;
    bool found;
  };
  // Only the start of a word matters, so "informatic" matches inside "informatica". A digit counts
  // as part of a word, hence "2tic" fails. In "tactic tic" the first hit is mid-word, so the
  // search must go on to the next one. An empty needle is never found.
  const Case cases[] = {
      {"informatica si tic", "tic", true},     {"instruire practica", "tic", false},
      {"(tic)", "tic", true},                  {"matematica-informatica", "informatic", true},
      {"educatie tehnologica", "logic", false}, {"limba si literatura romana", "literatura romana", true},
      {"", "tic", false},                      {"tic", "", false},
      {"2tic", "tic", false},                  {"tactic tic", "tic", true},
  };
  for (const Case& c : cases) EXPECT_EQ(cv::containsAtWordStart(c.hay, c.needle), c.found) << c.hay << " / " << c.needle;
}

// A name longer than a file system takes: the name part cut at a word boundary to 120 bytes.
TEST(TextRules, ExportFileNamesStayWithinTheFileSystemsBound) {
  std::string longName;
  for (int i = 0; i < 25; ++i) longName += "Ștefănescu ";  // 25 words of 12 bytes and a separator
  const std::string name = cv::exportFileName(longName, "merit", ".pdf");
  const std::string part = name.substr(0, name.size() - std::string("_merit.pdf").size());
  EXPECT_LE(part.size(), cv::MAX_FILE_NAME_PART_BYTES);
  // Nine words of 12 bytes with eight separators take 116 bytes; a tenth would make 129, over the
  // limit of 120.
  EXPECT_EQ(part.size(), 9 * 13 - 1u);  // nine whole words
  EXPECT_EQ(name.substr(name.size() - 10), "_merit.pdf");
  // With no word boundary to cut at, the name is cut at exactly 120 bytes instead of being
  // dropped.
  const std::string oneWord = cv::exportFileName(std::string(251, 'a'), "general", ".docx");
  EXPECT_EQ(oneWord, std::string(120, 'a') + "_general.docx");
  EXPECT_EQ(cv::exportFileName("Ana Pop", "general", ".pdf"), "Ana_Pop_general.pdf");
}
