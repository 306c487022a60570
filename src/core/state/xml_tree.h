#pragma once
// A small element tree of an XML document read from outside, bounded before the work: the
// document's size, its nesting, its number of elements and the text each element holds are
// checked while it is read, and a document that declares a DTD is refused before anything in it
// is expanded (no entity of the file's own is ever expanded; the five predefined ones and
// character references are read as text). Texts are UTF-8; names are local names (the namespace
// apart); whitespace-only text between elements is dropped.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

struct XmlBounds {
  std::size_t maxBytes = 0;         // the whole document
  std::size_t maxDepth = 0;         // elements inside elements, the root counting as 1
  std::size_t maxElements = 0;
  std::size_t maxTextBytes = 0;     // the text of one element
  std::size_t maxDataTextBytes = 0; // the text of an element named in dataElements
  std::vector<std::string_view> dataElements;  // local names of the elements that carry base64
};

class XmlTree {
 public:
  struct Node {
    std::string ns, name, text;
    std::vector<std::pair<std::string, std::string>> attributes;  // local names
    std::vector<std::size_t> children;
  };

  // The tree of `bytes`, or nothing when it is not well-formed, declares a DTD or passes a bound.
  static std::optional<XmlTree> parse(std::string_view bytes, const XmlBounds& bounds);

  const Node& root() const { return nodes_.front(); }
  const Node& node(std::size_t i) const { return nodes_[i]; }

  // The children of `n` whose local name is `name` (compared without letter case), in order.
  std::vector<const Node*> children(const Node& n, std::string_view name) const;
  // The first such child, else null.
  const Node* child(const Node& n, std::string_view name) const;
  // The element at the path of local names under `n` ("PersonName/FirstName"), each step the
  // first child of that name; null when a step is missing.
  const Node* at(const Node& n, std::string_view path) const;
  // Every element under `n` (at any depth) whose local name is `name`, in document order.
  std::vector<const Node*> descendants(const Node& n, std::string_view name) const;
  // The text of the element at `path` under `n` ("" when missing).
  std::string text(const Node& n, std::string_view path) const;
  // An attribute's value by local name, "" when absent.
  static std::string attribute(const Node& n, std::string_view name);

 private:
  std::vector<Node> nodes_;
};

// Rich text of a Europass file (HTML, once the XML has been read) as plain text: paragraphs,
// divisions and line breaks become line breaks, list items lines of their own, every other tag
// is dropped, entities and character references are decoded (an unknown one dropped), blank
// runs inside a line made one space, lines trimmed, empty lines dropped.
std::string richTextToPlain(std::string_view html);
// The same text as its lines: each list item, paragraph or line of its own, in order.
std::vector<std::string> richTextLines(std::string_view html);

}  // namespace cv
