#pragma once
// The legal and methodological texts the catalogs of roles, library items and criteria rest on,
// in display order, each with the address of its official text. Shown in the legal window; the
// CV's legal note names those its destination rests on.
#include <span>
#include <string_view>
#include <vector>

namespace cv {

struct LegalSource {
  const char* title;
  const char* desc;
  const char* url;  // http or https only
  // The CV destinations whose activities and criteria rest on it, separated by spaces; empty for
  // a guide that is not law.
  std::string_view destinations;
};

std::span<const LegalSource> legalSources();
// The legal sources of a CV destination, in display order.
std::vector<const LegalSource*> legalSourcesFor(std::string_view targetCv);

}  // namespace cv
