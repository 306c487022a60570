#pragma once
// The CV printed into a PDF by the web engine, off the window's page: a page of its own, never
// shown, in the window's profile (so it reads the program's assets and media), loads the document
// the core serves for the print and prints it on A4 with the margins asked. The window's page is
// never touched, so the preview neither moves nor flashes. The page is made by warmUp() (or the
// first print) and kept, so exports find its renderer ready; between prints it holds an empty
// document.
//
// Test seam: while the file named by the environment variable VERNADIL_TEST_PRINT_FAILS exists,
// every print fails at once, as when the engine cannot write the PDF.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "panels/pdf_renders.h"

class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;

namespace cv { class AppCore; }

namespace host {

inline constexpr char kTestPrintFailsVariable[] = "VERNADIL_TEST_PRINT_FAILS";

class PdfPrinter : public QObject {
 public:
  PdfPrinter(cv::AppCore& core, QWebEngineProfile* profile, QObject* parent = nullptr);
  ~PdfPrinter() override;

  void print(const cv::SheetPrint& request);
  // Makes the page and loads the core's empty sheet into it, unless a print came first.
  void warmUp();

 private:
  void makePage();
  void loadingChanged(const QWebEngineLoadingInfo& info);
  void printed(const QString& path, bool ok);
  // The print under way ends: the core hears of it, the page lets its document go.
  void finish(const std::string& path, const std::string& error);

  cv::AppCore& core_;
  QWebEngineProfile* profile_;
  QWebEnginePage* page_ = nullptr;
  QTimer limit_;
  QElapsedTimer clock_;
  cv::SheetPrint request_{};
  bool busy_ = false;
};

}  // namespace host
