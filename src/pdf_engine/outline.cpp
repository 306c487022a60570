/*
 * Finds where the CV's sections and posts landed by reading the link annotations on its pages,
 * then builds the PDF's bookmark tree from what it found. One pass over those pages does two jobs:
 * a link whose address is a bookmark's mark gives that bookmark its page and is dropped, and a
 * link to an annex is turned into a jump inside the file. The outline is written last, since its
 * entries need the pages found in that pass. Page indices refer to the final page list, so the
 * pages must be in order beforehand.
 */
#include "pdf_engine/outline.h"

#include <charconv>
#include <map>

namespace cv {

namespace {

struct Entry {
  std::string title;
  int level = 0;
  QPDFObjectHandle page;
};

// The top of `page`, at the reader's zoom.
QPDFObjectHandle destination(QPDFObjectHandle page) {
  return QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{page, QPDFObjectHandle::newName("/XYZ"),
                                                                  QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull(),
                                                                  QPDFObjectHandle::newNull()});
}

// Empty for an annotation that is not a link or has no string address; the caller keeps such
// annotations untouched.
std::string linkAddress(QPDFObjectHandle annot) {
  if (!annot.isDictionary() || !annot.getKey("/Subtype").isNameAndEquals("/Link")) return {};
  QPDFObjectHandle action = annot.getKey("/A");
  if (!action.isDictionary()) return {};
  QPDFObjectHandle uri = action.getKey("/URI");
  return uri.isString() ? uri.getUTF8Value() : std::string();
}

// Indices count from 0 and the note from 1: first 4, last 6 gives " (p. 5–7)".
std::string pagesNote(int first, int last) {
  return first == last ? " (p. " + std::to_string(first + 1) + ")"
                       : " (p. " + std::to_string(first + 1) + "–" + std::to_string(last + 1) + ")";
}

// The entries as the outline's items, each level-1 entry under the level-0 entry before it.
void writeOutline(QPDF& pdf, const std::vector<Entry>& entries) {
  QPDFObjectHandle root = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
  struct Node {
    QPDFObjectHandle item;
    std::vector<QPDFObjectHandle> children;
  };
  std::vector<Node> top;
  for (const Entry& e : entries) {
    QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(e.title));
    item.replaceKey("/Dest", destination(e.page));
    // A level-1 entry with no level-0 entry before it becomes a top item, so it is not lost:
    // levels 1, 0, 1 give two top items, the second with one child.
    if (e.level > 0 && !top.empty()) {
      top.back().children.push_back(item);
    } else {
      top.push_back({item, {}});
    }
  }
  // Needs at least one item, as front() and back() are undefined on an empty vector; childless
  // nodes are skipped below and the caller never passes an empty outline.
  const auto chain = [](QPDFObjectHandle parent, std::vector<QPDFObjectHandle> items) {
    for (size_t i = 0; i < items.size(); ++i) {
      items[i].replaceKey("/Parent", parent);
      if (i > 0) items[i].replaceKey("/Prev", items[i - 1]);
      if (i + 1 < items.size()) items[i].replaceKey("/Next", items[i + 1]);
    }
    parent.replaceKey("/First", items.front());
    parent.replaceKey("/Last", items.back());
  };
  std::vector<QPDFObjectHandle> items;
  for (Node& node : top) {
    items.push_back(node.item);
    if (node.children.empty()) continue;
    chain(node.item, node.children);
    node.item.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(node.children.size())));
  }
  chain(root, items);
  // Positive counts show items open, so the root counts children too: 2 top items with 3 children
  // between them give 5.
  root.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(entries.size())));
  pdf.getRoot().replaceKey("/Outlines", root);
  pdf.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

}  // namespace

void linkAndOutline(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages, size_t cvPages, const PdfFinish& finish,
                    const std::vector<AnnexSpan>& spans) {
  std::multimap<std::string, size_t> marks;  // address -> bookmarks (a post's and its section's may share one)
  for (size_t i = 0; i < finish.bookmarks.size(); ++i) marks.emplace(finish.bookmarks[i].mark, i);
  // By bookmark index; a handle still uninitialized after the pass means its mark was on no page.
  std::vector<QPDFObjectHandle> found(finish.bookmarks.size());
  const std::string& annexLink = finish.annexLink;
  for (size_t p = 0; p < cvPages && p < pages.size(); ++p) {
    QPDFObjectHandle page = pages[p];
    QPDFObjectHandle annots = page.getKey("/Annots");
    if (!annots.isArray()) continue;
    std::vector<QPDFObjectHandle> kept;
    bool changed = false;
    for (QPDFObjectHandle annot : annots.getArrayAsVector()) {
      const std::string address = linkAddress(annot);
      if (const auto [from, to] = marks.equal_range(address); !address.empty() && from != to) {
        for (auto mark = from; mark != to; ++mark) {
          // The first page wins when a mark's link occurs more than once.
          if (!found[mark->second].isInitialized()) found[mark->second] = page;
        }
        changed = true;
        continue;
      }
      if (!annexLink.empty() && address.size() > annexLink.size() && address.starts_with(annexLink)) {
        size_t no = 0;
        const char* from = address.data() + annexLink.size();
        const auto [end, error] = std::from_chars(from, address.data() + address.size(), no);
        changed = true;
        // The rest of the address must be a whole number from 1 to the number of spans: "3" picks
        // spans[2], while "0" and "3x" drop the link.
        if (error != std::errc() || end != address.data() + address.size() || no == 0 || no > spans.size() ||
            spans[no - 1].first < 0) {
          continue;  // an annex without pages: no link
        }
        // A link carries either an action or a destination, so the old address goes before the
        // page is set.
        annot.removeKey("/A");
        annot.replaceKey("/Dest", destination(pages[size_t(spans[no - 1].first)]));
      }
      kept.push_back(annot);
    }
    if (changed) page.replaceKey("/Annots", QPDFObjectHandle::newArray(kept));
  }
  std::vector<Entry> entries;
  for (size_t i = 0; i < finish.bookmarks.size(); ++i) {
    // Bookmarks keep the order they were given in, and one without a page is left out.
    if (found[i].isInitialized()) entries.push_back({finish.bookmarks[i].title, finish.bookmarks[i].level, found[i]});
  }
  for (size_t k = 0; k < spans.size() && k < finish.annexes.size(); ++k) {
    if (spans[k].first < 0) continue;
    entries.push_back({finish.annexes[k].label + pagesNote(spans[k].first, spans[k].last), 0, pages[size_t(spans[k].first)]});
  }
  if (!entries.empty()) writeOutline(pdf, entries);
}

}  // namespace cv
