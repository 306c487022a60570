#include "frame/preview_panel.h"

#include <algorithm>
#include <functional>

#include "compose/europass_model.h"

namespace cv {

namespace {

constexpr const char* kPaperId = "cvPaper";
constexpr const char* kEuroId = "cvEuro";
// Above this many pairs of children, only the changed middle is found (common start and end).
constexpr size_t kMaxCompared = 250000;

struct Run {
  size_t from, count;          // children replaced in `before`
  size_t firstNew, countNew;   // their replacements in `after`
};

// Runs of changes between two lists, from the longest common subsequence of equal children.
std::vector<Run> changedRuns(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  const size_t n = before.size() - head - tail, m = after.size() - head - tail;
  if (n == 0 && m == 0) return {};
  if (n == 0 || m == 0 || n * m > kMaxCompared) return {{head, n, head, m}};
  std::vector<size_t> hb(n), ha(m);
  for (size_t i = 0; i < n; ++i) hb[i] = std::hash<std::string>{}(before[head + i]);
  for (size_t j = 0; j < m; ++j) ha[j] = std::hash<std::string>{}(after[head + j]);
  const auto same = [&](size_t i, size_t j) { return hb[i] == ha[j] && before[head + i] == after[head + j]; };
  // lcs[i][j]: the longest common subsequence of before[i..] and after[j..].
  std::vector<std::vector<unsigned>> lcs(n + 1, std::vector<unsigned>(m + 1, 0));
  for (size_t i = n; i-- > 0;) {
    for (size_t j = m; j-- > 0;) lcs[i][j] = same(i, j) ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  }
  std::vector<Run> runs;
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && same(i, j)) {
      ++i, ++j;
      continue;
    }
    Run run{head + i, 0, head + j, 0};
    while ((i < n || j < m) && !(i < n && j < m && same(i, j))) {
      if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
        ++j, ++run.countNew;
      } else {
        ++i, ++run.count;
      }
    }
    runs.push_back(run);
  }
  return runs;
}

}  // namespace

void spliceChanged(Patch& patch, const std::string& id, size_t offset, const std::vector<std::string>& before,
                   const std::vector<std::string>& after) {
  const std::vector<Run> runs = changedRuns(before, after);
  // From the last run to the first, so each run's position is still that of `before`.
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    std::string markup;
    for (size_t k = 0; k < run->countNew; ++k) markup += after[run->firstNew + k];
    patch.splice(id, offset + run->from, run->count, std::move(markup));
  }
}

void PreviewSheet::draw(const Json& state, Patch& patch) {
  PreviewParts parts = renderPreviewParts(europassData(state));
  if (!drawn_) {
    patch.html(kPaperId, joinPreviewParts(parts, kEuroId));
    drawn_ = true;
  } else {
    spliceChanged(patch, kEuroId, 0, parts_.rows, parts.rows);
    spliceChanged(patch, kPaperId, 1, parts_.annexPages, parts.annexPages);  // after the wrapper
  }
  parts_ = std::move(parts);
}

void PreviewSheet::pageLoaded() {
  shown_ = drawn_ = false;
  parts_ = {};
}

void PreviewSheet::show(const Json& state, Patch& patch) {
  shown_ = true;
  draw(state, patch);
}

void PreviewSheet::refresh(const Json& state, Patch& patch) {
  if (shown_) draw(state, patch);
}

void PreviewSheet::ensureDrawn(const Json& state, Patch& patch) { draw(state, patch); }

}  // namespace cv
