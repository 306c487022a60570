// The SQLite store and the persistence on top of it: keys, migration, damaged files, debounce.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "state/cv_state.h"
#include "state/persistence.h"
#include "state/store.h"
#include "qt_app.h"

namespace {

// Exercises the SQLite store by itself, then the persistence that saves the document through it.
// Each test gets its own temporary directory, removed when the test ends, so no file passes from
// one test to another. The store tests write, reopen the same path and read back, or put something
// unusable there first. The persistence tests hand over a function that takes a snapshot of the
// document, change that document, and run the Qt event loop with spinUntil, because silent saves
// wait for a quiet moment and report back through events.
struct TempStore {
  QTemporaryDir dir;
  std::string path() const { return dir.filePath("store.sqlite").toStdString(); }
};

// The path of a store in `folder`, made for it (a folder the tests delete).
std::string storeInFolder(const QString& folder) {
  QDir().mkpath(folder);
  return (folder + "/store.sqlite").toStdString();
}

// Matches on the fixed part of the name, so the test does not depend on what the store puts after
// "damaged-".
QStringList asideFiles(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList({"store.sqlite.damaged-*"}, QDir::Files);
}


}  // namespace

TEST(Store, KeysRoundTripAcrossReopen) {
  TempStore t;
  {
    // This store goes out of scope before the path is opened again, so the values read below come
    // from the file and not from this object.
    cv::Store s;
    ASSERT_TRUE(s.open(t.path()).ok);
    EXPECT_TRUE(s.put("k", "ă,ș,ț"));
    EXPECT_TRUE(s.put("k", "nou"));
  }
  cv::Store s;
  const auto opened = s.open(t.path());
  ASSERT_TRUE(opened.ok);
  // ok alone would not prove that the file was used: with a damaged file or an unopenable place,
  // open also returns ok, but with an error text.
  EXPECT_TRUE(opened.error.empty());
  EXPECT_EQ(s.get("k"), "nou");
  EXPECT_EQ(s.get("absent"), std::nullopt);
  EXPECT_TRUE(s.remove("k"));
  EXPECT_FALSE(s.get("k"));
}

TEST(Store, AnnexLayoutKeepsBytesAndListsThemWithoutReadingThem) {
  TempStore t;
  // The length is given because the data starts with a zero byte, where a plain C string would
  // end. The nine bytes are 0, 1, 0xff, a space and "binar".
  const std::string bytes("\0\x01\xff binar", 9);
  {
    cv::Store s;
    ASSERT_TRUE(s.open(t.path(), cv::StoreLayout::Annexes).ok);
    // The record says 2500000 bytes while only 9 are stored, so the checks below can tell the
    // recorded size from the length of the stored bytes.
    EXPECT_TRUE(s.putAnnex("a1", {{}, "x.png", "image/png", 2500000, "image/jpeg", "v1"}, bytes));
    EXPECT_TRUE(s.putAnnex("a2", {"%PDF", "y.pdf", "application/pdf", 4, "application/pdf", "v2"}));
    // Writing an id again replaces its row: the index must still hold two entries, with version v3
    // for a2.
    EXPECT_TRUE(s.putAnnex("a2", {"%PDF-2", "y.pdf", "application/pdf", 6, "application/pdf", "v3"}));
  }
  cv::Store s;
  ASSERT_TRUE(s.open(t.path(), cv::StoreLayout::Annexes).ok);
  const auto index = s.annexIndex();
  ASSERT_TRUE(index);
  ASSERT_EQ(index->size(), 2u);
  EXPECT_EQ((*index)[0].id, "a1");
  EXPECT_EQ((*index)[0].length, 9);
  EXPECT_EQ((*index)[0].mime, "image/jpeg");
  EXPECT_EQ((*index)[1].version, "v3");
  const auto a = s.annex("a1");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->bytes, bytes);
  EXPECT_EQ(a->type, "image/png");  // the record's type, while the bytes are a JPEG
  EXPECT_EQ(a->size, 2500000);
  EXPECT_TRUE(s.removeAnnex("a1"));
  EXPECT_FALSE(s.annex("a1"));
  EXPECT_TRUE(s.clearAnnexes());
  EXPECT_TRUE(s.annexIndex()->empty());
}

