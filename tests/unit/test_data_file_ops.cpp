// The data file from the sidebar, on a core with real stores in a temporary folder: the export
// into the Downloads folder of a temporary HOME, the import of that file in place of a changed
// document, and files that fail, after which the document and its stored annexes are as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "core_fixture.h"
#include "europass_fixtures.h"
#include "pdf_engine/qpdf_engine.h"
#include "temp_home.h"
#include "word_fixtures.h"
#include "state/cv_state.h"
#include "state/text_bounds.h"

namespace cv {
namespace {

class DataFileOps : public TempHomeTest {
 protected:
  QString downloads() const { return home_.path() + "/Downloads"; }
  std::string writeFile(const char* name, const QByteArray& bytes) const {
    const QString path = home_.path() + "/" + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path.toStdString();
  }
};

std::string dataUrl(const char* mime, const std::string& bytes) {
  return std::string("data:") + mime + ";base64," + QByteArray::fromStdString(bytes).toBase64().toStdString();
}

// A document with a post, a portrait and three annexes, two of them with bytes in the store.
void fill(Core& c) {
  Json& s = c.state();
  s["profile"]["fullName"] = "Popescu Dud Dovev";
  s["profile"]["targetCv"] = "merit";
  s["profile"]["photo"] = dataUrl("image/jpeg", word_test::encodeImage(600, 800, "JPEG"));
  s["jobs"] = Json::array({newJob()});
  s["attachments"] = Json::array({
      Json{{"id", "a1"}, {"name", "a.pdf"}, {"type", "application/pdf"}, {"size", 9},
           {"dataUrl", dataUrl("application/pdf", "%PDF-1.4 unu")}, {"description", "Adeverință"},
           {"includeInCv", true}, {"showImage", false}},
      Json{{"id", "a2"}, {"name", "b.png"}, {"type", "image/png"}, {"size", 4},
           {"dataUrl", dataUrl("image/png", std::string("\x89PNG\0doi", 8))}, {"includeInCv", true},
           {"showImage", true}},
      Json{{"id", "a3"}, {"name", "lipsa.pdf"}, {"type", "application/pdf"}, {"size", 1}},
  });
  c.core->bindAnnexContents();  // the bytes go into the annex store
  c.run("startup");             // drawn once, as the program shows it
}

std::map<std::string, std::string> annexBytes(Core& c) {
  std::map<std::string, std::string> out;
  c.core->annexes().waitIdle();
  for (const auto& [id, version] : c.core->annexes().versions()) {
    const auto content = c.core->readAnnex(id);
    out[id] = content ? content->mimeType + ":" + content->bytes : "<none>";
  }
  return out;
}

bool has(const std::vector<Json>& patches, const Json& step) {
  for (const Json& p : patches) {
    for (const Json& s : p) {
      if (s == step) return true;
    }
  }
  return false;
}

TEST_F(DataFileOps, ExportsThenImportsInPlaceOfAChangedDocumentOrChangesNothing) {
  Core c;
  fill(c);
  PushedPatches pushed(*c.core);
  const Json original = stateSnapshot(c.state());
  const auto originalBytes = annexBytes(c);
  ASSERT_EQ(originalBytes.size(), 2u);

  const Patch start = c.run("exportJson");
  EXPECT_EQ(start.find("attr", "exportJsonBtn"), "disabled");
  EXPECT_EQ(start.find("text", "exportJsonBtn"), "Se exportă datele...");
  EXPECT_TRUE(c.run("exportJson").empty());  // one at a time
  ASSERT_TRUE(spinUntil([&] {
    for (const Json& p : pushed.patches) {
      if (savedNotice(p).text == "Datele au fost exportate. Fișierul „Popescu_Dud_Dovev_merit.json” este în dosarul "
                                 "Downloads.") return true;
    }
    return false;
  }, 20000));
  EXPECT_TRUE(has(pushed.patches, Json::array({"text", "exportJsonBtn", "Exportă datele"})));
  EXPECT_EQ(QDir(downloads()).entryList(QDir::Files | QDir::Hidden), QStringList{"Popescu_Dud_Dovev_merit.json"});
  QFile exported(downloads() + "/Popescu_Dud_Dovev_merit.json");
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const Json file = Json::parse(exported.readAll().toStdString());
  EXPECT_EQ(file["attachments"][0]["dataUrl"], dataUrl("application/pdf", "%PDF-1.4 unu"));
  EXPECT_EQ(file["attachments"][1]["dataUrl"], dataUrl("image/png", std::string("\x89PNG\0doi", 8)));
  EXPECT_FALSE(file["attachments"][2].contains("dataUrl"));
  EXPECT_FALSE(file["attachments"][0].contains(CONTENT_VERSION_KEY));

  // The document changes, as in an earlier run (nothing left to undo): an annex removed and its
  // bytes gone, a name typed.
  c.state()["profile"]["fullName"] = "Altcineva";
  c.state()["attachments"].erase(1);
  c.core->history().reset();
  c.core->persistence().saveNow();
  const Json changed = stateSnapshot(c.state());
  const auto changedBytes = annexBytes(c);
  ASSERT_EQ(changedBytes.size(), 1u);

  const Json question = Json::array({"confirm", "Importul înlocuiește CV-ul curent cu cel din fișier. Continuați?",
                                     "confirmImport", Json::object()});
  const auto alerted = [&] {
    return std::any_of(pushed.patches.begin(), pushed.patches.end(), [](const Json& p) {
      return std::any_of(p.begin(), p.end(), [](const Json& step) { return step[0] == "alert"; });
    });
  };
  // The CV holds work: the file is read through first; a file that cannot replace it is refused
  // at once, about one that can she is asked, and it is imported once she says yes.
  const auto importFile = [&](const std::string& path) {
    pushed.patches.clear();
    c.core->filesChosen("jsonFile", {path});
    if (!spinUntil([&] { return has(pushed.patches, question) || alerted(); }, 20000)) return false;
    if (alerted()) return !has(pushed.patches, question);
    pushed.patches.clear();
    pushed.patches.push_back(c.run("confirmImport").steps());
    EXPECT_TRUE(has(pushed.patches, Json::array({"attr", "importJsonBtn", "disabled", "disabled"})));
    return spinUntil([&] { return has(pushed.patches, Json::array({"text", "importJsonBtn", "Importă datele salvate"})); },
                     20000);
  };
  const QByteArray whole = [&] {
    exported.seek(0);
    return exported.readAll();
  }();
  QByteArray broken = whole;
  broken.replace("data:image/png;base64,", "data:image/png;base64,@");
  std::string tooMany;
  for (std::size_t i = 0; i < MAX_LANGUAGE_ENTRIES; ++i) tooMany += "{},";
  const struct { std::string file, alert; } bad[] = {
      {writeFile("nu-json.json", "nu este JSON"), "Fișierul nu este valid."},
      {writeFile("trunchiat.json", whole.left(whole.size() - 40)), "Fișierul nu este valid."},
      {writeFile("url-stricat.json", broken), "Fișierul nu este valid."},
      {home_.path().toStdString() + "/lipsa.json", "Fișierul nu a putut fi citit."},
      {writeFile("prea-multe.json", QByteArray::fromStdString("{\"languageEntries\": [" + tooMany + "{}]}")),
       "Fișierul cuprinde mai mult decât încape într-un CV (51 de limbi străine, cel mult 50)."},
  };
  for (const auto& [file, alert] : bad) {
    ASSERT_TRUE(importFile(file)) << file;
    EXPECT_TRUE(has(pushed.patches, Json::array({"alert", alert}))) << file;
    EXPECT_EQ(stateSnapshot(c.state()), changed) << bad;
    EXPECT_EQ(annexBytes(c), changedBytes) << bad;
  }

  // The exported file, twice in a row: the document and every annex as exported.
  const std::string path = (downloads() + "/Popescu_Dud_Dovev_merit.json").toStdString();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(importFile(path));
    EXPECT_TRUE(has(pushed.patches, Json::array({"toast", "Datele și anexele disponibile au fost importate."})));
    EXPECT_FALSE(has(pushed.patches, Json::array({"alert", "Fișierul nu este valid."})));
    EXPECT_EQ(stateSnapshot(c.state()), original);
    EXPECT_EQ(annexBytes(c), originalBytes);
    EXPECT_EQ(text(c.state()["attachments"][1], CONTENT_VERSION_KEY).empty(), false);
    EXPECT_EQ(text(c.state()["attachments"][2], CONTENT_VERSION_KEY), "");
  }
  // Written at once, and read back so at the next start.
  c.core->persistence().waitWritten();
  EXPECT_EQ(c.core->persistence().load().state.value(), original);
}

// `null`, `{}` or the file of another program would empty the CV: such a file is refused, saying so.
TEST_F(DataFileOps, AFileWithNoneOfTheCvsSectionsIsRefusedAndChangesNothing) {
  Core c;
  fill(c);
  const Json before = stateSnapshot(c.state());
  PushedPatches pushed(*c.core);
  for (const char* content : {"null", "{}", "[]", R"({"name":"alt program","version":3})"}) {
    pushed.patches.clear();
    c.core->filesChosen("jsonFile", {writeFile("altceva.json", content)});
    pushed.patches.push_back(c.run("confirmImport").steps());
    ASSERT_TRUE(spinUntil([&] { return has(pushed.patches, Json::array({"alert", "Fișierul nu conține datele unui CV."})); },
                          20000))
        << content;
    EXPECT_EQ(stateSnapshot(c.state()), before) << content;
  }
}

// A PDF this program saved reopens the CV from the data file it carries; its annexes are listed,
// their files missing, and the notice says so.
TEST_F(DataFileOps, APdfCarryingTheDataFileReopensTheCv) {
  usePdfEngine(&qpdfEngine());
  Core c;
  c.run("startup");
  PushedPatches pushed(*c.core);
  const std::string json = R"({"profile": {"fullName": "Ana Pop"}, "jobs": [], "attachments": [
      {"id": "z1", "name": "adeverinta.pdf", "type": "application/pdf", "size": 9},
      {"id": "z2", "name": "diploma.png", "type": "image/png", "size": 4}]})";
  const std::string pdf = europass_test::pdfEmbedding("Ana_Pop_general.json", "Ana_Pop_general.json", json);
  c.core->filesChosen("jsonFile", {writeFile("dosar.pdf", QByteArray::fromStdString(pdf))});
  ASSERT_TRUE(spinUntil([&] { return has(pushed.patches, Json::array({"toast", "Datele și anexele disponibile au fost importate."})); },
                        20000));
  EXPECT_TRUE(has(pushed.patches, Json::array({"toast", "PDF-ul nu cuprinde fișierele anexelor: 2 anexe sunt listate "
                                                        "fără fișier; adăugați-le din nou."})));
  EXPECT_EQ(c.state()["profile"]["fullName"], "Ana Pop");
  EXPECT_EQ(c.state()["attachments"].size(), 2u);
  // A PDF without a data file changes nothing.
  pushed.patches.clear();
  c.core->filesChosen("jsonFile", {writeFile("altul.pdf", QByteArray::fromStdString(europass_test::pdfWith([](QPDF&, QPDFObjectHandle&) {})))});
  pushed.patches.push_back(c.run("confirmImport").steps());
  ASSERT_TRUE(spinUntil([&] { return has(pushed.patches, Json::array({"alert", "Fișierul nu conține datele unui CV."})); }, 20000));
  EXPECT_EQ(c.state()["profile"]["fullName"], "Ana Pop");
}

}  // namespace
}  // namespace cv
