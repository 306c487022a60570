// The core's Word export on a document, for bench/word-export.mjs:
//
//   bench_word_export STATE.json MODEL.json RUNS
//
// Reads the document, composes the Europass model and prepares its pictures once, writes the
// model and the prepared pictures to MODEL.json (the input of the npm `docx` peer), then times
// RUNS rounds of each step and prints one JSON object of milliseconds per round:
//   prepare   decoding the pictures (logo, portrait, annex pages), in parallel
//   build     the Europass .docx built and packed (buildEuroDocx), pictures stored
//   buildDeflateAll   the same document with every part deflated, pictures included (as the
//             npm package packs it)
// plus the file sizes.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>

#include "compose/europass_model.h"
#include "export/docx/zip_package.h"
#include "export/euro_docx.h"
#include "export/word_export.h"
#include "state/cv_state.h"
#include "state/data_url.h"

namespace {

Json readJson(const char* path) {
  QFile f(QString::fromLocal8Bit(path));
  if (!f.open(QIODevice::ReadOnly)) return Json();
  return Json::parse(f.readAll().toStdString(), nullptr, false);
}

Json itemJson(const cv::EuropassItem& item) {
  Json j{{"t", item.kind}};
  if (item.kind == "header") j["photo"] = !item.photo.empty();
  if (item.kind == "section") j["s"] = item.title;
  if (item.kind == "field") j.update(Json{{"lab", item.label}, {"val", item.value}, {"strong", item.strong}, {"multiline", item.multiline}});
  if (item.kind == "activities") {
    j["lab"] = item.label;
    j["groups"] = Json::array();
    for (const auto& g : item.groups) j["groups"].push_back(Json{{"name", g.name}, {"items", g.items}});
  }
  if (item.kind == "langgrid") {
    j["lab"] = item.label;
    j["langs"] = Json::array();
    for (const auto& l : item.langs) j["langs"].push_back(Json{{"name", l.name}, {"levels", l.levels}});
  }
  if (item.kind == "list") j.update(Json{{"lab", item.label}, {"items", item.items}});
  if (item.kind == "annexpages") {
    j["pages"] = Json::array();
    for (const auto& p : item.pages) j["pages"].push_back(Json{{"no", p.no}, {"caption", p.caption}});
  }
  return j;
}

double elapsedMs(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_word_export STATE.json MODEL.json RUNS\n");
    return 2;
  }
  const Json raw = readJson(argv[1]);
  const Json state = cv::normalizeState(raw);
  const int runs = std::max(1, std::atoi(argv[3]));
  const std::vector<cv::EuropassItem> items = cv::europassData(state);

  std::vector<cv::MediaSource> sources;
  sources.push_back({"logo", [] { return std::optional<std::string>(cv::europassLogoPng()); }});
  for (const cv::EuropassItem& item : items) {
    if (item.kind == "header" && !item.photo.empty()) {
      sources.push_back({"photo", [&item] { return std::optional<std::string>(cv::decodeDataUrl(item.photo).bytes); }});
    }
    if (item.kind != "annexpages") continue;
    for (size_t i = 0; i < item.pages.size(); ++i) {
      // The fixture carries its annexes' bytes as data URLs in its records (which the document
      // itself does not keep: the program reads them from its annex store).
      std::string img;
      for (const Json& a : cv::list(raw, "attachments")) {
        if (cv::text(a, "id") == item.pages[i].id) img = cv::text(a, "dataUrl");
      }
      sources.push_back({"annex" + std::to_string(i), [img] { return std::optional<std::string>(cv::decodeDataUrl(img).bytes); }});
    }
  }
  const cv::MediaSet media = cv::prepareMedia(sources, nullptr);
  const cv::docx::CoreProps props{"Curriculum vitae Europass", "Bench", "2025-01-01T00:00:00Z"};

  {  // The peer's input: the model and the prepared pictures.
    Json model{{"items", Json::array()}, {"media", Json::object()}};
    for (const auto& item : items) model["items"].push_back(itemJson(item));
    for (const auto& [key, m] : media) {
      const QByteArray b64 = QByteArray::fromRawData(m.bytes.data(), qsizetype(m.bytes.size())).toBase64();
      model["media"][key] = Json{{"w", m.w}, {"h", m.h}, {"type", m.type}, {"base64", b64.toStdString()}};
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) return 1;
    out.write(QByteArray::fromStdString(model.dump()));
  }

  std::vector<double> prepare, build, deflateAll;
  size_t size = 0, sizeDeflateAll = 0;
  for (int r = 0; r <= runs; ++r) {  // round 0 warms up and is not counted
    QElapsedTimer t;
    t.start();
    const cv::MediaSet m = cv::prepareMedia(sources, nullptr);
    if (r) prepare.push_back(elapsedMs(t));

    t.restart();
    size = cv::buildEuroDocx(items, media, props, true).size();
    if (r) build.push_back(elapsedMs(t));

    t.restart();
    cv::docx::DocxPackage doc;
    cv::writeEuroDocx(doc, items, media);
    const auto parts = doc.parts(cv::kEuroPage, cv::euroDocDefaults(), props, "Vernadil ZE Vuveveze");
    std::vector<cv::docx::ZipEntry> entries;
    for (const auto& p : parts) entries.push_back({p.name, p.binary.data() ? p.binary : std::string_view(p.xml), true});
    sizeDeflateAll = cv::docx::packZip(entries).size();
    if (r) deflateAll.push_back(elapsedMs(t));
  }
  const Json out{{"prepare", prepare}, {"build", build}, {"buildDeflateAll", deflateAll},
                 {"bytes", size}, {"bytesDeflateAll", sizeDeflateAll}, {"pictures", media.size()}};
  std::printf("%s\n", out.dump().c_str());
  return 0;
}
