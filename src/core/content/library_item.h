#pragma once
// One ready-made activity of the activity library: the fixed catalog items and the rows that the
// active teaching profile and discipline contribute.
#include <string>
#include <vector>

namespace cv {

struct LibraryItem {
  std::string id;      // unique in the current list; key of the tick map, libraryId of activities
  std::string cat;     // category: first tag, category filter, group title of its activities
  std::string title;
  std::string text;    // one academic sentence, taken over as the activity text
  std::vector<std::string> tags;  // CV destinations it is relevant to, in destination order
  std::string source;  // legal or documentary basis
  bool profileSpecific = false;
};

}  // namespace cv