TEST(Store, ADamagedFileIsMovedAsideNeverDeleted) {
  // The second sample begins with the 16-byte header of a real SQLite file, its final zero
  // included, and goes on with filler. Looking at the header alone would accept it.
  const QByteArray garbage[] = {QByteArray("this is not a database at all, only text").repeated(200),
                                QByteArray("SQLite format 3\0", 16) + QByteArray(8000, '\x5a')};
  for (const QByteArray& content : garbage) {
    TempStore t;
    QFile f(QString::fromStdString(t.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    cv::Store s;
    const auto opened = s.open(t.path());
    ASSERT_TRUE(opened.ok);
    EXPECT_FALSE(opened.error.empty());
    ASSERT_FALSE(opened.movedAside.empty());
    const QStringList aside = asideFiles(t.dir);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(t.dir.filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), content);  // the user's bytes are kept as they were
    EXPECT_TRUE(s.put("k", "v"));        // and the fresh store works
    EXPECT_EQ(s.get("k"), "v");
  }
}

TEST(Store, AnUnopenablePlaceStillGivesAWorkingStoreForThisRun) {
  TempStore t;
  // mkpath makes store.sqlite a directory that is not empty, so SQLite cannot open it as a
  // database file.
  ASSERT_TRUE(QDir(t.dir.path()).mkpath("store.sqlite/inner"));  // a folder where the file should be
  cv::Store s;
  const auto opened = s.open(t.path());
  EXPECT_TRUE(opened.ok);
  EXPECT_FALSE(opened.error.empty());
  EXPECT_TRUE(s.put("k", "v"));
  EXPECT_EQ(s.get("k"), "v");
}

TEST(Persistence, LoadPrefersTheCurrentKeyThenTheOlderOnes) {
  // name is the fullName expected after loading, or nullptr when load must return no state.
  // migrated is true only when the value came from an older key: with v2 and v22 stored, v22 wins
  // and migrated is true; with v22 and v3, v3 wins and it is false. Broken JSON under the current
  // key gives no state and no migration.
  struct Case { std::vector<std::pair<const char*, const char*>> stored; const char* name; bool migrated; };
  const Case cases[] = {
      {{}, nullptr, false},
      {{{cv::LEGACY_STORAGE_KEY, R"({"profile":{"fullName":"v2"}})"}}, "v2", true},
      {{{cv::LEGACY_STORAGE_KEY, R"({"profile":{"fullName":"v2"}})"}, {cv::OLD_STORAGE_KEY, R"({"profile":{"fullName":"v22"}})"}}, "v22", true},
      {{{cv::OLD_STORAGE_KEY, R"({"profile":{"fullName":"v22"}})"}, {cv::STORAGE_KEY, R"({"profile":{"fullName":"v3"}})"}}, "v3", false},
      {{{cv::STORAGE_KEY, "{not json"}}, nullptr, false},
  };
  ensureQtApp();
  for (const Case& c : cases) {
    TempStore t;
    cv::Store s;
    ASSERT_TRUE(s.open(t.path()).ok);
    for (const auto& [k, v] : c.stored) s.put(k, v);
    cv::Persistence p(s, [] { return cv::emptyState(); });
    const cv::LoadResult r = p.load();
    EXPECT_EQ(r.migrated, c.migrated);
    ASSERT_EQ(r.state.has_value(), c.name != nullptr);
    if (c.name) EXPECT_EQ((*r.state)["profile"]["fullName"], c.name);
  }
}

TEST(Persistence, SilentSavesWaitForQuietAndWriteOnceExplicitSaveIsImmediate) {
  ensureQtApp();
  TempStore t;
  cv::Store s;
  ASSERT_TRUE(s.open(t.path()).ok);
  int snapshots = 0;
  Json doc = cv::emptyState();
  cv::Persistence p(s, [&] { ++snapshots; return doc; });
  QElapsedTimer sinceLastEdit;
  for (int i = 0; i < 5; ++i) {  // a burst of edits 100 ms apart
    doc["profile"]["fullName"] = "edit " + std::to_string(i);
    p.scheduleSave();
    sinceLastEdit.start();
    // The condition never holds, so this just runs the event loop for 100 ms and gives a save
    // timer the chance to fire.
    spinUntil([] { return false; }, 100);
    EXPECT_FALSE(s.get(cv::STORAGE_KEY)) << "written during the burst";
  }
  ASSERT_TRUE(spinUntil([&] { return s.get(cv::STORAGE_KEY).has_value(); }, 2000));
  // The wait must count from the last edit. The burst itself lasts about 500 ms, so a delay
  // counted from the first edit would end too early for this bound.
  EXPECT_GE(sinceLastEdit.elapsed(), 450);
  // One snapshot for five edits: it is taken when the save happens, not at each scheduleSave,
  // which is why "edit 4" is what gets stored.
  EXPECT_EQ(snapshots, 1);
  EXPECT_EQ(Json::parse(*s.get(cv::STORAGE_KEY))["profile"]["fullName"], "edit 4");

  doc["profile"]["fullName"] = "explicit";
  p.scheduleSave();
  // The explicit save also takes over the one just scheduled, so nothing stays pending and the
  // snapshot count goes from 1 to 2.
  EXPECT_TRUE(p.saveNow());
  EXPECT_FALSE(p.savePending());
  EXPECT_EQ(Json::parse(*s.get(cv::STORAGE_KEY))["profile"]["fullName"], "explicit");
  EXPECT_EQ(snapshots, 2);
}

// "Dosar nou" leaves no generation behind that the next start could take over.
TEST(Persistence, ResetRemovesEveryGenerationAndOutrunsAQueuedSilentSave) {
  ensureQtApp();
  TempStore t;
  cv::Store s;
  ASSERT_TRUE(s.open(t.path()).ok);
  s.put(cv::STORAGE_KEY, "{}");
  s.put(cv::OLD_STORAGE_KEY, "{}");
  s.put(cv::LEGACY_STORAGE_KEY, "{}");
  cv::Persistence p(s, [] { return cv::emptyState(); });
  p.scheduleSave();
  EXPECT_TRUE(p.resetStore());
  EXPECT_FALSE(p.savePending());
  // Waits longer than the silent delay, then waitWritten lets a write already under way finish.
  // Reading the keys earlier could miss a late save that brings the document back.
  spinUntil([] { return false; }, 600);
  p.waitWritten();
  EXPECT_FALSE(s.get(cv::STORAGE_KEY));
  EXPECT_FALSE(s.get(cv::OLD_STORAGE_KEY));
  EXPECT_FALSE(s.get(cv::LEGACY_STORAGE_KEY));
}

TEST(Persistence, SilentWritesLeaveTheWindowThreadAndReportBackOnIt) {
  ensureQtApp();
  TempStore t;
  cv::Store s;
  ASSERT_TRUE(s.open(t.path()).ok);
  Json doc = cv::emptyState();
  cv::Persistence p(s, [&] { return doc; });
  std::vector<std::string> saved;
  // The list needs no lock, because the report arrives on this thread while spinUntil runs events,
  // or inside saveNow.
  p.setAfterSave([&](const Json& d) { saved.push_back(d["profile"]["fullName"]); });
  doc["profile"]["fullName"] = "silent";
  p.scheduleSave();
  ASSERT_TRUE(spinUntil([&] { return !saved.empty(); }, 3000));
  EXPECT_EQ(saved, std::vector<std::string>{"silent"});
  EXPECT_EQ(Json::parse(*s.get(cv::STORAGE_KEY))["profile"]["fullName"], "silent");
  doc["profile"]["fullName"] = "explicit";
  EXPECT_TRUE(p.saveNow());
  EXPECT_EQ(saved.back(), "explicit");  // an explicit save reports before it returns
  s.close();
  // With the store closed the write fails, so saveNow returns false and the after-save function is
  // not called: saved keeps its two entries.
  EXPECT_FALSE(p.saveNow());
  EXPECT_EQ(saved.size(), 2u);
}

// A folder deleted under the running program (a cleaning tool, a synced folder reset), or a file
// put in the store's place: the store notices by the file's identity and writes itself whole to
// its path again from the connection still open; a file that took its place is kept aside.
TEST(Store, AFileGoneOrReplacedIsWrittenWholeToItsPathAgain) {
  TempStore t;
  const QString folder = t.dir.filePath("date");
  const std::string path = storeInFolder(folder);
  cv::Store s;
  ASSERT_TRUE(s.open(path).ok);
  ASSERT_TRUE(s.put("k", "înainte"));
  ASSERT_TRUE(s.putVersion({0, 1700000000, "înainte de import", "[]"}, "versiune"));
  EXPECT_TRUE(s.atItsPath());

  ASSERT_TRUE(QDir(folder).removeRecursively());
  EXPECT_FALSE(s.atItsPath());
  ASSERT_TRUE(s.put("k", "după"));  // SQLite writes into the deleted file without a word
  ASSERT_TRUE(s.rewriteAtItsPath());
  EXPECT_TRUE(s.atItsPath());
  EXPECT_TRUE(s.replacedAside().empty());
  {
    cv::Store reopened;
    ASSERT_TRUE(reopened.open(path).ok);
    EXPECT_EQ(reopened.get("k"), "după");
    ASSERT_TRUE(reopened.versions());
    EXPECT_EQ(reopened.versions()->size(), 1u);
  }

  // Another file in its place: moved aside as it is, the store written there again.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
  {
    QFile other(QString::fromStdString(path));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("alt fișier");
  }
  EXPECT_FALSE(s.atItsPath());
  ASSERT_TRUE(s.rewriteAtItsPath());
  ASSERT_FALSE(s.replacedAside().empty());
  QFile aside(QString::fromStdString(s.replacedAside()));
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), "alt fișier");
  EXPECT_TRUE(s.put("k", "la loc"));
  cv::Store reopened;
  ASSERT_TRUE(reopened.open(path).ok);
  EXPECT_EQ(reopened.get("k"), "la loc");
}

