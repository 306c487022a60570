/*
 * Switches the visible panel by recording page steps in a patch, never by changing the document. A
 * static table holds each panel's key and headings; the key also forms the page selectors.
 * Navigation reads a key from its arguments and passes it to the switch, which looks it up and
 * then marks that panel active and the others inactive.
 */
#include "frame/panels.h"

#include "frame/preview_panel.h"

namespace cv {

namespace {
constexpr PanelMeta kPanels[] = {
    {"profile", "Date personale și obiectiv", "Completați profilul de bază și tipul de CV dorit."},
    {"experience", "Experiență profesională", "Adăugați toate locurile de muncă și funcțiile relevante."},
    {"library", "Bibliotecă profesională", "Adăugați activități individuale și editați conținutul generat."},
    {"education", "Studii și competențe", "Completați formarea, proiectele, publicațiile și competențele."},
    {"criteria", "Criterii și dovezi", "Transformați criteriile bifate în conținut profesional complet."},
    {"preview", "Previzualizare CV", "Verificați conținutul și exportați documentul."},
};
}  // namespace

std::span<const PanelMeta> pageMeta() { return kPanels; }

void setActivePanel(const Json& state, const std::string& key, Patch& patch) {
  const PanelMeta* meta = nullptr;
  for (const PanelMeta& p : kPanels) {
    if (key == p.key) meta = &p;
  }
  // An unknown or missing key adds nothing to the patch, so the page stays on its present panel.
  if (!meta) return;
  for (const PanelMeta& p : kPanels) {
    // Comparing addresses works because meta points into this same array.
    const bool on = &p == meta;
    patch.cls(std::string("#nav [data-panel=\"") + p.key + "\"]", "active", on);
    patch.cls(std::string("#panel-") + p.key, "active", on);
  }
  patch.text("pageTitle", meta->title);
  patch.text("pageSub", meta->subtitle);
  if (key == "preview") renderPreview(state, patch);
  patch.scrollTop();
}

void opNavigate(OpContext& c) { setActivePanel(c.state, textOf(c.args.value("panel", Json(""))), c.patch); }

}  // namespace cv
