// The OOXML library of the Word export: the escaping XML writer, each package part, the body
// writer's rules that Word enforces, and the ZIP packager.
#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <string>

#include "docx_xml.h"
#include "export/docx/document.h"
#include "export/docx/package.h"
#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"
#include "export/docx/zip_package.h"

namespace cv::docx {
namespace {

using docx_test::count;
using docx_test::inspect;

// The entries of a ZIP archive: name -> (bytes, compression method).
std::map<std::string, std::pair<std::string, int>> unzip(const std::string& archive) {
  std::map<std::string, std::pair<std::string, int>> out;
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with `archive`: libzip reads it in place and does not free it, so the
  // string has to outlive `z`.
  zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  EXPECT_NE(z, nullptr) << zip_error_strerror(&error);
  // EXPECT notes the failure but does not leave the function, and ASSERT cannot be used in one
  // that returns a value. The empty map then makes a caller's `at` throw.
  if (!z) return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, zip_uint64_t(i), 0, &st);
    std::string bytes(st.size, '\0');
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
    zip_fread(f, bytes.data(), st.size);
    zip_fclose(f);
    // The map sorts by name and keeps one entry per name, so callers see neither the archive's
    // order nor a repeated name.
    out[st.name] = {bytes, int(st.comp_method)};
  }
  zip_close(z);
  return out;
}

