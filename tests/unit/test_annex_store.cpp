// The annex store: imports on its worker thread, reads from any thread, a failing disk, the
// deletion of bytes no document names, cancellation, and a damaged file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <thread>

#include <sqlite3.h>

#include "qt_app.h"
#include "state/annex_file.h"
#include "state/annex_staging.h"
#include "state/annex_store.h"

namespace cv {
namespace {

using Outcome = AnnexImportResult::Outcome;

struct Fixture {
  QTemporaryDir dir;
  Fixture() { ensureQtApp(); }
  std::string path(const char* name = "annexes.sqlite") const { return dir.filePath(name).toStdString(); }
  std::string file(const char* name, const QByteArray& content) const {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return dir.filePath(name).toStdString();
  }
  // A file of `size` zero bytes that takes no room on disk.
  std::string sparse(const char* name, qint64 size) const {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(size));
    return dir.filePath(name).toStdString();
  }
};

// What an import reported, in order: "s0", "f0:stored", …, "done".
struct Recorder {
  std::vector<std::string> events;
  std::vector<AnnexImportResult> results;
  bool done = false;
  AnnexImportCallbacks callbacks() {
    return {[this](size_t i) { events.push_back("s" + std::to_string(i)); },
            [this](const AnnexImportResult& r) {
              static const char* names[] = {"stored", "large", "unreadable"};
              events.push_back("f" + std::to_string(r.index) + ":" + names[int(r.outcome)]);
              results.push_back(r);
            },
            [this] {
              events.push_back("done");
              done = true;
            }};
  }
};

std::string bytesOf(const AnnexStore& s, const std::string& id) {
  const auto c = s.read(id);
  return c ? c->bytes : "<none>";
}

TEST(AnnexStore, ImportsOneFileAfterTheOtherAndTheBytesOutliveTheStore) {
  Fixture t;
  const QByteArray pdf = "%PDF-1.4 " + QByteArray(5000, 'p');
  const std::vector<ChosenAnnex> files = {
      {"a1", t.file("a.pdf", pdf), "a.pdf", "application/pdf"},
      {"a2", t.sparse("mare.pdf", MAX_FILE_BYTES + 1), "mare.pdf", "application/pdf"},
      {"a3", t.dir.filePath("lipsa.pdf").toStdString(), "lipsa.pdf", "application/pdf"},
      {"a4", t.sparse("exact.pdf", MAX_FILE_BYTES), "exact.pdf", "application/pdf"},
  };
  Recorder rec;
  {
    AnnexStore s(t.path());
    ASSERT_TRUE(s.openResult().ok);
    s.importFiles(files, rec.callbacks());
    EXPECT_TRUE(s.importing());
    ASSERT_TRUE(spinUntil([&] { return rec.done; }, 20000));
    EXPECT_FALSE(s.importing());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"s0", "f0:stored", "s1", "f1:large", "s2", "f2:unreadable",
                                                    "s3", "f3:stored", "done"}));
    EXPECT_EQ(rec.results[0].size, pdf.size());
    EXPECT_EQ(rec.results[1].size, MAX_FILE_BYTES + 1);
    EXPECT_EQ(rec.results[3].size, MAX_FILE_BYTES);
    const auto versions = s.versions();
    EXPECT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions.at("a1"), rec.results[0].version);
    EXPECT_EQ(versions.at("a4"), rec.results[3].version);
  }
  AnnexStore again(t.path());  // the next start
  EXPECT_EQ(bytesOf(again, "a1"), pdf.toStdString());
  EXPECT_EQ(again.read("a1")->mimeType, "application/pdf");
  EXPECT_EQ(again.read("a4")->bytes.size(), size_t(MAX_FILE_BYTES));
  EXPECT_FALSE(again.read("a2"));
  EXPECT_EQ(again.versions().at("a1"), rec.results[0].version);
}

TEST(AnnexStore, ReadsFromOtherThreadsWhileTheWorkerWrites) {
  Fixture t;
  AnnexStore s(t.path());
  const std::string small(70000, 's');
  s.storeNow("small", StoredAnnex{{}, "s.pdf", "application/pdf", 70000, "application/pdf", {}}, small);
  Recorder rec;
  s.importFiles({{"big", t.sparse("big.pdf", 15 * 1024 * 1024), "big.pdf", "application/pdf"}}, rec.callbacks());
  std::atomic<int> good{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      for (int k = 0; k < 20; ++k) {
        const auto c = s.read("small");
        good += c && c->bytes == small;
      }
    });
  }
  for (auto& r : readers) r.join();
  EXPECT_EQ(good, 80);
  ASSERT_TRUE(spinUntil([&] { return rec.done; }, 20000));
  EXPECT_EQ(s.read("big")->bytes.size(), size_t(15 * 1024 * 1024));
}

