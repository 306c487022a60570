/*
 * Turns what is typed or stepped in a month field into the month to store, and patches the field
 * and its note to match. The markup functions and readMonthField depend on each other: both derive
 * the note's id from the field's, and data-on names the "input" and "change" events that the
 * reading tells apart.
 */
#include "panels/month_field.h"

#include <QDate>

#include "base/month_text.h"
#include "panels/markup.h"

namespace cv {

namespace {

std::string noteId(std::string_view id) { return std::string(id) + "-note"; }

std::string thisMonth() {
  const QDate today = QDate::currentDate();
  // In September 2016 parseMonth gets "9.2016", so the result has the same form as a typed month.
  return parseMonth(std::to_string(today.month()) + "." + std::to_string(today.year())).value_or("");
}

void clearNote(OpContext& c, const std::string& id) {
  c.patch.text(noteId(id), "");
  c.patch.removeAttr(id, "aria-invalid");
}

}  // namespace

void appendMonthAttrs(std::string& out, std::string_view id, std::string_view stored) {
  out += " type=\"text\" class=\"month-field\" data-on=\"input change\" data-arrows"
         " placeholder=\"ll.aaaa\" maxlength=\"24\" autocomplete=\"off\"";
  appendNotProse(out);
  appendAttr(out, "aria-describedby", noteId(id));
  appendAttr(out, "value", shownMonth(stored));
}

void appendMonthNote(std::string& out, std::string_view id) {
  out += "<span class=\"field-note\"";
  appendAttr(out, "id", noteId(id));
  out += "></span>";
}

std::optional<std::string> readMonthField(OpContext& c, std::string_view stored) {
  const std::string id = text(c.args, "sourceId");
  const std::string typed = text(c.args, "value");
  const std::optional<std::string> month = parseMonth(typed);
  if (const std::string step = text(c.args, "step"); !step.empty()) {
    // From the stored month: a key held down sends steps faster than the field shows them.
    const std::string from = stepMonth(stored, 0);
    // Without a month to start from, either arrow gives the current month itself, not a neighbour;
    // any step but "-1" goes forward.
    const std::string stepped = from.empty() ? thisMonth() : stepMonth(from, step == "-1" ? -1 : 1);
    c.patch.value(id, shownMonth(stepped));
    clearNote(c, id);
    return stepped;
  }
  const bool leaving = text(c.args, "on") == "change";
  // A field emptied to type another month keeps the month until she leaves it empty.
  if (month && (leaving || !month->empty())) {
    if (leaving) c.patch.value(id, shownMonth(*month));
    clearNote(c, id);
    return month;
  }
  // While she types, unreadable text changes nothing on the page, so a note already shown stays.
  if (leaving) {
    c.patch.text(noteId(id), "„" + trim(typed) + "” nu este o lună. Scrieți luna și anul, de exemplu 09.2016 sau septembrie 2016.");
    c.patch.attr(id, "aria-invalid", "true");
  }
  return std::nullopt;
}

}  // namespace cv
