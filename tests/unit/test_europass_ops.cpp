// The Europass import and export on a core with real stores: the file checked before the question,
// the question only over a CV with work, the document unchanged until it is answered, one undo
// step, the notices; a portrait beyond the pixel bound refused with the chooser's message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core_fixture.h"
#include "europass_fixtures.h"
#include "library/europass_reader.h"
#include "picture_fixtures.h"
#include "temp_home.h"

namespace cv {
namespace {

class EuropassOps : public TempHomeTest {
 protected:
  std::string write(const char* name, const std::string& bytes) const {
    const QString path = home_.path() + "/" + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qsizetype(bytes.size()));
    return path.toStdString();
  }
};

bool hasStep(const Json& steps, const Json& step) {
  for (const Json& s : steps) {
    if (s == step) return true;
  }
  return false;
}

TEST_F(EuropassOps, CheckedFirstAskedOverWorkUndoneAsOneStep) {
  Core c;
  c.run("startup");
  PushedPatches pushed(*c.core);
  const std::string png = pngClaiming(QSize(15000, 15000)).toStdString();
  c.core->filesChosen("europassFile", {write("cv.xml", europass_test::candidateXml(png))});
  ASSERT_EQ(pushed.patches.size(), 1u);
  const Json& first = pushed.patches[0];
  EXPECT_TRUE(hasStep(first, {"toast", "CV Europass importat: 2 experiențe, 1 studiu, 2 limbi străine."}));
  EXPECT_TRUE(hasStep(first, {"toast", "O secțiune fără corespondent a fost păstrată ca realizare."}));
  EXPECT_TRUE(hasStep(first, {"toast", "Imaginea are prea mulți pixeli (15000 × 15000) și nu a fost adăugată."}));
  EXPECT_EQ(c.profile()["fullName"], "Ionescu Maria-Elena");
  EXPECT_EQ(c.profile()["photo"], "");

  // No Europass CV: refused before any question, nothing changed.
  const Json before = c.state();
  pushed.patches.clear();
  c.core->filesChosen("europassFile", {write("alt.xml", "<a/>")});
  ASSERT_EQ(pushed.patches.size(), 1u);
  EXPECT_EQ(pushed.patches[0], Json::array({Json::array({"alert", "Fișierul nu este un CV Europass valid."})}));
  EXPECT_EQ(c.state(), before);

  // Over the CV with work: the question, and nothing changes until it is answered.
  pushed.patches.clear();
  c.core->filesChosen("europassFile", {write("v2.xml", europass_test::learnerInfoV2Xml())});
  ASSERT_EQ(pushed.patches.size(), 1u);
  EXPECT_TRUE(hasStep(pushed.patches[0], {"confirm", "Importul înlocuiește CV-ul curent cu CV-ul Europass din fișier. Continuați?",
                                         "confirmEuropassImport", Json::object()}));
  EXPECT_EQ(c.state(), before);
  c.run("confirmEuropassImport");
  EXPECT_EQ(c.profile()["fullName"], "Popescu Ion");
  const Json imported = c.state();
  c.run("confirmEuropassImport");  // answered once
  EXPECT_EQ(c.state(), imported);
  // One undo step brings the CV before it back.
  c.run("undo");
  EXPECT_EQ(c.profile()["fullName"], "Ionescu Maria-Elena");
  EXPECT_EQ(c.state()["jobs"].size(), 2u);

  // The export names the file it saved into Downloads, which the import reads back.
  const Patch exported = c.run("exportEuropassXml");
  EXPECT_EQ(savedNotice(exported.steps()).text, "CV-ul Europass XML a fost exportat. Fișierul "
                                                "„Ionescu_Maria-Elena_general.xml” este în dosarul Downloads.");
  QFile xml(home_.path() + "/Downloads/Ionescu_Maria-Elena_general.xml");
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  const std::optional<EuropassCv> back = readEuropassXml(xml.readAll().toStdString());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->document["profile"]["fullName"], "Ionescu Maria-Elena");
  EXPECT_EQ(back->posts, 2u);
}

}  // namespace
}  // namespace cv