TEST(DocxXmlWriter, EscapesTextAndAttributesAndDropsWhatXmlForbids) {
  XmlWriter x;
  // Quotes become entities only in the attribute. The line break and the tab there become
  // character references, because an XML parser turns literal ones in an attribute into spaces.
  // The control characters 0x01 and 0x0B are dropped with nothing in their place, which leaves
  // `"q" end`.
  x.start("a").attr("v", "\"<&>\"\n\t").text("x < y & z > \"q\"\x01\x0B end");
  x.leaf("b", {{"n", "1"}});
  // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte: the first becomes U+FFFD
  // and the second stays as "(". U+FFFE is dropped, so the spaces around it end up side by side.
  x.start("c").text("\xC3\x28 \xEF\xBF\xBE \xE2\x80\x94");  // bad UTF-8, U+FFFE, an em dash
  x.end();
  x.end();
  const std::string xml = x.finish();
  EXPECT_NE(xml.find(R"(<a v="&quot;&lt;&amp;&gt;&quot;&#10;&#9;">x &lt; y &amp; z &gt; "q" end<b n="1"/>)"),
            std::string::npos) << xml;
  EXPECT_NE(xml.find("<c>\xEF\xBF\xBD(  \xE2\x80\x94</c></a>"), std::string::npos) << xml;
  EXPECT_TRUE(inspect(xml).error.empty());
}

TEST(DocxXmlWriter, RefusesUnbalancedUse) {
  XmlWriter x;
  x.start("a");
  // `a` is still open, so finishing would give a document that no parser accepts.
  EXPECT_THROW(x.finish(), std::logic_error);
  XmlWriter y;
  EXPECT_THROW(y.end(), std::logic_error);
}

TEST(DocxParts, ContentTypesHaveADefaultPerPictureExtensionAndAnOverridePerPart) {
  // Each pair is a part name and its type. The extension alone keys a Default, without its dot:
  // "/word/media/image1.png" gives "png".
  const std::string xml = contentTypesXml({
      {"/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
      {"/word/_rels/document.xml.rels", "application/vnd.openxmlformats-package.relationships+xml"},
      {"/word/media/image1.png", "image/png"},
      {"/word/media/image2.jpeg", "image/jpeg"},
  });
  EXPECT_TRUE(inspect(xml).error.empty());
  EXPECT_NE(xml.find(R"(<Default Extension="png" ContentType="image/png"/>)"), std::string::npos);
  EXPECT_NE(xml.find(R"(<Default Extension="jpeg" ContentType="image/jpeg"/>)"), std::string::npos);
  EXPECT_NE(xml.find(R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"),
            std::string::npos);
  EXPECT_NE(xml.find(R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"),
            std::string::npos);
  EXPECT_EQ(count(xml, "<Override"), 1u);  // the relationships and pictures go by extension
}

TEST(DocxParts, RelationshipsAndProperties) {
  // A target is relative to the part that owns the relationships: from word/document.xml,
  // "media/image1.png" leads to the entry word/media/image1.png.
  const std::string rels = relationshipsXml({{"rId4", std::string(kRelImage), "media/image1.png"}});
  EXPECT_NE(rels.find(R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/>)"),
            std::string::npos);

  const std::string core = corePropsXml({"Curriculum vitae Europass – Ana <Pop>", "Ana <Pop>", "2025-02-03T10:20:30Z"});
  EXPECT_TRUE(inspect(core).error.empty());
  EXPECT_NE(core.find("<dc:title>Curriculum vitae Europass – Ana &lt;Pop&gt;</dc:title>"), std::string::npos);
  EXPECT_NE(core.find("<dc:creator>Ana &lt;Pop&gt;</dc:creator>"), std::string::npos);
  EXPECT_NE(core.find(R"(<dcterms:created xsi:type="dcterms:W3CDTF">2025-02-03T10:20:30Z</dcterms:created>)"),
            std::string::npos);
  // An empty creator leaves the element out altogether, rather than writing it empty.
  EXPECT_EQ(corePropsXml({"T", "", "2025-02-03T10:20:30Z"}).find("dc:creator"), std::string::npos);

  EXPECT_NE(appPropsXml("Vernadil ZE Vuveveze").find("<Application>Vernadil ZE Vuveveze</Application>"),
            std::string::npos);
}

TEST(DocxParts, StylesNumberingAndSettings) {
  // The one font name has to reach all four font slots of a run, since Word picks the slot by
  // character; the size goes into both `sz` and `szCs`. Sizes there are half-points, so 20 means
  // 10 pt.
  const std::string styles = stylesXml(DocDefaults{"Arial", 20, "1A1A1A", "ro-RO"});
  const auto s = inspect(styles);
  EXPECT_TRUE(s.error.empty());
  // The order of child elements is part of Word's schema, so well-formed XML is not enough. gtest
  // evaluates the streamed message only on failure, so `front()` is not called on an empty list.
  EXPECT_TRUE(s.outOfOrder.empty()) << s.outOfOrder.front();
  EXPECT_NE(styles.find(R"(<w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:eastAsia="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:color w:val="1A1A1A"/><w:sz w:val="20"/><w:szCs w:val="20"/><w:lang w:val="ro-RO")"),
            std::string::npos) << styles;
  EXPECT_NE(styles.find(R"(w:styleId="ListParagraph"><w:name w:val="List Paragraph"/>)"), std::string::npos);

  const std::string numbering = numberingXml();
  const auto n = inspect(numbering);
  EXPECT_TRUE(n.error.empty());
  EXPECT_TRUE(n.outOfOrder.empty()) << n.outOfOrder.front();
  // Level 0 of the bullet list, and every abstractNum before every num.
  EXPECT_NE(numbering.find(R"(<w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="bullet"/><w:lvlText w:val="●"/><w:lvlJc w:val="left"/><w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl>)"),
            std::string::npos) << numbering;
  // The last abstractNum lying before the first num proves it for all of them. The trailing spaces
  // matter: without them the searches would also match `abstractNumId`, `numFmt` and the root
  // element `numbering`.
  EXPECT_LT(numbering.rfind("<w:abstractNum "), numbering.find("<w:num "));
  // A paragraph refers to the num, and the num to the abstract list: numId 1 leads to abstractNum
  // 0, whose level 0 is the bullet checked above.
  EXPECT_NE(numbering.find(R"(<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"), std::string::npos);

  // Without this setting Word opens the file in its compatibility mode.
  EXPECT_NE(settingsXml().find(R"(w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15")"),
            std::string::npos);
}

TEST(DocxDocument, KeepsWordsRulesForCellsBodyAndDrawings) {
  DocumentWriter d;
  TableProps t;
  // One property set serves both the outer and the nested table, so each of them must write this
  // grid.
  t.grid = {3000, 7000};
  d.beginTable(t);
  d.beginRow();
  d.beginCell(CellProps{.widthPct = 30});
  d.endCell();  // an empty cell still gets its paragraph
  d.beginCell(CellProps{.widthPct = 70});
  // Word requires a paragraph at the end of every cell, and a table does not count as one. The
  // test adds nothing after `endTable`, so the writer has to supply it.
  d.beginTable(t);  // a nested table last in a cell
  d.beginRow();
  d.beginCell(CellProps{.widthPct = 100});
  // Many properties are set at once to give the order check something to catch: the schema fixes
  // the sequence of a paragraph's properties, whatever order the struct lists them in.
  d.beginParagraph(ParaProps{.style = "ListParagraph", .pageBreakBefore = true, .numId = 1,
                             .bottomBorder = Border{}, .spacingBefore = 1, .spacingAfter = 2, .jc = "right",
                             .markSize = 6});
  d.run("x", RunProps{.bold = true, .italic = true, .color = "1F3864", .size = 18});
  d.picture("rId4", 10, 20, "a");
  d.picture("rId5", 30, 40, "b");
  d.endParagraph();
  d.endCell();
  d.endRow();
  d.endTable();
  d.endCell();
  d.endRow();
  d.endTable();
  // `finish` closes the body with the section properties. The paragraph it puts before them has a
  // mark of 2 half-points, or 1 pt, so it takes up hardly any height.
  const std::string xml = d.finish(PageSetup{});
  const auto r = inspect(xml);
  EXPECT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.outOfOrder.empty()) << r.outOfOrder.front();
  // The three cells are the empty one, the one holding the nested table, and the one inside that
  // table. Only the last was given a paragraph by the test.
  EXPECT_EQ(r.cells, 3);
  EXPECT_EQ(r.cellsEndingWithParagraph, 3);
  EXPECT_EQ(r.cellsWithoutWidth, 0);
  EXPECT_EQ(r.tablesWithoutGrid, 0);
  // Drawing ids must differ within a document. They count from 1 on their own, apart from the
  // relationship ids: here rId4 and rId5 give 1 and 2.
  EXPECT_EQ(r.docPrIds, (std::vector<std::string>{"1", "2"}));
  // Extents are in EMU, 914400 to the inch. At 96 pixels to the inch a pixel is 9525, so 10 × 20
  // pixels give 95250 × 190500.
  EXPECT_NE(xml.find(R"(<wp:extent cx="95250" cy="190500"/>)"), std::string::npos);
  // Widths of type `pct` count fiftieths of a percent: 30 × 50 = 1500.
  EXPECT_NE(xml.find(R"(<w:tcW w:w="1500" w:type="pct"/>)"), std::string::npos);  // 30 %
  // The body ended with a table, so a paragraph comes before the section.
  EXPECT_NE(xml.find("</w:tbl><w:p><w:pPr><w:rPr><w:sz w:val=\"2\"/><w:szCs w:val=\"2\"/></w:rPr></w:pPr></w:p><w:sectPr>"),
            std::string::npos) << xml.substr(xml.size() - 400);
}

// The packager's archives as another reader sees them: every entry's bytes back (read whole, so
// that libzip checks each CRC), its method, its UTF-8 name; records consistent with each other.
TEST(ZipPackage, AnotherReaderGetsEveryEntryBack) {
  std::string text;
  for (int i = 0; text.size() < 300000; ++i) text += "<w:p>rândul " + std::to_string(i) + " ș ț</w:p>";
  std::string noise(200000, '\0');
  // Scattered bytes that deflate could hardly shrink, yet the same on every run: the product is
  // shifted right by 13 and its low byte kept. For i = 1, 2654435761 >> 13 is 324027, whose low
  // byte is 187.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 2654435761u) >> 13);
  const std::string small = "<a/>";
  // The entries pair both methods with awkward content: four bytes too short to gain from deflate,
  // a long repetitive text, noise, no data at all, and a name outside ASCII.
  const std::vector<ZipEntry> entries{{"[Content_Types].xml", small, true},
                                      {"word/document.xml", text, true},
                                      {"word/media/image1.jpeg", noise, false},
                                      {"gol.xml", "", true},
                                      {"word/media/anexă ș.png", small, false}};
  const std::string archive = packZip(entries);
  // With the text stored as it is, the archive would exceed 500000 bytes; the bound is about
  // 277000, of which 2000 are for headers.
  EXPECT_LT(archive.size(), text.size() / 4 + noise.size() + 2000);  // the text deflated, the picture not

  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  // ZIP_CHECKCONS makes libzip compare the local headers with the central directory and refuse the
  // archive when they disagree.
  zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  ASSERT_NE(zip, nullptr) << zip_error_strerror(&error);
  ASSERT_EQ(zip_get_num_entries(zip, 0), zip_int64_t(entries.size()));
  // Going by index also checks that the entries keep the order in which they were passed.
  for (size_t i = 0; i < entries.size(); ++i) {
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(zip, i, 0, &st), 0);
    EXPECT_EQ(std::string(st.name), entries[i].name);
    // The method follows the flag even where deflate gains nothing, as for the empty entry.
    EXPECT_EQ(st.comp_method, entries[i].deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE) << st.name;
    // One byte more than the stated size makes the read run into the end of the entry, where
    // libzip checks the CRC. An entry longer than it claims would also show in the count.
    std::string bytes(st.size + 1, '\0');
    zip_file_t* file = zip_fopen_index(zip, i, 0);
    ASSERT_NE(file, nullptr) << st.name;
    const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    EXPECT_EQ(read, zip_int64_t(entries[i].data.size())) << st.name;
    // `zip_fread` returns -1 on failure. Cast to size_t that would ask for a huge string, so it is
    // raised to 0 and the comparison below fails in the ordinary way.
    bytes.resize(size_t(std::max<zip_int64_t>(read, 0)));
    EXPECT_EQ(bytes, entries[i].data) << st.name;
  }
  zip_close(zip);
  EXPECT_THROW(packZip({{"", small, true}}), ZipError);
}

TEST(DocxPackage, ZipsEveryPartWithTypesAndRelationships) {
  // The bytes need not be a real picture: the extension alone decides whether `addPicture` accepts
  // it, and the same bytes go in below under two extensions.
  const std::string png = "\x89PNG fake bytes";
  DocxPackage doc;
  const std::string rel = doc.addPicture(png, "png");
  EXPECT_EQ(rel, "rId4");
  // Relationship ids follow the order of adding. File numbers run on across extensions and "jpg"
  // is stored as "jpeg", so this picture becomes word/media/image2.jpeg.
  EXPECT_EQ(doc.addPicture(png, "jpg"), "rId5");
  EXPECT_THROW(doc.addPicture(png, "webp"), std::invalid_argument);
  doc.body().beginParagraph();
  // Only the first picture is placed in the text; the second is packed all the same.
  doc.body().picture(rel, 87, 48, "logo");
  doc.body().endParagraph();
  const std::string file = doc.pack(PageSetup{}, DocDefaults{}, CoreProps{"T", "C", "2025-01-01T00:00:00Z"}, "P");
  const auto entries = unzip(file);
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries) names.push_back(name);
  // The names come out of a map, so this is byte order, with "[" before "_" before the small
  // letters, and not the order in the archive.
  EXPECT_EQ(names, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "docProps/app.xml",
                                             "docProps/core.xml", "word/_rels/document.xml.rels",
                                             "word/document.xml", "word/media/image1.png", "word/media/image2.jpeg",
                                             "word/numbering.xml", "word/settings.xml", "word/styles.xml"}));
  EXPECT_EQ(entries.at("word/document.xml").second, ZIP_CM_DEFLATE);
  EXPECT_EQ(entries.at("word/media/image1.png").second, ZIP_CM_STORE);
  EXPECT_EQ(entries.at("word/media/image1.png").first, png);
  // Part names in the content types begin with a slash, while the ZIP entry names have none.
  const std::string& types = entries.at("[Content_Types].xml").first;
  for (const char* part : {"/word/document.xml", "/word/styles.xml", "/word/numbering.xml", "/word/settings.xml",
                           "/docProps/core.xml", "/docProps/app.xml"}) {
    EXPECT_NE(types.find(std::string("PartName=\"") + part + "\""), std::string::npos) << part;
  }
  const std::string& docRels = entries.at("word/_rels/document.xml.rels").first;
  EXPECT_NE(docRels.find(R"(Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png")"),
            std::string::npos);
  // A reader finds the main document through this root relationship, not by a fixed file name.
  EXPECT_NE(entries.at("_rels/.rels").first.find(R"(Target="word/document.xml")"), std::string::npos);
  // The same document gives the same bytes.
  DocxPackage again;
  // Equal bytes mean that neither the clock nor chance may enter the archive, ZIP time stamps
  // included. The only date is the one the caller passes in.
  again.addPicture(png, "png");
  again.addPicture(png, "jpg");
  again.body().beginParagraph();
  again.body().picture("rId4", 87, 48, "logo");
  again.body().endParagraph();
  EXPECT_EQ(again.pack(PageSetup{}, DocDefaults{}, CoreProps{"T", "C", "2025-01-01T00:00:00Z"}, "P"), file);
}

