// The annex card through a real core: the import by path with its messages, the rows and the
// summary, editing and removal, and the annex bytes across start-ups.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "core_fixture.h"
#include "panels/annex_panel.h"
#include "picture_fixtures.h"
#include "state/cv_state.h"

namespace {

using cv::Patch;

// The patches the core pushed, read as the card's messages and values.
struct Pushed : PushedPatches {
  using PushedPatches::PushedPatches;
  // Collects the text of every "toast" step in the order pushed, so a test can compare the whole
  // sequence and not just look for one message.
  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    for (const Json& p : patches) {
      for (const Json& step : p) {
        if (step[0] == "toast") out.push_back(step[1]);
      }
    }
    return out;
  }
  // Matches the whole text, not a part of it. The tests use it as the condition of spinUntil,
  // because the closing message of an import arrives after filesChosen has returned.
  bool toasted(const std::string& text) const {
    const auto all = toasts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  // The last value of a step for an element, over every pushed patch.
  std::string last(const std::string& kind, const std::string& id) const {
    // Later matches overwrite earlier ones, so the newest value wins. An empty result means either
    // that no step matched or that the value was not a string. The size check matters because a
    // step such as ["click", "attachmentFiles"] has no third element to read.
    std::string out;
    for (const Json& p : patches) {
      for (const Json& step : p) {
        if (step[0] == kind && step.size() > 2 && step[1] == id) out = step[2].is_string() ? step[2].get<std::string>() : "";
      }
    }
    return out;
  }
};

// Returns the full path inside the core's own temporary folder. The file is flushed and closed
// when f goes out of scope, so the caller gets the path of a complete file.
std::string write(const Core& c, const char* name, const QByteArray& content) {
  QFile f(c.dir.filePath(name));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(content);
  return c.dir.filePath(name).toStdString();
}

// Encodes a real picture in one colour. Equal sizes must give equal bytes, since a later test
// calls it again to get the bytes it expects back.
QByteArray png(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(30, 120, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

bool has(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// A record with neither a content version nor a showImage field, so the card treats it as an annex
// whose bytes are not in the store.
Json attachment(const std::string& id, const std::string& type, const std::string& name = "f") {
  return Json{{"id", id}, {"name", name}, {"type", type}, {"size", 10}, {"description", ""}, {"includeInCv", true}};
}

TEST(AnnexPanel, TheChooserImportsPdfsAndPicturesAndRefusesTheRest) {
  Core c;
  c.run("startup");
  Pushed pushed(*c.core);
  const Patch opened = c.run("openFileChooser", {}, {{"chooser", "attachmentFiles"}});
  EXPECT_EQ(opened.steps().back(), Json::array({"click", "attachmentFiles"}));
  EXPECT_EQ(c.core->takeExpectedChooser(), "attachmentFiles");
  EXPECT_EQ(c.core->takeExpectedChooser(), "");  // taken once
  // An unknown chooser name gives an empty patch, so the page is told to click nothing.
  EXPECT_TRUE(c.run("openFileChooser", {}, {{"chooser", "nope"}}).empty());

  // 9 bytes of header and 3000 of filling make 3009, and 3009 / 1024 = 2.94, which the row below
  // shows as 2.9 KB.
  const QByteArray pdfBytes = "%PDF-1.4\n" + QByteArray(3000, 'x');
  // The angle brackets in the name are there for the list's HTML: they must come out as &lt; and
  // &gt; in the text and in the aria-labels, while the record keeps the name as it is.
  const std::string pdf = write(c, "Adeverință <1>.pdf", pdfBytes);
  const std::string docx = write(c, "scrisoare.docx", "PK\x03\x04");
  const std::string image = write(c, "diploma.png", png(40, 30));
  c.core->filesChosen("attachmentFiles", {pdf, docx, image});
  ASSERT_TRUE(spinUntil([&] { return pushed.toasted("2 anexe au fost importate."); }, 10000));
  // The refused file is named first and the count comes last. The count covers the accepted files
  // only: three were chosen, two imported.
  EXPECT_EQ(pushed.toasts(), (std::vector<std::string>{
                                 "Fișierul scrisoare.docx nu este PDF sau imagine și nu a fost importat.",
                                 "2 anexe au fost importate."}));

  const Json& all = c.state()["attachments"];
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]["name"], "Adeverință <1>.pdf");
  EXPECT_EQ(all[0]["type"], "application/pdf");
  EXPECT_EQ(all[0]["size"], pdfBytes.size());
  // The default of showImage follows the type: off for the PDF, on for the picture. includeInCv
  // starts on.
  EXPECT_EQ(all[0]["showImage"], false);
  EXPECT_EQ(all[1]["type"], "image/png");
  EXPECT_EQ(all[1]["showImage"], true);
  EXPECT_EQ(all[1]["includeInCv"], true);
  EXPECT_EQ(all[1]["description"], "");
  EXPECT_EQ(c.core->readAnnex(all[0]["id"])->bytes, pdfBytes.toStdString());

  EXPECT_EQ(pushed.last("text", "attachmentSummary"),
            "2 fișiere: 1 imagini și 1 PDF. PDF-urile bifate vor fi alipite automat la exportul PDF.");
  // The list may be drawn more than once during an import, so the checks read the last drawing,
  // which has both rows.
  const std::string list = pushed.last("html", "attachmentsList");
  EXPECT_TRUE(has(list, "<strong>Adeverință &lt;1&gt;.pdf</strong>"));
  // A row is a group named by its file; its description and its "Șterge" name it too.
  const std::string pdfId = all[0]["id"];
  EXPECT_TRUE(has(list, "<div class=\"annex-row\" role=\"group\" data-annex=\"" + pdfId +
                        "\" aria-label=\"Adeverință &lt;1&gt;.pdf\">"));
  EXPECT_TRUE(has(list, "aria-label=\"Descrierea anexei Adeverință &lt;1&gt;.pdf\""));
  EXPECT_TRUE(has(list, "data-id=\"" + pdfId + "\" aria-label=\"Șterge anexa Adeverință &lt;1&gt;.pdf\">Șterge</button>"));
  EXPECT_TRUE(has(list, "<small>PDF \u00b7 2.9 KB</small>"));
  EXPECT_TRUE(has(list, "Se alipește la PDF"));
  EXPECT_TRUE(has(list, "data-field=\"showImage\" checked> Afișează imaginea la final"));
  EXPECT_FALSE(has(list, "annex-missing"));
  // Each record reached the stored document as soon as its bytes were committed.
  c.core->persistence().waitWritten();
  // Read only after waitWritten, since the document is written in the background and an earlier
  // read could find an older one.
  const Json saved = Json::parse(*c.core->store().get(cv::STORAGE_KEY));
  ASSERT_EQ(saved["attachments"].size(), 2u);
  // The content version belongs to the document in memory. The saved record carries neither it nor
  // the bytes as a data URL.
  EXPECT_FALSE(saved["attachments"][0].contains(cv::CONTENT_VERSION_KEY));
  EXPECT_FALSE(saved["attachments"][0].contains("dataUrl"));
}

TEST(AnnexPanel, AChoiceWithoutPdfOrPictureImportsNothing) {
  Core c;
  c.run("startup");
  Pushed pushed(*c.core);
  c.core->filesChosen("attachmentFiles", {write(c, "cerere.odt", "PK"), write(c, "note.txt", "text")});
  // There is no waiting here: with every file refused no import starts, and the single message is
  // already pushed when filesChosen returns.
  EXPECT_EQ(pushed.toasts(), std::vector<std::string>{"Selectați fișiere PDF sau imagini."});
  EXPECT_TRUE(c.state()["attachments"].empty());
  EXPECT_FALSE(c.core->annexes().importing());
}

TEST(AnnexPanel, SummaryLine) {
  Json state = cv::emptyState();
  EXPECT_EQ(cv::annexSummary(state), "Nu ați importat încă anexe.");
  state["attachments"] = Json::array({attachment("1", "image/png"), attachment("2", "image/jpeg"),
                                      attachment("3", "application/pdf"), attachment("4", "text/plain"),
                                      attachment("5", "")});
  // The total counts every record, the two kinds only their own: image/png and image/jpeg make 2
  // images, application/pdf makes 1 PDF, and text/plain and the empty type appear only in the 5.
  EXPECT_EQ(cv::annexSummary(state),
            "5 fișiere: 2 imagini și 1 PDF. PDF-urile bifate vor fi alipite automat la exportul PDF.");
  Patch p;
  cv::renderAttachments(state, p);
  const std::string list = p.find("html", "attachmentsList");
  // The kind as she names it; a type she would not know, or none, is a file.
  EXPECT_TRUE(has(list, "<small>Imagine JPEG \u00b7 10 B</small>"));
  EXPECT_FALSE(has(list, "text/plain"));
  EXPECT_TRUE(has(list, "<small>Fișier \u00b7 10 B</small>"));
  // Records without bytes in the annex store say so.
  EXPECT_TRUE(has(list, "Conținutul fișierului nu este disponibil; importați-l din nou."));
  // With no records the list holds a hint on what to import instead of rows.
  Patch empty;
  cv::renderAttachments(cv::emptyState(), empty);
  EXPECT_TRUE(has(empty.find("html", "attachmentsList"), "Importați diplome, adeverințe, decizii"));
}

TEST(AnnexPanel, EditingWritesTheRecordWithoutRedrawingTheList) {
  Core c;
  c.run("startup");
  c.state()["attachments"] = Json::array({attachment("a1", "image/png")});
  // One edit and the value the field must have after it. The text field sends its content as
  // "value", the two boxes send their state as "checked".
  struct Case { Json args; const char* field; Json value; };
  const Case cases[] = {
      {{{"id", "a1"}, {"field", "description"}, {"value", "Diplomă"}}, "description", "Diplomă"},
      {{{"id", "a1"}, {"field", "includeInCv"}, {"checked", false}}, "includeInCv", false},
      {{{"id", "a1"}, {"field", "showImage"}, {"checked", false}}, "showImage", false},
      {{{"id", "a1"}, {"field", "showImage"}, {"checked", true}}, "showImage", true},
  };
  for (const Case& k : cases) {
    const Patch p = c.run("updateAttachment", {}, k.args);
    EXPECT_EQ(c.state()["attachments"][0][k.field], k.value) << k.field;
    // An empty find means the patch has no such step. Redrawing the list would replace the very
    // input being typed in, and the cursor would be lost.
    EXPECT_EQ(p.find("html", "attachmentsList"), "");
    EXPECT_TRUE(c.core->persistence().savePending());
  }
  const Json before = c.state()["attachments"];
  // Neither an unknown id nor a field outside the editable ones, here the name, may change a
  // record.
  c.run("updateAttachment", {}, {{"id", "gone"}, {"field", "description"}, {"value", "x"}});
  c.run("updateAttachment", {}, {{"id", "a1"}, {"field", "name"}, {"value", "x"}});
  EXPECT_EQ(c.state()["attachments"], before);
}

TEST(AnnexPanel, RemovedBytesStayWhileUndoCanBringThemBackAndGoAtTheNextRun) {
  Core c;
  c.run("startup");
  Pushed pushed(*c.core);
  c.core->filesChosen("attachmentFiles", {write(c, "a.pdf", "%PDF a"), write(c, "b.pdf", "%PDF b")});
  ASSERT_TRUE(spinUntil([&] { return pushed.toasted("2 anexe au fost importate."); }, 10000));
  // The ids are copied out now, because the removal shifts the places in the array: afterwards b
  // is at index 0.
  const std::string a = c.state()["attachments"][0]["id"], b = c.state()["attachments"][1]["id"];
  c.run("saveState");
  const Patch p = c.run("removeAttachment", {}, {{"id", a}});
  EXPECT_EQ(p.find("toast", ""), "Anexa a fost eliminată.");
  EXPECT_TRUE(has(p.find("text", "attachmentSummary"), "1 fișiere"));
  ASSERT_EQ(c.state()["attachments"].size(), 1u);
  // Saved without it, the annex can still come back by undo: its bytes stay.
  c.run("saveState");
  // Deletions run on the store's worker. Without this wait the next check could pass simply
  // because a deletion had not run yet.
  c.core->annexes().waitIdle();
  EXPECT_TRUE(c.core->readAnnex(a));
  c.run("undo");
  ASSERT_EQ(c.state()["attachments"].size(), 2u);
  EXPECT_FALSE(cv::text(c.state()["attachments"][0], cv::CONTENT_VERSION_KEY).empty());  // served with its bytes
  c.run("redo");
  ASSERT_EQ(c.state()["attachments"].size(), 1u);
  // The next run has nothing to undo and no kept version names it: the bytes go.
  c.restart();
  EXPECT_FALSE(c.core->readAnnex(a));
  EXPECT_TRUE(c.core->readAnnex(b));
  // Removing an id that no record has gives an empty patch, without a message or a redrawn list.
  EXPECT_TRUE(c.run("removeAttachment", {}, {{"id", "none"}}).empty());
}

TEST(AnnexPanel, StartUpMovesDataUrlsIntoTheStoreAndDropsBytesNoDocumentNames) {
  Core c;
  const std::string image = png(4, 2).toBase64().toStdString();
  // Put in the store before start-up: "orphan" is named by no record of the document below, "kept"
  // is named by one.
  c.core->annexes().storeNow("orphan", cv::StoredAnnex{{}, "o.pdf", "application/pdf", 1, "application/pdf", {}}, "o");
  c.core->annexes().storeNow("kept", cv::StoredAnnex{{}, "k.pdf", "application/pdf", 1, "application/pdf", {}}, "%PDF k");
  // The three states a saved record can be in: "old" brings its bytes as a data URL, "kept" has
  // them in the store already, "lost" has them nowhere.
  c.core->store().put(cv::STORAGE_KEY, Json{{"attachments", Json::array({
      Json{{"id", "old"}, {"name", "scan.png"}, {"type", "image/png"}, {"size", 70},
           {"dataUrl", "data:image/png;base64," + image}},
      Json{{"id", "kept"}, {"name", "k.pdf"}, {"type", "application/pdf"}},
      Json{{"id", "lost"}, {"name", "l.pdf"}, {"type", "application/pdf"}},
  })}}.dump());
  c.run("startup");
  c.core->annexes().waitIdle();
  const Json& all = c.state()["attachments"];
  EXPECT_FALSE(all[0].contains("dataUrl"));  // the document in memory holds no annex bytes
  EXPECT_EQ(c.core->readAnnex("old")->mimeType, "image/png");
  EXPECT_EQ(c.core->readAnnex("old")->bytes, png(4, 2).toStdString());
  // A content version marks a record whose bytes are in the store, whether just moved there, as
  // for "old", or found there, as for "kept".
  EXPECT_TRUE(all[0].contains(cv::CONTENT_VERSION_KEY));
  EXPECT_TRUE(all[1].contains(cv::CONTENT_VERSION_KEY));
  EXPECT_FALSE(all[2].contains(cv::CONTENT_VERSION_KEY));  // listed without content
  EXPECT_FALSE(c.core->readAnnex("orphan"));
  // The preview's URL of the picture answers its bytes.
  const std::string url = "/media/annex/old/" + all[0][cv::CONTENT_VERSION_KEY].get<std::string>();
  EXPECT_EQ(c.core->media(url)->bytes, png(4, 2).toStdString());
  // The address must carry the current version as well as the id: a wrong version of a stored
  // annex gets nothing, and neither does an annex without bytes.
  EXPECT_FALSE(c.core->media("/media/annex/old/0000000000000000"));
  EXPECT_FALSE(c.core->media("/media/annex/lost/0000000000000000"));
}

TEST(AnnexPanel, APictureBeyondThePixelBoundIsNotServedToThePage) {
  // A data file or an older store can hold any picture; the engine would decode it whole.
  Core c;
  const auto dataUrl = [](const QByteArray& bytes) { return "data:image/png;base64," + bytes.toBase64().toStdString(); };
  // 15000 x 15000 is 225 million pixels, over the bound. 8000 x 5000 is 40 million, exactly at it
  // and still served.
  c.core->store().put(cv::STORAGE_KEY, Json{{"attachments", Json::array({
      Json{{"id", "bomb"}, {"name", "bomba.png"}, {"type", "image/png"}, {"dataUrl", dataUrl(pngClaiming({15000, 15000}))}},
      Json{{"id", "edge"}, {"name", "limita.png"}, {"type", "image/png"}, {"dataUrl", dataUrl(pngClaiming({8000, 5000}))}},
  })}}.dump());
  c.run("startup");
  c.core->annexes().waitIdle();
  // Builds the address from the record's own id and version, so a refusal below comes from the
  // picture's size and not from a wrong address. The record must already have its version, hence
  // the call after start-up.
  const auto url = [&](int i) {
    const Json& a = c.state()["attachments"][i];
    return "/media/annex/" + a["id"].get<std::string>() + "/" + a[cv::CONTENT_VERSION_KEY].get<std::string>();
  };
  EXPECT_TRUE(c.core->readAnnex("bomb"));  // kept, and exported as it is
  EXPECT_FALSE(c.core->media(url(0)));
  EXPECT_EQ(c.core->media(url(1))->bytes, pngClaiming({8000, 5000}).toStdString());  // at the bound
}

// A document that cannot be parsed names no annex, which must not be taken as leave to delete them
// all: the bytes may be the only copy left.
TEST(AnnexPanel, BytesAreKeptWhenTheSavedDocumentCannotBeRead) {
  Core c;
  c.core->annexes().storeNow("a", cv::StoredAnnex{{}, "a.pdf", "application/pdf", 1, "application/pdf", {}}, "a");
  c.core->store().put(cv::STORAGE_KEY, "{not json");
  c.run("startup");
  // Lets any deletion queued at start-up run first, so that the check below means something.
  c.core->annexes().waitIdle();
  EXPECT_TRUE(c.core->readAnnex("a"));
}

TEST(AnnexPanel, NewFileKeepsTheAnnexesOfTheVersionItKeeps) {
  Core c;
  c.run("startup");
  Pushed pushed(*c.core);
  c.core->filesChosen("attachmentFiles", {write(c, "a.pdf", "%PDF a")});
  ASSERT_TRUE(spinUntil([&] { return pushed.toasted("O anexă a fost importată."); }, 10000));
  // Taken before resetAll, which empties the list the id is read from.
  const std::string id = c.state()["attachments"][0]["id"];
  const Patch p = c.run("resetAll");
  EXPECT_EQ(p.find("text", "attachmentSummary"), "Nu ați importat încă anexe.");
  EXPECT_EQ(p.find("html", "attachmentProgress"), "");
  EXPECT_TRUE(c.state()["attachments"].empty());
  // The version kept before it names the annex: its bytes stay, across runs too.
  c.restart();
  EXPECT_TRUE(c.core->readAnnex(id));
  EXPECT_EQ(c.core->versions().list().front().description, "înainte de Dosar nou");
}

// The event loop does not run between filesChosen and resetAll, so the reset comes before any
// result of the import is delivered.
TEST(AnnexPanel, NewFileDuringAnImportDropsTheRestOfIt) {
  Core c;
  c.run("startup");
  Pushed pushed(*c.core);
  std::vector<std::string> files;
  for (const char* name : {"1.pdf", "2.pdf", "3.pdf", "4.pdf"}) files.push_back(write(c, name, "%PDF " + QByteArray(name)));
  c.core->filesChosen("attachmentFiles", files);
  c.run("resetAll");
  c.core->annexes().waitIdle();
  // The condition is never true, so this runs the event loop for the full 200 ms and gives late
  // results of the import their chance to arrive.
  spinUntil([] { return false; }, 200);
  EXPECT_TRUE(c.state()["attachments"].empty());
  EXPECT_FALSE(pushed.toasted("4 anexe au fost importate."));
  // Bytes the worker had stored before the reset must be gone too, not only the records.
  EXPECT_TRUE(c.core->annexes().versions().empty());
}

}  // namespace
