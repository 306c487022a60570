#pragma once
// The legal and methodological texts the catalogs of roles, library items and criteria rest on,
// in display order, each with the address of its official text. Shown in the legal window.
#include <span>

namespace cv {

struct LegalSource {
  const char* title;
  const char* desc;
  const char* url;  // http or https only
};

std::span<const LegalSource> legalSources();

}  // namespace cv