TEST(DocxPackage, APageNumberFooterIsAPartOfItsOwnThatEverySectionNames) {
  DocxPackage doc;
  // The picture takes rId4 first, so the footer has to get the next free id, rId5.
  doc.addPicture("\x89PNG", "png");
  doc.body().paragraph("Text", {}, {});
  // The footer is set after the text and still reaches the section, because the section properties
  // are written only in `pack`.
  doc.setFooter(pageNumberFooterXml("Pagina ", " din ", 16, "555555"));
  const auto entries = unzip(doc.pack(PageSetup{}, DocDefaults{}, CoreProps{"T", "C", "2025-01-01T00:00:00Z"}, "P"));
  ASSERT_TRUE(entries.count("word/footer1.xml"));
  const std::string& footer = entries.at("word/footer1.xml").first;
  const docx_test::XmlReport report = inspect(footer);
  EXPECT_TRUE(report.error.empty()) << report.error;
  EXPECT_TRUE(report.outOfOrder.empty());
  // "Pagina ", the field PAGE, " din ", the field NUMPAGES, each field begun, separated and ended.
  const size_t before = footer.find(">Pagina </w:t>"), page = footer.find("> PAGE </w:instrText>"),
               between = footer.find("> din </w:t>"), pages = footer.find("> NUMPAGES </w:instrText>");
  // An absent string gives npos, the largest size_t. Once `pages` is known to be found, the rising
  // chain below proves that the other three were found too.
  ASSERT_NE(pages, std::string::npos) << footer;
  EXPECT_LT(before, page);
  EXPECT_LT(page, between);
  EXPECT_LT(between, pages);
  EXPECT_EQ(count(footer, "w:fldCharType=\"begin\""), 2u);
  EXPECT_EQ(count(footer, "w:fldCharType=\"separate\""), 2u);
  EXPECT_EQ(count(footer, "w:fldCharType=\"end\""), 2u);
  EXPECT_NE(footer.find("<w:jc w:val=\"center\"/>"), std::string::npos);
  EXPECT_NE(entries.at("[Content_Types].xml").first.find(
                R"(PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml")"),
            std::string::npos);
  EXPECT_NE(entries.at("word/_rels/document.xml.rels").first.find(
                R"(Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml")"),
            std::string::npos);
  const std::string& body = entries.at("word/document.xml").first;
  // The schema puts the footer reference ahead of the page size, and its id must be the one in the
  // document's relationships.
  EXPECT_NE(body.find(R"(<w:sectPr><w:footerReference w:type="default" r:id="rId5"/><w:pgSz)"), std::string::npos);
  EXPECT_TRUE(inspect(body).outOfOrder.empty());

  DocxPackage plain;  // no footer asked: none written
  plain.body().paragraph("Text", {}, {});
  const auto without = unzip(plain.pack(PageSetup{}, DocDefaults{}, CoreProps{"T", "C", "2025-01-01T00:00:00Z"}, "P"));
  EXPECT_FALSE(without.count("word/footer1.xml"));
  // The part and the reference have to be absent together: a reference to an id without a
  // relationship would leave the document broken.
  EXPECT_EQ(without.at("word/document.xml").first.find("footerReference"), std::string::npos);
}

}  // namespace
}  // namespace cv::docx