TEST(AnnexStore, WhenTheDiskFailsTheBytesStayInMemoryForThisRun) {
  Fixture t;
  AnnexStore s(t.path("no-such-folder/annexes.sqlite"));  // nothing can be created there
  EXPECT_TRUE(s.openResult().inMemory);
  Recorder rec;
  s.importFiles({{"m1", t.file("a.pdf", "%PDF-1.4 mem"), "a.pdf", "application/pdf"}}, rec.callbacks());
  ASSERT_TRUE(spinUntil([&] { return rec.done; }, 10000));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"s0", "f0:stored", "done"}));  // the import is not undone
  EXPECT_EQ(bytesOf(s, "m1"), "%PDF-1.4 mem");
  EXPECT_EQ(s.versions().count("m1"), 1u);
  s.keepOnly({});
  s.waitIdle();
  EXPECT_FALSE(s.read("m1"));
}

TEST(AnnexStore, KeepOnlyDeletesWhatNoDocumentNamesButSparesImportsInProgress) {
  Fixture t;
  AnnexStore s(t.path());
  for (const char* id : {"a", "b", "c"}) s.storeNow(id, StoredAnnex{{}, id, "image/png", 3, "image/png", {}}, id);
  Recorder rec;
  s.importFiles({{"x", t.file("x.pdf", "%PDF x"), "x.pdf", "application/pdf"}}, rec.callbacks());
  s.keepOnly({"a"});  // runs after the import on the worker: x has no record yet, it stays
  s.waitIdle();
  EXPECT_EQ(bytesOf(s, "a"), "a");
  EXPECT_FALSE(s.read("b"));
  EXPECT_FALSE(s.read("c"));
  EXPECT_EQ(bytesOf(s, "x"), "%PDF x");
  ASSERT_TRUE(spinUntil([&] { return rec.done; }, 10000));
  s.keepOnly({"a"});  // the import is over and its record was never kept: now x goes
  s.waitIdle();
  EXPECT_FALSE(s.read("x"));
  s.clear();
  s.waitIdle();
  EXPECT_TRUE(s.versions().empty());
}

TEST(AnnexStore, ACancelledImportDeliversNothingMore) {
  Fixture t;
  AnnexStore s(t.path());
  std::vector<ChosenAnnex> files;
  for (const char* name : {"1.pdf", "2.pdf", "3.pdf"}) files.push_back({name, t.file(name, "%PDF"), name, "application/pdf"});
  Recorder rec;
  s.importFiles(files, rec.callbacks());
  s.cancelImports();
  EXPECT_FALSE(s.importing());
  s.waitIdle();
  QCoreApplication::processEvents();
  EXPECT_TRUE(rec.events.empty());
}

TEST(AnnexStore, ADamagedFileIsMovedAsideAndAFreshOneUsed) {
  Fixture t;
  const std::string path = t.file("annexes.sqlite", QByteArray("not a database ").repeated(500));
  AnnexStore s(path);
  EXPECT_TRUE(s.openResult().ok);
  EXPECT_FALSE(s.openResult().movedAside.empty());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(s.openResult().movedAside)));
  s.storeNow("n", StoredAnnex{{}, "n.pdf", "application/pdf", 1, "application/pdf", {}}, "n");
  EXPECT_EQ(bytesOf(s, "n"), "n");
  EXPECT_FALSE(s.openResult().inMemory);
}

// A data file's annexes: the bytes of each one as the reading of the file hands them over.
struct StagedFile {
  std::vector<std::pair<std::string, std::string>> annexes;  // id, bytes
  bool whole = true;                                         // the file was read to its end
  bool operator()(AnnexStaging& staging) const {
    for (const auto& [id, bytes] : annexes) {
      if (!staging.put(id, StoredAnnex{{}, id + ".pdf", "application/pdf", static_cast<long long>(bytes.size()),
                                            "application/pdf", {}},
                       bytes)) {
        return false;
      }
    }
    return whole;
  }
};

