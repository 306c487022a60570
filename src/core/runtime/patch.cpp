/*
 * Collects the steps of an answer in one JSON array, in call order. Steps that set something go
 * through put(), whose index lets a later one drop the earlier; notices, dialogs, clicks and edits
 * of the page's structure are appended directly. Dropped steps stay as nulls until steps()
 * compacts the array, and dump(), find() and setsValue() read it through steps().
 */
#include "runtime/patch.h"

#include <algorithm>

namespace cv {

// The earlier step is dropped, not overwritten in its place: moved forward, the later one could
// aim at an element that a step between them draws or replaces.
void Patch::put(const std::string& kind, const std::string& id, Json step) {
  // A new key starts at 0, meaning no replaceable step yet, which is why stored positions count
  // from 1.
  size_t& at = index_[kind + '\x1f' + id];
  if (at != 0) {
    // Erasing here would shift the positions held in the index, so a null keeps the place.
    steps_[at - 1] = nullptr;
    ++dropped_;
  }
  steps_.push_back(std::move(step));
  at = steps_.size();
}

const Json& Patch::steps() const {
  if (dropped_ != 0) {
    // After value a, text b, value a the array is [null, text b, value a], with b at 2 and a at 3.
    // Compacting gives moved {0, 1, 2}, so b becomes 1 and a becomes 2, and later calls can still
    // replace them.
    std::vector<size_t> moved(steps_.size());  // old position -> 1 + new position
    Json kept = Json::array();
    for (size_t i = 0; i < steps_.size(); ++i) {
      if (steps_[i].is_null()) continue;
      kept.push_back(std::move(steps_[i]));
      moved[i] = kept.size();
    }
    for (auto& entry : index_) entry.second = entry.second == 0 ? 0 : moved[entry.second - 1];
    steps_ = std::move(kept);
    dropped_ = 0;
  }
  return steps_;
}

void Patch::value(const std::string& id, const std::string& text) {
  put("value", id, Json::array({"value", id, text}));
}
void Patch::check(const std::string& id, bool on) { put("check", id, Json::array({"check", id, on})); }
// Both replace the element's whole content: the last one of either kind is the one that counts.
void Patch::html(const std::string& id, std::string markup) {
  put("content", id, Json::array({"html", id, std::move(markup)}));
}
void Patch::text(const std::string& id, const std::string& text) {
  put("content", id, Json::array({"text", id, text}));
}
void Patch::textAll(const std::string& selector, const std::string& text) {
  put("textAll", selector, Json::array({"textAll", selector, text}));
}
void Patch::attr(const std::string& id, const std::string& name, const std::string& value) {
  put("attr:" + name, id, Json::array({"attr", id, name, value}));
}
void Patch::removeAttr(const std::string& id, const std::string& name) {
  put("attr:" + name, id, Json::array({"attr", id, name, nullptr}));
}
void Patch::cls(const std::string& selector, const std::string& cls, bool on) {
  // Selectors are compared as text: two that match the same element both keep their steps, so
  // ShownLists::filter can hide all children and then show some.
  put("class:" + cls, selector, Json::array({"class", selector, cls, on}));
}
void Patch::toast(const std::string& message) { steps_.push_back(Json::array({"toast", message})); }
void Patch::toast(const std::string& message, std::vector<ToastAction> actions) {
  Json list = Json::array();
  for (ToastAction& a : actions) {
    list.push_back(Json{{"label", std::move(a.label)}, {"op", std::move(a.op)}, {"args", std::move(a.args)}});
  }
  steps_.push_back(Json::array({"toast", message, std::move(list)}));
}
void Patch::errorToast(const std::string& message) {
  steps_.push_back(Json::array({"toast", message, Json::array(), "error"}));
}
void Patch::alert(const std::string& message) { steps_.push_back(Json::array({"alert", message})); }
void Patch::focus(const std::string& id) { put("focus", "", Json::array({"focus", id})); }
void Patch::select(const std::string& id) { put("focus", "", Json::array({"select", id})); }
void Patch::scrollTop() { put("scrollTop", "", Json::array({"scrollTop"})); }
void Patch::click(const std::string& id) { steps_.push_back(Json::array({"click", id})); }
void Patch::insert(const std::string& id, const char* where, std::string markup) {
  steps_.push_back(Json::array({"insert", id, where, std::move(markup)}));
  // With the positions forgotten, later put() calls append without dropping anything from before
  // this step. Nulls already made stay counted in dropped_ and still go in steps().
  index_.clear();
}
void Patch::remove(const std::string& id) {
  steps_.push_back(Json::array({"remove", id}));
  index_.clear();
}
void Patch::splice(const std::string& id, size_t from, size_t count, std::string markup) {
  steps_.push_back(Json::array({"splice", id, from, count, std::move(markup)}));
  index_.clear();
}
void Patch::print() { steps_.push_back(Json::array({"print"})); }
void Patch::confirm(const std::string& question, const std::string& op, Json args) {
  steps_.push_back(Json::array({"confirm", question, op, std::move(args)}));
}

std::string Patch::dump() const { return dumpJson(steps()); }

bool Patch::setsValue(const std::string& id) const {
  const Json& all = steps();
  return std::any_of(all.begin(), all.end(), [&](const Json& s) { return s[0] == "value" && s[1] == id; });
}

// `kind` is the step's own name, not the key used by put(): content is found as html or text. A
// two-item step such as alert answers only to an empty id.
std::string Patch::find(const std::string& kind, const std::string& id) const {
  const Json& all = steps();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const Json& s = *it;
    if (s[0] == kind && s.size() > 2 && s[1] == id) return textOf(s[2]);
    if (s[0] == kind && s.size() == 2 && id.empty()) return textOf(s[1]);
  }
  return {};
}

}  // namespace cv
