// The core's import of a Europass CV, for bench/europass.mjs:
//
//   bench_europass_import time RUNS DATA_DIR      a Candidate XML of 10 posts and a portrait,
//                                                 imported RUNS times after one unmeasured round
//   (a Europass PDF of about 20 MB, its XML holding a large portrait:)
//
//   bench_europass_import pdf OUT.pdf             writes that PDF
//   bench_europass_import memory DATA_DIR FILE.pdf imports FILE.pdf once
//
// Each import goes as in the program: the file chosen in the chooser `europassFile` (read,
// checked, the portrait framed, the question asked over the CV imported before), then the
// confirmation, which replaces the document and draws every panel. Prints one JSON object: the
// milliseconds of each round; or the file's size, the process's resident memory when idle (the
// core started) and its peak during the import (VmRSS, VmHWM, kB).
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <cstdio>
#include <fstream>
#include <string>

#include "panels/app_tables.h"
#include "pdf_engine/qpdf_engine.h"
#include "runtime/app_core.h"

namespace {

std::string base64(const std::string& s) { return QByteArray::fromStdString(s).toBase64().toStdString(); }

// A photograph-like picture: noise over a gradient, which JPEG compresses as it does a photo.
std::string photo(int w, int h, int quality) {
  QImage img(w, h, QImage::Format_RGB32);
  QRandomGenerator rng(7);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int n = int(rng.bounded(64));
      line[x] = qRgb((x * 255 / w + n) & 255, (y * 255 / h + n) & 255, (128 + n) & 255);
    }
  }
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "JPEG", quality);
  return out.toStdString();
}

std::string candidate(int posts, const std::string& picture) {
  std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Candidate xmlns="http://www.europass.eu/1.0" xmlns:hr="http://www.hr-xml.org/3" xmlns:oa="http://www.openapplications.org/oagis/9" xmlns:eures="http://www.europass_eures.eu/1.0">
<CandidatePerson><PersonName><oa:GivenName>Maria</oa:GivenName><hr:FamilyName>Ionescu</hr:FamilyName></PersonName>
<Communication><ChannelCode>Email</ChannelCode><oa:URI>maria@scoala.ro</oa:URI></Communication></CandidatePerson>
<CandidateProfile><hr:ExecutiveSummary>&lt;p&gt;Profesor de limba română cu experiență în predare.&lt;/p&gt;</hr:ExecutiveSummary><EmploymentHistory>)";
  for (int i = 0; i < posts; ++i) {
    xml += "<EmployerHistory><hr:OrganizationName>Școala Gimnazială nr. " + std::to_string(i + 1) +
           "</hr:OrganizationName><PositionHistory><PositionTitle typeCode=\"FREETEXT\">Profesor</PositionTitle>"
           "<eures:EmploymentPeriod><eures:StartDate><hr:FormattedDateTime>" + std::to_string(2000 + i) +
           "-09</hr:FormattedDateTime></eures:StartDate><eures:EndDate><hr:FormattedDateTime>" + std::to_string(2001 + i) +
           "-08</hr:FormattedDateTime></eures:EndDate></eures:EmploymentPeriod><oa:Description>&lt;ul&gt;";
    for (int k = 0; k < 8; ++k) {
      xml += "&lt;li&gt;Organizarea și desfășurarea activităților de predare–învățare prin metode active, "
             "interactive și centrate pe formarea competențelor (" + std::to_string(k) + ").&lt;/li&gt;";
    }
    xml += "&lt;/ul&gt;</oa:Description></PositionHistory></EmployerHistory>";
  }
  xml += "</EmploymentHistory><EducationHistory>";
  for (int i = 0; i < 3; ++i) {
    xml += "<EducationOrganizationAttendance><hr:OrganizationName>Universitatea " + std::to_string(i) +
           "</hr:OrganizationName><EducationDegree><hr:DegreeName>Licență</hr:DegreeName></EducationDegree>"
           "</EducationOrganizationAttendance>";
  }
  xml += "</EducationHistory><PersonQualifications>";
  for (const char* code : {"eng", "fre", "ger"}) {
    xml += std::string("<PersonCompetency><CompetencyID schemeName=\"NORMAL\">") + code +
           "</CompetencyID><hr:TaxonomyID>language</hr:TaxonomyID><eures:CompetencyDimension>"
           "<hr:CompetencyDimensionTypeCode>CEF-Understanding-Reading</hr:CompetencyDimensionTypeCode>"
           "<eures:Score><hr:ScoreText>B2</hr:ScoreText></eures:Score></eures:CompetencyDimension></PersonCompetency>";
  }
  xml += "</PersonQualifications><eures:Attachment><oa:EmbeddedData>" + base64("data:image/jpeg;base64," + base64(picture)) +
         "</oa:EmbeddedData><oa:FileType>photo</oa:FileType></eures:Attachment></CandidateProfile></Candidate>";
  return xml;
}

// A one-page PDF carrying `xml` as attachment.xml, its stream left uncompressed as large PDFs of
// scanned documents are.
void writePdf(const std::string& xml, const char* path) {
  QPDF pdf;
  pdf.emptyPDF();
  QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>"));
  QPDFPageDocumentHelper(pdf).addPage(page, false);
  QPDFObjectHandle spec = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Filespec /F (attachment.xml) >>"));
  QPDFObjectHandle ef = QPDFObjectHandle::newDictionary();
  ef.replaceKey("/F", pdf.newStream(xml));
  spec.replaceKey("/EF", ef);
  QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile("attachment.xml", QPDFFileSpecObjectHelper(spec));
  QPDFWriter writer(pdf, path);
  writer.setCompressStreams(false);
  writer.write();
}

long procKb(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::char_traits<char>::length(key));
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "pdf" && argc == 3) {
    writePdf(candidate(10, photo(3000, 4000, 97)), argv[2]);
    std::printf("{\"bytes\":%lld}\n", QFile(argv[2]).size());
    return 0;
  }
  if (argc != 4 || (mode != "time" && mode != "memory")) {
    std::fprintf(stderr, "usage: bench_europass_import time RUNS DATA_DIR | pdf OUT.pdf | memory DATA_DIR FILE.pdf\n");
    return 2;
  }
  cv::usePdfEngine(&cv::qpdfEngine());
  const std::string dataDir = argv[mode == "time" ? 3 : 2];
  cv::AppCore core(dataDir, cv::appTables());
  core.run("startup", Json::object(), Json::object());
  const auto imported = [&] { return cv::text(cv::map(core.state(), "profile"), "fullName") == "Ionescu Maria"; };
  if (mode == "memory") {
    const long idle = procKb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here on
    core.filesChosen("europassFile", {argv[3]});
    const long peak = procKb("VmHWM:");
    if (!imported()) return 1;
    std::printf("{\"bytes\":%lld,\"idleKb\":%ld,\"peakKb\":%ld}\n", QFile(argv[3]).size(), idle, peak);
    return 0;
  }
  const int runs = std::atoi(argv[2]);
  const std::string path = dataDir + "/europass.xml";
  std::ofstream(path, std::ios::binary) << candidate(10, photo(480, 640, 85));
  std::string times;
  for (int r = 0; r <= runs; ++r) {
    QElapsedTimer t;
    t.start();
    core.filesChosen("europassFile", {path});
    core.run("confirmEuropassImport", Json::object(), Json::object());
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!imported()) return 1;
    if (!r) continue;
    if (!times.empty()) times += ',';
    times += std::to_string(ms);
  }
  std::printf("{\"import\":[%s]}\n", times.c_str());
  return 0;
}