long long incomingRows(const std::string& path) {
  sqlite3* raw = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(raw, "SELECT count(*) FROM attachments_incoming", -1, &st, nullptr);
  EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
  const long long n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(raw);
  return n;
}

StagedImport runStaged(AnnexStore& s, const StagedFile& file) {
  std::optional<StagedImport> outcome;
  s.importStaged(file, [&](StagedImport o) { outcome = o; });
  EXPECT_TRUE(spinUntil([&] { return outcome.has_value(); }, 10000));
  return outcome.value_or(StagedImport::Abandoned);
}

TEST(AnnexStore, ADataFilesAnnexesReplaceTheStoredOnesOnlyOnceTheWholeFileIsRead) {
  Fixture t;
  AnnexStore s(t.path());
  const StoredAnnex pdf{{}, "x.pdf", "application/pdf", 4, "application/pdf", {}};
  s.storeNow("same", pdf, "%PDF same");
  s.storeNow("other", pdf, "%PDF old");
  s.storeNow("kept", pdf, "%PDF kept");
  const auto before = s.versions();

  // Cut short after three annexes (one new, one changed, one as stored): nothing stored changes.
  StagedFile file{{{"same", "%PDF same"}, {"other", "%PDF new bytes"}, {"fresh", "%PDF fresh"}}, false};
  EXPECT_EQ(runStaged(s, file), StagedImport::Failed);
  EXPECT_EQ(s.versions(), before);
  EXPECT_EQ(bytesOf(s, "other"), "%PDF old");
  EXPECT_EQ(bytesOf(s, "fresh"), "<none>");
  EXPECT_EQ(incomingRows(t.path()), 0);

  // Read to its end: in they come; the annexes of the file only are spared by keepOnly until the
  // document naming them is in memory.
  file.whole = true;
  EXPECT_EQ(runStaged(s, file), StagedImport::Imported);
  EXPECT_EQ(bytesOf(s, "same"), "%PDF same");
  EXPECT_EQ(bytesOf(s, "other"), "%PDF new bytes");
  EXPECT_EQ(bytesOf(s, "fresh"), "%PDF fresh");
  EXPECT_EQ(bytesOf(s, "kept"), "%PDF kept");
  EXPECT_EQ(incomingRows(t.path()), 0);
  s.keepOnly({"kept"});  // a save of the replaced document, made while the file was read
  s.waitIdle();
  EXPECT_EQ(bytesOf(s, "fresh"), "%PDF fresh");
  s.releaseStaged();
  s.keepOnly({"same", "other", "fresh"});  // the new document, saved
  s.waitIdle();
  EXPECT_EQ(bytesOf(s, "kept"), "<none>");
  EXPECT_EQ(bytesOf(s, "fresh"), "%PDF fresh");

  // The same file again writes nothing and keeps everything.
  const auto now = s.versions();
  EXPECT_EQ(runStaged(s, file), StagedImport::Imported);
  EXPECT_EQ(s.versions(), now);

  // Cancelled meanwhile (a new document): the reading ends unreported as imported.
  std::optional<StagedImport> outcome;
  s.importStaged(file, [&](StagedImport o) { outcome = o; });
  s.cancelImports();
  s.clear();
  ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }, 10000));
  EXPECT_EQ(*outcome, StagedImport::Abandoned);
  s.waitIdle();
  EXPECT_TRUE(s.versions().empty());
}

TEST(AnnexStore, RowsSetAsideByAReadingCutShortGoAtTheNextStart) {
  Fixture t;
  {
    Store db;
    ASSERT_TRUE(db.open(t.path(), StoreLayout::Annexes).ok);
    const StoredAnnex pdf{{}, "x.pdf", "application/pdf", 4, "application/pdf", {}};
    ASSERT_TRUE(db.putAnnex("a", pdf, "%PDF a"));
    ASSERT_TRUE(db.putAnnex("a", pdf, "%PDF b", nullptr, AnnexTable::Incoming));
  }
  EXPECT_EQ(incomingRows(t.path()), 1);
  AnnexStore s(t.path());
  ASSERT_TRUE(s.openResult().ok);  // opened on a thread of its own: done once this answers
  EXPECT_EQ(incomingRows(t.path()), 0);
  EXPECT_EQ(bytesOf(s, "a"), "%PDF a");
}

}  // namespace
}  // namespace cv
