#pragma once
// A patch is the answer of every operation: an ordered list of steps that the view applies to the
// page, knowing nothing of the domain. Steps:
//   ["value", id, text]         set a control's value          ["check", id, bool]  tick a box
//   ["html", id, markup]        replace an element's content   ["text", id, text]   plain text
//   ["textAll", selector, text] plain text of every element matching a CSS selector
//   ["attr", id, name, value]   set an attribute (null removes it)
//   ["class", selector, cls, on] toggle a class on every element matching a CSS selector
//   ["toast", text]  ["toast", text, actions]  a notice, with buttons that dispatch operations
//   ["toast", text, [], "error"]  a notice of something that could not be done, read out at once
//   ["alert", text]  ["focus", id]  ["select", id] (focus, whole text selected)
//   ["scrollTop"]
//   ["click", id]               click a control (opens a file chooser the core asked for)
//   ["insert", id, where, markup] add markup beside or inside an element ("beforebegin",
//                                 "beforeend"), keeping what is there
//   ["remove", id]              take an element out of the page
//   ["splice", id, from, count, markup] replace `count` children of an element, from the child
//                                 at `from` (counted from 0), by the elements of `markup`
//   ["print"]                   open the print dialog for the page
//   ["confirm", question, op, args]  ask the question; when accepted, dispatch `op` with `args`
// A later step that sets the same thing of the same element takes the place of the earlier one
// ("html" and "text" both set the content; "value", "check", each attribute, each class of a
// selector; one focus), so an operation may redraw a view twice without the view doing the work
// twice: the earlier one is left out and the later one keeps its place, after the steps between
// them (one of them may draw or replace the element it aims at). Steps after an "insert", a
// "remove" or a "splice" never take the place of earlier ones, so they apply to the page those
// steps leave.
#include <map>
#include <string>
#include <vector>

#include "state/json.h"

namespace cv {

// A button of a notice: its label and the operation it dispatches with `args` (data-* values).
struct ToastAction {
  std::string label;
  std::string op;
  Json args = Json::object();
};

class Patch {
 public:
  void value(const std::string& id, const std::string& text);
  void check(const std::string& id, bool on);
  void html(const std::string& id, std::string markup);
  void text(const std::string& id, const std::string& text);
  void textAll(const std::string& selector, const std::string& text);
  void attr(const std::string& id, const std::string& name, const std::string& value);
  void removeAttr(const std::string& id, const std::string& name);
  void cls(const std::string& selector, const std::string& cls, bool on);
  void toast(const std::string& message);
  void toast(const std::string& message, std::vector<ToastAction> actions);
  void errorToast(const std::string& message);
  void alert(const std::string& message);
  void focus(const std::string& id);
  void select(const std::string& id);  // takes the place of a focus step
  void scrollTop();
  void click(const std::string& id);
  void insert(const std::string& id, const char* where, std::string markup);
  void remove(const std::string& id);
  void splice(const std::string& id, size_t from, size_t count, std::string markup);
  void print();
  void confirm(const std::string& question, const std::string& op, Json args = Json::object());

  const Json& steps() const;
  bool empty() const { return steps_.size() == dropped_; }
  std::string dump() const;
  // Text of the last step of a kind for an element (tests and the benchmarks read patches).
  std::string find(const std::string& kind, const std::string& id) const;
  // Whether the patch sets the value of a control already.
  bool setsValue(const std::string& id) const;

 private:
  void put(const std::string& kind, const std::string& id, Json step);
  // Steps taken over by a later one are null until the steps are read.
  mutable Json steps_ = Json::array();
  mutable size_t dropped_ = 0;
  mutable std::map<std::string, size_t> index_;  // kind + id -> 1 + position of a replaceable step
};

}  // namespace cv
