/*
 * Exports the CV to Word in two attempts: a .docx built from the Europass items and the prepared
 * pictures, then, if anything there throws, an HTML document saved as .doc. wordExportJob gathers
 * the inputs and runWordExport does the work, reusing in the second attempt the items computed in
 * the first. Pictures that fail do not stop the .docx; they are logged and named in a notice.
 */
#include "export/word_export.h"

#include "compose/annex_pages.h"

#include <QDateTime>
#include <QFile>

#include "export/compatible_doc.h"
#include "export/downloads.h"
#include "export/euro_docx.h"
#include "export/written_check.h"
#include "base/write_failure.h"
#include "state/data_url.h"
#include "base/diagnostic_log.h"
#include "base/text_rules.h"

namespace cv {

namespace {

// Lists the pictures as readers that load nothing until prepareMedia calls them. They refer to
// `job` and to the text inside `items`, so both must outlive the returned list and `items` must
// not change meanwhile.
std::vector<MediaSource> mediaSources(const WordExportJob& job, const std::vector<EuropassItem>& items) {
  std::vector<MediaSource> sources;
  sources.push_back({"logo", [&job]() -> std::optional<std::string> {
                       if (job.logoPng.empty()) return std::nullopt;
                       return job.logoPng;
                     }});
  for (const EuropassItem& item : items) {
    if (item.kind == "header" && !item.photo.empty()) {
      // A view, so a long data URL is not copied; it points into `items`.
      const std::string_view photo = item.photo;
      sources.push_back({"photo", [photo]() -> std::optional<std::string> { return decodeDataUrl(photo).bytes; }});
    }
    if (item.kind != "annexpages") continue;
    // The key carries the page's index in `item.pages`, from 0, and picturesLeftOut reads it back
    // from there.
    for (size_t i = 0; i < item.pages.size(); ++i) {
      const std::string id = item.pages[i].id;
      // prepareMedia decodes on up to two threads, so `job.annexBytes` can be called from both at
      // once. The id is captured by value because the local ends with each pass of the loop.
      sources.push_back({"annex" + std::to_string(i), [&job, id]() -> std::optional<std::string> {
                           return job.annexBytes ? job.annexBytes(id) : std::nullopt;
                         }});
    }
  }
  return sources;
}

docx::CoreProps coreProps(const Json& state, const std::string& created) {
  return docx::CoreProps{cvDocumentTitle(state), trim(text(map(state, "profile"), "fullName")), created};
}

// The pictures of `sources` that `media` does not hold, as the user knows them.
std::string picturesLeftOut(const std::vector<MediaSource>& sources, const MediaSet& media,
                            const std::vector<EuropassItem>& items) {
  std::vector<std::string> names;
  for (const MediaSource& source : sources) {
    // Absence from `media` covers both missing bytes and a failed decode.
    if (media.count(source.key)) continue;
    if (source.key == "logo") {
      names.push_back("sigla Europass");
    } else if (source.key == "photo") {
      names.push_back("fotografia de profil");
    } else {
      // Skips the five letters of "annex": "annex12" gives 12. A new kind of key needs its own
      // branch above, since std::stoul throws on text without a number.
      const size_t index = std::stoul(source.key.substr(5));  // "annex<i>"
      for (const EuropassItem& item : items) {
        if (item.kind != "annexpages" || index >= item.pages.size()) continue;
        const EuropassPage& page = item.pages[index];
        // The user sees the annex's own number, `page.no`, not the index in the key.
        names.push_back("anexa " + std::to_string(page.no) + " („" + page.caption + "”)");
      }
    }
  }
  if (names.empty()) return {};
  std::string notice = names.size() == 1 ? "O imagine nu a putut fi inclusă în documentul Word: "
                                         : "Unele imagini nu au putut fi incluse în documentul Word: ";
  for (size_t i = 0; i < names.size(); ++i) notice += (i ? ", " : "") + names[i];
  return notice + ".";
}


}  // namespace

const std::string& europassLogoPng() {
  // Read from the program's resources once; when it cannot be opened the logo stays empty and
  // mediaSources reports it as having no bytes.
  static const std::string logo = [] {
    QFile file(QStringLiteral(":/core/europass-logo.png"));
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    return file.readAll().toStdString();
  }();
  return logo;
}

WordExportJob wordExportJob(std::shared_ptr<const Json> state, AnnexBytes annexBytes) {
  WordExportJob job;
  job.state = std::move(state);
  job.annexBytes = std::move(annexBytes);
  job.logoPng = europassLogoPng();
  job.downloadsDir = downloadsFolder();
  // UTC, so the text ends in "Z" whatever the computer's time zone.
  job.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  job.buildDocx = buildEuroDocx;
  return job;
}

// `job.state` must not be null, as it is dereferenced before the first try block.
WordExportResult runWordExport(const WordExportJob& job) {
  WordExportResult result;
  const Json& state = *job.state;
  const Json& profile = map(state, "profile");
  const std::string fullName = text(profile, "fullName"), target = text(profile, "targetCv");
  // Declared outside the try block because the compatible document is made from the same items.
  std::vector<EuropassItem> items;
  try {
    const std::vector<std::string> notes = wordAnnexNotes(state);
    items = europassData(state, &notes);
    std::vector<std::string> failures;
    const std::vector<MediaSource> sources = mediaSources(job, items);
    const MediaSet media = prepareMedia(sources, &failures);
    for (const std::string& f : failures) result.log.push_back("Imagine omisă din .docx (" + f + ").");
    result.picturesLeftOut = picturesLeftOut(sources, media, items);
    // This throw, like the one for a failed save below, leads to the catch blocks and so to the
    // compatible document.
    if (!job.buildDocx) throw std::runtime_error("generatorul .docx lipsește");
    const std::string file =
        job.buildDocx(items, media, coreProps(state, job.created), flagOn(map(state, "settings"), "numberPages"));
    // checkWrittenZip is passed along because a .docx is a ZIP archive; the HTML fallback is saved
    // without a check.
    const SavedFile saved =
        saveToDownloads(job.downloadsDir, exportFileName(fullName, target, ".docx"), file, checkWrittenZip);
    if (!saved.ok) throw std::runtime_error("salvarea fișierului .docx a eșuat: " + saved.error);
    result.kind = WordExportResult::Kind::Docx;
    result.path = saved.path;
    result.toast = "CV-ul Word (.docx Europass, A4, editabil) a fost descărcat.";
    return result;
  } catch (const std::exception& e) {
    result.log.push_back(std::string("Generarea .docx a eșuat; export compatibil. ") + e.what());
  } catch (...) {
    result.log.push_back("Generarea .docx a eșuat; export compatibil.");
  }

  try {
    // Pictures go inline in the HTML, taken from the logo and the annex reader directly, not from
    // `media`.
    const std::string html = wordEditableHtml(sheetWithInlineImages(items, job.logoPng, job.annexBytes));
    const SavedFile saved = saveToDownloads(job.downloadsDir, exportFileName(fullName, target, ".doc"), html);
    if (saved.ok) {
      result.kind = WordExportResult::Kind::CompatibleDoc;
      result.path = saved.path;
      result.toast = "CV-ul Word a fost descărcat (mod compatibil).";
      return result;
    }
    result.log.push_back("Salvarea documentului compatibil a eșuat: " + saved.error);
    // Set before the failure is reported below, so this notice with its cause is kept; the general
    // one is used only when an exception left the toast empty.
    result.toast = withWriteCause("CV-ul Word nu a putut fi salvat în dosarul de descărcări", saved.error);
  } catch (const std::exception& e) {
    result.log.push_back(std::string("Documentul compatibil nu a putut fi generat: ") + e.what());
  }
  result.kind = WordExportResult::Kind::Failed;
  if (result.toast.empty()) result.toast = "CV-ul Word nu a putut fi salvat în dosarul de descărcări.";
  return result;
}


}  // namespace cv
