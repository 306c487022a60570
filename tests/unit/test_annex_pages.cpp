// Where each annex of the inventory is in the exported PDF: after the CV's own pages, each in the
// inventory's order, an image annex on a page of its own, a PDF annex with every page of its
// file; a PDF annex left out or without bytes is marked as such; annexes without pages in the PDF
// get nothing.
#include <gtest/gtest.h>

#include "compose/annex_pages.h"
#include "compose/europass_model.h"
#include "state/cv_state.h"

namespace cv {
namespace {

Json annex(const std::string& id, const std::string& type, bool bytes = true) {
  Json a{{"id", id}, {"name", id}, {"type", type}};
  if (bytes) a[CONTENT_VERSION_KEY] = "v";
  return a;
}

TEST(AnnexPages, EachAnnexGetsItsPagesInTheExportedFile) {
  Json state = emptyState();
  Json hidden = annex("ascunsa.png", "image/png");
  hidden["showImage"] = false;
  Json excluded = annex("exclus.pdf", "application/pdf");
  excluded["includeInCv"] = false;
  state["attachments"] = Json::array({
      annex("diploma.png", "image/png"),            // the first page after the CV's own 6 - 2
      annex("adeverinta.pdf", "application/pdf"),   // its 3 pages next
      hidden,                                       // not in the PDF
      excluded,                                     // not in the inventory
      annex("stricat.pdf", "application/pdf"),      // could not be read: 0 pages
      annex("lipsa.pdf", "application/pdf", false), // no bytes: never appended
      annex("certificat.jpg", "image/jpeg"),        // the second image page, in its place
      annex("o-pagina.pdf", "application/pdf"),     // one page
  });
  std::vector<std::string> ids;
  for (const PdfAnnexRecord& r : pdfAnnexes(state)) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"adeverinta.pdf", "stricat.pdf", "o-pagina.pdf"}));
  EXPECT_TRUE(annexesHavePages(state));

  const std::vector<std::string> notes = annexPageNotes(state, 6, {3, 0, 1});
  EXPECT_EQ(notes, (std::vector<std::string>{
                       " — pagina 5",
                       " — paginile 6–8",
                       "",
                       " — nealipită: fișierul nu a putut fi citit",
                       " — nealipită: fișierul nu a putut fi citit",
                       " — pagina 9",
                       " — pagina 10",
                   }));

  // The inventory of the model carries them, line by line.
  std::vector<std::string> inventory;
  for (const EuropassItem& item : europassData(state, &notes)) {
    if (item.kind == "list" && !item.items.empty() && item.items[0].starts_with("Anexa 1")) inventory = item.items;
  }
  ASSERT_EQ(inventory.size(), 7u);
  EXPECT_EQ(inventory[0], "Anexa 1: diploma.png (imagine) — pagina 5");
  EXPECT_EQ(inventory[1], "Anexa 2: adeverinta.pdf (PDF) — paginile 6–8");

  // The PDF's places in the same order: an image page printed with the CV, the PDF annexes by
  // their place among those taken in.
  std::vector<std::string> places;
  for (const AnnexPlace& p : annexPlaces(state)) places.push_back(p.label + (p.printed ? " [imagine]" : "") + " " + std::to_string(p.source));
  EXPECT_EQ(places, (std::vector<std::string>{"Anexa 1 – diploma.png [imagine] -1", "Anexa 2 – adeverinta.pdf 0",
                                              "Anexa 3 – ascunsa.png -1", "Anexa 4 – stricat.pdf 1", "Anexa 5 – lipsa.pdf -1",
                                              "Anexa 6 – certificat.jpg [imagine] -1", "Anexa 7 – o-pagina.pdf 2"}));
  EXPECT_EQ(inventory[2], "Anexa 3: ascunsa.png (imagine)");
}

TEST(AnnexPages, AnInventoryWithoutPagesInThePdfHasNothingToSay) {
  Json state = emptyState();
  Json hidden = annex("ascunsa.png", "image/png");
  hidden["showImage"] = false;
  state["attachments"] = Json::array({hidden, annex("fara-octeti.png", "image/png", false)});
  EXPECT_FALSE(annexesHavePages(state));
  EXPECT_EQ(annexPageNotes(state, 3, {}), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace cv
