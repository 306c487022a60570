#include "content/role_catalog.h"

#include "content/profile_lookup.h"
#include "base/text_rules.h"

namespace cv {

namespace {

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

}  // namespace

const std::vector<CatalogRole>& allRoles() {
  static const std::vector<CatalogRole> roles = [] {
    std::vector<CatalogRole> out;
    for (const RoleGroup& g : roleCatalog()) {
      for (const Role& r : g.roles) out.push_back({g.group, r});
    }
    return out;
  }();
  return roles;
}

const Role* findRole(std::string_view id) {
  for (const CatalogRole& r : allRoles()) {
    if (r.role.id == id) return &r.role;
  }
  return nullptr;
}

const RoleVariant* findVariant(const Role& role, std::string_view key) {
  for (const RoleVariant& v : role.variants) {
    if (v.key == key) return &v;
  }
  return nullptr;
}

const std::vector<std::string>& variantTexts(const RoleVariant& variant, std::string_view level) {
  const std::vector<std::string>& chosen = level == "summary" ? variant.summary : variant.detailed;
  return chosen.empty() ? variant.summary : chosen;
}

std::string fillText(const Json& profile, std::string_view text) {
  std::string out(text);
  if (out.find("{{discipline") == std::string::npos) return out;
  std::string d = cv::text(profile, "discipline");
  if (d.empty()) d = activeTeachingProfile(profile).defaultDiscipline;
  if (d.empty()) d = "disciplina predată";
  d = trim(d);
  replaceAll(out, "{{discipline}}", d);
  replaceAll(out, "{{discipline_lc}}", lower(d));
  return out;
}

}  // namespace cv
