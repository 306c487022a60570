// Writing the data file: the document printed as dump(2) prints it, each annex record's bytes
// read and base64-encoded straight into the output.
#include <QByteArray>

#include <memory>

#include "state/data_file.h"
#include "state/data_file_format.h"

namespace cv {

namespace {

using data_file_format::kAnnexList;
using data_file_format::kDataUrl;

// Also sizes the base64 pieces in dataUrl, so changing it changes how many content bytes are
// encoded at once.
constexpr size_t kChunk = 1 << 20;  // output written at a time

// ---- writing ----

class Output {
 public:
  explicit Output(const ChunkWriter& write) : write_(write) {}
  // Once a write has failed, everything put later is dropped, so callers need not check each call.
  void put(std::string_view s) {
    if (!ok_) return;
    buffer_.append(s);
    if (buffer_.size() >= kChunk) flush();
  }
  void put(char c) { put(std::string_view(&c, 1)); }
  bool flush() {
    if (ok_ && !buffer_.empty()) ok_ = write_(buffer_);
    // Cleared after a failed write too: that text is gone, and ok_ stays false from then on.
    buffer_.clear();
    return ok_;
  }
  bool ok() const { return ok_; }

 private:
  const ChunkWriter& write_;
  std::string buffer_;
  bool ok_ = true;
};

class Writer {
 public:
  Writer(Output& out, const AnnexContentReader& content) : out_(out), content_(content) {}

  // The same layout as nlohmann's dump(2).
  void value(const Json& v, int indent, bool annexList = false) {
    if (v.is_object()) {
      object(v, indent, false);
    } else if (v.is_array()) {
      if (v.empty()) return out_.put("[]");
      out_.put("[\n");
      bool first = true;
      for (const Json& item : v) {
        if (!first) out_.put(",\n");
        first = false;
        blank(indent + 2);
        if (annexList && item.is_object()) {
          object(item, indent + 2, true);
        } else {
          value(item, indent + 2);
        }
      }
      out_.put('\n');
      blank(indent);
      out_.put(']');
    } else {
      out_.put(dumpJson(v));
    }
  }

 private:
  void object(const Json& v, int indent, bool annexRecord) {
    // An empty annex record goes on, since the reader may still supply content for it.
    if (v.empty() && !annexRecord) return out_.put("{}");
    // Only the outermost value is printed at indent 0, so a key equal to kAnnexList deeper in the
    // document is an ordinary one.
    const bool root = indent == 0;
    std::optional<DecodedDataUrl> content;
    // When the reader gives nothing, the record is printed as it stands, with any data URL it
    // already holds.
    if (annexRecord && content_) content = content_(v);
    bool first = true, written = !content;
    auto member = [&](const std::string& key) {
      out_.put(first ? "{\n" : ",\n");
      first = false;
      blank(indent + 2);
      out_.put(dumpJson(Json(key)));
      out_.put(": ");
    };
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (content && it.key() == kDataUrl) continue;  // the content takes its place
      member(it.key());
      value(it.value(), indent + 2, root && it.key() == kAnnexList);
      // The data URL follows "size"; a record without that key gets it as its last member, after
      // the loop.
      if (!written && it.key() == "size") {
        member(kDataUrl);
        dataUrl(*content);
        written = true;
      }
    }
    if (!written) {
      member(kDataUrl);
      dataUrl(*content);
    }
    if (first) return out_.put("{}");
    out_.put('\n');
    blank(indent);
    out_.put('}');
  }

  // "data:<type>;base64,<payload>", the payload encoded piece by piece into the output.
  void dataUrl(const DecodedDataUrl& content) {
    std::string head = dumpJson(Json("data:" + content.mimeType + ";base64,"));
    head.pop_back();  // the closing quote comes after the payload
    out_.put(head);
    // Three bytes become four characters: 786432 bytes give 1048576, exactly kChunk. A full piece
    // is a multiple of 3 and so ends without "=", which would otherwise land in the middle of the
    // payload.
    constexpr size_t kPiece = 3 * (kChunk / 4);
    const std::string_view bytes = content.bytes;
    for (size_t at = 0; at < bytes.size() && out_.ok(); at += kPiece) {
      const std::string_view piece = bytes.substr(at, kPiece);  // a multiple of 3 long, but the last
      // fromRawData copies nothing, so the content has to stay in place until toBase64 returns.
      const QByteArray encoded = QByteArray::fromRawData(piece.data(), qsizetype(piece.size())).toBase64();
      out_.put(std::string_view(encoded.constData(), size_t(encoded.size())));
      out_.flush();
    }
    out_.put('"');
  }

  void blank(int n) { out_.put(std::string(size_t(n), ' ')); }

  Output& out_;
  const AnnexContentReader& content_;
};

}  // namespace

bool writeDataFile(const Json& document, const AnnexContentReader& content, const ChunkWriter& write) {
  Output out(write);
  Writer(out, content).value(document, 0);
  // Sends what is still below kChunk; false means some write failed and the output may be cut
  // short.
  return out.flush();
}

}  // namespace cv
