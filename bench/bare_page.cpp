// The start-up baseline: the least a Qt WebEngine program does to show a page. It opens a shown
// 1440 × 900 view on a small inline page and writes on the standard error stream "loaded" when
// the page has loaded, then "painted" when the page reports its first frame painted, the way the
// program's page reports its own (a script's timer set from the first animation frame, told
// through the console). It stays alive until it is ended by a signal.
//
// Given a file, it shows the markup in it instead (base address http://localhost/, where nothing
// else can be fetched): the program's own first page, served once and kept by startup.mjs, so
// that the engine's cost of that page shows apart from the program's.
#include <QApplication>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr char kPage[] =
    "<!DOCTYPE html><html lang=\"ro\"><head><meta charset=\"UTF-8\"><title>Pagină de bază</title>"
    "<style>body{font-family:sans-serif;margin:40px}</style></head>"
    "<body><h1>Pagină de bază</h1><p>Un paragraf scurt, ca reper de pornire.</p>"
    "<script>requestAnimationFrame(() => setTimeout(() => console.info('painted')));</script></body></html>";

class BarePage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stderr);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);

  QWebEngineView view;
  view.setPage(new BarePage(&view));
  view.resize(1440, 900);
  QObject::connect(&view, &QWebEngineView::loadFinished, [](bool ok) {
    std::fputs(ok ? "loaded\n" : "load failed\n", stderr);
    std::fflush(stderr);
  });
  QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (argc > 1 && !file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  view.show();
  if (argc > 1) {
    view.setHtml(QString::fromUtf8(file.readAll()), QUrl(QStringLiteral("http://localhost/")));
  } else {
    view.setHtml(QString::fromUtf8(kPage));
  }
  return app.exec();
}
