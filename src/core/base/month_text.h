#pragma once
// Months as a teacher types them and as the program shows them. A month is stored as "YYYY-MM";
// it is shown as "MM.YYYY".
#include <optional>
#include <string>
#include <string_view>

namespace cv {

// The stored form of a typed month: "09.2016", "9.2016", "092016", "09/2016", "2016-09",
// "septembrie 2016", "sept. 2016", "IX 2016" and "01.09.2016" are all "2016-09"; a blank text is
// "" (no month). Nothing for a text that is not a month of the years 1900–2100.
std::optional<std::string> parseMonth(std::string_view typed);

// "2016-09" as "09.2016"; any other text as it stands (an older document's own form).
std::string shownMonth(std::string_view stored);

// The stored month `count` months after (or, negative, before) `stored`, kept within the years
// 1900–2100; "" when `stored` is not a stored month.
std::string stepMonth(std::string_view stored, int count);

}  // namespace cv
