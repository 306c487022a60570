#pragma once
// The data file: the whole document as JSON indented by two spaces, UTF-8 without byte-order
// mark, every annex record carrying its content as a data URL. Both directions stream, so memory
// follows the largest annex, never the total of them:
// - writing takes the document without contents and asks for one annex's bytes at a time,
//   base64-encoding them straight into the output;
// - reading parses event by event (nlohmann's SAX interface): the data URL of each annex record
//   is taken from the read buffer in bulk (the parser, one character at a time, sees it empty),
//   decoded in one pass and handed over with its record, once the record is whole; the document
//   built meanwhile holds no data URL.
// Text that is not valid UTF-8 is read the way a browser reads a text file: each bad sequence
// becomes U+FFFD. Nothing here touches a store, a window or a thread.
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/cv_state.h"
#include "state/data_url.h"
#include "state/json.h"

namespace cv {

// ---- writing ----

// The content of the annex `record` (mime type of the bytes, bytes), or nothing when it has none:
// the record is then written without a data URL.
using AnnexContentReader = std::function<std::optional<DecodedDataUrl>(const Json& record)>;
// Takes the next piece of the file; false stops the writing.
using ChunkWriter = std::function<bool(std::string_view)>;

// Writes `document` (annex records without contents) as the data file. Each annex record gets
// its `dataUrl` after its `size` (at its end when it has none). Same text as the document with
// the data URLs in place would give with dump(2). False when `write` refused a piece.
bool writeDataFile(const Json& document, const AnnexContentReader& content, const ChunkWriter& write);

// ---- reading ----

// An annex record whose data URL was read: the record without it, and the decoded content.
// False stops the reading (the content could not be kept).
using AnnexContentSink = std::function<bool(const Json& record, DecodedDataUrl content)>;
// Told how many bytes of the file have been read so far; false stops the reading.
using ReadProgress = std::function<bool(std::uint64_t bytesRead)>;

// Why a data file was not read.
enum class DataFileFailure {
  None,
  NotADataFile,    // not JSON, or an annex's content that is not a data URL
  BeyondBounds,    // deeper, longer or with more values than a CV's data file holds
  ContentNotKept,  // an annex's bytes could not be kept (the sink refused them: a full disk)
  Stopped,         // the progress callback stopped the reading
};

struct DataFileRead {
  bool ok = false;
  Json document;      // as the file holds it (not normalised), without data URLs
  std::string error;  // why not, for the diagnostic log
  std::vector<std::string> oversize;  // names of annexes above MAX_FILE_BYTES, kept without content
  DataFileFailure failure = DataFileFailure::NotADataFile;
  std::size_t textsCut = 0;  // texts cut to their field's limit while reading (state/text_bounds)
};

// What a data file may hold: arrays and objects nested at most MAX_JSON_DEPTH deep, no text longer
// than the data URL of the largest annex, and annexes of at most MAX_FILE_BYTES each (a larger
// one keeps its record, without content). Of what enters the document: at most
// MAX_DOCUMENT_VALUES values and MAX_DOCUMENT_TEXT_BYTES of texts and keys, each text cut to
// its field's limit (state/text_bounds).
inline constexpr std::size_t MAX_DATA_FILE_TEXT = std::size_t(MAX_FILE_BYTES) / 3 * 4 + 4096;

// Reads a data file. Fails on anything that is not one JSON value, on a file beyond the bounds
// above, and on an annex's data URL that is not one: a text that does not begin with "data:", has no comma, or whose part after
// the comma is not base64 (as a browser's atob reads it: blanks ignored, padding optional). An
// empty text or an empty payload is an annex without content; a data URL that is not a text
// stays in its record as it is.
DataFileRead readDataFile(std::istream& in, const AnnexContentSink& sink, const ReadProgress& progress = {});

// Decodes base64 as a browser's atob does (ASCII blanks skipped, "=" padding optional); nothing
// when the text is not base64.
std::optional<std::string> decodeBase64Forgiving(std::string_view text);

}  // namespace cv
