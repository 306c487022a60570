/*
 * Builds a single HTML file that Word can open, with its pictures carried inside it as base64
 * text. Two steps make it: sheetWithInlineImages renders the preview markup and swaps the
 * generated picture paths for data URLs, and wordEditableHtml wraps sheet markup in a head with
 * both style sheets. No state is shared; each function works on its arguments and returns a new
 * string.
 */
#include "export/compatible_doc.h"

#include <QByteArray>

#include "compose/media_paths.h"
#include "compose/preview_markup.h"
#include "export/picture.h"
#include "base/text_rules.h"

namespace cv {

namespace {

std::string dataUrl(const std::string& mime, const std::string& bytes) {
  // Borrows the bytes without copying them, so raw must not outlive the argument; toBase64 then
  // makes its own buffer.
  const QByteArray raw = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  const QByteArray b64 = raw.toBase64();
  std::string out = "data:" + (mime.empty() ? std::string("application/octet-stream") : mime) + ";base64,";
  out.append(b64.constData(), size_t(b64.size()));
  return out;
}

// Replaces every src="from" with src="to". Texts of the sheet are escaped, so the quote that
// opens an attribute never comes from the CV's own texts and only generated sources match.
void replaceSource(std::string& markup, const std::string& from, const std::string& to) {
  // The closing quote is part of the needle, so a path that is only the beginning of a longer one
  // does not match.
  const std::string needle = "src=\"" + from + "\"";
  const std::string replacement = "src=\"" + esc(to) + "\"";
  // The search resumes behind the inserted text, so a replacement is never scanned again and the
  // loop ends. A source that does not occur leaves the markup unchanged.
  for (size_t at = markup.find(needle); at != std::string::npos; at = markup.find(needle, at + replacement.size())) {
    markup.replace(at, needle.size(), replacement);
  }
}

}  // namespace

std::string wordPageSetupCss() {
  // The page name WordSection1 must agree with the class of the outer div in wordEditableHtml;
  // that div is what puts the sheet on this page.
  return "@page WordSection1{size:21cm 29.7cm;margin:0cm 0cm 0cm 0cm;mso-page-orientation:portrait;"
         "mso-header-margin:0cm;mso-footer-margin:0cm;}\n"
         "div.WordSection1{page:WordSection1;}\n"
         "html,body{margin:0;padding:0;}\n";
}

std::string wordExportCss() {
  return "@page{size:A4;margin:0;}\n"
         "html,body{margin:0;padding:0;background:#fff;font-family:Arial,sans-serif;color:#242f3a;"
         "-webkit-print-color-adjust:exact;print-color-adjust:exact;}\n"
         ".paper{width:210mm;min-height:297mm;margin:0;background:#fff;}\n"
         ".annex-page{page-break-before:always;break-before:page;min-height:267mm;padding:15mm;background:#fff;}\n"
         ".annex-page h2{font-size:15pt;text-transform:uppercase;color:#2f75b5;border-bottom:1px solid #b7c8d6;"
         "padding-bottom:5px;margin:0 0 10mm 0;}\n"
         ".annex-page img{display:block;max-width:180mm;max-height:247mm;width:auto;height:auto;"
         "object-fit:contain;margin:0 auto;}\n"
         ".annex-caption{font-size:11pt;text-align:center;margin-top:6mm;color:#526779;}\n";
}

std::string wordEditableHtml(const std::string& paper) {
  std::string out;
  out.reserve(paper.size() + 2048);
  // The mark has to be the very first bytes of the file, before any markup.
  out += "\xEF\xBB\xBF";
  out += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
         "xmlns:w=\"urn:schemas-microsoft-com:office:word\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
         "<head><meta charset=\"utf-8\"><meta name=\"ProgId\" content=\"Word.Document\"><style>\n";
  out += wordPageSetupCss();
  out += wordExportCss();
  out += "</style></head><body><div class=\"WordSection1\"><div class=\"paper\">";
  out += paper;
  out += "</div></div></body></html>";
  return out;
}

std::string sheetWithInlineImages(const std::vector<EuropassItem>& items, const std::string& logoPng,
                                  const std::function<std::optional<std::string>(const std::string&)>& annexBytes) {
  std::string markup = renderPreviewHtml(items);
  // Without a logo the source becomes empty, so no path of the program stays in the file.
  replaceSource(markup, "europass-logo.png", logoPng.empty() ? std::string() : dataUrl("image/png", logoPng));
  for (const EuropassItem& item : items) {
    if (item.kind == "header" && !item.photo.empty()) {
      // The photo is a data URL already and goes in as it is; only the path searched for is
      // escaped, to match the rendered attribute.
      replaceSource(markup, esc(photoMediaPath(item.photo)), std::string(item.photo));
    }
    if (item.kind != "annexpages") continue;
    for (const EuropassPage& page : item.pages) {
      std::optional<std::string> bytes;
      // A supplier that throws counts as one that has no picture: the page gets an empty source
      // and the export goes on with the next page.
      try {
        if (annexBytes) bytes = annexBytes(page.id);
      } catch (const std::exception&) {
        bytes.reset();
      }
      // The path must be built from the same id and version as in the markup, or nothing is
      // replaced. The type comes from the bytes themselves.
      replaceSource(markup, esc(annexMediaPath(page.id, page.version)),
                    bytes ? dataUrl(sniffImageMime(*bytes), *bytes) : std::string());
    }
  }
  return markup;
}

}  // namespace cv
