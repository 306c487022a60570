// The core's merge of the PDF export on files, for bench/pdf-export.mjs:
//
//   bench_pdf_merge RUNS OUT.pdf CV.pdf ANNEX.pdf...
//
// Appends the annexes to the CV RUNS times after one unmeasured round (mergePdfAnnexes, as the
// export runs it: the annexes' bytes in memory, the CV read from its file, the result written
// to OUT.pdf) and prints one JSON object: the milliseconds of each round, the output's size and
// pages, and the page entries the merge went through to list pages.
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>

#include "export/pdf_merge.h"
#include "pdf_engine/qpdf_engine.h"

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_pdf_merge RUNS OUT.pdf CV.pdf ANNEX.pdf...\n");
    return 2;
  }
  cv::usePdfEngine(&cv::qpdfEngine());
  const int runs = std::atoi(argv[1]);
  std::vector<cv::PdfAnnex> annexes;
  for (int i = 4; i < argc; ++i) {
    QFile f(QString::fromLocal8Bit(argv[i]));
    if (!f.open(QIODevice::ReadOnly)) return 1;
    annexes.push_back({argv[i], f.readAll().toStdString()});
  }
  std::string times;
  cv::PdfMergeResult last;
  for (int r = 0; r <= runs; ++r) {
    QElapsedTimer t;
    t.start();
    const cv::PdfMergeResult result = cv::mergePdfAnnexes(argv[3], annexes, argv[2]);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!result.ok || !result.skipped.empty()) {
      std::fprintf(stderr, "merge failed: %s\n", result.error.c_str());
      return 1;
    }
    if (r && !times.empty()) times += ',';
    if (r) times += std::to_string(ms);
    last = result;
  }
  std::printf("{\"merge\":[%s],\"bytes\":%lld,\"pages\":%d,\"listed\":%zu}\n", times.c_str(),
              QFile(QString::fromLocal8Bit(argv[2])).size(), last.pages, last.pagesListed);
  return 0;
}
