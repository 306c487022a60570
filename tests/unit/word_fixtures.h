#pragma once
// Documents and pictures for the Word export tests: real PNG/JPEG bytes made with QImage, and CV
// documents whose annex records carry their bytes as data URLs.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <string>

#include "content/complete_cv.h"
#include "state/cv_state.h"
#include "state/json.h"

namespace word_test {

inline std::string encodeImage(int w, int h, const char* format, QColor color = QColor(40, 90, 160),
                               int quality = -1) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  painter.drawLine(0, 0, w - 1, h - 1);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes.toStdString();
}

inline std::string dataUrl(const std::string& mime, const std::string& bytes) {
  return "data:" + mime + ";base64," + QByteArray::fromStdString(bytes).toBase64().toStdString();
}

inline Json annex(const std::string& id, const std::string& name, const std::string& type,
                  const std::string& bytes, const std::string& description = "") {
  return Json{{"id", id},           {"name", name},
              {"type", type},       {"size", bytes.size()},
              {"description", description}, {"includeInCv", true},
              {"showImage", true},  {"dataUrl", dataUrl(type, bytes)},
              {cv::CONTENT_VERSION_KEY, "1"}};  // as a record whose bytes are stored
}

// A full CV: portrait, two posts with the activities of their default roles and one of their own, studies with multi-line
// details, languages, an achievement, criteria and three image annexes plus a PDF.
inline Json fullCv() {
  Json s = cv::emptyState();
  Json& p = s["profile"];
  p["fullName"] = "Popescu Dud Dovev";
  p["targetCv"] = "merit";
  p["email"] = "popescu.dud@scoala.ro";
  p["phone"] = "0722 000 111";
  p["location"] = "Sinaia, Prahova";
  p["birthDate"] = "12.05.1985";
  p["discipline"] = "Limba și literatura română";
  p["photo"] = dataUrl("image/jpeg", encodeImage(600, 800, "JPEG"));
  s["jobs"] = Json::array({
      Json{{"id", "j1"}, {"role", "Profesor titular"}, {"institution", "Colegiul Național „Mihai Eminescu”"},
           {"location", "Iași"}, {"start", "2015-09"}, {"end", ""}, {"current", true},
           {"employmentType", "Normă de bază"}, {"overview", ""}, {"roles", Json::object()}},
      Json{{"id", "j2"}, {"role", "Profesor"}, {"institution", "Școala Gimnazială nr. 3"}, {"location", "Pașcani"},
           {"start", "2010-09"}, {"end", "2015-08"}, {"current", false}, {"employmentType", ""},
           {"overview", "Predarea disciplinei la gimnaziu."}, {"roles", Json::object()}},
  });
  s["activities"] = Json::array({
      Json{{"id", "a1"}, {"jobId", "j1"}, {"groupTitle", "Proiecte educaționale"}, {"origin", "custom"},
           {"text", "Coordonarea proiectului „Lectura ca abilitate de viață” & a cercului de lectură."}},
  });
  s["education"] = Json::array({Json{{"id", "e1"}, {"type", "Studii universitare"},
                                     {"title", "Licență în Filologie"}, {"institution", "Universitatea „Al. I. Cuza”"},
                                     {"start", "2004-10"}, {"end", "2008-07"},
                                     {"details", "Limba română\n\nLiteratură comparată"}}});
  s["achievements"] = Json::array({Json{{"id", "r1"}, {"type", "Distincție"}, {"title", "Diplomă de excelență"},
                                        {"institution", "ISJ Iași"}, {"date", "2022"},
                                        {"details", "Pentru rezultatele elevilor\nla olimpiada județeană."}}});
  s["languages"] = "Engleză — B2\nFranceză (DELF) — C1\nGermană — Limbă maternă";
  s["digitalSkills"] = "Platforme de învățare online\nInstrumente de evaluare digitală";
  s["evidenceNotes"] = "Adeverințe și diplome în portofoliu.";
  s["attachments"] = Json::array({
      annex("x1", "diploma.png", "image/png", encodeImage(1000, 2000, "PNG"), "Diplomă de licență"),
      annex("x2", "adeverinta.jpg", "image/jpeg", encodeImage(300, 200, "JPEG"), "Adeverință de vechime"),
      annex("x3", "pdf.pdf", "application/pdf", "%PDF-1.4\n%%EOF\n", "Raport de inspecție"),
      annex("x4", "certificat.png", "image/png", encodeImage(640, 480, "PNG", QColor(200, 60, 40)), "Certificat"),
  });
  cv::ensureAutoRoles(s);  // the four default capacities on each post, and their activities
  return s;
}

// The first-start document: the defaults and the first post that start-up adds.
inline Json newDocument() {
  Json s = cv::emptyState();
  s["jobs"].push_back(cv::newJob());
  return s;
}

// A CV whose annexes are all PDFs: listed in the inventory, no annex pages.
inline Json pdfAnnexesOnly() {
  Json s = newDocument();
  s["profile"]["fullName"] = "Ionescu Maria";
  s["attachments"] = Json::array({annex("p1", "decizie.pdf", "application/pdf", "%PDF-1.4\n%%EOF\n", "Decizie de numire"),
                                  annex("p2", "adeverinta.pdf", "application/pdf", "%PDF-1.4\n%%EOF\n")});
  return s;
}

}  // namespace word_test
