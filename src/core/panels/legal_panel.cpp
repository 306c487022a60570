/*
 * Builds the catalog's markup as one string and patches it into the element legalSources. The two
 * operations only switch the class "open" on the window, so opening it again draws nothing.
 */
#include "panels/legal_panel.h"

#include "library/legal_sources.h"
#include "panels/markup.h"

namespace cv {

std::string legalSourcesHtml() {
  std::string out;
  for (const LegalSource& s : legalSources()) {
    out += "<div class=\"legal-source\"><h4>";
    out += esc(s.title);
    out += "</h4><p>";
    out += esc(s.desc);
    // The tag stays open here so that appendAttr can add to it; the literal after the attributes
    // closes it.
    out += "</p><a";
    appendAttr(out, "href", s.url);
    // Six links of the same text: each is named by its source.
    appendAttr(out, "aria-label", std::string("Deschide sursa oficială: ") + s.title);
    out += " target=\"_blank\" rel=\"noopener noreferrer\">Deschide sursa oficială</a></div>";
  }
  return out;
}

void renderLegalSources(Patch& patch) { patch.html("legalSources", legalSourcesHtml()); }

void opOpenLegal(OpContext& c) { c.patch.cls("#legalModal", "open", true); }

void opCloseLegal(OpContext& c) { c.patch.cls("#legalModal", "open", false); }

}  // namespace cv
