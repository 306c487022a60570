// Saving into the Downloads folder: numbered names like a browser's, whole files only, and the
// hidden files a save left behind. POSIX only: the cases age links and files with lutimes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/time.h>

#include "core_fixture.h"
#include "export/downloads.h"
#include "runtime/export_runs.h"
#include "temp_home.h"
#include "test_files.h"

namespace cv {
namespace {

TEST(Downloads, NumberedNamesLikeABrowser) {
  struct Case { const char* name; int n; const char* out; };
  // The number goes before the last dot only, so "archive.tar.gz" gives "archive.tar (2).gz". A
  // leading dot does not start an extension, and a name without one gets the number at its end.
  // Number 0 leaves the name as it is.
  const Case cases[] = {
      {"Popescu_merit.docx", 0, "Popescu_merit.docx"},
      {"Popescu_merit.docx", 1, "Popescu_merit (1).docx"},
      {"Popescu_merit.docx", 12, "Popescu_merit (12).docx"},
      {"archive.tar.gz", 2, "archive.tar (2).gz"},
      {"README", 1, "README (1)"},
      {".profile", 1, ".profile (1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberedFileName(c.name, c.n), c.out) << c.name << c.n;
}

TEST(Downloads, SavesWholeFilesUnderFreeNamesInACreatedFolder) {
  ensureQtApp();
  QTemporaryDir tmp;
  const QString folder = tmp.path() + "/Descărcări/nou";  // missing: created
  // One name, three contents: the first save takes the bare name, the next two take (1) and (2),
  // and nothing is overwritten.
  for (int i = 0; i < 3; ++i) {
    const SavedFile s = saveToDownloads(folder.toStdString(), "CV_general.docx", "bytes " + std::to_string(i));
    ASSERT_TRUE(s.ok) << s.error;
  }
  // The list is in name order, not in order of saving: a space sorts before a dot.
  EXPECT_EQ(filesIn(folder), (QStringList{"CV_general (1).docx", "CV_general (2).docx", "CV_general.docx"}));
  EXPECT_EQ(readFile(folder + "/CV_general (2).docx"), "bytes 2");

  // A folder that cannot exist (its parent is a file): an error, and nothing written.
  QFile blocker(tmp.path() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A path below a regular file cannot be created even by root, so this case holds where the
  // permission case further down is skipped.
  const SavedFile bad = saveToDownloads((tmp.path() + "/file/sub").toStdString(), "x.docx", "y");
  EXPECT_FALSE(bad.ok);
  EXPECT_FALSE(bad.error.empty());

  // A read-only folder: the save fails and leaves no temporary file behind.
  const QString ro = tmp.path() + "/ro";
  QDir().mkpath(ro);
  QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (!QFileInfo(ro).isWritable()) {  // root ignores permissions
    EXPECT_FALSE(saveToDownloads(ro.toStdString(), "x.docx", "y").ok);
    EXPECT_TRUE(filesIn(ro).isEmpty());
  }
  // Write permission comes back before the temporary folder is cleared, since entries of a folder
  // without it cannot be removed.
  QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(Downloads, AWriterKeepsItsPiecesAsideUntilCommittedAndLeavesNothingWhenAbandoned) {
  ensureQtApp();
  QTemporaryDir tmp;
  const QString folder = tmp.path() + "/Downloads";
  // The listing includes hidden names; otherwise the part file would go unseen and an empty result
  // would prove nothing.
  const auto all = [&] { return filesIn(folder); };
  {
    // The block ends without a `commit`, so the destructor has to remove the part file.
    DownloadWriter w(folder.toStdString(), "date.json");
    ASSERT_TRUE(w.ok()) << w.error();
    ASSERT_TRUE(w.write("{\n"));
    ASSERT_TRUE(w.write("}"));
    ASSERT_EQ(all().size(), 1);
    EXPECT_TRUE(all()[0].startsWith(".vernadil-") && all()[0].endsWith("-date.json.part")) << all()[0].toStdString();
  }
  EXPECT_TRUE(all().isEmpty());  // abandoned: nothing left

  ASSERT_TRUE(saveToDownloads(folder.toStdString(), "date.json", "vechi").ok);
  DownloadWriter w(folder.toStdString(), "date.json");
  ASSERT_TRUE(w.write("{\n}"));
  // The final name is chosen around the existing "date.json", which keeps its content. The
  // returned path carries the number, and the part file is gone from the listing below.
  const SavedFile saved = w.commit();
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(saved.path, (folder + "/date (1).json").toStdString());
  EXPECT_EQ(all(), (QStringList{"date (1).json", "date.json"}));
  EXPECT_EQ(readFile(folder + "/date (1).json"), "{\n}");
  EXPECT_EQ(readFile(folder + "/date.json"), "vechi");
}

// Sets the modification time of `path` (the link itself for a link) `hours` back.
void ageBy(const QString& path, int hours) {
  const time_t t = QDateTime::currentSecsSinceEpoch() - hours * 3600;
  // The first value is the access time and the second the modification time. `lutimes` does not
  // follow links, so ageing a link leaves its target alone. A failed ASSERT here ends only this
  // helper, not the test that called it.
  const timeval times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(::lutimes(QFile::encodeName(path).constData(), times), 0) << path.toStdString();
}

TEST(Downloads, OnlyTheWritersOwnHiddenFilesLeftUntouchedForAnHourAreRemoved) {
  QTemporaryDir tmp;
  const QString folder = tmp.path();
  // This file lies beside the temporary folder, not in it: the removal must not reach it through
  // the link, and it has to be deleted by hand at the end.
  const QString outside = tmp.path() + "-outside.json";
  ASSERT_TRUE(writeFile(outside, "x"));
  enum class Kind { File, Folder, Link };
  using enum Kind;
  // Most of the names that stay break a single rule of the pattern: the leading dot, eight small
  // letters or digits after the prefix, and ".part" at the very end. A matching name is still kept
  // when the file is fresh or when it is a folder or a link.
  const struct {
    const char* name;
    Kind kind;
    int hoursOld;
    bool removed;
  } cases[] = {
      {".vernadil-ab12cd34-date.json.part", File, 2, true},
      {".vernadil-0a1b2c3d-Popescu Maria (1)_merit.pdf.part", File, 2, true},
      {".vernadil-zz99yy88-CV_general.docx.part", File, 0, false},  // a save under way
      {"vernadil-ab12cd34-date.json.part", File, 2, false},         // not hidden: not one of ours
      {".date.json.ab12cd34.part", File, 2, false},                  // a file of another program
      {".vernadil-date.json.part", File, 2, false},
      {".vernadil-AB12CD34-date.json.part", File, 2, false},
      {".vernadil-ab12cd3-date.json.part", File, 2, false},
      {".vernadil-ab12cd34-date.json.part.bak", File, 2, false},
      {"CV_general.docx", File, 2, false},
      {".vernadil-ab12cd34-dosar.part", Folder, 2, false},
      {".vernadil-ab12cd34-legatura.part", Link, 2, false},
  };
  for (const auto& c : cases) {
    const QString path = folder + "/" + QString::fromUtf8(c.name);
    if (c.kind == Folder) ASSERT_TRUE(QDir().mkdir(path));
    if (c.kind == Link) ASSERT_TRUE(QFile::link(outside, path));
    if (c.kind == File) ASSERT_TRUE(writeFile(path, "parte"));
    // Ageing comes last, because creating or writing the file sets its time to now.
    if (c.hoursOld) ageBy(path, c.hoursOld);
  }
  EXPECT_EQ(removeAbandonedParts(folder.toStdString(), std::chrono::hours(1)), 2);
  for (const auto& c : cases) {
    const QFileInfo info(folder + "/" + QString::fromUtf8(c.name));
    // `exists` follows a link and is false for a dangling one, so only both tests together show
    // that the entry itself is gone.
    EXPECT_EQ(!info.exists() && !info.isSymLink(), c.removed) << c.name;
  }
  EXPECT_TRUE(QFile::exists(outside));
  // A folder that does not exist counts as nothing to remove.
  EXPECT_EQ(removeAbandonedParts((folder + "/lipsă").toStdString(), std::chrono::hours(1)), 0);
  QFile::remove(outside);
}

// The program's start-up, with the Downloads folder of a temporary HOME.
class AbandonedSaves : public TempHomeTest {};

TEST_F(AbandonedSaves, StartingTheProgramClearsWhatAnEndedExportLeftBehind) {
  const QString downloads = home_.path() + "/Downloads";
  ASSERT_TRUE(QDir().mkpath(downloads));
  ASSERT_TRUE(writeFile(downloads + "/.vernadil-k3j5h7g9-CV_merit.docx.part", "parte"));
  ageBy(downloads + "/.vernadil-k3j5h7g9-CV_merit.docx.part", 3);
  // A finished file of the same age stays: age alone is no reason to remove anything.
  ASSERT_TRUE(writeFile(downloads + "/CV_merit.docx", "gata"));
  ageBy(downloads + "/CV_merit.docx", 3);
  Core c;
  c.run("startup");
  // The listing waits for the background work of the exports; without this it could be taken
  // before the removal.
  c.core->exports().waitForDone();
  EXPECT_EQ(filesIn(downloads), QStringList{"CV_merit.docx"});
}

}  // namespace
}  // namespace cv
