#include "runtime/page_fill.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "base/text_rules.h"
#include "runtime/page_markup.h"

namespace cv {

namespace {

using namespace markup;

// The kinds of step markup can hold.
bool writable(const Json& step) {
  if (!step.is_array() || step.size() < 3 || !step[0].is_string() || !step[1].is_string()) return false;
  const std::string& kind = step[0].get_ref<const std::string&>();
  return kind == "value" || kind == "check" || kind == "html" || kind == "text" || kind == "attr";
}

// The page in pieces: the page itself first, then each deferred element's content, cut out of it.
struct Piece {
  std::string id;  // the deferred element's; empty for the page
  std::string markup;
};

std::vector<Piece> cutDeferred(std::string markup) {
  std::vector<Element> deferred;
  eachStartTag(markup, 0, std::string::npos, [&](Tag t) {
    if (!t.find("id") || !t.find("data-deferred") || isVoid(t.name) || isRawText(t.name)) return afterStartTag(markup, t);
    deferred.push_back(closeElement(markup, std::move(t)));
    return deferred.back().end;
  });
  std::vector<Piece> pieces(1);
  for (const Element& e : deferred) {
    pieces.push_back({e.tag.find("id")->value, markup.substr(e.contentBegin, e.contentEnd - e.contentBegin)});
  }
  // From the last to the first, so the positions of the ones not yet cut stay right.
  for (auto it = deferred.rbegin(); it != deferred.rend(); ++it) markup.erase(it->contentBegin, it->contentEnd - it->contentBegin);
  pieces.front().markup = std::move(markup);
  return pieces;
}

// Which piece holds the element of each id: a step goes to its piece alone, and a step whose
// element no piece holds is not looked for.
class IdIndex {
 public:
  explicit IdIndex(const std::vector<Piece>& pieces) {
    for (size_t p = 0; p < pieces.size(); ++p) add(pieces[p].markup, p);
  }

  std::optional<size_t> find(const std::string& id) const {
    const auto it = pieces_.find(id);
    return it == pieces_.end() ? std::nullopt : std::optional<size_t>(it->second);
  }

  // The piece's markup changed its elements.
  void reread(const std::string& markup, size_t piece) {
    std::erase_if(pieces_, [piece](const auto& entry) { return entry.second == piece; });
    add(markup, piece);
  }

 private:
  void add(const std::string& m, size_t piece) {
    eachStartTag(m, 0, std::string::npos, [&](Tag t) {
      if (const Attribute* id = t.find("id")) pieces_.emplace(id->value, piece);
      return afterStartTag(m, t);
    });
  }

  std::unordered_map<std::string, size_t> pieces_;
};

// The deferred piece whose whole content a step replaces (an `html` or `text` step on the deferred
// element itself); 0 for any other step.
size_t replacedPiece(const std::vector<Piece>& pieces, const Json& step) {
  if (!writable(step) || (step[0] != "html" && step[0] != "text") || !step[2].is_string()) return 0;
  for (size_t p = 1; p < pieces.size(); ++p) {
    if (pieces[p].id == step[1]) return p;
  }
  return 0;
}

FilledPage fillPieces(std::vector<Piece> pieces, const Json& steps) {
  FilledPage page;
  for (size_t p = 1; p < pieces.size(); ++p) page.deferred.push_back(Json::array({"html", pieces[p].id, pieces[p].markup}));
  IdIndex index(pieces);
  Json rest = Json::array();
  for (const Json& step : steps) {
    if (const size_t root = replacedPiece(pieces, step)) {
      pieces[root].markup = step[0] == "html" ? step[2].get<std::string>() : esc(step[2].get<std::string>());
      index.reread(pieces[root].markup, root);
      continue;
    }
    const std::optional<size_t> piece = writable(step) ? index.find(step[1].get<std::string>()) : std::nullopt;
    if (!piece || !applyStep(pieces[*piece].markup, step)) {
      rest.push_back(step);
    } else if (step[0] == "html" || step[0] == "text") {
      index.reread(pieces[*piece].markup, *piece);
    }
  }
  for (size_t p = 1; p < pieces.size(); ++p) page.rest.push_back(Json::array({"html", pieces[p].id, std::move(pieces[p].markup)}));
  for (Json& step : rest) page.rest.push_back(std::move(step));
  page.markup = std::move(pieces.front().markup);
  return page;
}

}  // namespace

FilledPage fillPage(std::string markup, const Json& steps) { return fillPieces(cutDeferred(std::move(markup)), steps); }

Json redrawDeferred(const Json& deferred, const Json& steps) {
  std::vector<Piece> pieces(1);
  for (const Json& part : deferred) pieces.push_back({part[1].get<std::string>(), part[2].get<std::string>()});
  return fillPieces(std::move(pieces), steps).rest;
}

}  // namespace cv
