// A process killed while it writes never leaves a damaged store or a half-written value: the
// document's store and the annexes' store alike.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "state/json.h"
#include "state/store.h"

namespace {

// Forks a writer that commits rising counters to two SQLite files, kills it after a random delay,
// then has the parent judge what is left on disk. All 40 rounds share the same files, so damage or
// loss from one round carries into the next. The last counter read back links the rounds: the next
// writer starts just after it. SQLite checks each file directly before the store class opens it.
std::string integrity(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  std::string result = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
    result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return result;
}

// A value whose every byte depends on its counter, so a torn write is visible.
std::string valueFor(long n) {
  // For n = 8 the padding is 49000 letters 'i': 8 % 7 gives one extra 9000, 8 % 26 picks the
  // letter.
  std::string v = "{\"n\":" + std::to_string(n) + ",\"pad\":\"";
  v.append(size_t(40000 + n % 7 * 9000), char('a' + n % 26));
  return v + "\"}";
}

}  // namespace

TEST(StoreCrash, KilledWritersLeaveAnIntactStoreWithAWholeValue) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("store.sqlite").toStdString();
  const std::string annexPath = dir.filePath("annexes.sqlite").toStdString();
  std::mt19937 rng(12345);
  long lastSeen = -1;
  int annexesSeen = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      cv::Store store, annexes;
      // _exit skips the exit handlers and stdio buffers copied from the test runner; a normal exit
      // also fails the WIFSIGNALED check below.
      if (!store.open(path).ok || !annexes.open(annexPath, cv::StoreLayout::Annexes).ok) _exit(2);
      for (long n = lastSeen + 1;; ++n) {
        if (!store.put("doc", valueFor(n))) _exit(3);
        // One repeated byte lets the parent verify the annex without knowing n; n = 7 gives 102000
        // bytes of value 7.
        const std::string bytes(size_t(100000 + n % 5 * 1000), char(n % 251));
        if (!annexes.putAnnex("a", {bytes, "a.png", "image/png", (long long)(bytes.size())})) _exit(3);
      }
    }
    usleep(useconds_t(std::uniform_int_distribution<int>(5, 60)(rng) * 1000));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the writer is gone, and its file locks with it, before the files are
    // opened here.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself in round " << round;

    ASSERT_EQ(integrity(path), "ok") << "round " << round;
    if (QFileInfo::exists(QString::fromStdString(annexPath))) ASSERT_EQ(integrity(annexPath), "ok") << "round " << round;
    cv::Store annexes;
    ASSERT_TRUE(annexes.open(annexPath, cv::StoreLayout::Annexes).ok);
    if (const auto annex = annexes.annex("a")) {
      // Whole: the size written with it, every byte the same.
      EXPECT_EQ(annex->bytes.size(), size_t(annex->size)) << "round " << round;
      EXPECT_EQ(annex->bytes, std::string(annex->bytes.size(), annex->bytes[0])) << "round " << round;
      ++annexesSeen;
    }
    cv::Store store;
    const auto opened = store.open(path);
    ASSERT_TRUE(opened.ok);
    ASSERT_TRUE(opened.error.empty()) << opened.error;
    const auto value = store.get("doc");
    if (!value) continue;  // killed before its first commit
    const Json doc = Json::parse(*value, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "torn value in round " << round;
    const long n = doc["n"].get<long>();
    EXPECT_EQ(*value, valueFor(n));
    // Equality is allowed because a writer may die before committing anything new.
    EXPECT_GE(n, lastSeen);  // a committed value is never lost
    lastSeen = n;
  }
  EXPECT_GT(lastSeen, 0);
  EXPECT_GT(annexesSeen, 0);
}
