// The Europass reader on small CVs of every layout, bare and inside PDFs made with qpdf: what each
// brings into the document, rich text as plain text, and every file it refuses.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "europass_fixtures.h"
#include "export/europass_file.h"
#include "library/europass_reader.h"
#include "pdf_engine/qpdf_engine.h"
#include "state/cv_state.h"
#include "state/text_bounds.h"
#include "state/xml_tree.h"

namespace cv {
namespace {

using namespace europass_test;

// Encodes a solid 30 by 40 picture in memory and returns the file bytes. The tests compare these
// encoded bytes with what the reader hands back, so JPEG loss does not matter, but a reader that
// re-encoded the portrait would fail.
std::string image(const char* format) {
  QImage img(30, 40, QImage::Format_RGB32);
  img.fill(QColor(200, 100, 50));
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, format);
  return out.toStdString();
}

// The document as lines: the profile, then each post, study, language, achievement and the
// competences' free lines.
std::vector<std::string> describe(const EuropassCv& cv) {
  // Flattens the document into strings so that a mismatch shows the whole CV line by line. The
  // order of lines and fields here is the contract of the expected lists below: a change to one
  // needs the same change in the others.
  const Json& s = cv.document;
  const Json& p = s["profile"];
  std::vector<std::string> out;
  std::string profile;
  for (const char* k : {"fullName", "email", "phone", "location", "website", "birthDate", "nationality",
                        "nativeLanguage", "drivingLicense", "summary"}) {
    // The bar is added even when the field is empty, so each value keeps its position. The V2 list
    // shows it with "Brașov||20.11.1975", where the website is missing.
    profile += text(p, k) + "|";
  }
  out.push_back(profile);
  for (const Json& job : s["jobs"]) {
    std::string line = "post|" + text(job, "role") + "|" + text(job, "institution") + "|" + text(job, "location") +
                       "|" + text(job, "start") + "|" + text(job, "end") + "|" + (job["current"] == true ? "current" : "") + "|";
    // Activities sit in one flat list and point to their post through jobId, so they are gathered
    // again for each job. One with an origin other than "custom" ends in "?" and so matches none
    // of the expected lines, which all use ";".
    for (const Json& a : s["activities"]) {
      if (a["jobId"] == job["id"]) line += text(a, "text") + (a["origin"] == "custom" ? ";" : "?");
    }
    out.push_back(line);
  }
  for (const Json& e : s["education"]) {
    out.push_back("study|" + text(e, "type") + "|" + text(e, "title") + "|" + text(e, "institution") + "|" +
                  text(e, "start") + "|" + text(e, "end") + "|" + text(e, "details"));
  }
  for (const Json& l : s["languageEntries"]) {
    std::string line = "lang|" + text(l, "language") + "|";
    // Each skill closes with a slash even without a level, in the order of LANGUAGE_SKILLS.
    // "/A2////" therefore means that the second of five skills is A2 and the other four are empty.
    for (const char* k : LANGUAGE_SKILLS) line += text(l["levels"], k) + "/";
    out.push_back(line);
  }
  for (const Json& a : s["achievements"]) {
    out.push_back("ach|" + text(a, "type") + "|" + text(a, "title") + "|" + text(a, "date") + "|" + text(a, "details"));
  }
  // Written only when filled, unlike the profile fields, so the lists of CVs without such
  // competences have no line for them.
  for (const char* k : {"digitalSkillsOther", "managerialSkillsOther", "pedagogicalSkillsOther"}) {
    if (!text(s, k).empty()) out.push_back(std::string(k) + "|" + text(s, k));
  }
  // The reader's own counts are compared too, since they are kept apart from the document. The
  // last field is empty without a portrait, which is how the V1 and V2 cases check that none was
  // found.
  out.push_back("counts|" + std::to_string(cv.posts) + "|" + std::to_string(cv.studies) + "|" +
                std::to_string(cv.languages) + "|" + std::to_string(cv.keptAsAchievements) + "|" +
                (cv.photo.empty() ? "" : "photo"));
  return out;
}

// Dates keep the precision given, "2004-10" beside "2008", and a current post has an empty end. Of
// the two achievements only one counts as kept without a counterpart, matching the single "Altele"
// line; the publication is not counted.
const std::vector<std::string> kCandidate = {
    "Ionescu Maria-Elena|maria@scoala.ro|+40 722000111|Str. Florilor 3, 700100 Iași|https://exemplu.ro|12.05.1985|"
    "Română|Română|B|Profesor de limba română & diriginte.\nA doua linie\na treia ă.|",
    "post|Profesor de limba română|Liceul Teoretic „Mihai Eminescu”|Iași|2015-09||current|Predarea limbii române.;"
    "Dirigenția clasei a IX-a.;",
    "post|Profesor|Școala Gimnazială nr. 3|Pașcani|2010-09|2015-08||Predare la gimnaziu.;",
    "study|Studii universitare|Licență în Filologie|Universitatea „Al. I. Cuza”|2004-10|2008|Limba română\nLiteratură comparată",
    "lang|Engleză|B2/C1/B1/B1/B2/",
    "lang|Franceză|/A2////",
    "ach|Publicație / resursă|Culegere de texte|2021|Editura Didactică",
    "ach|Altele|Voluntariat: Crucea Roșie||Prim ajutor",
    "counts|2|1|2|1|photo",
};

// Three achievements but a kept count of 2: the two "Altele" lines are counted and the award is
// not. The second post has neither place nor activities and still comes through as a post.
const std::vector<std::string> kSkillsPassport = {
    "Pop Ana|ana.pop@example.ro|+40 744 000 000|Bd. Unirii 1, 400000 Cluj-Napoca|https://ana.example.ro|04.03.1979|"
    "Română|Română|B|Profesor de fizică|",
    "post|Profesor de fizică|Colegiul Național „Emil Racoviță”|Cluj-Napoca|2012-09||current|Predarea fizicii;"
    "Pregătirea olimpicilor;",
    "post|Profesor suplinitor|Școala Gimnazială Dej||2005-09|2012-06||",
    "study|Studii universitare|Licență în Fizică|Universitatea Babeș-Bolyai|1998|2002-07|Fizică teoretică",
    "lang|Germană|C1/C1/B2/B2/B1/",
    "ach|Altele|Alte competențe||Fotografie",
    "ach|Premiu / distincție|Premii||Diplomă de excelență",
    "ach|Altele|Afilieri||Societatea de Fizică",
    "digitalSkillsOther|Google Classroom\nGeoGebra",
    "managerialSkillsOther|Coordonarea comisiei metodice",
    "pedagogicalSkillsOther|Comunicare cu părinții",
    "counts|2|1|1|2|photo",
};

const std::vector<std::string> kV2 = {
    "Popescu Ion|ion@example.ro|+40 745 000 000|Str. Mare 2, Brașov||20.11.1975|Română|Română||Profesor de istorie|",
    "post|Profesor|Liceul Andrei Șaguna||2001-09|2010-06||Predarea istoriei;",
    "study|Studii universitare|Licență în Istorie|Universitatea din Brașov|1995|2000|Istorie modernă",
    "lang|Engleză|B1/B2/B1/B1/A2/",
    "counts|1|1|1|0|",
};

// The post has a start and no end, yet is not marked current: a missing end date alone does not
// make a post current.
const std::vector<std::string> kV1 = {
    "Dinu Elena|elena@example.ro|||||Română|Română|||",
    "post|Învățătoare|Școala nr. 1 Buzău||1999|||",
    "counts|1|0|0|0|",
};

TEST(EuropassReader, EveryLayoutBareAndInsideItsPdf) {
  const std::string png = image("PNG"), jpeg = image("JPEG");
  // A null photo means that no portrait is expected; the pointers refer to the locals of this
  // test, which outlive the table.
  struct Case {
    const char* name;
    std::string bytes;
    const std::vector<std::string>* expected;
    const std::string* photo;
  };
  const std::string candidate = candidateXml(png), passport = skillsPassportXml(jpeg);
  // The PDF cases share the expected lists of the bare XML, so wrapping a CV in a PDF must change
  // nothing in the result. They vary how the file is attached and named, including an upper-case
  // extension.
  const Case cases[] = {
      {"Candidate", candidate, &kCandidate, &png},
      {"SkillsPassport V3", passport, &kSkillsPassport, &jpeg},
      {"learnerinfo V2.0", learnerInfoV2Xml(), &kV2, nullptr},
      {"learnerinfo V1.x", learnerInfoV1Xml(), &kV1, nullptr},
      {"Candidate PDF, /F only", pdfEmbedding("attachment.xml", "attachment.xml", candidate), &kCandidate, &png},
      {"Cedefop PDF, key apart", pdfEmbedding("Europass XML Attachment", "Europass-XML-Attachment.xml", passport),
       &kSkillsPassport, &jpeg},
      {"Cedefop PDF, CV name", pdfEmbedding("x", "europass-cv-xml-attachment.XML", passport), &kSkillsPassport, &jpeg},
      {"annotation", pdfAnnotating("CV.xml", learnerInfoV2Xml()), &kV2, nullptr},
  };
  // Set before the first read because the PDF cases need an engine to reach their embedded file.
  usePdfEngine(&qpdfEngine());
  for (const Case& c : cases) {
    // Only bytes are passed, no file name, so XML and PDF have to be told apart by content.
    const std::optional<EuropassCv> cv = readEuropassFile(c.bytes);
    ASSERT_TRUE(cv) << c.name;
    EXPECT_EQ(describe(*cv), *c.expected) << c.name;
    if (c.photo) EXPECT_EQ(cv->photo, *c.photo) << c.name;
    // Normalizing must be a no-op: the reader has to deliver a document already in its normal
    // form, with nothing left to fill in or correct.
    EXPECT_EQ(normalizeState(cv->document), cv->document) << c.name;  // a whole document
  }
}

TEST(EuropassReader, RichTextBecomesPlainText) {
  struct Case {
    const char* html;
    std::vector<std::string> lines;
  };
  // Tags are recognised before entities are decoded, so "&lt;script&gt;" stays visible text. In
  // that case &#x219; and &#539; become ș and ț, the soft hyphen, the unknown entity and &#0;
  // vanish, and the lone "&" stays. A "<" followed by a space is text, while a tag cut off at the
  // end is dropped.
  const Case cases[] = {
      {"<p>Unu &amp; doi</p><p>trei<br/>patru</p>", {"Unu & doi", "trei", "patru"}},
      {"<ul><li>Întâi</li><li><strong>Al</strong> <em>doilea</em></li></ul>", {"Întâi", "Al doilea"}},
      {"<ol><li>a</li></ol>după", {"a", "după"}},
      {"&lt;script&gt; &#x219;i &#539; &nbsp;x&shy;y &unknown; &#0; &", {"<script> și ț xy &"}},
      {"  mult   spațiu \r\n\n <span style=\"x\">aici</span> <a href=\"u\">link</a>", {"mult spațiu", "aici link"}},
      {"<!-- ascuns <p> --><div>vizibil</div> a < b", {"vizibil", "a < b"}},
      {"fără sfârșit <p", {"fără sfârșit"}},
  };
  for (const Case& c : cases) EXPECT_EQ(richTextLines(c.html), c.lines) << c.html;
  EXPECT_EQ(richTextToPlain("<p>a</p><p>b</p>"), "a\nb");
}

// Files that are not Europass CVs, or pass a bound: refused, none of them expanded or decoded.
TEST(EuropassReader, RefusesWhatIsNotAEuropassCvOrPassesABound) {
  const std::string open = R"(<Candidate xmlns="http://www.europass.eu/1.0" xmlns:oa="http://www.openapplications.org/oagis/9">)";
  const std::string passport = R"(<SkillsPassport xmlns="http://europass.cedefop.europa.eu/Europass"><LearnerInfo>)";
  // The elements are never closed, so a parser would have to go 100,000 levels down before it met
  // the missing end.
  std::string deep = open;
  for (int i = 0; i < 100'000; ++i) deep += "<a>";
  // Closed properly, so the refusal cannot come from malformed XML.
  std::string many = open;
  for (int i = 0; i < 200'001; ++i) many += "<a/>";
  many += "</Candidate>";
  // One byte past the bound; the filler is ASCII, so bytes and characters are the same number
  // here.
  const std::string longText = open + "<CandidateProfile><hr:ExecutiveSummary xmlns:hr=\"h\">" +
                               std::string(MAX_EUROPASS_TEXT_BYTES + 1, 'x') + "</hr:ExecutiveSummary></CandidateProfile></Candidate>";
  // Four base64 characters carry three bytes, so the length is rounded up to whole groups and two
  // more are added. With a bound of 10 this gives 13 / 3 * 4 + 8 = 24 characters, or 18 bytes,
  // always past the bound. The letters are valid base64, leaving size as the reason to refuse.
  const std::string bigPhoto = passport + "<Identification><Photo><Data>" +
                               std::string((MAX_FILE_BYTES + 3) / 3 * 4 + 8, 'A') + "</Data></Photo></Identification></LearnerInfo></SkillsPassport>";
  std::string manyPosts = passport + "<WorkExperienceList>";
  // The "<=" makes MAX_JOBS + 1 posts. A CV with too many is refused whole, not shortened to the
  // first ones.
  for (size_t i = 0; i <= MAX_JOBS; ++i) manyPosts += "<WorkExperience><Position><Label>P</Label></Position></WorkExperience>";
  manyPosts += "</WorkExperienceList></LearnerInfo></SkillsPassport>";
  const std::string hugePhoto = passport + "<Identification><Photo><Data>" + std::string(50u << 20, 'A') + "</Data></Photo>";
  // The case with the mark puts the private-use character U+E000 around a "0" in the name, next to
  // a long portrait. Its literal is split because "\x80" directly followed by "0" would be read as
  // one longer hex escape.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"JSON", "{\"profile\":{}}"},
      {"another document", "<html><body><p>CV</p></body></html>"},
      {"the root in another namespace", "<Candidate xmlns=\"urn:other\"/>"},
      {"a Cedefop root without namespace", "<SkillsPassport/>"},
      {"damaged", open + "<CandidatePerson></Candidate>"},
      {"cut short", candidateXml("").substr(0, 900)},
      {"a DTD", "<?xml version=\"1.0\"?><!DOCTYPE Candidate [<!ENTITY x \"yyyy\">]>" + open +
                    "<CandidatePerson><PersonName><oa:GivenName>&x;</oa:GivenName></PersonName></CandidatePerson></Candidate>"},
      {"an external DTD", "<!DOCTYPE Candidate SYSTEM \"file:///etc/passwd\">" + open + "</Candidate>"},
      {"an undeclared entity", open + "<CandidatePerson>&x;</CandidatePerson></Candidate>"},
      {"100,000-deep nesting", deep},
      {"too many elements", many},
      {"a text beyond its bound", longText},
      {"more posts than a CV holds", manyPosts},
      {"a portrait beyond the file bound", bigPhoto},
      {"a 50 MB portrait field", hugePhoto},
      {"the mark of a portrait's text elsewhere",
       passport + "<Identification><PersonName><FirstName>\xEE\x80\x80" "0\xEE\x80\x80</FirstName></PersonName><Photo><Data>" +
           std::string(5000, 'A') + "</Data></Photo></Identification></LearnerInfo></SkillsPassport>"},
      {"a portrait that is no base64", passport + "<Identification><Photo><Data>**</Data></Photo></Identification></LearnerInfo></SkillsPassport>"},
      {"a PDF without a Europass file", pdfEmbedding("notes", "notes.txt", candidateXml(""))},
      {"a PDF whose XML is not Europass", pdfEmbedding("attachment.xml", "attachment.xml", "<a/>")},
      {"damaged PDF", "%PDF-1.7\n1 0 obj <<"},
  };
  usePdfEngine(&qpdfEngine());
  // EXPECT rather than ASSERT, so one accepted file does not hide the results of the cases after
  // it.
  for (const auto& c : cases) EXPECT_FALSE(readEuropassFile(c.bytes)) << c.name;
  EXPECT_EQ(std::string(EUROPASS_INVALID), "Fișierul nu este un CV Europass valid.");
}

// A long portrait is read aside from the rest of the XML and comes back whole, line breaks included.
TEST(EuropassReader, ALongPortraitComesBackWhole) {
  std::string data;
  // 7,600 base64 characters in lines of 76, plus 100 line breaks that must not count as data.
  for (int i = 0; i < 100; ++i) data += std::string(76, 'B') + "\n";
  const std::optional<EuropassCv> cv = readEuropassXml(
      R"(<SkillsPassport xmlns="http://europass.cedefop.europa.eu/Europass"><LearnerInfo><Identification>)"
      "<PersonName><FirstName>Ana</FirstName></PersonName><Photo><MimeType>image/jpeg</MimeType><Data>" + data +
      "</Data></Photo></Identification></LearnerInfo></SkillsPassport>");
  ASSERT_TRUE(cv);
  // 7,600 / 4 * 3 = 5,700 bytes. A line break taken as data, or a piece lost when the portrait is
  // put back, would change this size.
  EXPECT_EQ(cv->photo.size(), 100u * 76 / 4 * 3);
  EXPECT_EQ(cv->document["profile"]["fullName"], "Ana");
}

TEST(EuropassReader, TextsLongerThanTheirFieldAreCut) {
  const std::string name(MAX_LINE_TEXT_CHARS + 10, 'a');
  const std::optional<EuropassCv> cv = readEuropassXml(
      R"(<SkillsPassport xmlns="http://europass.cedefop.europa.eu/Europass"><LearnerInfo><Identification>)"
      "<PersonName><FirstName>" + name + "</FirstName></PersonName></Identification></LearnerInfo></SkillsPassport>");
  ASSERT_TRUE(cv);
  // Counts the shortened fields, not the ten characters removed. Unlike the bounds that refuse a
  // file, this one keeps the CV and trims the value.
  EXPECT_EQ(cv->textsCut, 1u);
  EXPECT_EQ(textChars(text(cv->document["profile"], "fullName")), MAX_LINE_TEXT_CHARS);
}

TEST(EuropassReader, AnEmbeddedFileIsDecodedWithinItsBound) {
  const std::string pdf = pdfEmbedding("attachment.xml", "attachment.xml", std::string(5000, 'x'));
  // The name matches regardless of case, and the bound is inclusive: 5,000 bytes pass a limit of
  // 5,000.
  EXPECT_EQ(qpdfEngine().embeddedFile(pdf, {"ATTACHMENT.XML"}, 5000), std::string(5000, 'x'));
  // One byte less and nothing is returned, never a truncated file.
  EXPECT_EQ(qpdfEngine().embeddedFile(pdf, {"attachment.xml"}, 4999), std::nullopt);
  EXPECT_EQ(qpdfEngine().embeddedFile(pdf, {"CV.xml"}, 5000), std::nullopt);
}

TEST(EuropassReader, LanguageNamesAndCodes) {
  // Two-letter and three-letter codes are both accepted, in either case; "ger" is the
  // bibliographic code for German, beside "deu".
  EXPECT_EQ(languageName("eng"), "Engleză");
  EXPECT_EQ(languageName("FR"), "Franceză");
  EXPECT_EQ(languageName("ger"), "Germană");
  EXPECT_EQ(languageName("xyz"), "XYZ");  // kept, never dropped
  // The way back from a name ignores case and diacritics, so "engleza" finds "Engleză".
  EXPECT_EQ(languageCode("engleza"), "eng");
  EXPECT_EQ(languageCode("Română"), "ron");
  // An unknown name gives an empty code, whereas an unknown code above comes back in capitals.
  EXPECT_EQ(languageCode("Klingoniană"), "");
}

}  // namespace
}  // namespace cv
