// Spell-checking in the real window: the context menu the host builds on a misspelled word of the
// application page (the engine's suggestions, "Adaugă în dicționar", no developer entries, the
// engine's entries in Romanian), and the user dictionary file that keeps added words.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineContextMenuRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <memory>

#include "panels/app_tables.h"
#include "runtime/app_core.h"
#include "host/main_window.h"
#include "host/spell_check.h"
#include "host/web_view.h"

namespace {

// Runs the event loop until `done` holds or `ms` pass; answers whether it held. `done` is called
// once per turn, never again after it held.
template <typename F>
bool waitFor(F done, int ms = 30000) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (done()) return true;
    if (clock.elapsed() >= ms) return false;
    QTest::qWait(20);
  }
}

QVariant evaluate(QWebEnginePage* page, const QString& script) {
  QVariant result;
  bool answered = false;
  page->runJavaScript(script, [&](const QVariant& v) {
    result = v;
    answered = true;
  });
  waitFor([&] { return answered; });
  return result;
}

QByteArray checksummed(const QByteArray& body) {
  return body + "checksum_v1 = " + QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex();
}

TEST(UserDictionary, KeepsTheWordsSortedOnceWithTheEnginesChecksum) {
  const struct {
    QByteArray before;
    QString word;
    std::optional<QByteArray> after;
  } cases[] = {
      {"", QStringLiteral("profesorr"), checksummed("profesorr\n")},
      {checksummed("beta\nalfa\n"), QStringLiteral("gama"), checksummed("alfa\nbeta\ngama\n")},
      {checksummed("alfa\n"), QStringLiteral("alfa"), checksummed("alfa\n")},
      // A file the engine would refuse is read for its words, not its checksum.
      {"zeta\nchecksum_v1 = 0\n\n", QStringLiteral("CDEOȘ"), checksummed("CDEOȘ\nzeta\n")},
      {"", QString(), std::nullopt},
      {"", QStringLiteral("două cuvinte"), std::nullopt},
      {"", QString(100, u'a'), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::userDictionaryWith(c.before, c.word), c.after) << c.word.toStdString();
  }
}

// The window on the application page, ready.
struct OpenWindow {
  cv::AppCore& core;
  host::MainWindow window{core};
  host::WebView* view = nullptr;
  QWebEnginePage* page = nullptr;

  explicit OpenWindow(cv::AppCore& c) : core(c) {
    window.show();
    window.load();
    view = window.findChild<host::WebView*>();
    page = view ? view->page() : nullptr;
  }
  bool ready() {
    return page && waitFor([&] { return evaluate(page, "document.documentElement.dataset.ready").toString() == "1"; });
  }
  // Puts `text` into the summary (unless it holds it), focused, and right-clicks its word `index` (counted from 0)
  // until the engine's request names the word under the pointer as `misspelled` (empty: a correct
  // word); the engine names it once it has checked the text. Answers the menu the host opened.
  QMenu* rightClick(const QString& text, int index, const QString& misspelled) {
    const QVariantList at = evaluate(page, QStringLiteral(R"((() => {
        const field = document.getElementById('summary');
        if (field.value !== %1) {
          field.value = %1;
          field.focus();
          field.setSelectionRange(0, 0);
        }
        const style = getComputedStyle(field);
        const g = document.createElement('canvas').getContext('2d');
        g.font = style.font;
        const before = field.value.split(' ').slice(0, %2).map(w => w + ' ').join('');
        const r = field.getBoundingClientRect();
        return [r.left + parseFloat(style.paddingLeft) + g.measureText(before).width + 6,
                r.top + parseFloat(style.paddingTop) + 8];
      })())")
                                                      .arg(QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1))
                                                      .arg(index))
                                .toList();
    if (at.size() != 2) return nullptr;
    QMenu* menu = nullptr;
    waitFor([&] {
      if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) open->close();
      QTest::mouseClick(view->focusProxy(), Qt::RightButton, {}, QPoint(at[0].toInt(), at[1].toInt()));
      QTest::qWait(300);
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      const QWebEngineContextMenuRequest* request = view->lastContextMenuRequest();
      return menu && request && request->misspelledWord() == misspelled;
    });
    return menu;
  }
};

