// The role catalog: every school role, council, committee and recurring responsibility that a
// teacher can hold within a post, with its capacities, CV headings and formulations.
#include "content/role_catalog.h"

namespace cv {

// Groups, roles and variants appear in the order in which they are shown. Documents store ticks as
// "role:variant", so renaming an id or a key orphans the ticks already saved; titles and texts can
// be reworded freely. Ids must stay unique across all groups, because `findRole` stops at the
// first match, while keys need to differ only inside a role. An omitted `.profiles` offers the
// role to every profile. Words before a discipline placeholder matter: with none known, "specifice
// disciplinei {{discipline_lc}}" reads "specifice disciplinei predate", but a heading after a dash
// gets "disciplina predată".
const std::vector<RoleGroup>& roleCatalog() {
  // One static table, filled on the first call; the language makes that first fill safe across
  // threads. It must stay static and const: `allRoles` keeps references to its groups and roles
  // and `findRole` returns pointers to them, so a table rebuilt or changed later would leave those
  // dangling. Designated initializers have to follow the declaration order of the struct fields,
  // for example `.inSummary` after `.groupTitle` and before `.summary`. A field left out takes its
  // empty default, as `.inSummary` does for the base teaching role.
  static const std::vector<RoleGroup> catalog = {
    {
      .group = "Roluri didactice și de management",
      .roles = {
        {
          .id = "teacher",
          .title = "Profesor / cadru didactic de predare",
          .source = "Legea nr. 198/2023; fișa postului",
          .variants = {
            {
              .key = "teacher",
              .label = "Profesor",
              .groupTitle = "Activitate didactică – {{discipline}}",
              .summary = {
                "Proiectarea, organizarea și desfășurarea activităților de predare–învățare–evaluare în concordanță cu programele școlare și particularitățile colectivelor de elevi.",
                "Evaluarea sistematică a progresului școlar și adaptarea demersului didactic prin strategii diferențiate, activități remediale și măsuri de stimulare a performanței.",
                "Elaborarea și utilizarea resurselor educaționale și a instrumentelor de evaluare, inclusiv prin integrarea tehnologiei în procesul educațional.",
                "Colaborarea cu familia, colegii și structurile unității pentru susținerea participării, stării de bine și progresului elevilor.",
              },
              .detailed = {
                "Elaborarea planificărilor calendaristice și a proiectelor unităților de învățare, cu raportare la programele școlare, planurile-cadru și nivelul real de pregătire al elevilor.",
                "Organizarea și desfășurarea activităților de predare–învățare prin metode active, interactive și centrate pe formarea competențelor prevăzute de curriculum.",
                "Elaborarea și aplicarea evaluărilor inițiale, formative și sumative, interpretarea rezultatelor și utilizarea acestora pentru reglarea procesului didactic.",
                "Adaptarea demersului didactic la nevoile educaționale și ritmurile diferite de învățare, inclusiv prin strategii diferențiate și măsuri incluzive.",
                "Planificarea și desfășurarea activităților remediale, de consolidare și de pregătire pentru performanță, în raport cu rezultatele și potențialul elevilor.",
                "Elaborarea, adaptarea și utilizarea de fișe de lucru, teste, resurse educaționale digitale și alte materiale suport pentru învățare și evaluare.",
                "Integrarea responsabilă a tehnologiei și a platformelor educaționale în activitățile de predare, evaluare, feedback și comunicare.",
                "Menținerea unei comunicări constructive cu părinții/reprezentanții legali și colaborarea cu profesorii clasei pentru susținerea progresului elevilor.",
                "Completarea și gestionarea documentelor școlare și profesionale aferente activității didactice, cu respectarea cadrului normativ și a procedurilor unității.",
              },
            },
          },
        },
        {
          .id = "homeroom",
          .title = "Profesor diriginte",
          .source = "ROFUIP (OME nr. 5.726/2024)",
          .profiles = {"subject_teacher", "vocational", "special_education"},
          .variants = {
            {
              .key = "homeroom",
              .label = "Profesor diriginte",
              .groupTitle = "Profesor diriginte",
              .inSummary = {"funcția de profesor diriginte", ""},
              .summary = {
                "Coordonarea colectivului de elevi și a consiliului clasei, monitorizarea situației școlare, a frecvenței și a conduitei elevilor.",
                "Organizarea activităților de consiliere, orientare școlară și profesională, educație pentru sănătate, prevenirea comportamentelor de risc și dezvoltarea coeziunii clasei.",
                "Comunicarea sistematică cu părinții/reprezentanții legali și colaborarea cu profesorii clasei, consilierul școlar, conducerea și serviciile de sprijin.",
                "Gestionarea documentelor specifice clasei, a situației școlare, a activităților extrașcolare, a informărilor și a opțiunilor pentru CDEOȘ.",
              },
              .detailed = {
                "Coordonarea colectivului de elevi, a consiliului clasei și a întâlnirilor cu părinții/reprezentanții legali, la începutul și la sfârșitul anului școlar și ori de câte ori a fost necesar.",
                "Planificarea și desfășurarea activităților de suport educațional, consiliere, dezvoltare personală și orientare școlară și profesională, la nivelul clasei, pe grupuri și individual.",
                "Organizarea activităților educative, extracurriculare și extrașcolare, a acțiunilor de prevenire a consumului de droguri și a activităților de intercunoaștere și coeziune a grupului.",
                "Monitorizarea situației la învățătură, a frecvenței, a comportamentului, a participării la concursuri, proiecte, activități extrașcolare și voluntariat.",
                "Colaborarea cu profesorii clasei, coordonatorul pentru proiecte educative, consilierul școlar, conducerea unității, părinții și partenerii educaționali pentru soluționarea situațiilor specifice colectivului.",
                "Colaborarea cu profesorii logopezi, profesorii itineranți și de sprijin, CJRAE/CMBRAE și serviciile sociale pentru incluziunea elevilor cu CES și referirea cazurilor care necesită intervenție specializată.",
                "Informarea elevilor și a părinților cu privire la regulamente, evaluări și examene, situația școlară, frecvență, sancțiuni, procedura de management al cazurilor de violență și programele de sprijin disponibile.",
                "Completarea catalogului clasei, motivarea absențelor, propunerea mediilor la purtare, aplicarea măsurilor stabilite și încheierea situației școlare a elevilor.",
                "Sprijinirea elevilor și a părinților în pregătirea documentelor pentru burse, monitorizarea portofoliului educațional și întocmirea calendarului activităților extrașcolare ale clasei.",
                "Centralizarea opțiunilor pentru curriculumul la decizia elevului din oferta școlii și formularea, împreună cu consilierul școlar, a recomandărilor de orientare pentru absolvenți.",
              },
            },
          },
        },
        {
          .id = "methodical",
          .title = "Catedră / comisie metodică",
          .source = "ROFUIP (OME nr. 5.726/2024)",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – {{commission}}",
              .inSummary = {"calitatea de membru", "al {{commission_of}}"},
              .summary = {
                "Participarea la planificarea activității metodice, analiza rezultatelor elevilor, elaborarea instrumentelor de evaluare și schimbul de bune practici în cadrul catedrei/comisiei metodice.",
              },
              .detailed = {
                "Participarea la elaborarea planului de activitate al catedrei/comisiei metodice și la corelarea proiectării didactice cu programele școlare și prioritățile unității.",
                "Analizarea periodică a rezultatelor elevilor și formularea de măsuri remediale, de consolidare și de pregătire pentru performanță.",
                "Elaborarea și validarea instrumentelor de evaluare, a resurselor educaționale și a materialelor metodice utilizate la nivelul disciplinei.",
                "Participarea la interasistențe, activități demonstrative, dezbateri metodice și diseminarea bunelor practici.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / șef de catedră",
              .groupTitle = "Responsabil – {{commission}}",
              .inSummary = {"calitatea de responsabil", "al {{commission_of}}"},
              .summary = {
                "Coordonarea activității catedrei/comisiei metodice, monitorizarea proiectării și aplicării curriculumului, analiza rezultatelor și organizarea activităților metodice și de performanță.",
              },
              .detailed = {
                "Elaborarea și coordonarea planului anual de activitate al catedrei/comisiei metodice, cu stabilirea obiectivelor, responsabilităților și termenelor de realizare.",
                "Consilierea colegilor în elaborarea planificărilor și proiectării didactice și monitorizarea aplicării planurilor-cadru și a programelor școlare.",
                "Coordonarea analizei rezultatelor elevilor și a stabilirii măsurilor remediale, de consolidare și de pregătire pentru examene și concursuri.",
                "Organizarea activităților metodice, interasistențelor, lecțiilor demonstrative și schimburilor de bune practici la nivelul disciplinei.",
                "Coordonarea elaborării resurselor educaționale, a instrumentelor de evaluare și a materialelor metodice comune.",
                "Întocmirea rapoartelor de activitate și prezentarea concluziilor și propunerilor de îmbunătățire în structurile unității.",
              },
            },
          },
        },
        {
          .id = "management",
          .title = "Director / director adjunct",
          .source = "ROFUIP (OME nr. 5.726/2024)",
          .variants = {
            {
              .key = "director",
              .label = "Director",
              .groupTitle = "Director",
              .inSummary = {"funcția de director", ""},
              .summary = {
                "Exercitarea conducerii executive a unității de învățământ potrivit legii, ROFUIP și hotărârilor consiliului de administrație.",
                "Elaborarea planului de dezvoltare instituțională și a planului managerial și urmărirea realizării acestora.",
                "Gestionarea resurselor umane, financiare și materiale ale unității, în calitate de ordonator de credite.",
              },
              .detailed = {
                "Prezidarea ședințelor consiliului profesoral și ale consiliului de administrație și urmărirea aplicării hotărârilor adoptate.",
                "Elaborarea proiectului de buget și a raportului de execuție bugetară, supuse aprobării consiliului de administrație.",
                "Fundamentarea proiectului de încadrare cu personal și a planului de școlarizare pe baza planurilor-cadru și a efectivelor de elevi.",
                "Numirea prin decizie a diriginților, a responsabililor de catedră și a membrilor comisiilor de lucru.",
                "Organizarea evaluării anuale a personalului didactic, didactic auxiliar și nedidactic.",
                "Efectuarea asistențelor la ore și formularea recomandărilor care decurg din observarea lecțiilor și din verificarea documentelor de proiectare.",
                "Reprezentarea unității în relația cu inspectoratul școlar, autoritățile administrației publice locale și partenerii educaționali.",
                "Întocmirea raportului anual privind starea și calitatea învățământului din unitate și prezentarea acestuia consiliului profesoral, reprezentanților părinților și autorităților administrației publice locale.",
                "Asigurarea condițiilor de securitate și sănătate în muncă, a măsurilor pentru situații de urgență și a siguranței elevilor în spațiul școlar.",
                "Inițierea revizuirii regulamentului de organizare și funcționare și a regulamentului de ordine interioară și supunerea lor aprobării consiliului de administrație.",
              },
            },
            {
              .key = "deputy",
              .label = "Director adjunct",
              .groupTitle = "Director adjunct",
              .inSummary = {"funcția de director adjunct", ""},
              .summary = {
                "Sprijinirea directorului în conducerea unității prin exercitarea atribuțiilor delegate și a celor stabilite în fișa postului.",
              },
              .detailed = {
                "Înlocuirea directorului în perioadele de absență și asigurarea conducerii curente a unității în limitele delegării primite.",
                "Coordonarea elaborării orarului și a graficului serviciului pe școală și repartizarea sălilor de clasă pentru anul școlar.",
                "Monitorizarea activității comisiilor metodice și de lucru repartizate prin fișa postului și a documentelor acestora.",
                "Verificarea cataloagelor, a registrelor matricole și a celorlalte documente școlare la încheierea situației școlare.",
                "Organizarea, împreună cu directorul, a evaluărilor naționale, a examenelor și a simulărilor desfășurate în unitate.",
                "Contribuția la elaborarea planului managerial și a rapoartelor periodice privind activitatea unității.",
              },
            },
          },
        },
      },
    },
    {
      .group = "Structuri colective și responsabilități instituționale",
      .roles = {
        {
          .id = "admin_board",
          .title = "Reprezentant al personalului didactic în consiliul de administrație",
          .source = "ROFUIP (OME nr. 5.726/2024); metodologia consiliului de administrație",
          .variants = {
            {
              .key = "member",
              .label = "Membru / reprezentant al cadrelor didactice",
              .groupTitle = "Membru – Consiliul de administrație",
              .inSummary = {"calitatea de membru", "al Consiliului de administrație"},
              .summary = {
                "Reprezentarea personalului didactic în consiliul de administrație și votarea hotărârilor privind funcționarea unității.",
              },
              .detailed = {
                "Analizarea materialelor de ședință și exprimarea votului asupra hotărârilor privind bugetul, încadrarea și mobilitatea personalului.",
                "Transmiterea în consiliul de administrație a propunerilor și solicitărilor colegilor și informarea personalului didactic cu privire la hotărârile adoptate.",
                "Votarea planului de dezvoltare instituțională, a ofertei educaționale și a regulamentului de ordine interioară supuse aprobării consiliului.",
                "Validarea calificativelor anuale ale personalului, analiza abaterilor disciplinare sesizate și adoptarea hotărârilor în limitele competențelor consiliului.",
              },
            },
          },
        },
        {
          .id = "teachers_council",
          .title = "Consiliul profesoral",
          .source = "ROFUIP (OME nr. 5.726/2024)",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Consiliul profesoral",
              .inSummary = {"calitatea de membru", "al Consiliului profesoral"},
              .summary = {
                "Participarea la dezbaterea și validarea documentelor privind calitatea educației, oferta educațională, activitatea profesională și dezvoltarea unității.",
              },
              .detailed = {
                "Participarea la ședințele consiliului profesoral și la analizarea rezultatelor, calității educației și problemelor specifice procesului educațional.",
                "Contribuția la dezbaterea și avizarea planului de dezvoltare instituțională, a planurilor manageriale, regulamentelor și ofertei educaționale.",
                "Participarea la alegerea reprezentanților personalului didactic și la formularea propunerilor privind comisiile, activitățile și măsurile instituționale.",
                "Asumarea și aplicarea hotărârilor adoptate în limitele competențelor consiliului profesoral.",
              },
            },
          },
        },
        {
          .id = "class_council",
          .title = "Consiliul clasei",
          .source = "ROFUIP (OME nr. 5.726/2024)",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Consiliul clasei",
              .inSummary = {"calitatea de membru", "al consiliului clasei"},
              .summary = {
                "Analiza periodică, împreună cu dirigintele, a progresului școlar și a comportamentului elevilor clasei.",
              },
              .detailed = {
                "Armonizarea cerințelor educaționale formulate la disciplinele predate în clasă și corelarea programării evaluărilor, pentru evitarea supraîncărcării elevilor.",
                "Identificarea elevilor cu dificultăți de învățare sau cu potențial de performanță și propunerea de programe de sprijin ori de pregătire suplimentară.",
                "Stabilirea mediilor la purtare și propunerea sancțiunilor prevăzute de Statutul elevului și de regulamentul de organizare și funcționare al unității.",
                "Colaborarea cu dirigintele, reprezentantul părinților și consilierul școlar pentru adaptarea demersului didactic la nevoile elevilor cu CES.",
              },
            },
          },
        },
        {
          .id = "educational_coordinator",
          .title = "Coordonator pentru proiecte și programe educative școlare și extrașcolare",
          .source = "ROFUIP (OME nr. 5.726/2024)",
          .variants = {
            {
              .key = "coordinator",
              .label = "Coordonator",
              .groupTitle = "Coordonator pentru proiecte și programe educative",
              .inSummary = {"funcția de coordonator pentru proiecte și programe educative școlare și extrașcolare", ""},
              .summary = {
                "Planificarea activității educative școlare și extrașcolare a unității și îndrumarea diriginților în realizarea ei.",
              },
              .detailed = {
                "Elaborarea programului activităților educative ale unității, supus aprobării consiliului de administrație.",
                "Implementarea, la nivelul unității, a programelor naționale cu specific educativ, a concursurilor și festivalurilor școlare și a săptămânilor tematice.",
                "Sprijinirea consiliului școlar al elevilor în proiectele sale și încurajarea voluntariatului în rândul elevilor.",
                "Inițierea și redactarea acordurilor de parteneriat educațional cu instituții, organizații neguvernamentale și autorități locale, supuse semnării directorului.",
                "Evaluarea anuală a activității educative școlare și extrașcolare pornind de la rapoartele diriginților și ale responsabililor de proiecte.",
                "Facilitarea programelor de educație pentru sănătate, educație rutieră și prevenire a violenței, a consumului de droguri și a abandonului școlar, derulate împreună cu instituțiile abilitate.",
              },
            },
          },
        },
        {
          .id = "european_coordinator",
          .title = "Coordonator pentru proiecte educaționale europene",
          .source = "ROFUIP (OME nr. 5.726/2024); atribuțiile coordonatorului pentru proiecte europene",
          .variants = {
            {
              .key = "coordinator",
              .label = "Coordonator",
              .groupTitle = "Coordonator pentru proiecte educaționale europene",
              .inSummary = {"coordonarea", "proiectelor educaționale europene"},
              .summary = {
                "Coordonarea proiectelor educaționale europene ale unității, de la candidatură până la raportarea finală.",
              },
              .detailed = {
                "Informarea colegilor și a elevilor despre apelurile Erasmus+, criteriile de eligibilitate și termenele de depunere a candidaturilor.",
                "Redactarea, împreună cu echipa de proiect, a candidaturilor și a planului Erasmus al unității, corelate cu nevoile identificate în PDI.",
                "Organizarea selecției participanților la mobilități după criterii transparente și pregătirea lingvistică, culturală și pedagogică a acestora.",
                "Monitorizarea derulării activităților de proiect în raport cu calendarul, bugetul și indicatorii asumați prin contractul de finanțare.",
                "Gestionarea contractelor, a acordurilor de mobilitate și a dovezilor activităților și raportarea intermediară și finală către ANPCDEFP.",
                "Diseminarea rezultatelor proiectelor în consiliul profesoral, în comunitate și pe platformele specifice programului (Erasmus+ Project Results Platform, eTwinning).",
              },
            },
          },
        },
        {
          .id = "structure_coordinator",
          .title = "Coordonator al unei structuri arondate",
          .source = "ROFUIP; decizia directorului și fișa atribuțiilor",
          .variants = {
            {
              .key = "coordinator",
              .label = "Coordonator",
              .groupTitle = "Coordonator al structurii arondate",
              .inSummary = {"coordonarea", "unei structuri arondate"},
              .summary = {
                "Asigurarea legăturii operative dintre structura arondată, conducerea unității și comunitatea locală.",
              },
              .detailed = {
                "Urmărirea respectării programului, a orarului și a graficului de serviciu în structura arondată și informarea conducerii asupra disfuncționalităților.",
                "Transmiterea către personalul structurii a deciziilor și a notelor de serviciu și centralizarea documentelor cerute de unitatea cu personalitate juridică.",
                "Semnalarea nevoilor de dotare, reparații și întreținere ale clădirii și urmărirea condițiilor de siguranță și igienă pentru elevi.",
                "Menținerea relației cu părinții și autoritățile locale și organizarea, la nivelul structurii, a activităților educative ale unității.",
              },
            },
          },
        },
      },
    },
    {
      .group = "Comisii permanente",
      .roles = {
        {
          .id = "curriculum",
          .title = "Comisia pentru curriculum",
          .source = "ROFUIP (OME nr. 5.726/2024)",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru curriculum",
              .inSummary = {"calitatea de membru", "al Comisiei pentru curriculum"},
              .summary = {
                "Participarea la elaborarea ofertei curriculare a unității și la analiza programelor pentru disciplinele opționale.",
              },
              .detailed = {
                "Participarea la analiza planurilor-cadru și a programelor școlare în vigoare și la formularea propunerilor privind schemele orare ale claselor.",
                "Contribuția la stabilirea CDEOȘ pornind de la interesele elevilor și de la resursele unității.",
                "Analizarea programelor pentru disciplinele opționale propuse de cadrele didactice și verificarea conformității lor cu metodologia privind CDEOȘ.",
                "Verificarea, prin sondaj, a concordanței dintre planificările calendaristice, programele școlare și proiectarea unităților de învățare la nivelul catedrelor.",
                "Aplicarea chestionarelor de consultare a elevilor și a părinților privind opțiunile curriculare și sintetizarea răspunsurilor pentru fundamentarea ofertei.",
                "Colaborarea cu catedrele/comisiile metodice pentru corelarea disciplinelor opționale cu trunchiul comun și cu prioritățile stabilite în PDI.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil",
              .groupTitle = "Responsabil – Comisia pentru curriculum",
              .inSummary = {"coordonarea", "Comisiei pentru curriculum"},
              .summary = {
                "Coordonarea comisiei pentru curriculum în fundamentarea ofertei educaționale și a CDEOȘ ale unității.",
              },
              .detailed = {
                "Planificarea activității anuale a comisiei și repartizarea sarcinilor între membri.",
                "Fundamentarea ofertei educaționale a unității și a CDEOȘ în acord cu PDI și cu nevoile comunității.",
                "Organizarea consultării elevilor, părinților și cadrelor didactice privind opțiunile curriculare și centralizarea rezultatelor în vederea stabilirii CDEOȘ.",
                "Prezentarea spre aprobare consiliului de administrație a programelor pentru disciplinele opționale, însoțite de avizele necesare.",
                "Propunerea schemelor orare și a listei disciplinelor opționale pe clase, corelate cu planurile-cadru în vigoare și cu posibilitățile de încadrare ale unității.",
                "Urmărirea modului în care catedrele aplică planurile-cadru și programele școlare și semnalarea neconcordanțelor constatate.",
                "Verificarea planificărilor calendaristice și a proiectării didactice și formularea recomandărilor adresate responsabililor de catedră.",
                "Corelarea activității comisiei cu cea a catedrelor, a CEAC și a coordonatorului pentru proiecte și programe educative.",
                "Informarea cadrelor didactice privind modificările legislative și metodologice referitoare la planurile-cadru, programele și manualele școlare.",
                "Sprijinirea catedrelor în selecția manualelor școlare și urmărirea regimului auxiliarelor didactice.",
                "Organizarea ședințelor comisiei pe baza unei ordini de zi comunicate membrilor și păstrarea dosarului cu procesele-verbale ale acestora.",
                "Raportarea periodică a stadiului implementării curriculumului către conducerea unității.",
                "Avizarea curriculumului adaptat pe care cadrele didactice ale clasei și profesorii de sprijin îl elaborează pentru elevii cu CES.",
              },
            },
          },
        },
        {
          .id = "ceac",
          .title = "Comisia de evaluare și asigurare a calității – CEAC",
          .source = "ROFUIP (OME nr. 5.726/2024); Legea nr. 198/2023; standardele de calitate",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – CEAC",
              .inSummary = {"calitatea de membru", "al CEAC"},
              .summary = {
                "Participarea la evaluarea internă a calității și la întocmirea raportului anual de evaluare internă.",
              },
              .detailed = {
                "Aplicarea chestionarelor, a fișelor de observare și a ghidurilor de interviu adresate elevilor, părinților și personalului.",
                "Colectarea și organizarea dovezilor privind îndeplinirea descriptorilor și a standardelor de calitate pentru domeniul sau criteriul repartizat în cadrul comisiei.",
                "Analiza răspunsurilor la chestionarele de satisfacție ale beneficiarilor și formularea concluziilor pentru raportul de evaluare internă.",
                "Efectuarea asistențelor la ore prevăzute în graficul comisiei și consemnarea constatărilor în rapoartele de monitorizare.",
                "Redactarea secțiunilor repartizate din raportul anual de evaluare internă și formularea de propuneri pentru planul de îmbunătățire a calității.",
              },
            },
            {
              .key = "responsible",
              .label = "Coordonator / responsabil",
              .groupTitle = "Coordonator – CEAC",
              .inSummary = {"coordonarea", "CEAC"},
              .summary = {
                "Coordonarea CEAC în procesul de autoevaluare instituțională și de elaborare a raportului anual de evaluare internă.",
              },
              .detailed = {
                "Elaborarea planului operațional al CEAC și repartizarea domeniilor și criteriilor de evaluare pe membri.",
                "Verificarea relevanței și completitudinii dovezilor colectate pe domenii și criterii în procesul de autoevaluare.",
                "Corelarea procedurilor de asigurare a calității cu cele elaborate de comisia SCIM.",
                "Redactarea raportului anual de evaluare internă a calității, încărcarea lui pe platforma electronică de evaluare a calității și asigurarea publicării sale.",
                "Monitorizarea implementării planului de îmbunătățire a calității și raportarea periodică către conducerea unității a stadiului măsurilor stabilite.",
                "Pregătirea documentației și colaborarea cu evaluatorii externi în cadrul vizitelor de evaluare externă, de monitorizare sau de acreditare a unității.",
              },
            },
          },
        },
        {
          .id = "ssm",
          .title = "Comisia de securitate și sănătate în muncă și pentru situații de urgență",
          .source = "ROFUIP (OME nr. 5.726/2024); legislația SSM/SU",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia SSM și pentru situații de urgență",
              .inSummary = {"calitatea de membru", "al Comisiei SSM și pentru situații de urgență"},
              .summary = {
                "Identificarea riscurilor de accidentare din spațiile școlii și semnalarea lor comisiei și conducerii.",
              },
              .detailed = {
                "Efectuarea instructajelor de securitate și sănătate în muncă și pentru situații de urgență cu elevii și consemnarea lor în fișele de instruire colectivă.",
                "Propunerea măsurilor de remediere pentru riscurile constatate în sălile de clasă, laboratoare, ateliere și spațiile comune.",
                "Implicarea în organizarea exercițiilor de evacuare în caz de incendiu sau cutremur și în analiza modului de desfășurare a acestora.",
                "Urmărirea respectării normelor de securitate în timpul activităților didactice și extrașcolare și informarea elevilor privind conduita în situații de urgență.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia SSM și pentru situații de urgență",
              .inSummary = {"coordonarea", "Comisiei SSM și pentru situații de urgență"},
              .summary = {
                "Planificarea instruirilor SSM și SU, a exercițiilor de evacuare și a evaluării riscurilor la nivelul unității.",
              },
              .detailed = {
                "Întocmirea graficului de instruiri și exerciții împreună cu lucrătorul desemnat SSM și cadrul tehnic cu atribuții în domeniul apărării împotriva incendiilor.",
                "Actualizarea planurilor de evacuare și a instrucțiunilor proprii de securitate și ținerea evidenței instruirilor.",
                "Organizarea exercițiilor de alarmare și evacuare, monitorizarea desfășurării acestora și întocmirea proceselor-verbale și a rapoartelor de analiză.",
                "Înaintarea către consiliul de administrație a propunerilor de măsuri de prevenire și protecție rezultate din evaluarea riscurilor.",
                "Colaborarea cu inspectoratul pentru situații de urgență și cu serviciul de medicină a muncii.",
              },
            },
          },
        },
        {
          .id = "scim",
          .title = "Comisia pentru controlul managerial intern – SCIM",
          .source = "ROFUIP (OME nr. 5.726/2024); standardele SCIM",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru controlul managerial intern",
              .inSummary = {"calitatea de membru", "al Comisiei pentru controlul managerial intern"},
              .summary = {
                "Identificarea riscurilor din aria proprie de responsabilitate și elaborarea procedurilor aferente acesteia.",
              },
              .detailed = {
                "Participarea la actualizarea programului de dezvoltare a sistemului de control intern managerial al unității.",
                "Semnalarea riscurilor prin formularele de alertă la risc și contribuția la actualizarea registrului riscurilor.",
                "Redactarea procedurilor de sistem și operaționale pentru activitățile din aria de responsabilitate, în formatul unitar stabilit la nivelul unității.",
                "Completarea chestionarului de autoevaluare anuală a sistemului de control intern managerial și furnizarea informațiilor solicitate în ședințele comisiei.",
                "Aplicarea procedurilor aprobate în activitatea curentă, semnalarea disfuncționalităților constatate și formularea de propuneri pentru îmbunătățirea controlului intern.",
              },
            },
            {
              .key = "responsible",
              .label = "Președinte / coordonator",
              .groupTitle = "Coordonator – Comisia pentru controlul managerial intern",
              .inSummary = {"coordonarea", "Comisiei pentru controlul managerial intern"},
              .summary = {
                "Conducerea comisiei SCIM și avizarea procedurilor de sistem și operaționale elaborate în unitate.",
              },
              .detailed = {
                "Elaborarea programului de dezvoltare a sistemului de control intern managerial și actualizarea lui anuală.",
                "Convocarea și conducerea ședințelor comisiei, stabilirea ordinii de zi și consemnarea deciziilor adoptate în procese-verbale și în registrul de evidență al comisiei.",
                "Centralizarea riscurilor identificate la nivelul unității și stabilirea măsurilor de control pentru riscurile semnificative.",
                "Verificarea conformității procedurilor elaborate de compartimente și comisii și difuzarea versiunilor aprobate.",
                "Monitorizarea implementării standardelor de control intern managerial și coordonarea autoevaluării anuale a sistemului.",
                "Întocmirea situațiilor centralizatoare periodice privind stadiul implementării SCIM.",
              },
            },
          },
        },
        {
          .id = "violence",
          .title = "Comisia pentru prevenirea violenței, corupției și discriminării",
          .source = "ROFUIP (OME nr. 5.726/2024); procedurile privind violența",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru prevenirea violenței, corupției și discriminării",
              .inSummary = {"calitatea de membru", "al Comisiei pentru prevenirea violenței, corupției și discriminării"},
              .summary = {
                "Desfășurarea acțiunilor de prevenire a violenței, a corupției și a discriminării în mediul școlar.",
              },
              .detailed = {
                "Participarea la elaborarea planului operațional al comisiei și la stabilirea acțiunilor de prevenire adaptate specificului unității.",
                "Organizarea, împreună cu diriginții, a activităților de informare privind bullyingul, corupția și discriminarea.",
                "Semnalarea situațiilor de violență, intimidare sau discriminare observate și aplicarea etapelor prevăzute de procedura de management al cazurilor de violență a unității.",
                "Implicarea în analiza incidentelor raportate, în consemnarea acestora în registrul de evidență și în propunerea măsurilor educative și de sprijin pentru elevii implicați.",
                "Promovarea interculturalității și a respectului față de diversitate prin proiecte și dezbateri la nivelul claselor.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia pentru prevenirea violenței, corupției și discriminării",
              .inSummary = {"coordonarea", "Comisiei pentru prevenirea violenței, corupției și discriminării"},
              .summary = {
                "Conducerea comisiei în gestionarea cazurilor de violență, corupție și discriminare semnalate în unitate.",
              },
              .detailed = {
                "Elaborarea planului de activitate al comisiei pornind de la incidentele consemnate în anul școlar anterior.",
                "Actualizarea procedurii de management al cazurilor de violență și a procedurilor de semnalare a faptelor de corupție și discriminare.",
                "Coordonarea intervenției în cazurile de violență semnalate și mobilizarea grupului de acțiune antibullying, a consilierului școlar și, după caz, a poliției de proximitate.",
                "Ținerea registrului de evidență a incidentelor și raportarea periodică a cazurilor de violență către conducere și inspectoratul școlar.",
                "Organizarea campaniilor de prevenire împreună cu structurile de poliție, CJRAE/CMBRAE, autoritățile locale și organizațiile neguvernamentale.",
                "Analiza periodică a climatului școlar și propunerea măsurilor de ameliorare în consiliul profesoral.",
              },
            },
          },
        },
        {
          .id = "training",
          .title = "Comisia pentru formare și dezvoltare în cariera didactică",
          .source = "ROFUIP (OME nr. 5.726/2024); metodologia carierei didactice",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru formare și dezvoltare în cariera didactică",
              .inSummary = {"calitatea de membru", "al Comisiei pentru formare și dezvoltare în cariera didactică"},
              .summary = {
                "Informarea colegilor privind oferta de formare continuă a CCD și a altor furnizori de programe acreditate.",
              },
              .detailed = {
                "Aplicarea chestionarelor de analiză a nevoilor de formare și centralizarea rezultatelor pentru fundamentarea planului de formare continuă al unității de învățământ.",
                "Actualizarea bazei de date privind participarea la formare, creditele ECTS acumulate și gradele didactice obținute.",
                "Consilierea cadrelor didactice debutante în pregătirea examenului de definitivare în învățământ.",
                "Contribuția la organizarea lecțiilor deschise și a sesiunilor de diseminare a bunelor practici dobândite în programele de formare.",
                "Verificarea documentelor depuse de colegi pentru înscrierea la examenul național de definitivare în învățământ și la gradele didactice.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia pentru formare și dezvoltare în cariera didactică",
              .inSummary = {"coordonarea", "Comisiei pentru formare și dezvoltare în cariera didactică"},
              .summary = {
                "Elaborarea planului de formare continuă al unității pe baza nevoilor de formare identificate și a priorităților din PDI.",
              },
              .detailed = {
                "Corelarea nevoilor de formare ale personalului cu oferta CCD și a altor furnizori de formare acreditați.",
                "Monitorizarea acumulării creditelor ECTS și a parcursului cadrelor didactice spre definitivare și spre gradele didactice II și I.",
                "Informarea cadrelor didactice privind calendarul, condițiile de înscriere și documentele pentru definitivare și gradele didactice.",
                "Propunerea profesorilor mentori pentru debutanți și sprijinirea organizării inspecțiilor curente și speciale.",
                "Organizarea în unitate a activităților de formare și a lecțiilor demonstrative susținute de colegi.",
                "Prezentarea în consiliul profesoral a bilanțului anual al formării continue și a propunerilor pentru anul următor.",
              },
            },
          },
        },
      },
    },
    {
      .group = "Comisii temporare și responsabilități stabilite la nivelul unității",
      .roles = {
        {
          .id = "scholarships",
          .title = "Comisia de management al burselor",
          .source = "Metodologia burselor; decizia/procedura unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia de management al burselor",
              .inSummary = {"calitatea de membru", "al Comisiei de management al burselor"},
              .summary = {
                "Participarea la verificarea dosarelor de bursă și la întocmirea listelor de beneficiari ai burselor.",
              },
              .detailed = {
                "Verificarea dosarelor depuse de elevi sau de părinții/reprezentanții lor legali și a documentelor justificative pentru fiecare tip de bursă.",
                "Analizarea mediilor și a situației școlare a elevilor pentru întocmirea listelor nominale cu beneficiarii burselor de merit și de studiu.",
                "Informarea elevilor și a părinților privind tipurile de burse, criteriile de acordare și calendarul de depunere a dosarelor.",
                "Monitorizarea frecvenței și a conduitei elevilor bursieri, pe baza datelor transmise de diriginți, pentru menținerea sau suspendarea dreptului la bursă.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia de management al burselor",
              .inSummary = {"coordonarea", "Comisiei de management al burselor"},
              .summary = {
                "Coordonarea comisiei de burse de la stabilirea calendarului până la validarea listelor de beneficiari.",
              },
              .detailed = {
                "Propunerea criteriilor specifice de acordare a burselor și a calendarului de depunere a dosarelor spre aprobarea consiliului de administrație.",
                "Prezentarea listelor de beneficiari spre aprobare consiliului de administrație și afișarea lor cu respectarea protecției datelor cu caracter personal.",
                "Soluționarea contestațiilor privind acordarea burselor și redactarea proceselor-verbale ale ședințelor comisiei.",
                "Actualizarea lunară a situației bursierilor împreună cu secretariatul și compartimentul financiar-contabil.",
              },
            },
          },
        },
        {
          .id = "inventory",
          .title = "Comisia de inventariere / recepție / casare",
          .source = "Legislația financiar-contabilă; decizia unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – comisie de inventariere/recepție/casare",
              .inSummary = {"participarea", "la lucrările comisiei de inventariere/recepție/casare"},
              .summary = {
                "Inventarierea faptică a bunurilor din spațiile repartizate și consemnarea lor în listele de inventariere.",
              },
              .detailed = {
                "Verificarea cantitativă și calitativă a bunurilor recepționate față de documentele de livrare și semnarea procesului-verbal de recepție.",
                "Identificarea bunurilor degradate, uzate fizic sau moral ori fără utilitate și contribuția la propunerile de casare sau de declasare.",
                "Compararea stocurilor faptice cu evidența contabilă și semnalarea diferențelor constatate.",
              },
            },
            {
              .key = "responsible",
              .label = "Președinte / responsabil",
              .groupTitle = "Președinte – comisie de inventariere/recepție/casare",
              .inSummary = {"conducerea", "comisiei de inventariere/recepție/casare"},
              .summary = {
                "Conducerea comisiei de inventariere, recepție sau casare și semnarea documentelor finale ale acesteia.",
              },
              .detailed = {
                "Planificarea inventarierii pe gestiuni și spații și repartizarea echipelor de lucru.",
                "Organizarea recepției bunurilor, lucrărilor sau serviciilor și verificarea concordanței dintre contract, documentele de însoțire și cantitățile livrate.",
                "Întocmirea procesului-verbal de inventariere, cu evidențierea plusurilor, lipsurilor și bunurilor deteriorate și formularea propunerilor de regularizare către conducerea unității.",
                "Gestionarea procedurii de casare până la întocmirea procesului-verbal de scoatere din funcțiune, supus aprobării ordonatorului de credite.",
              },
            },
          },
        },
        {
          .id = "timetable",
          .title = "Comisia pentru orar și serviciul pe școală",
          .source = "ROFUIP; regulamentul și decizia unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru orar și serviciul pe școală",
              .inSummary = {"calitatea de membru", "al Comisiei pentru orar și serviciul pe școală"},
              .summary = {
                "Participarea la elaborarea orarului școlii și a graficului serviciului pe școală pentru fiecare modul de învățare.",
              },
              .detailed = {
                "Colectarea datelor privind încadrarea cadrelor didactice, planurile-cadru și spațiile disponibile, necesare întocmirii orarului pe clase și pe profesori.",
                "Verificarea orarului propus din perspectiva curbei de efort a elevilor, a alternanței disciplinelor și a evitării suprapunerilor de săli și de cadre didactice.",
                "Repartizarea echilibrată a zilelor și a punctelor de supraveghere în graficul serviciului pe școală.",
                "Actualizarea orarului și a graficului de serviciu la modificarea încadrării, la absența unor cadre didactice sau la schimbarea programului unității.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia pentru orar și serviciul pe școală",
              .inSummary = {"coordonarea", "Comisiei pentru orar și serviciul pe școală"},
              .summary = {
                "Coordonarea comisiei pentru orar, de la planificarea etapelor până la afișarea orarului aprobat.",
              },
              .detailed = {
                "Planificarea etapelor de elaborare a orarului și a sarcinilor membrilor comisiei în funcție de încadrarea aprobată.",
                "Prezentarea proiectului de orar și a graficului serviciului pe școală spre aprobare consiliului de administrație și comunicarea acestora către profesori, elevi și părinți.",
                "Instruirea profesorilor de serviciu privind atribuțiile stabilite prin ROF și verificarea registrului de serviciu.",
                "Organizarea suplinirii orelor cadrelor didactice absente și evidența modificărilor de orar.",
              },
            },
          },
        },
        {
          .id = "enrollment",
          .title = "Comisii de înscriere, admitere și echivalare",
          .source = "Metodologiile specifice; decizia unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – comisie de înscriere/admitere/echivalare",
              .inSummary = {"participarea", "la lucrările comisiei de înscriere/admitere/echivalare"},
              .summary = {
                "Primirea și verificarea dosarelor candidaților în etapele de înscriere, admitere sau echivalare.",
              },
              .detailed = {
                "Informarea părinților și a candidaților privind calendarul, etapele, documentele necesare și criteriile de departajare prevăzute de metodologiile în vigoare.",
                "Înregistrarea cererilor-tip în aplicația informatică și verificarea corectitudinii datelor introduse.",
                "Analizarea situațiilor școlare în vederea echivalării studiilor sau a transferului și contribuția la stabilirea disciplinelor pentru examenele de diferență.",
                "Păstrarea confidențialității datelor personale ale candidaților și respectarea termenelor din calendarul aprobat.",
              },
            },
            {
              .key = "responsible",
              .label = "Președinte / coordonator",
              .groupTitle = "Coordonator – comisie de înscriere/admitere/echivalare",
              .inSummary = {"conducerea", "comisiei de înscriere/admitere/echivalare"},
              .summary = {
                "Conducerea comisiei de înscriere, admitere sau echivalare și validarea rezultatelor fiecărei etape.",
              },
              .detailed = {
                "Repartizarea sarcinilor între membrii comisiei și organizarea programului de lucru cu publicul potrivit calendarului ministerului și al inspectoratului școlar.",
                "Verificarea corectitudinii datelor din dosare și din aplicația informatică și asumarea, prin semnătură, a listelor de candidați înscriși sau admiși.",
                "Analiza dosarelor de echivalare și de transfer și stabilirea examenelor de diferență și propunerea comisiilor de evaluare.",
                "Soluționarea contestațiilor și a solicitărilor de clarificare ale părinților și transmiterea situațiilor statistice către inspectoratul școlar.",
              },
            },
          },
        },
        {
          .id = "school_programs",
          .title = "Școala Altfel / Săptămâna Verde",
          .source = "Metodologiile programelor; decizia unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru / organizator",
              .groupTitle = "Organizarea programelor Școala Altfel / Săptămâna Verde",
              .inSummary = {"participarea", "la organizarea programelor „Școala altfel” și „Săptămâna verde”"},
              .summary = {
                "Proiectarea activităților nonformale ale clasei pentru programele Școala Altfel și Săptămâna Verde, pornind de la propunerile elevilor.",
              },
              .detailed = {
                "Consultarea elevilor și a părinților pentru identificarea temelor de interes și propunerea de activități nonformale adaptate vârstei și particularităților clasei.",
                "Obținerea acordului scris al părinților și instruirea elevilor privind siguranța înaintea activităților din afara școlii.",
                "Însoțirea și supravegherea elevilor pe parcursul activităților din afara unității și colaborarea cu instituțiile partenere pentru desfășurarea acestora.",
                "Aplicarea instrumentelor de evaluare a activităților, colectarea feedbackului elevilor și realizarea portofoliului cu dovezile desfășurării acestora.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea programelor Școala Altfel / Săptămâna Verde",
              .inSummary = {"coordonarea", "programelor „Școala altfel” și „Săptămâna verde”"},
              .summary = {
                "Alcătuirea programului unității pentru Școala Altfel și Săptămâna Verde pe baza propunerilor claselor.",
              },
              .detailed = {
                "Supunerea programului de activități spre aprobarea consiliului de administrație și comunicarea lui părinților.",
                "Propunerea perioadelor de desfășurare după consultarea consiliului școlar al elevilor și a reprezentanților părinților.",
                "Atragerea instituțiilor culturale, a organizațiilor neguvernamentale, a autorităților locale și a operatorilor economici ca parteneri ai activităților.",
                "Monitorizarea desfășurării activităților, a prezenței elevilor și a respectării măsurilor de siguranță și de instruire pentru deplasările organizate în afara școlii.",
                "Centralizarea chestionarelor de evaluare și redactarea raportului final, care reține exemplele de bună practică și direcțiile de îmbunătățire.",
              },
            },
          },
        },
        {
          .id = "textbooks",
          .title = "Comisia pentru manuale și resurse școlare",
          .source = "Procedura și decizia unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru manuale și resurse școlare",
              .inSummary = {"calitatea de membru", "al Comisiei pentru manuale și resurse școlare"},
              .summary = {
                "Distribuirea manualelor către clase și ținerea evidenței exemplarelor primite și restituite de elevi.",
              },
              .detailed = {
                "Centralizarea opțiunilor cadrelor didactice privind manualele selectate din catalogul aprobat și a numărului de elevi, pentru fundamentarea comenzii unității.",
                "Implicarea în recepția manualelor livrate și în verificarea titlurilor și a cantităților primite în raport cu comanda transmisă de unitate.",
                "Consemnarea stării fizice a manualelor la primire și la restituire și propunerea înlocuirii exemplarelor deteriorate.",
                "Sprijinirea diriginților în informarea elevilor și a părinților cu privire la obligația de păstrare a manualelor și la regimul auxiliarelor didactice.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia pentru manuale și resurse școlare",
              .inSummary = {"coordonarea", "Comisiei pentru manuale și resurse școlare"},
              .summary = {
                "Fundamentarea comenzii de manuale a unității și transmiterea ei către inspectoratul școlar la termenele stabilite.",
              },
              .detailed = {
                "Stabilirea, împreună cu catedrele, a calendarului de selecție a manualelor și de transmitere a comenzii.",
                "Validarea comenzii de manuale pe discipline și ani de studiu, corelată cu numărul de elevi și cu exemplarele aflate în stoc.",
                "Monitorizarea stării manualelor aflate în folosința elevilor și aplicarea prevederilor privind recuperarea sau înlocuirea exemplarelor pierdute ori deteriorate.",
                "Redistribuirea manualelor excedentare între clase sau către alte unități și raportarea stocului.",
              },
            },
          },
        },
        {
          .id = "attendance_dropout",
          .title = "Monitorizarea frecvenței și prevenirea absenteismului/abandonului",
          .source = "ROF/procedura unității; legislația privind prevenirea abandonului",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Monitorizarea frecvenței și prevenirea abandonului",
              .inSummary = {"participarea", "la monitorizarea frecvenței și la prevenirea abandonului școlar"},
              .summary = {
                "Centralizarea lunară a absențelor consemnate în cataloage și semnalarea timpurie a elevilor aflați în risc de absenteism sau abandon școlar.",
              },
              .detailed = {
                "Semnalarea către diriginți și conducere a elevilor care depășesc pragurile de absențe prevăzute de Statutul elevului și de ROF.",
                "Completarea fișelor de monitorizare a elevilor în risc cu datele furnizate de diriginți și de consilierul școlar.",
                "Participarea la întâlnirile cu elevii și cu părinții/reprezentanții legali ai acestora pentru analizarea cauzelor absențelor și stabilirea unor măsuri de sprijin adecvate.",
                "Aplicarea planurilor individualizate de intervenție alături de consilierul școlar, mediatorul școlar și serviciile de asistență socială.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea monitorizării frecvenței și prevenirii abandonului",
              .inSummary = {"coordonarea", "monitorizării frecvenței și a prevenirii abandonului școlar"},
              .summary = {
                "Coordonarea măsurilor de prevenire a abandonului școlar stabilite pentru elevii cu risc ridicat, împreună cu diriginții și consilierul școlar.",
              },
              .detailed = {
                "Elaborarea planului anual de prevenire a absenteismului și a abandonului școlar și stabilirea indicatorilor de monitorizare.",
                "Analiza lunară a datelor privind frecvența elevilor și întocmirea situațiilor statistice cerute de conducere și de inspectoratul școlar.",
                "Solicitarea sprijinului CJRAE/CMBRAE și al autorităților locale și coordonarea intervenției diriginților, a consilierului și a mediatorului școlar în cazurile cu risc ridicat de abandon.",
                "Propunerea în consiliul profesoral a măsurilor de sprijin educațional, remedial și social pentru elevii aflați în risc.",
                "Evaluarea eficienței măsurilor aplicate și formularea recomandărilor pentru anul școlar următor.",
              },
            },
          },
        },
        {
          .id = "institutional_documents",
          .title = "Echipa de elaborare/revizuire PDI/PAS, ROF, ROI și alte documente instituționale",
          .source = "ROFUIP; hotărârea/decizia unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Elaborarea și revizuirea documentelor instituționale",
              .inSummary = {"participarea", "la elaborarea și revizuirea documentelor instituționale"},
              .summary = {
                "Redactarea secțiunilor repartizate din PDI/PAS, ROF sau ROI și corelarea lor cu legislația în vigoare.",
              },
              .detailed = {
                "Colectarea și analizarea datelor necesare diagnozei mediului intern și extern al unității, inclusiv prin analiza SWOT și PESTE, pentru fundamentarea PDI/PAS.",
                "Corelarea prevederilor ROF și ROI cu ROFUIP, Statutul elevului, Legea nr. 198/2023 și legislația muncii.",
                "Participarea la consultarea elevilor, părinților și personalului asupra proiectelor de documente și centralizarea propunerilor și observațiilor formulate.",
                "Verificarea concordanței documentelor instituționale cu modificările legislative intervenite și semnalarea prevederilor care necesită actualizare.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea elaborării și revizuirii documentelor instituționale",
              .inSummary = {"coordonarea", "elaborării și revizuirii documentelor instituționale"},
              .summary = {
                "Coordonarea echipei care elaborează sau revizuiește PDI/PAS, ROF și ROI, până la aprobarea documentelor.",
              },
              .detailed = {
                "Stabilirea calendarului de lucru al echipei și repartizarea sarcinilor de documentare, analiză și redactare.",
                "Conducerea diagnozei instituționale și formularea viziunii, misiunii, țintelor și opțiunilor strategice ale PDI.",
                "Integrarea contribuțiilor membrilor echipei într-o formă unitară și coerentă și asigurarea concordanței documentelor cu ROFUIP și cu celelalte acte normative aplicabile.",
                "Consultarea consiliului profesoral, a consiliului reprezentativ al părinților, a consiliului școlar al elevilor și a sindicatelor asupra proiectelor de documente.",
                "Prezentarea documentelor finalizate spre aprobare consiliului de administrație și aducerea lor la cunoștința personalului, elevilor și părinților.",
              },
            },
          },
        },
        {
          .id = "staff_evaluation",
          .title = "Comisia/echipa pentru evaluarea anuală a personalului",
          .source = "Metodologia de evaluare; decizia unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – evaluarea anuală a personalului",
              .inSummary = {"participarea", "la evaluarea anuală a personalului"},
              .summary = {
                "Acordarea punctajelor pe criteriile fișei de evaluare anuală pentru dosarele repartizate, pe baza dovezilor depuse de cadrele didactice.",
              },
              .detailed = {
                "Analizarea fișelor de autoevaluare completate de cadrele didactice și verificarea concordanței punctajelor propuse cu documentele justificative din portofoliul profesional.",
                "Corelarea punctajelor cu observațiile directe asupra activității și cu atribuțiile din fișa postului.",
                "Participarea la ședințele de evaluare, la discutarea punctajelor cu persoanele evaluate și la consemnarea propunerilor de calificative în procesele-verbale ale comisiei.",
                "Respectarea confidențialității datelor personale și a imparțialității în procesul de evaluare și semnalarea eventualelor situații de conflict de interese.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea evaluării anuale a personalului",
              .inSummary = {"coordonarea", "evaluării anuale a personalului"},
              .summary = {
                "Centralizarea punctajelor și înaintarea propunerilor de calificative spre validare consiliului de administrație.",
              },
              .detailed = {
                "Informarea personalului cu privire la metodologia de evaluare, fișele de evaluare aprobate, calendarul etapelor și documentele justificative care trebuie depuse.",
                "Repartizarea dosarelor între membrii comisiei și monitorizarea respectării termenelor, a criteriilor și a unității de apreciere în acordarea punctajelor.",
                "Întocmirea proceselor-verbale ale ședințelor de evaluare și a situației centralizatoare a punctajelor.",
                "Transmiterea contestațiilor către structura competentă împreună cu documentele de evaluare și argumentarea punctajelor.",
              },
            },
          },
        },
        {
          .id = "disciplinary_inquiry",
          .title = "Comisie de cercetare disciplinară / analiză a unei situații",
          .source = "Legea nr. 198/2023; legislația muncii; decizia unității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – comisie de cercetare/analiză",
              .inSummary = {"participarea", "în comisii de cercetare disciplinară și de analiză"},
              .summary = {
                "Audierea părților și a martorilor și examinarea probelor în cercetarea disciplinară sau în analiza situației sesizate.",
              },
              .detailed = {
                "Analizarea sesizării și a documentelor aferente cazului și stabilirea, împreună cu ceilalți membri, a aspectelor care trebuie clarificate prin cercetare.",
                "Consemnarea declarațiilor celor audiați în procese-verbale semnate de aceștia.",
                "Examinarea apărărilor persoanei cercetate cu respectarea dreptului la apărare, a imparțialității și a confidențialității.",
                "Contribuția la redactarea raportului comisiei și la propunerea motivată a măsurii sau a soluției considerate adecvate.",
              },
            },
            {
              .key = "responsible",
              .label = "Președinte / coordonator",
              .groupTitle = "Coordonarea comisiei de cercetare/analiză",
              .inSummary = {"conducerea", "comisiilor de cercetare disciplinară și de analiză"},
              .summary = {
                "Conducerea cercetării disciplinare sau a analizei situației sesizate, în limitele deciziei de constituire a comisiei.",
              },
              .detailed = {
                "Planificarea etapelor cercetării și a termenelor potrivit Legii nr. 198/2023, legislației muncii și deciziei de constituire a comisiei.",
                "Convocarea în scris a persoanei cercetate și a martorilor, cu precizarea obiectului cercetării, a datei, orei și locului audierii și a dreptului de a fi asistată.",
                "Conducerea ședințelor comisiei și asigurarea consemnării complete a audierilor, a probelor administrate și a punctelor de vedere exprimate în procese-verbale.",
                "Întocmirea raportului final, cu prezentarea faptelor constatate, a probelor și a propunerii motivate, și înaintarea acestuia organului competent să decidă asupra măsurilor.",
              },
            },
          },
        },
        {
          .id = "communication_image",
          .title = "Responsabil comunicare, imagine, site sau promovarea ofertei educaționale",
          .source = "Decizia/ROF/procedurile unității; protecția datelor",
          .variants = {
            {
              .key = "member",
              .label = "Membru / contribuitor",
              .groupTitle = "Comunicare și promovare instituțională",
              .inSummary = {"participarea", "la comunicarea și promovarea instituțională"},
              .summary = {
                "Redactarea știrilor și a anunțurilor despre activitățile școlii și despre rezultatele elevilor pentru site și paginile oficiale.",
              },
              .detailed = {
                "Realizarea de fotografii, materiale video, afișe și pliante pentru promovarea ofertei educaționale.",
                "Prezentarea ofertei educaționale la zilele porților deschise, la târgurile educaționale și în întâlnirile cu viitorii elevi.",
                "Publicarea imaginilor elevilor pe baza acordului scris al părinților/reprezentanților legali, cu respectarea Regulamentului (UE) 2016/679.",
                "Actualizarea paginilor repartizate ale site-ului școlii și semnalarea informațiilor depășite.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea comunicării și imaginii instituționale",
              .inSummary = {"coordonarea", "comunicării și imaginii instituționale"},
              .summary = {
                "Elaborarea și aplicarea planului anual de comunicare și de promovare a ofertei educaționale a unității.",
              },
              .detailed = {
                "Stabilirea publicului-țintă, a canalelor de comunicare și a calendarului acțiunilor de promovare.",
                "Administrarea site-ului unității și a paginilor oficiale de socializare, cu actualizarea periodică a informațiilor de interes public, a ofertei educaționale și a documentelor publicate.",
                "Organizarea zilelor porților deschise și a participării școlii la târgurile ofertelor educaționale.",
                "Verificarea materialelor înainte de publicare din perspectiva protecției datelor (Regulamentul (UE) 2016/679) și a identității vizuale a unității.",
                "Menținerea relației cu presa locală și redactarea comunicatelor de presă aprobate de conducerea unității.",
              },
            },
          },
        },
      },
    },
    {
      .group = "Examene, evaluări și concursuri",
      .roles = {
        {
          .id = "exam",
          .title = "Comisii de examene și evaluări naționale",
          .source = "Metodologiile examenelor; decizii de numire",
          .variants = {
            {
              .key = "assistant",
              .label = "Asistent",
              .groupTitle = "Asistent – examene/evaluări naționale",
              .inSummary = {"calitatea de profesor asistent", "la examenele și evaluările naționale"},
              .summary = {
                "Supravegherea candidaților în sala de examen și consemnarea incidentelor în procesul-verbal al sălii.",
              },
              .detailed = {
                "Participarea la instruirea comisiei și semnarea declarației privind respectarea metodologiei și lipsa incompatibilităților.",
                "Verificarea identității candidaților la intrarea în sală, a obiectelor personale și a respectării interdicției privind materialele și dispozitivele neautorizate.",
                "Distribuirea foilor de examen și a subiectelor și anunțarea timpului de lucru rămas pe parcursul probei.",
                "Preluarea lucrărilor la finalul probei, bararea spațiilor nescrise, verificarea sigilării în prezența candidatului și predarea lucrărilor către comisie, pe bază de proces-verbal.",
              },
            },
            {
              .key = "evaluator",
              .label = "Profesor evaluator",
              .groupTitle = "Profesor evaluator – examene/evaluări naționale",
              .inSummary = {"calitatea de profesor evaluator", "la examenele și evaluările naționale"},
              .summary = {
                "Evaluarea lucrărilor scrise ale candidaților în centrul de evaluare sau în sistem digital, strict după barem.",
              },
              .detailed = {
                "Participarea la instruirea din centrul de evaluare pentru aplicarea unitară a baremului de evaluare și notare.",
                "Notarea independentă a lucrărilor secretizate repartizate și completarea borderourilor și a fișelor de evaluare.",
                "Participarea la reevaluarea lucrărilor cu diferențe de punctaj peste limita prevăzută de metodologie și la evaluarea lucrărilor contestate, conform procedurilor stabilite.",
                "Asigurarea confidențialității lucrărilor, a punctajelor și a datelor personale ale candidaților și respectarea regimului de incompatibilitate pe toată durata evaluării.",
              },
            },
            {
              .key = "member",
              .label = "Membru în comisie",
              .groupTitle = "Membru – comisie de examen/evaluare",
              .inSummary = {"calitatea de membru", "al comisiilor de examen și de evaluare"},
              .summary = {
                "Asigurarea securității subiectelor, a lucrărilor și a documentelor în centrul de examen, de la primirea plicurilor până la predarea lucrărilor.",
              },
              .detailed = {
                "Pregătirea sălilor de examen, verificarea sistemelor de supraveghere audio-video și afișarea repartizării candidaților pe săli.",
                "Primirea, multiplicarea și distribuirea subiectelor în săli conform orarului stabilit la nivel național.",
                "Centralizarea lucrărilor predate de asistenți, ambalarea acestora în plicuri sigilate și predarea lor, împreună cu documentele aferente, către centrul de evaluare.",
                "Introducerea datelor în aplicația informatică dedicată și afișarea rezultatelor cu respectarea protecției datelor personale.",
              },
            },
            {
              .key = "president",
              .label = "Președinte / vicepreședinte / responsabil",
              .groupTitle = "Președinte/vicepreședinte – comisie de examen/evaluare",
              .inSummary = {"participarea", "la conducerea comisiilor de examen și de evaluare"},
              .summary = {
                "Conducerea comisiei de examen și asigurarea respectării metodologiei în toate etapele probelor.",
              },
              .detailed = {
                "Repartizarea sarcinilor între membri și asistenți și stabilirea graficului activităților comisiei după calendarul examenului.",
                "Instruirea membrilor comisiei și a profesorilor asistenți privind prevederile metodologiei, atribuțiile specifice și sancțiunile aplicabile în cazul nerespectării acestora.",
                "Asigurarea securității subiectelor și a lucrărilor, controlul procedurilor de multiplicare, distribuire și sigilare și verificarea funcționării supravegherii video.",
                "Soluționarea situațiilor neprevăzute apărute pe parcursul probelor, inclusiv decizia de eliminare a candidaților care încalcă regulile, și consemnarea acestora în documentele oficiale.",
                "Transmiterea rezultatelor, a documentelor și a situațiilor statistice către comisia județeană/a municipiului București în termenele stabilite.",
              },
            },
          },
        },
        {
          .id = "olympiad_org",
          .title = "Organizarea olimpiadelor și concursurilor școlare",
          .source = "Regulamentele concursurilor; decizii/adeverințe",
          .variants = {
            {
              .key = "member",
              .label = "Membru în comisia de organizare",
              .groupTitle = "Organizarea olimpiadelor și concursurilor școlare",
              .inSummary = {"participarea", "la organizarea olimpiadelor și concursurilor școlare"},
              .summary = {
                "Pregătirea logistică a etapelor de olimpiadă și de concurs școlar găzduite de unitate, de la înscrierea participanților la afișarea rezultatelor.",
              },
              .detailed = {
                "Înregistrarea înscrierilor participanților, verificarea documentelor solicitate de regulament și întocmirea listelor de concurenți repartizați pe săli și pe clase.",
                "Amenajarea sălilor de concurs și asigurarea materialelor și echipamentelor pentru probele practice.",
                "Colaborarea la multiplicarea subiectelor, la supravegherea concurenților și la secretizarea lucrărilor.",
                "Sprijinirea comisiei în centralizarea punctajelor, afișarea rezultatelor și a listelor de calificare și în redactarea diplomelor și a adeverințelor de participare.",
              },
            },
            {
              .key = "coordinator",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea olimpiadelor și concursurilor școlare",
              .inSummary = {"coordonarea", "organizării olimpiadelor și concursurilor școlare"},
              .summary = {
                "Coordonarea comisiei de organizare a olimpiadei sau a concursului școlar și comunicarea cu inspectoratul școlar.",
              },
              .detailed = {
                "Stabilirea calendarului intern și a responsabilităților membrilor comisiei după regulamentul specific și calendarul inspectoratului școlar.",
                "Propunerea componenței comisiilor de organizare, supraveghere și evaluare și instruirea membrilor cu privire la atribuțiile și procedurile aplicabile.",
                "Asigurarea condițiilor materiale și logistice și a securității subiectelor și lucrărilor pe toată durata concursului.",
                "Coordonarea afișării rezultatelor, a înregistrării contestațiilor și a transmiterii acestora către comisia de soluționare, precum și a publicării listelor finale.",
                "Redactarea raportului final și comunicarea rezultatelor către inspectoratul școlar, unitățile participante și comunitate.",
              },
            },
          },
        },
        {
          .id = "olympiad_jury",
          .title = "Evaluare / jurizare la olimpiade și concursuri",
          .source = "Regulamentele concursurilor; decizii/adeverințe",
          .variants = {
            {
              .key = "evaluator",
              .label = "Evaluator / membru juriu",
              .groupTitle = "Evaluator / membru al juriului",
              .inSummary = {"participarea", "în comisiile de evaluare ale olimpiadelor și concursurilor școlare"},
              .summary = {
                "Corectarea lucrărilor concurenților după barem și participarea la stabilirea clasamentelor.",
              },
              .detailed = {
                "Analizarea subiectelor și a baremului împreună cu ceilalți membri ai juriului, înainte de corectare, pentru asigurarea unei interpretări unitare a criteriilor de notare.",
                "Acordarea punctajelor pe itemi și consemnarea lor în borderourile lucrărilor secretizate repartizate.",
                "Aplicarea grilelor și a criteriilor aprobate în evaluarea probelor practice, orale sau a proiectelor, acolo unde regulamentul concursului le prevede.",
                "Participarea la reevaluarea lucrărilor contestate, la desecretizarea lucrărilor și la semnarea proceselor-verbale de stabilire a clasamentelor.",
              },
            },
            {
              .key = "president",
              .label = "Președinte / coordonator juriu",
              .groupTitle = "Coordonator al comisiei de evaluare / juriului",
              .inSummary = {"conducerea", "comisiilor de evaluare ale olimpiadelor și concursurilor școlare"},
              .summary = {
                "Coordonarea juriului pentru aplicarea unitară a baremului, soluționarea contestațiilor și validarea clasamentelor finale.",
              },
              .detailed = {
                "Repartizarea lucrărilor între evaluatori și organizarea ședinței de analiză a baremului, pentru armonizarea criteriilor de acordare a punctajelor înainte de corectare.",
                "Monitorizarea desfășurării evaluării, verificarea concordanței punctajelor acordate de evaluatori și dispunerea reevaluării în cazul diferențelor semnificative.",
                "Conducerea comisiei de soluționare a contestațiilor, examinarea argumentelor concurenților și comunicarea deciziilor în termenele prevăzute de regulament.",
                "Validarea clasamentelor și a propunerilor de premii și mențiuni, semnarea documentelor finale și redactarea raportului juriului privind desfășurarea evaluării.",
              },
            },
          },
        },
        {
          .id = "subjects",
          .title = "Elaborare și validare de subiecte și bareme",
          .source = "Decizii/adeverințe; regulamente specifice",
          .variants = {
            {
              .key = "author",
              .label = "Autor / elaborator",
              .groupTitle = "Elaborare de subiecte și bareme",
              .inSummary = {"elaborarea", "de subiecte și bareme"},
              .summary = {
                "Elaborarea subiectelor și a baremelor pentru examene, olimpiade sau concursuri, în concordanță cu programa școlară și cu regulamentul probei.",
              },
              .detailed = {
                "Proiectarea matricei de specificații și stabilirea competențelor și conținuturilor evaluate, pentru echilibrarea itemilor și a nivelurilor de dificultate ale subiectului.",
                "Redactarea itemilor obiectivi, semiobiectivi și subiectivi, cu formulări clare și corecte științific, adaptate nivelului de studiu și timpului de lucru alocat.",
                "Întocmirea baremului de evaluare și notare, cu precizarea punctajelor parțiale, a soluțiilor alternative acceptate și a criteriilor de acordare a punctajelor.",
                "Respectarea confidențialității pe parcursul elaborării și predarea variantelor de subiecte și bareme către comisia competentă, în formatul și la termenele stabilite.",
              },
            },
            {
              .key = "validator",
              .label = "Validator / revizor",
              .groupTitle = "Validare de subiecte și bareme",
              .inSummary = {"validarea", "subiectelor și baremelor"},
              .summary = {
                "Validarea subiectelor și a baremelor propuse sub aspectul corectitudinii științifice și al conformității cu programa.",
              },
              .detailed = {
                "Analizarea corectitudinii științifice și a rigorii formulărilor din subiecte, precum și a conformității acestora cu programa școlară și cu regulamentul probei.",
                "Examinarea corespondenței dintre itemi și barem, a completitudinii soluțiilor și a distribuției punctajelor, inclusiv pentru rezolvările alternative.",
                "Estimarea gradului de dificultate și a timpului necesar rezolvării, în raport cu nivelul candidaților și cu durata probei, și propunerea ajustărilor necesare.",
                "Consemnarea observațiilor și a modificărilor convenite cu autorii într-un proces-verbal de validare și asigurarea confidențialității variantelor finale.",
              },
            },
          },
        },
        {
          .id = "performance",
          .title = "Pregătirea elevilor pentru performanță",
          .source = "ROFUIP (OME nr. 5.726/2024); metodologia gradației de merit",
          .profiles = {"subject_teacher", "primary", "vocational"},
          .variants = {
            {
              .key = "yes",
              .label = "Profesor coordonator",
              .groupTitle = "Pregătirea elevilor pentru performanță la {{discipline}}",
              .inSummary = {"pregătirea", "elevilor pentru performanță la {{discipline_lc}}"},
              .summary = {
                "Pregătirea suplimentară a elevilor capabili de performanță pentru olimpiade și concursuri școlare.",
              },
              .detailed = {
                "Selectarea elevilor capabili de performanță pe baza evaluărilor inițiale, a rezultatelor anterioare și a observării sistematice a interesului și aptitudinilor acestora.",
                "Elaborarea unui program de pregătire suplimentară, cu tematici, seturi de probleme și resurse bibliografice corelate cu programele olimpiadelor și concursurilor școlare.",
                "Desfășurarea activităților de pregătire în afara orelor de curs, inclusiv a simulărilor în condiții de concurs și a analizei detaliate a soluțiilor și greșelilor.",
                "Monitorizarea progresului elevilor pregătiți și informarea părinților privind evoluția și rezultatele acestora.",
              },
            },
          },
        },
      },
    },
    {
      .group = "Proiecte, formare și contribuții profesionale",
      .roles = {
        {
          .id = "projects",
          .title = "Proiecte și programe educaționale",
          .source = "ROFUIP; documentele proiectelor",
          .variants = {
            {
              .key = "member",
              .label = "Membru în echipă",
              .groupTitle = "Proiecte și programe educaționale",
              .inSummary = {"participarea", "în echipele proiectelor și programelor educaționale"},
              .summary = {
                "Realizarea sarcinilor primite în echipa de proiect și implicarea elevilor în activitățile planificate.",
              },
              .detailed = {
                "Contribuția la identificarea nevoilor educaționale ale elevilor și la formularea obiectivelor, activităților și rezultatelor așteptate ale proiectului.",
                "Desfășurarea activităților repartizate cu respectarea calendarului, a bugetului și a resurselor stabilite.",
                "Contribuția la constituirea dosarului de proiect cu liste de prezență, procese-verbale, fotografii și produse ale activităților.",
                "Implicarea în evaluarea activităților, în diseminarea rezultatelor în comunitatea școlară și în redactarea contribuțiilor la raportul final al proiectului.",
              },
            },
            {
              .key = "coordinator",
              .label = "Coordonator / responsabil",
              .groupTitle = "Coordonarea proiectelor și programelor educaționale",
              .inSummary = {"coordonarea", "proiectelor și programelor educaționale"},
              .summary = {
                "Coordonarea echipei de proiect de la elaborarea propunerii până la raportarea finală și diseminare.",
              },
              .detailed = {
                "Elaborarea propunerii de proiect, cu definirea obiectivelor, a grupului-țintă, a activităților, resurselor, indicatorilor și calendarului de implementare.",
                "Constituirea echipei de proiect, repartizarea responsabilităților și coordonarea colaborării cu partenerii, elevii și părinții/reprezentanții legali.",
                "Monitorizarea activităților și a resurselor utilizate și adoptarea măsurilor corective pentru respectarea graficului.",
                "Întocmirea rapoartelor intermediare și finale ale proiectului pentru conducerea unității și, după caz, pentru finanțator.",
                "Organizarea acțiunilor de diseminare și valorificare a rezultatelor proiectului și propunerea de măsuri pentru asigurarea sustenabilității acestora.",
              },
            },
          },
        },
        {
          .id = "extracurricular",
          .title = "Activități extracurriculare și extrașcolare",
          .source = "ROFUIP; calendare și rapoarte de activitate",
          .variants = {
            {
              .key = "member",
              .label = "Organizator / membru",
              .groupTitle = "Activități extracurriculare și extrașcolare",
              .inSummary = {"organizarea", "de activități extracurriculare și extrașcolare"},
              .summary = {
                "Organizarea de excursii, vizite, acțiuni culturale și de voluntariat corelate cu interesele elevilor și cu programul educativ al școlii.",
              },
              .detailed = {
                "Proiectarea activităților extracurriculare în acord cu programul activităților educative al unității și cu nevoile și opțiunile elevilor.",
                "Pregătirea elevilor pentru concursuri, festivaluri, expoziții și manifestări culturale, sportive sau civice și însoțirea acestora pe durata desfășurării lor.",
                "Întocmirea documentației activităților extrașcolare: acordul părinților, instruirea privind siguranța și aprobarea conducerii.",
                "Evaluarea impactului activităților asupra elevilor și consemnarea participării și a rezultatelor în rapoartele de activitate și în portofoliul clasei.",
              },
            },
            {
              .key = "coordinator",
              .label = "Coordonator",
              .groupTitle = "Coordonarea activităților extracurriculare și extrașcolare",
              .inSummary = {"coordonarea", "activităților extracurriculare și extrașcolare"},
              .summary = {
                "Contribuția la elaborarea calendarului anual al activităților extracurriculare și extrașcolare ale unității.",
              },
              .detailed = {
                "Centralizarea propunerilor diriginților, ale comisiilor metodice și ale consiliului școlar al elevilor pentru calendarul activităților.",
                "Repartizarea sarcinilor în echipele de organizare și verificarea respectării normelor de securitate la deplasarea elevilor.",
                "Informarea elevilor și a părinților/reprezentanților legali și colaborarea cu instituțiile partenere ale activităților.",
                "Analiza anuală a participării la activitățile extracurriculare și propunerea de măsuri pentru creșterea calității lor.",
              },
            },
          },
        },
        {
          .id = "mentor",
          .title = "Mentorat și îndrumare profesională",
          .source = "Legea nr. 198/2023; metodologiile de formare",
          .variants = {
            {
              .key = "mentor",
              .label = "Profesor mentor (inserție profesională / practică pedagogică)",
              .groupTitle = "Mentorat și îndrumare profesională",
              .inSummary = {"activitatea de mentorat și îndrumare profesională", ""},
              .summary = {
                "Îndrumarea profesorilor debutanți sau a studenților practicanți în proiectarea, desfășurarea și evaluarea lecțiilor, pe baza unui plan de mentorat.",
              },
              .detailed = {
                "Elaborarea planului de mentorat adaptat nevoilor de dezvoltare profesională ale persoanei îndrumate.",
                "Asistarea la activitățile didactice ale cadrelor debutante sau ale studenților practicanți și acordarea unui feedback constructiv, orientat spre îmbunătățirea practicii.",
                "Consilierea persoanei îndrumate în elaborarea documentelor de proiectare, în managementul clasei și în pregătirea pentru examenul național de definitivare în învățământ.",
                "Completarea fișelor de observare, a rapoartelor de progres și a aprecierilor finale pentru persoana îndrumată.",
              },
            },
            {
              .key = "trainer",
              .label = "Formator / facilitator",
              .groupTitle = "Formare și diseminarea bunelor practici",
              .inSummary = {"susținerea", "de activități de formare și de diseminare a bunelor practici"},
              .summary = {
                "Susținerea de ateliere și sesiuni de formare pentru cadrele didactice pe baza bunelor practici de la clasă.",
              },
              .detailed = {
                "Analizarea nevoilor de formare ale cadrelor didactice și proiectarea conținuturilor, metodelor și materialelor suport pentru sesiunile de formare.",
                "Conducerea sesiunilor de formare în unitate, în cercurile pedagogice sau în programele derulate de CCD și de inspectoratul școlar.",
                "Facilitarea schimbului de experiență între cadrele didactice prin lecții demonstrative, studii de caz și prezentarea unor exemple de bune practici.",
                "Evaluarea activităților de formare pe baza chestionarelor de feedback și întocmirea documentelor de evidență a participanților și a activităților desfășurate.",
              },
            },
          },
        },
        {
          .id = "partnerships",
          .title = "Parteneriate și colaborare comunitară",
          .source = "ROFUIP; acorduri de parteneriat",
          .variants = {
            {
              .key = "yes",
              .label = "Responsabil / participant",
              .groupTitle = "Parteneriate educaționale și implicare comunitară",
              .inSummary = {"derularea", "de parteneriate educaționale cu comunitatea"},
              .summary = {
                "Inițierea și derularea parteneriatelor educaționale cu instituții și organizații din comunitatea locală, în sprijinul obiectivelor din PDI/PAS.",
              },
              .detailed = {
                "Identificarea partenerilor potriviți și elaborarea acordurilor de parteneriat, cu precizarea obiectivelor, a activităților comune și a responsabilităților părților.",
                "Organizarea, împreună cu autoritățile locale, instituțiile culturale, organizațiile neguvernamentale și operatorii economici, a unor activități pentru elevi.",
                "Colaborarea cu părinții/reprezentanții legali și cu comunitatea locală în acțiuni de voluntariat, campanii civice și proiecte de interes comunitar.",
                "Evaluarea parteneriatelor derulate și propunerea continuării sau extinderii colaborărilor utile școlii.",
              },
            },
          },
        },
        {
          .id = "resources_publications",
          .title = "Resurse, publicații și diseminare",
          .source = "Metodologia gradației de merit; dovezi profesionale",
          .variants = {
            {
              .key = "yes",
              .label = "Autor / contribuitor",
              .groupTitle = "Resurse, publicații și diseminare profesională",
              .inSummary = {"elaborarea", "de resurse educaționale și publicații de specialitate"},
              .summary = {
                "Publicarea de articole, lucrări metodico-științifice și resurse educaționale pentru comunitatea profesională.",
              },
              .detailed = {
                "Realizarea de auxiliare didactice, culegeri, ghiduri sau resurse educaționale deschise, avizate ori publicate conform reglementărilor în vigoare.",
                "Redactarea de articole și studii metodico-științifice pentru reviste de specialitate cu ISSN și pentru volume cu ISBN.",
                "Prezentarea de comunicări și exemple de bune practici la simpozioane, conferințe, cercuri pedagogice și sesiuni metodico-științifice.",
                "Promovarea resurselor educaționale proprii prin platforme digitale, biblioteca virtuală a școlii și rețelele profesionale ale cadrelor didactice.",
              },
            },
          },
        },
      },
    },
    {
      .group = "Sugestii adaptate disciplinei",
      .roles = {
        {
          .id = "discipline_exam",
          .title = "Evaluări și examene la disciplina predată",
          .source = "Activitate documentată de utilizator",
          .profiles = {"subject_teacher", "vocational"},
          .variants = {
            {
              .key = "yes",
              .label = "Am desfășurat",
              .groupTitle = "Evaluare și examene – {{discipline}}",
              .inSummary = {"pregătirea", "elevilor pentru evaluările și examenele la {{discipline_lc}}"},
              .summary = {
                "Participarea la evaluări, simulări și examene relevante pentru disciplina {{discipline_lc}}, cu aplicarea procedurilor și standardelor de evaluare.",
              },
              .detailed = {
                "Elaborarea și aplicarea instrumentelor de evaluare specifice disciplinei {{discipline_lc}}.",
                "Participarea la simulări, evaluări sau examene și aplicarea unitară a baremelor și procedurilor.",
                "Analiza rezultatelor și utilizarea concluziilor pentru adaptarea pregătirii elevilor.",
              },
            },
          },
        },
        {
          .id = "discipline_olympiad",
          .title = "Olimpiade și concursuri de specialitate",
          .source = "Activitate documentată de utilizator",
          .profiles = {"subject_teacher", "vocational"},
          .variants = {
            {
              .key = "yes",
              .label = "Am desfășurat",
              .groupTitle = "Olimpiade și concursuri – {{discipline}}",
              .inSummary = {"pregătirea", "elevilor pentru olimpiadele și concursurile de {{discipline_lc}}"},
              .summary = {
                "Pregătirea și îndrumarea elevilor pentru olimpiadele și concursurile de {{discipline_lc}}.",
              },
              .detailed = {
                "Identificarea și pregătirea diferențiată a elevilor interesați de performanță la {{discipline_lc}}.",
                "Înscrierea elevilor la etapele olimpiadelor și concursurilor de specialitate și însoțirea lor la probe.",
                "Interpretarea clasamentelor de la etapele parcurse și fixarea obiectivelor de lucru cu lotul de elevi pentru anul următor.",
                "Analizarea rezultatelor obținute de elevi la olimpiade și concursuri și valorificarea concluziilor în planificarea activităților de performanță.",
              },
            },
          },
        },
        {
          .id = "discipline_resources",
          .title = "Resurse didactice de specialitate",
          .source = "Activitate documentată de utilizator",
          .profiles = {"subject_teacher", "vocational"},
          .variants = {
            {
              .key = "yes",
              .label = "Am realizat",
              .groupTitle = "Resurse educaționale – {{discipline}}",
              .inSummary = {"elaborarea", "de resurse educaționale la {{discipline_lc}}"},
              .summary = {
                "Elaborarea și utilizarea de resurse educaționale și instrumente de evaluare pentru disciplina {{discipline_lc}}, adaptate nivelului și nevoilor elevilor.",
              },
              .detailed = {
                "Realizarea de seturi de exerciții, probleme și studii de caz specifice disciplinei, ordonate pe niveluri de dificultate.",
                "Realizarea și utilizarea de resurse digitale, simulări și aplicații interactive pentru învățarea activă.",
                "Adaptarea resurselor didactice pentru elevii cu cerințe educaționale speciale, pentru activitățile remediale și pentru pregătirea de performanță.",
                "Sistematizarea resurselor de specialitate în portofoliul profesional și în baza de materiale a catedrei și punerea lor la dispoziția colegilor în vederea utilizării unitare.",
              },
            },
          },
        },
        {
          .id = "discipline_projects",
          .title = "Proiecte interdisciplinare / STEM",
          .source = "Activitate documentată de utilizator",
          .profiles = {"subject_teacher", "vocational"},
          .variants = {
            {
              .key = "yes",
              .label = "Am coordonat/participat",
              .groupTitle = "Proiecte interdisciplinare – {{discipline}}",
              .inSummary = {"implicarea", "în proiecte interdisciplinare"},
              .summary = {
                "Proiectarea și implementarea activităților interdisciplinare care valorifică achizițiile de {{discipline_lc}} în contexte aplicative și colaborative.",
              },
              .detailed = {
                "Proiectarea, împreună cu profesori de alte discipline, a unor activități interdisciplinare cu obiective, sarcini de lucru și criterii de evaluare comune.",
                "Integrarea conceptelor de {{discipline_lc}} în contexte aplicative, investigații, proiecte STEM sau rezolvarea de probleme autentice.",
                "Coordonarea echipelor de elevi în realizarea investigațiilor și a produselor de proiect și îndrumarea acestora în lucrul colaborativ.",
                "Evaluarea produselor și a competențelor dezvoltate prin proiect și prezentarea rezultatelor în expoziții, sesiuni de comunicări sau concursuri STEM.",
              },
            },
          },
        },
      },
    },
  };
  // Hands out the same object on every call, by reference, so callers may hold on to addresses
  // inside it. A caller that copies the vector gets separate roles, whose addresses differ from
  // those `findRole` returns.
  return catalog;
}

}  // namespace cv
