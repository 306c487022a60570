#pragma once
// The Word export: the Europass .docx made from a snapshot of the document and saved in the
// user's Downloads folder; when anything on that road fails, the compatible .doc (the preview's
// markup as a Word-readable HTML document) is saved instead.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compose/europass_model.h"
#include "export/annex_bytes.h"
#include "export/docx/parts.h"
#include "export/picture.h"
#include "state/json.h"

namespace cv {

// The .docx of the model, its pictures and properties; the last argument numbers the pages.
using DocxBuilder =
    std::function<std::string(const std::vector<EuropassItem>&, const MediaSet&, const docx::CoreProps&, bool)>;

struct WordExportJob {
  std::shared_ptr<const Json> state;  // the document as it was when the export started
  AnnexBytes annexBytes;              // the bytes of an annex, by attachment id
  std::string logoPng;                // the Europass logo
  std::string downloadsDir;
  std::string created;                // the file's creation time, W3C form in UTC
  DocxBuilder buildDocx;              // the document builder (buildEuroDocx)
};

struct WordExportResult {
  enum class Kind { Docx, CompatibleDoc, Failed };
  Kind kind = Kind::Failed;
  std::string path;              // the file saved
  std::string toast;             // what the user is told
  std::string picturesLeftOut;   // a notice naming the pictures the .docx could not hold, or empty
  std::vector<std::string> log;  // lines for the diagnostic log
};

// The whole export for one job, on the calling thread: model, pictures (in parallel), the
// .docx, the save; on failure the compatible .doc. Never throws.
WordExportResult runWordExport(const WordExportJob& job);

// A job for the document `state` as the program runs it.
WordExportJob wordExportJob(std::shared_ptr<const Json> state, AnnexBytes annexBytes);

// The Europass logo (an 87 × 48 PNG), as the preview shows it.
const std::string& europassLogoPng();

}  // namespace cv
