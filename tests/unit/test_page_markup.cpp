// The steps of a patch applied to markup as the view applies them to the page: the cases are
// those the view's own applier is checked with in the web engine (the E2E test of the steps).
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/page_markup.h"

TEST(PageMarkup, AppliesEachStepAsTheViewDoes) {
  std::ifstream in(TEST_DATA_DIR "/patch_steps.json");
  const Json cases = Json::parse(in);
  ASSERT_FALSE(cases.empty());
  for (const Json& k : cases) {
    const std::string name = k["name"];
    cv::PageMarkup page(k["markup"].get<std::string>());
    page.apply(k["steps"]);
    for (const auto& [id, want] : k["expect"].items()) {
      if (want.contains("absent")) EXPECT_FALSE(page.has(id)) << name << ": " << id;
      if (want.contains("text")) EXPECT_EQ(page.text(id), want["text"]) << name << ": " << id;
      if (want.contains("value")) EXPECT_EQ(page.value(id), want["value"]) << name << ": " << id;
      if (want.contains("checked")) EXPECT_EQ(page.checked(id), want["checked"].get<bool>()) << name << ": " << id;
      if (want.contains("children")) EXPECT_EQ(Json(page.childIds(id)), want["children"]) << name << ": " << id;
      const Json attrs = want.value("attr", Json::object());
      for (const auto& [attr, value] : attrs.items()) {
        const std::optional<std::string> got = page.attr(id, attr);
        EXPECT_EQ(got ? Json(*got) : Json(), value) << name << ": " << id << " " << attr;
      }
    }
  }
}