TEST(SpellCheck, TheMenuOnAMisspelledWordOffersSuggestionsAndAddsTheWordToTheProfile) {
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  QTemporaryDir data;
  cv::AppCore core(data.path().toStdString(), cv::appTables());
  std::vector<QString> pushed;
  QObject::connect(&core, &cv::AppCore::patchPushed, [&](const QString& patch) { pushed.push_back(patch); });
  auto open = std::make_unique<OpenWindow>(core);
  ASSERT_NE(open->view, nullptr);
  host::WebView* view = open->view;
  QWebEnginePage* page = open->page;
  ASSERT_TRUE(page->profile()->isSpellCheckEnabled());
  ASSERT_EQ(page->profile()->spellCheckLanguages(), QStringList{QStringLiteral("ro")});
  ASSERT_TRUE(open->ready());

  // The engine computes the suggestions once the word is marked.
  QMenu* menu = open->rightClick(QStringLiteral("profesorr bun"), 0, QStringLiteral("profesorr"));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(view->lastContextMenuRequest()->misspelledWord(), QStringLiteral("profesorr"));
  const QStringList suggestions = view->lastContextMenuRequest()->spellCheckerSuggestions();
  ASSERT_FALSE(suggestions.isEmpty());
  EXPECT_TRUE(suggestions.contains(QStringLiteral("profesor"))) << suggestions.join(u',').toStdString();

  QStringList entries;
  for (QAction* a : menu->actions()) entries << (a->isSeparator() ? QStringLiteral("|") : a->text());
  // The suggestions first, then the addition, then the engine's editing entries in Romanian.
  const qsizetype shown = std::min<qsizetype>(suggestions.size(), 4);
  EXPECT_EQ(entries.mid(0, shown), suggestions.mid(0, shown)) << entries.join(u';').toStdString();
  EXPECT_EQ(entries.value(shown), QString::fromUtf8(host::kAddToDictionary)) << entries.join(u';').toStdString();
  EXPECT_EQ(entries.value(shown + 1), QStringLiteral("|"));
  for (const char* romanian : {"Anulează", "Refă", "Decupează", "Copiază", "Lipește"})
    EXPECT_TRUE(entries.contains(QString::fromUtf8(romanian))) << romanian << ": " << entries.join(u';').toStdString();
  for (QWebEnginePage::WebAction developer : {QWebEnginePage::InspectElement, QWebEnginePage::ViewSource,
                                              QWebEnginePage::SavePage, QWebEnginePage::Reload})
    EXPECT_FALSE(menu->actions().contains(page->action(developer)));

  // "Adaugă în dicționar" writes the word into the profile's user dictionary, which the engine
  // reads when the profile starts, and the user is told.
  QAction* add = menu->actions().at(shown);
  add->trigger();
  menu->close();
  QFile file(QDir(page->profile()->persistentStoragePath()).filePath(host::kUserDictionaryFile));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), checksummed("profesorr\n"));
  ASSERT_FALSE(pushed.empty());
  EXPECT_TRUE(pushed.back().contains(QStringLiteral("Cuvântul „profesorr” a fost adăugat în dicționar")))
      << pushed.back().toStdString();

  // The next start of the window reads it: once the engine has marked the other misspelled word
  // of the text, the added one is not misspelled.
  open.reset();
  open = std::make_unique<OpenWindow>(core);
  ASSERT_TRUE(open->ready());
  const QString text = QStringLiteral("scoalaa profesorr");
  ASSERT_NE(open->rightClick(text, 0, QStringLiteral("scoalaa")), nullptr);
  EXPECT_NE(open->rightClick(text, 1, QString()), nullptr);
  EXPECT_EQ(open->view->lastContextMenuRequest()->misspelledWord(), QString());
}

}  // namespace
