/*
 * Collects the tables of the sheet's font through QRawFont, once, for embedding in the PDF.
 */
#include "export/sheet_font.h"

#include <QFont>
#include <QGuiApplication>
#include <QRawFont>

namespace cv {

const PdfStampFont& sheetStampFont() {
  static const PdfStampFont font = [] {
    PdfStampFont out;
    // The result is static, so a first call made before the GUI application exists would keep the
    // font empty for the whole run.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return out;
    QFont wanted(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    wanted.setStyleHint(QFont::SansSerif);
    const QRawFont raw = QRawFont::fromFont(wanted);
    if (!raw.isValid()) return out;
    // Tags have four characters, hence the space in "cvt "; a table the font lacks is left out.
    for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cmap", "cvt ", "fpgm", "prep"}) {
      const QByteArray table = raw.fontTable(tag);
      if (!table.isEmpty()) out.tables[tag] = table.toStdString();
    }
    out.name = raw.familyName().remove(QLatin1Char(' ')).toStdString();
    return out;
  }();
  return font;
}

}  // namespace cv
