// The causes of failed writes named from the messages of SQLite, the C library and Windows.
#include <gtest/gtest.h>

#include "base/write_failure.h"

using namespace cv;

TEST(WriteFailure, NamesAFullDiskAndAFolderThatRefusesWriting) {
  // The first column holds raw error text and the second the expected cause. A match may sit
  // inside a longer message, as after the path in the second row. "disk I/O error" mentions the
  // disk but names neither cause, so it gives the empty text.
  const struct { const char* error; const char* cause; } cases[] = {
      {"database or disk is full", "discul este plin"},
      {"/home/a/Downloads/x.pdf: No space left on device", "discul este plin"},
      {"There is not enough space on the disk.", "discul este plin"},
      {"attempt to write a readonly database", "dosarul nu permite scrierea"},
      {"Permission denied", "dosarul nu permite scrierea"},
      {"Read-only file system", "dosarul nu permite scrierea"},
      {"Access is denied.", "dosarul nu permite scrierea"},
      {"disk I/O error", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(writeFailureCause(c.error), c.cause) << c.error;
  EXPECT_EQ(withWriteCause("Exportul PDF nu a reușit", "No space left on device"),
            "Exportul PDF nu a reușit: discul este plin.");
  // Without a known cause the sentence just gets its full stop, with no colon.
  EXPECT_EQ(withWriteCause("Exportul PDF nu a reușit", "disk I/O error"), "Exportul PDF nu a reușit.");
}
