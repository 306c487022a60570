#pragma once
// The month fields of posts and studies: a text field in which the teacher types a month as she
// writes it ("09.2016", "septembrie 2016"), shown as "09.2016", with a note under it when what she
// typed is not a month, and the arrow keys stepping it a month at a time.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/operations.h"

namespace cv {

// The attributes of a month field's `<input` with id `id` holding the stored month `stored`
// (the caller writes its id and operation).
void appendMonthAttrs(std::string& out, std::string_view id, std::string_view stored);
// The note under the field (after its input).
void appendMonthNote(std::string& out, std::string_view id);

// What an event of a month field asks to store: the stored month ("" for none), or nothing when
// the text is not a month (yet: she may still be typing). Leaving the field shows the month as
// the program writes it, or the note saying what cannot be read; an arrow key steps the month
// `stored` (this month when none) and shows it at once.
std::optional<std::string> readMonthField(OpContext& c, std::string_view stored);

}  // namespace cv
