// The discipline profiles, in matching order: the first profile with a keyword where a word of the
// discipline begins wins (see activeDisciplineProfile); `generic` has no keywords and closes the
// list.
#include "content/profile_catalog.h"

namespace cv {

// The order of the entries is part of the matching. "Educație fizică" also has a word beginning
// with "fizic", a keyword of `sciences`, so `physical_education` must stand before it; likewise
// "matematică și informatică" goes to `mathematics`, which precedes `informatics`. Most keywords
// are stems, so that one covers several endings: "matematic" fits both "matematică" and
// "matematici". A short stem such as "cor" or "tic" fits every word that begins with it, so check
// a new keyword or a moved entry against the profiles after it. The designated fields must keep
// the order in which the struct declares them.
const std::vector<DisciplineProfile>& disciplineProfileCatalog() {
  static const std::vector<DisciplineProfile> catalog = {
    {
      .id = "mathematics",
      .label = "matematică",
      .keywords = {
        "matematic",
      },
      .suggestions = {
        "rezolvare de probleme",
        "raționament matematic",
        "Evaluare Națională",
        "bacalaureat",
        "olimpiada de matematică",
      },
      .detailed = {
        "Dezvoltarea raționamentului logic, a gândirii matematice și a capacității de rezolvare a problemelor prin sarcini gradate, investigație și argumentare.",
        "Elaborarea seturilor diferențiate de exerciții, problemelor contextualizate, testelor și baremelor, cu analiza erorilor și feedback orientat spre progres.",
        "Pregătirea elevilor pentru evaluări naționale, bacalaureat, olimpiade și concursuri de matematică, prin programe de lucru adaptate nivelului de performanță.",
        "Utilizarea instrumentelor digitale, aplicațiilor de geometrie dinamică și reprezentărilor grafice pentru explorarea și verificarea conceptelor matematice.",
      },
      .summary = {
        "Dezvoltarea raționamentului matematic și a capacității de rezolvare a problemelor prin sarcini gradate și feedback sistematic.",
        "Pregătirea diferențiată pentru evaluări, examene, olimpiade și concursuri și utilizarea instrumentelor digitale specifice.",
      },
      .library = {
        {"Raționament și rezolvare de probleme",
         "Proiectarea activităților care dezvoltă raționamentul logic, argumentarea și rezolvarea problemelor prin strategii multiple și reflecție asupra soluțiilor."},
        {"Pregătire pentru examene la matematică",
         "Organizarea pregătirii pentru Evaluarea Națională și/sau bacalaureat prin diagnoză, planuri diferențiate, teste de antrenament și analiza sistematică a progresului."},
        {"Olimpiade și concursuri de matematică",
         "Selectarea și pregătirea elevilor pentru olimpiade și concursuri de matematică, elaborarea materialelor de aprofundare și valorificarea rezultatelor obținute."},
        {"Resurse digitale pentru matematică",
         "Utilizarea aplicațiilor de geometrie dinamică, reprezentărilor grafice și instrumentelor digitale pentru explorarea și verificarea conceptelor matematice."},
      },
    },
    {
      .id = "visual_arts",
      .label = "arte vizuale",
      .keywords = {
        "desen",
        "plastic",
        "arte vizuale",
        "arte plastice",
        "educație vizuală",
        "pictur",
        "grafic",
      },
      .suggestions = {
        "expoziții",
        "portofoliu artistic",
        "concursuri de arte vizuale",
        "tehnici plastice",
        "patrimoniu cultural",
      },
      .detailed = {
        "Proiectarea activităților pentru dezvoltarea limbajului vizual, sensibilității estetice, creativității și capacității de exprimare prin imagine.",
        "Inițierea elevilor în tehnici grafice, picturale, decorative și mixte, cu utilizarea adecvată și sigură a materialelor și instrumentelor de lucru.",
        "Coordonarea portofoliilor artistice, expozițiilor, atelierelor și participării elevilor la concursuri și proiecte culturale.",
        "Integrarea elementelor de istoria artei, patrimoniu cultural, design și instrumente digitale de creație vizuală în experiențele de învățare.",
      },
      .summary = {
        "Dezvoltarea limbajului vizual și a creativității prin tehnici artistice diverse și proiecte centrate pe expresie personală.",
        "Coordonarea portofoliilor, expozițiilor, atelierelor și concursurilor și valorificarea patrimoniului cultural și a instrumentelor digitale.",
      },
      .library = {
        {"Ateliere și tehnici artistice",
         "Proiectarea și desfășurarea atelierelor de desen, pictură, grafică, modelaj sau tehnici mixte, cu adaptarea sarcinilor la nivelul elevilor."},
        {"Expoziții și portofolii artistice",
         "Coordonarea selecției lucrărilor, realizarea portofoliilor și organizarea expozițiilor școlare sau comunitare pentru valorificarea creației elevilor."},
        {"Concursuri de arte vizuale",
         "Pregătirea și îndrumarea elevilor pentru concursuri de arte vizuale și proiecte culturale, cu documentarea și promovarea rezultatelor."},
        {"Patrimoniu și cultură vizuală",
         "Integrarea istoriei artei, patrimoniului local și culturii vizuale contemporane în activități de analiză, creație și reflecție."},
      },
    },
    {
      .id = "music",
      .label = "educație muzicală",
      .keywords = {
        "muzic",
        "instrument",
        "cor",
        "canto",
      },
      .suggestions = {
        "cor școlar",
        "audiții muzicale",
        "spectacole",
        "educație muzicală",
      },
      .detailed = {
        "Dezvoltarea auzului muzical, a expresivității, culturii muzicale și competențelor de interpretare vocală și/sau instrumentală.",
        "Organizarea audițiilor, exercițiilor ritmico-melodice, activităților de creație și interpretare individuală și colectivă.",
        "Coordonarea corului, formațiilor, spectacolelor și participării elevilor la festivaluri și concursuri muzicale.",
        "Integrarea repertoriului divers, a patrimoniului muzical și a tehnologiei audio în activitățile didactice.",
      },
      .summary = {
        "Dezvoltarea competențelor de audiție, interpretare și expresie muzicală prin activități individuale și colective.",
        "Coordonarea formațiilor, spectacolelor și concursurilor și integrarea patrimoniului și tehnologiei muzicale.",
      },
      .library = {
        {"Cor și formații artistice",
         "Coordonarea corului sau a formațiilor artistice, selectarea repertoriului, organizarea repetițiilor și pregătirea momentelor publice."},
        {"Spectacole și concursuri muzicale",
         "Pregătirea elevilor și organizarea participării la spectacole, festivaluri și concursuri muzicale."},
      },
    },
    {
      .id = "physical_education",
      .label = "educație fizică și sport",
      .keywords = {
        "educație fizică",
        "sport",
        "kineto",
      },
      .suggestions = {
        "competiții sportive",
        "dezvoltare motrică",
        "siguranță la efort",
      },
      .detailed = {
        "Proiectarea activităților pentru dezvoltarea capacității motrice, condiției fizice, deprinderilor sportive și unui stil de viață activ și sănătos.",
        "Adaptarea exercițiilor la particularitățile elevilor și aplicarea măsurilor de siguranță, prevenire a accidentărilor și dozare a efortului.",
        "Evaluarea progresului motric și utilizarea feedbackului pentru îmbunătățirea performanțelor și participării.",
        "Organizarea competițiilor, echipelor reprezentative și activităților sportive școlare și comunitare.",
      },
      .summary = {
        "Dezvoltarea capacității motrice și a unui stil de viață activ, cu adaptarea exercițiilor și respectarea măsurilor de siguranță.",
        "Evaluarea progresului și coordonarea competițiilor și echipelor sportive.",
      },
      .library = {
        {"Competiții și echipe sportive",
         "Organizarea competițiilor și coordonarea echipelor reprezentative, cu pregătirea elevilor și respectarea normelor de siguranță."},
      },
    },
    {
      .id = "romanian",
      .label = "limba și literatura română",
      .keywords = {
        "limba și literatura română",
        "română",
        "literatură română",
      },
      .suggestions = {
        "lectură",
        "scriere",
        "argumentare",
        "concursuri literare",
      },
      .detailed = {
        "Dezvoltarea competențelor de receptare și producere a mesajelor orale și scrise, a lecturii critice și a exprimării corecte și nuanțate.",
        "Proiectarea activităților de analiză literară, scriere funcțională și creativă, argumentare și comunicare în contexte diverse.",
        "Coordonarea cluburilor de lectură, revistelor școlare, concursurilor și proiectelor de promovare a lecturii și culturii.",
        "Pregătirea diferențiată pentru evaluări, examene și olimpiade de limba și literatura română.",
      },
      .summary = {
        "Dezvoltarea lecturii critice, comunicării și scrierii corecte, funcționale și creative.",
        "Pregătirea pentru evaluări și concursuri și coordonarea proiectelor de promovare a lecturii.",
      },
      .library = {
        {"Club de lectură și proiecte literare",
         "Coordonarea cluburilor de lectură, atelierelor de scriere, revistelor și proiectelor de promovare a culturii scrise."},
      },
    },
    {
      .id = "foreign_language",
      .label = "limbi moderne",
      .keywords = {
        "englez",
        "francez",
        "german",
        "spaniol",
        "italian",
        "limbă modernă",
        "limbi moderne",
      },
      .suggestions = {
        "competențe de comunicare",
        "CECRL",
        "proiecte interculturale",
        "certificări lingvistice",
      },
      .detailed = {
        "Dezvoltarea integrată a competențelor de receptare, producere, interacțiune și mediere în limba modernă studiată.",
        "Proiectarea situațiilor autentice de comunicare și utilizarea resurselor audio-video, digitale și interculturale.",
        "Evaluarea competențelor lingvistice prin sarcini corelate cu nivelurile Cadrului european comun de referință pentru limbi.",
        "Pregătirea elevilor pentru olimpiade, concursuri și certificări lingvistice și coordonarea proiectelor interculturale.",
      },
      .summary = {
        "Dezvoltarea competențelor de comunicare și mediere în limba modernă prin situații autentice și resurse interculturale.",
        "Evaluarea corelată cu CECRL și pregătirea pentru concursuri și certificări lingvistice.",
      },
      .library = {
        {"Proiecte interculturale și lingvistice",
         "Coordonarea proiectelor interculturale, schimburilor și activităților autentice de comunicare în limba modernă studiată."},
      },
    },
    {
      .id = "sciences",
      .label = "științe",
      .keywords = {
        "biolog",
        "fizic",
        "chimi",
        "științe ale naturii",
      },
      .suggestions = {
        "laborator",
        "investigație științifică",
        "experimente",
        "STEM",
      },
      .detailed = {
        "Dezvoltarea gândirii științifice prin observație, formularea ipotezelor, investigație, experiment și interpretarea datelor.",
        "Organizarea activităților practice și de laborator cu respectarea normelor de siguranță și utilizarea responsabilă a materialelor și echipamentelor.",
        "Integrarea aplicațiilor digitale, simulărilor și proiectelor STEM pentru explicarea fenomenelor și rezolvarea problemelor.",
        "Pregătirea elevilor pentru examene, olimpiade și concursuri științifice și coordonarea proiectelor de cercetare școlară.",
      },
      .summary = {
        "Dezvoltarea gândirii științifice prin investigație, experiment și interpretarea datelor.",
        "Organizarea activităților de laborator și a proiectelor STEM și pregătirea pentru examene și concursuri.",
      },
      .library = {
        {"Investigații și activități de laborator",
         "Organizarea investigațiilor și activităților practice sau de laborator, cu respectarea normelor de siguranță și valorificarea datelor obținute."},
      },
    },
    {
      .id = "informatics",
      .label = "informatică și TIC",
      .keywords = {
        "informatic",
        "tic",
        "tehnologia informației",
        "programare",
      },
      .suggestions = {
        "programare",
        "algoritmi",
        "robotică",
        "siguranță digitală",
      },
      .detailed = {
        "Dezvoltarea gândirii algoritmice, competențelor de programare și capacității de rezolvare a problemelor prin proiecte și aplicații practice.",
        "Formarea competențelor de utilizare responsabilă, sigură și creativă a tehnologiei și a resurselor digitale.",
        "Coordonarea proiectelor de robotică, programare, multimedia și participării la concursuri de informatică și tehnologie.",
        "Adaptarea sarcinilor și mediilor de lucru digitale la nivelul elevilor și evaluarea produselor și proceselor de învățare.",
      },
      .summary = {
        "Dezvoltarea gândirii algoritmice și a competențelor de programare prin aplicații și proiecte practice.",
        "Promovarea siguranței digitale și coordonarea proiectelor și concursurilor de informatică și tehnologie.",
      },
      .library = {
        {"Programare, robotică și proiecte digitale",
         "Coordonarea proiectelor de programare, robotică sau creație digitală și pregătirea elevilor pentru concursuri de profil."},
      },
    },
    {
      .id = "social_humanities",
      .label = "științe socio-umane",
      .keywords = {
        "istor",
        "geograf",
        "social",
        "filosof",
        "logic",
        "psiholog",
        "sociolog",
        "economie",
      },
      .suggestions = {
        "surse istorice",
        "dezbatere",
        "cetățenie democratică",
        "investigație geografică",
      },
      .detailed = {
        "Dezvoltarea gândirii critice, analizei surselor, argumentării și înțelegerii relațiilor dintre fenomenele sociale, istorice, geografice și economice.",
        "Utilizarea studiilor de caz, hărților, documentelor, datelor și dezbaterilor pentru construirea explicațiilor și formularea concluziilor argumentate.",
        "Proiectarea activităților privind cetățenia democratică, patrimoniul, comunitatea și participarea responsabilă.",
        "Pregătirea elevilor pentru examene, olimpiade și concursuri și coordonarea proiectelor interdisciplinare și comunitare.",
      },
      .summary = {
        "Dezvoltarea gândirii critice și argumentării prin analiza surselor, datelor, hărților și studiilor de caz.",
        "Coordonarea proiectelor de cetățenie, patrimoniu și comunitate și pregătirea pentru examene și concursuri.",
      },
      .library = {
        {"Proiecte de patrimoniu și comunitate",
         "Coordonarea proiectelor interdisciplinare privind patrimoniul, comunitatea, cetățenia democratică și participarea responsabilă."},
      },
    },
    {
      .id = "religion",
      .label = "religie",
      .keywords = {
        "religie",
        "teologic",
      },
      .suggestions = {
        "valori și atitudini",
        "dialog",
        "voluntariat",
        "patrimoniu religios",
      },
      .detailed = {
        "Proiectarea activităților pentru înțelegerea valorilor spirituale, morale și culturale și dezvoltarea dialogului, respectului și responsabilității.",
        "Corelarea conținuturilor cu experiențele de viață, patrimoniul cultural și proiectele de solidaritate și voluntariat.",
        "Utilizarea metodelor interactive și a dezbaterilor adaptate vârstei, cu respectarea libertății de conștiință și a diversității.",
        "Coordonarea proiectelor educaționale, culturale și caritabile și pregătirea elevilor pentru concursuri de profil.",
      },
      .summary = {
        "Dezvoltarea valorilor morale, dialogului și responsabilității prin activități adaptate vârstei și conectate la experiența de viață.",
        "Coordonarea proiectelor culturale, de voluntariat și a concursurilor de profil.",
      },
      .library = {
        {"Proiecte de voluntariat și solidaritate",
         "Coordonarea proiectelor de voluntariat, solidaritate și implicare comunitară, cu dezvoltarea responsabilității și empatiei elevilor."},
      },
    },
    {
      .id = "generic",
      .label = "profil general",
      .keywords = {},
      .suggestions = {
        "proiectare didactică",
        "evaluare",
        "resurse educaționale",
      },
      .detailed = {},
      .summary = {},
      .library = {},
    },
  };
  // The list is built once, on the first call, and shared by reference, so references to its
  // entries stay valid after the call. `generic` gives only a label and suggestions: its keywords,
  // detailed sentences, summary and library are empty, and code that reads a profile has to accept
  // empty lists. It must stay last, as the entry that closes the list.
  return catalog;
}

}  // namespace cv
