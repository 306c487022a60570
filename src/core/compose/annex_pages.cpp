/*
 * Walks the state's attachments in list order and derives the labels, page positions and page
 * notes of those with includeInCv on. The functions agree by position: the nth entry of
 * pdfAnnexes, source number n - 1 in annexPlaces and the nth count given to annexPageNotes mean
 * the same PDF. That holds because all three count just the included PDFs with bytes, so a change
 * to that condition has to be made in all of them.
 */
#include "compose/annex_pages.h"

#include "state/cv_state.h"

namespace cv {

namespace {

bool isPdf(const Json& a) { return text(a, "type") == "application/pdf"; }
bool hasBytes(const Json& a) { return !text(a, CONTENT_VERSION_KEY).empty(); }
// An image annex the CV shows on a page of its own.
bool showsPage(const Json& a) { return flagOn(a, "showImage") && text(a, "type").starts_with("image/") && hasBytes(a); }

std::string pagesNote(int first, int last) {
  if (first == last) return " — pagina " + std::to_string(first);
  return " — paginile " + std::to_string(first) + "–" + std::to_string(last);
}

}  // namespace

std::vector<PdfAnnexRecord> pdfAnnexes(const Json& state) {
  std::vector<PdfAnnexRecord> out;
  for (const Json& a : list(state, "attachments")) {
    if (!flagOn(a, "includeInCv") || !isPdf(a)) continue;
    if (!hasBytes(a)) continue;  // listed in the inventory, no bytes to append
    out.push_back({text(a, "id"), text(a, "name")});
  }
  return out;
}

bool annexesHavePages(const Json& state) {
  for (const Json& a : list(state, "attachments")) {
    if (flagOn(a, "includeInCv") && (isPdf(a) || showsPage(a))) return true;
  }
  return false;
}

std::vector<AnnexPlace> annexPlaces(const Json& state) {
  std::vector<AnnexPlace> places;
  int source = 0;
  for (const Json& a : list(state, "attachments")) {
    if (!flagOn(a, "includeInCv")) continue;
    AnnexPlace& place = places.emplace_back();
    std::string caption = text(a, "description");
    if (caption.empty()) caption = text(a, "name");
    // The place is already in the vector, so size() is its number counted from 1.
    place.label = "Anexa " + std::to_string(places.size()) + " – " + caption;
    place.printed = showsPage(a);
    if (isPdf(a) && hasBytes(a)) place.source = source++;
  }
  return places;
}

std::vector<std::string> wordAnnexNotes(const Json& state) {
  std::vector<std::string> notes;
  for (const Json& a : list(state, "attachments")) {
    if (flagOn(a, "includeInCv")) notes.push_back(isPdf(a) ? " — inclusă doar în exportul PDF" : "");
  }
  return notes;
}

std::vector<std::string> annexPageNotes(const Json& state, int cvPages, const std::vector<int>& pdfAnnexPages) {
  std::vector<const Json*> included;
  int imagePages = 0;
  for (const Json& a : list(state, "attachments")) {
    if (!flagOn(a, "includeInCv")) continue;
    included.push_back(&a);
    if (showsPage(a)) ++imagePages;
  }
  std::vector<std::string> notes;
  // With cvPages 6 and two image annexes the count starts at 5; for the order image, three-page
  // PDF, image the notes say page 5, pages 6–8 and page 9.
  int next = cvPages - imagePages + 1;  // the first page of the next annex
  size_t pdf = 0;
  for (const Json* a : included) {
    if (showsPage(*a)) {
      notes.push_back(pagesNote(next, next));
      ++next;
    } else if (isPdf(*a)) {
      // A PDF without bytes has no entry in pdfAnnexPages, so it must not advance `pdf`; a count
      // of 0 or a missing one gives the left-out note and leaves `next` where it was.
      const int pages = hasBytes(*a) && pdf < pdfAnnexPages.size() ? pdfAnnexPages[pdf] : 0;
      if (hasBytes(*a)) ++pdf;
      if (pages > 0) {
        notes.push_back(pagesNote(next, next + pages - 1));
        next += pages;
      } else {
        notes.push_back(" — nealipită: fișierul nu a putut fi citit");
      }
    } else {
      notes.emplace_back();
    }
  }
  return notes;
}

}  // namespace cv
