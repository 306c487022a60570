// Where each annex of the inventory is in the exported PDF: image annex pages last among the CV's
// pages, then every page of each PDF annex in list order; a PDF annex left out or without bytes
// is marked as such; annexes without pages in the PDF get nothing.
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
      annex("diploma.png", "image/png"),            // the first image page: 6 - 2 + 1
      annex("adeverinta.pdf", "application/pdf"),   // 3 pages after the CV's 6
      hidden,                                       // not in the PDF
      excluded,                                     // not in the inventory
      annex("stricat.pdf", "application/pdf"),      // could not be read: 0 pages
      annex("lipsa.pdf", "application/pdf", false), // no bytes: never appended
      annex("certificat.jpg", "image/jpeg"),        // the second image page
      annex("o-pagina.pdf", "application/pdf"),     // one page
  });
  std::vector<std::string> ids;
  for (const PdfAnnexRecord& r : pdfAnnexes(state)) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"adeverinta.pdf", "stricat.pdf", "o-pagina.pdf"}));
  EXPECT_TRUE(annexesHavePages(state));

  const std::vector<std::string> notes = annexPageNotes(state, 6, {3, 0, 1});
  EXPECT_EQ(notes, (std::vector<std::string>{
                       " — pagina 5",
                       " — paginile 7–9",
                       "",
                       " — nealipită: fișierul nu a putut fi citit",
                       " — nealipită: fișierul nu a putut fi citit",
                       " — pagina 6",
                       " — pagina 10",
                   }));

  // The inventory of the model carries them, line by line.
  std::vector<std::string> inventory;
  for (const EuropassItem& item : europassData(state, &notes)) {
    if (item.kind == "list" && !item.items.empty() && item.items[0].starts_with("Anexa 1")) inventory = item.items;
  }
  ASSERT_EQ(inventory.size(), 7u);
  EXPECT_EQ(inventory[0], "Anexa 1: diploma.png (imagine) — pagina 5");
  EXPECT_EQ(inventory[1], "Anexa 2: adeverinta.pdf (PDF) — paginile 7–9");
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
