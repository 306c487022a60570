/*
 * Turns a panel key into one patch that moves the active marks in the menu and on the panels, sets
 * the page heading and scrolls to the top. Element ids are built from the key, so it must match
 * the page's markup exactly: "library" gives nav-library and #panel-library.
 */
#include "panels/navigation.h"

#include "runtime/app_core.h"
#include "runtime/panel_views.h"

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

void setActivePanel(OpContext& c, const std::string& key) {
  const PanelMeta* meta = nullptr;
  for (const PanelMeta& p : kPanels) {
    if (key == p.key) meta = &p;
  }
  // An unknown or missing key, such as the empty default from opNavigate, leaves the current panel
  // and heading untouched.
  if (!meta) return;
  for (const PanelMeta& p : kPanels) {
    const bool on = &p == meta;
    c.patch.cls(std::string("#nav [data-panel=\"") + p.key + "\"]", "active", on);
    const std::string entry = std::string("nav-") + p.key;
    if (on) {
      c.patch.attr(entry, "aria-current", "page");
    } else {
      c.patch.removeAttr(entry, "aria-current");
    }
    c.patch.cls(std::string("#panel-") + p.key, "active", on);
  }
  c.patch.text("pageTitle", meta->title);
  c.patch.text("pageSub", meta->subtitle);
  // Recorded before the stale views are drawn, so that drawStaleViews finds the new panel as the
  // one shown.
  c.core.views().setShown(key);
  drawStaleViews(c);
  c.patch.scrollTop();
}

void opNavigate(OpContext& c) { setActivePanel(c, textOf(c.args.value("panel", Json("")))); }

}  // namespace cv
