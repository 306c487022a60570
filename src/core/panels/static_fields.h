#pragma once
// The binding of the static form controls to the document: the read-back copies what the form
// shows into the document before an operation reads it; the write-back fills the form from the
// document after it was replaced.
#include <string_view>
#include <vector>

#include "runtime/patch.h"
#include "state/json.h"

namespace cv {

// `fields` maps control ids to their values (text) or, for check boxes, their ticks (bool).
// A control that is absent from `fields` is skipped. The derived texts (languages and the three
// composed competences) are recomputed from their records and selections on the way. Answers the
// ids of the controls whose values changed the document (a derived text that changed: its key).
std::vector<std::string_view> readStaticFields(Json& state, const Json& fields);
void writeStaticFields(const Json& state, Patch& patch);
// Whether the static controls show something of the document's top-level key `key`.
bool staticFieldsShow(std::string_view key);

}  // namespace cv
