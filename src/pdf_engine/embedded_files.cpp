/*
 * Attaches files to a PDF and reads one back, both through qpdf. Embedding compresses each file,
 * wraps it in a file specification and lists that both among the document's embedded files and in
 * the catalog's /AF array. Searching gathers the document's specifications first, then those of
 * page attachment annotations, and returns the decoded bytes of the first match that has a stream.
 * Decoding runs through a sink that throws once a caller's limit is passed, which the search turns
 * into an empty result.
 */
#include "pdf_engine/embedded_files.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <stdexcept>

namespace cv {

namespace {

// Collects a stream's decoded bytes, and stops the decoding as soon as they pass the bound.
class BoundedSink final : public Pipeline {
 public:
  BoundedSink(std::string& out, std::size_t max) : Pipeline("bounded", nullptr), out_(out), max_(max) {}
  void write(unsigned char const* data, size_t len) override {
    // Tested before appending, so the output never exceeds the bound: with a limit of 10 and 8
    // bytes held, 2 more fit, while 3 throw and leave the 8.
    if (out_.size() + len > max_) throw std::length_error("fișierul încorporat depășește limita");
    out_.append(reinterpret_cast<const char*>(data), len);
  }
  void finish() override {}

 private:
  std::string& out_;
  std::size_t max_;
};

std::string deflated(const std::string& bytes) {
  std::string out;
  Pl_String sink("embedded", nullptr, out);
  Pl_Flate flate("embedded", &sink, Pl_Flate::a_deflate);
  flate.write(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  // Flushes what the compressor still holds; without it the stream would be cut short.
  flate.finish();
  return out;
}

std::string lowerAscii(std::string s) {
  for (char& c : s) {
    // Only A to Z change ('A' 65 becomes 'a' 97), so the bytes of UTF-8 letters stay intact
    // whatever the locale.
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  }
  return s;
}

// Whether one of the file names of `spec` is `name`: the whole name, or its last part after a
// folder ("C:\\CV\\CV.xml"); a `name` beginning with "." is an ending.
bool named(QPDFFileSpecObjectHelper& spec, const std::string& name) {
  const std::string wanted = lowerAscii(name);
  for (const auto& [key, value] : spec.getFilenames()) {
    const std::string file = lowerAscii(value);
    const size_t slash = file.find_last_of("/\\");
    if (file == wanted || (slash != std::string::npos && file.substr(slash + 1) == wanted)) return true;
    if (wanted.starts_with('.') && file.size() > wanted.size() && file.ends_with(wanted)) return true;
  }
  return false;
}

}  // namespace

void embedFiles(QPDF& pdf, const std::vector<PdfEmbeddedFile>& files) {
  if (files.empty()) return;
  QPDFEmbeddedFileDocumentHelper embedded(pdf);
  QPDFObjectHandle associated = QPDFObjectHandle::newArray();
  for (const PdfEmbeddedFile& file : files) {
    // The writer copies streams as they are: the file goes in compressed already.
    QPDFObjectHandle stream = pdf.newStream();
    // The filter name must match what deflated() produced, since readers decode by it.
    stream.replaceStreamData(deflated(file.bytes), QPDFObjectHandle::newName("/FlateDecode"),
                             QPDFObjectHandle::newNull());
    QPDFEFStreamObjectHelper ef(stream);
    ef.setSubtype(file.mimeType);
    // The size before compression, which findEmbeddedFile() uses to reserve its buffer.
    stream.getDict().replaceKey(
        "/Params", QPDFObjectHandle::parse("<< /Size " + std::to_string(file.bytes.size()) + " >>"));
    QPDFFileSpecObjectHelper spec = QPDFFileSpecObjectHelper::createFileSpec(pdf, file.name, ef);
    spec.setFilename(file.name, file.name);
    spec.setDescription(file.description);
    // Made indirect so that the embedded files list and /AF refer to one shared object.
    QPDFObjectHandle specObject = pdf.makeIndirectObject(spec.getObjectHandle());
    specObject.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Data"));
    embedded.replaceEmbeddedFile(file.name, QPDFFileSpecObjectHelper(specObject));
    associated.appendItem(specObject);
  }
  pdf.getRoot().replaceKey("/AF", associated);
}

std::optional<std::string> findEmbeddedFile(QPDF& pdf, const std::vector<std::string>& names, std::size_t maxBytes) {
  std::vector<QPDFFileSpecObjectHelper> specs;
  QPDFEmbeddedFileDocumentHelper embedded(pdf);
  if (embedded.hasEmbeddedFiles()) {
    for (const auto& [key, spec] : embedded.getEmbeddedFiles()) specs.push_back(*spec);
  }
  // Marks where document files end and annotation files begin: with 2 and 3 of them, the ranges
  // below are 0 to 2 and 2 to 5.
  const size_t fromDocument = specs.size();
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations("/FileAttachment")) {
      QPDFObjectHandle fs = annotation.getObjectHandle().getKey("/FS");
      if (fs.isDictionary()) specs.emplace_back(fs);
    }
  }
  // Place outranks name, and name outranks position: every name is tried on the document's files
  // before an annotation is considered.
  for (const auto& part : {std::pair<size_t, size_t>{0, fromDocument}, {fromDocument, specs.size()}}) {
    for (const std::string& name : names) {
      for (size_t i = part.first; i < part.second; ++i) {
        if (!named(specs[i], name)) continue;
        QPDFObjectHandle stream = specs[i].getEmbeddedFileStream();
        if (!stream.isStream()) continue;
        std::string bytes;
        // Room for the bytes the file says it holds, within the bound: no copy as it grows.
        QPDFObjectHandle size = stream.getDict().getKey("/Params").getKey("/Size");
        // /Length counts the stored, possibly compressed bytes, so it is only a starting size.
        if (!size.isInteger()) size = stream.getDict().getKey("/Length");
        if (size.isInteger() && size.getIntValue() > 0) {
          bytes.reserve(std::min<std::size_t>(std::size_t(size.getIntValue()), maxBytes));
        }
        BoundedSink sink(bytes, maxBytes);
        try {
          // A match that fails to decode or passes the limit ends the whole search; later
          // candidates are not tried.
          if (!stream.pipeStreamData(&sink, nullptr, 0, qpdf_dl_generalized, true)) return std::nullopt;
        } catch (const std::length_error&) {
          return std::nullopt;
        }
        // An empty embedded file gives an empty string, distinct from no result.
        return bytes;
      }
    }
  }
  return std::nullopt;
}

}  // namespace cv
