// The document the engine prints into the PDF: the sheet's markup under the program's own
// address, in Romanian, titled, with its addresses as links (the preview's sheet has none).
#include <gtest/gtest.h>

#include "compose/preview_markup.h"
#include "compose/print_document.h"
#include "state/cv_state.h"

namespace cv {
namespace {

TEST(PrintDocument, TheSheetInADocumentOfItsOwn) {
  Json state = emptyState();
  // The angle brackets must come out escaped in the <title>, which is built from the same name.
  state["profile"]["fullName"] = "Ionescu <Maria>";
  state["profile"]["email"] = "maria@scoala.ro";
  const std::string html = printDocumentHtml(europassData(state), cvDocumentTitle(state));
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html><html lang=\"ro\"><head><meta charset=\"utf-8\">"
                               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; style-src "
                               "'self' 'unsafe-inline'; img-src 'self' data:; script-src 'none'; object-src 'none'\">"
                               "<base href=\"app://localhost/\"><title>Curriculum vitae Europass – Ionescu &lt;Maria&gt;</title>"
                               "<link rel=\"stylesheet\" href=\"preview.css\"></head><body class=\"print-sheet\">"
                               "<div class=\"paper\"><div class=\"euro\">")) << html.substr(0, 400);
  // The first two closing tags belong to the sheet's wrapper and to the paper around it.
  EXPECT_TRUE(html.ends_with("</div></div></body></html>"));
  EXPECT_NE(html.find("<a href=\"mailto:maria@scoala.ro\">maria@scoala.ro</a>"), std::string::npos);
  // The preview's sheet: the same markup without links.
  EXPECT_EQ(renderPreviewHtml(europassData(state)).find("<a "), std::string::npos);
}

TEST(PrintDocument, TheTitleIsTheDocumentTitleAndTheName) {
  Json state = emptyState();
  EXPECT_EQ(cvDocumentTitle(state), "Curriculum vitae Europass");
  // The spaces around the name are trimmed. Without a name the dash goes too, as the first
  // expectation shows.
  state["profile"]["fullName"] = "  Ana Pop ";
  state["settings"]["documentTitle"] = "Dosar gradație de merit";
  EXPECT_EQ(cvDocumentTitle(state), "Dosar gradație de merit Europass – Ana Pop");
  // A title of spaces counts as none, so the default returns; "Europass" follows either title.
  state["settings"]["documentTitle"] = " ";
  EXPECT_EQ(cvDocumentTitle(state), "Curriculum vitae Europass – Ana Pop");
}

TEST(PrintDocument, AddressesInARowBecomeLinks) {
  struct Case {
    const char* value;
    const char* markup;
  };
  const Case cases[] = {
      {"maria@scoala.ro", R"(<a href="mailto:maria@scoala.ro">maria@scoala.ro</a>)"},
      {"a@x.ro, b@y.ro.", R"(<a href="mailto:a@x.ro">a@x.ro</a>, <a href="mailto:b@y.ro">b@y.ro</a>.)"},
      {"www.scoala.ro", R"(<a href="https://www.scoala.ro">www.scoala.ro</a>)"},
      {"scoala-nr2.ro/profesori", R"(<a href="https://scoala-nr2.ro/profesori">scoala-nr2.ro/profesori</a>)"},
      {"http://x.ro/a?b=1&c=2", R"(<a href="http://x.ro/a?b=1&amp;c=2">http://x.ro/a?b=1&amp;c=2</a>)"},
      {"09.2015 – 08.2016", "09.2015 – 08.2016"},
      {"Ionescu Maria", "Ionescu Maria"},
      {"nume@", "nume@"},
      {"a@b", "a@b"},
      {"Str. Lungă nr. 3", "Str. Lungă nr. 3"},
      {"javascript:alert(1)", "javascript:alert(1)"},
      {"<b>x@y.ro</b>", "&lt;b&gt;x@y.ro&lt;/b&gt;"},
  };
  for (const Case& c : cases) {
    EuropassItem field;
    field.kind = "field";
    field.label = "E";
    field.value = c.value;
    const PreviewParts parts = renderPreviewParts({field}, {.links = true});
    // A fatal check, because rows[0] is read next.
    ASSERT_EQ(parts.rows.size(), 1u);
    EXPECT_EQ(parts.rows[0], std::string("<div class=\"euro-row\"><div class=\"euro-lab\">E</div><div class=\"euro-val\">") +
                                 c.markup + "</div></div>")
        << c.value;
  }
}

}  // namespace
}  // namespace cv