TEST(Persistence, ASaveAfterTheFolderWentWritesTheStoreThereAgainAndSaysSo) {
  ensureQtApp();
  TempStore t;
  const QString folder = t.dir.filePath("date");
  const std::string path = storeInFolder(folder);
  cv::Store s;
  ASSERT_TRUE(s.open(path).ok);
  Json doc = cv::emptyState();
  cv::Persistence p(s, [&] { return doc; });
  int rewrites = 0;
  p.setRewriteReport([&] { ++rewrites; });
  ASSERT_TRUE(p.saveNow());
  ASSERT_TRUE(QDir(folder).removeRecursively());
  doc["profile"]["fullName"] = "scris după ștergere";
  ASSERT_TRUE(p.saveNow());
  EXPECT_EQ(rewrites, 1);
  cv::Store reopened;
  ASSERT_TRUE(reopened.open(path).ok);
  EXPECT_EQ(Json::parse(*reopened.get(cv::STORAGE_KEY))["profile"]["fullName"], "scris după ștergere");

  // Found on the focus's check, without an edit: saved there at once.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  p.saveIfMoved();
  ASSERT_TRUE(spinUntil([&] { return rewrites == 2; }, 3000));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
}

// Versions go by order of keeping: a clock set back for a while stamps versions as if long ago,
// and once it is right again they are still the newest history; only truly old ones go by age.
TEST(Store, VersionsArePrunedByOrderOfKeepingNotByAClockThatWentBack) {
  TempStore t;
  cv::Store s;
  ASSERT_TRUE(s.open(t.path()).ok);
  const long long day = 24 * 3600, now = 1800000000;
  // Kept in this order: truly old, recent, then two while the clock was 400 days back, then now.
  for (long long created : {now - 100 * day, now - 5 * day, now - 400 * day, now - 399 * day, now}) {
    ASSERT_TRUE(s.putVersion({0, created, "v", "[]"}, "doc"));
  }
  ASSERT_TRUE(s.pruneVersions(100, now - 60 * day));
  const auto createdKept = [&] {
    std::vector<long long> out;
    const auto versions = s.versions();
    for (const cv::StoredVersion& v : *versions) out.push_back(v.created);
    return out;
  };
  std::vector<long long> kept = createdKept();
  EXPECT_EQ(kept, (std::vector<long long>{now, now - 399 * day, now - 400 * day, now - 5 * day}));
  ASSERT_TRUE(s.pruneVersions(2, now - 60 * day));  // the count keeps the newest kept
  kept = createdKept();
  EXPECT_EQ(kept, (std::vector<long long>{now, now - 399 * day}));
}
