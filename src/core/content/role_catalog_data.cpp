// The role catalog: every school role, council, committee and recurring responsibility that a
// teacher can hold within a post, with its capacities, CV headings and formulations.
#include "content/role_catalog.h"

namespace cv {

const std::vector<RoleGroup>& roleCatalog() {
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
                "Elaborarea planificărilor calendaristice și a proiectării unităților de învățare, cu raportare la programele școlare, planurile-cadru și nivelul real de pregătire al elevilor.",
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
          .source = "ROFUIP, art. 66–70",
          .variants = {
            {
              .key = "homeroom",
              .label = "Profesor diriginte",
              .groupTitle = "Profesor diriginte",
              .summary = {
                "Coordonarea colectivului de elevi și a consiliului clasei, monitorizarea situației școlare, a frecvenței și a conduitei elevilor.",
                "Organizarea activităților de consiliere, orientare școlară și profesională, educație pentru sănătate, prevenire și dezvoltare a coeziunii clasei.",
                "Comunicarea sistematică cu părinții/reprezentanții legali și colaborarea cu profesorii clasei, consilierul școlar, conducerea și serviciile de sprijin.",
                "Gestionarea documentelor specifice clasei, a situației școlare, a activităților extrașcolare, a informărilor și a opțiunilor pentru CDEOȘ.",
              },
              .detailed = {
                "Organizarea și coordonarea activității colectivului de elevi, a consiliului clasei și a întâlnirilor cu părinții/reprezentanții legali, la începutul și la sfârșitul anului școlar și ori de câte ori situația a impus.",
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
          .source = "ROFUIP, art. 72",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – catedra/comisia metodică de {{discipline}}",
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
              .groupTitle = "Responsabil – catedra/comisia metodică de {{discipline}}",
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
          .source = "ROFUIP, art. 21–27",
          .variants = {
            {
              .key = "director",
              .label = "Director",
              .groupTitle = "Director",
              .summary = {
                "Exercitarea conducerii executive a unității de învățământ, în conformitate cu legislația în vigoare, hotărârile consiliului de administrație și prevederile ROFUIP.",
                "Elaborarea și coordonarea implementării proiectului de dezvoltare instituțională, a planului managerial și a ofertei educaționale, cu monitorizarea și evaluarea rezultatelor.",
                "Gestionarea resurselor umane, financiare și materiale ale unității, în calitate de ordonator de credite, și reprezentarea acesteia în relația cu ISJ, autoritățile locale și partenerii.",
              },
              .detailed = {
                "Prezidarea ședințelor consiliului profesoral și ale consiliului de administrație, stabilirea ordinii de zi și urmărirea punerii în aplicare a hotărârilor adoptate.",
                "Elaborarea proiectului de buget și a raportului de execuție bugetară, supuse aprobării consiliului de administrație, și urmărirea utilizării eficiente a resurselor financiare.",
                "Coordonarea elaborării proiectului de încadrare cu personal, a statului de funcții și a schemei orare, în acord cu planurile-cadru și cu planul de școlarizare aprobat.",
                "Constituirea, prin decizie, a comisiilor de lucru și numirea diriginților, a responsabililor de catedră și a coordonatorilor, cu aprobarea consiliului de administrație.",
                "Organizarea evaluării anuale a activității personalului didactic, didactic auxiliar și nedidactic, pe baza fișelor de evaluare și a procedurilor aprobate la nivelul unității.",
                "Monitorizarea activității didactice prin asistențe la ore și verificarea documentelor de proiectare, cu formularea de recomandări pentru creșterea calității procesului educațional.",
                "Implementarea și dezvoltarea sistemului de control intern managerial, prin constituirea comisiei SCIM, aprobarea procedurilor operaționale și monitorizarea gestionării riscurilor.",
                "Întocmirea raportului anual privind starea și calitatea învățământului din unitate și prezentarea acestuia consiliului profesoral, reprezentanților părinților și autorităților administrației publice locale.",
                "Aplicarea măsurilor privind securitatea și sănătatea în muncă, situațiile de urgență și siguranța elevilor în spațiul școlar, în colaborare cu instituțiile competente.",
                "Coordonarea elaborării și actualizării regulamentului de organizare și funcționare și a regulamentului intern, supuse dezbaterii și aprobării structurilor competente ale unității.",
              },
            },
            {
              .key = "deputy",
              .label = "Director adjunct",
              .groupTitle = "Director adjunct",
              .summary = {
                "Sprijinirea directorului în conducerea unității prin exercitarea atribuțiilor delegate, coordonarea domeniilor stabilite prin fișa postului și înlocuirea acestuia, la nevoie.",
              },
              .detailed = {
                "Preluarea atribuțiilor directorului pe perioada absenței acestuia, în baza delegării scrise, și asigurarea conducerii operative a activității curente a unității.",
                "Coordonarea elaborării orarului, a graficului profesorilor de serviciu și a repartizării sălilor de clasă, cu urmărirea respectării acestora pe parcursul anului școlar.",
                "Monitorizarea activității comisiilor metodice și a comisiilor de lucru repartizate prin fișa postului, cu verificarea planurilor, rapoartelor și proceselor-verbale.",
                "Verificarea completării cataloagelor, a registrelor matricole și a celorlalte documente școlare, precum și a încheierii situației școlare la termenele stabilite.",
                "Organizarea, împreună cu directorul, a evaluărilor naționale, examenelor, simulărilor și concursurilor școlare desfășurate în unitate, conform metodologiilor în vigoare.",
                "Contribuția la elaborarea planului managerial, a rapoartelor semestriale și a propunerilor de îmbunătățire a activității, prezentate în consiliul de administrație.",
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
          .source = "ROFUIP, art. 18; metodologia consiliului de administrație",
          .variants = {
            {
              .key = "member",
              .label = "Membru / reprezentant al cadrelor didactice",
              .groupTitle = "Membru – Consiliul de administrație",
              .summary = {
                "Participarea, în calitate de reprezentant ales al personalului didactic, la dezbaterea și adoptarea hotărârilor consiliului de administrație privind funcționarea unității.",
              },
              .detailed = {
                "Analizarea materialelor supuse dezbaterii și exprimarea votului asupra proiectelor de hotărâre privind bugetul, încadrarea cu personal și mobilitatea personalului didactic.",
                "Transmiterea în consiliul de administrație a propunerilor și solicitărilor colegilor și informarea personalului didactic cu privire la hotărârile adoptate.",
                "Participarea la aprobarea proiectului de dezvoltare instituțională, a planului managerial, a ofertei educaționale și a regulamentului intern al unității.",
                "Implicarea în validarea calificativelor anuale ale personalului și în analizarea situațiilor disciplinare, cu respectarea confidențialității și evitarea conflictului de interese.",
              },
            },
          },
        },
        {
          .id = "teachers_council",
          .title = "Consiliul profesoral",
          .source = "ROFUIP, art. 53–56",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Consiliul profesoral",
              .summary = {
                "Participarea la dezbaterea și validarea documentelor privind calitatea educației, oferta educațională, activitatea profesională și dezvoltarea unității.",
              },
              .detailed = {
                "Participarea la ședințele consiliului profesoral și la analizarea rezultatelor, calității educației și problemelor specifice procesului instructiv-educativ.",
                "Contribuția la dezbaterea și avizarea proiectului de dezvoltare instituțională, a planurilor manageriale, regulamentelor și ofertei educaționale.",
                "Participarea la alegerea reprezentanților personalului didactic și la formularea propunerilor privind comisiile, activitățile și măsurile instituționale.",
                "Asumarea și aplicarea hotărârilor adoptate în limitele competențelor consiliului profesoral.",
              },
            },
          },
        },
        {
          .id = "class_council",
          .title = "Consiliul clasei",
          .source = "ROFUIP, art. 57–59",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Consiliul clasei",
              .summary = {
                "Participarea la analizarea periodică a progresului școlar și a comportamentului elevilor clasei și la stabilirea, împreună cu dirigintele, a măsurilor educaționale comune.",
              },
              .detailed = {
                "Armonizarea cerințelor educaționale formulate la disciplinele predate în clasă și corelarea programării evaluărilor, pentru evitarea supraîncărcării elevilor.",
                "Identificarea elevilor cu dificultăți de învățare sau cu potențial de performanță și propunerea de programe de sprijin, activități remediale ori de pregătire suplimentară.",
                "Analizarea conduitei elevilor și contribuția la stabilirea mediilor la purtare și a sancțiunilor propuse, în conformitate cu Statutul elevului și regulamentul intern.",
                "Colaborarea cu dirigintele, reprezentantul părinților și consilierul școlar pentru adaptarea demersului didactic la nevoile elevilor cu cerințe educaționale speciale.",
              },
            },
          },
        },
        {
          .id = "educational_coordinator",
          .title = "Coordonator pentru proiecte și programe educative școlare și extrașcolare",
          .source = "ROFUIP, art. 60–62",
          .variants = {
            {
              .key = "coordinator",
              .label = "Coordonator",
              .groupTitle = "Coordonator pentru proiecte și programe educative",
              .summary = {
                "Coordonarea proiectării, organizării și evaluării activităților educative școlare și extrașcolare, în colaborare cu diriginții, consiliul școlar al elevilor, părinții și partenerii.",
              },
              .detailed = {
                "Elaborarea proiectului programului educativ al unității și a calendarului activităților educative școlare și extrașcolare, supuse aprobării consiliului de administrație.",
                "Organizarea și monitorizarea programelor naționale cu specific educativ, a concursurilor, festivalurilor și a activităților din săptămânile tematice ale anului școlar.",
                "Sprijinirea activității consiliului școlar al elevilor și a inițiativelor de voluntariat, prin consiliere, facilitarea dialogului cu conducerea și promovarea participării civice.",
                "Inițierea și gestionarea acordurilor de parteneriat educațional cu instituții, organizații neguvernamentale și autorități locale pentru derularea proiectelor educative.",
                "Întocmirea analizei semestriale și a raportului anual privind activitatea educativă școlară și extrașcolară, prezentate în consiliul profesoral și în consiliul de administrație.",
                "Facilitarea implementării programelor de educație pentru sănătate, educație rutieră și prevenire a violenței, a consumului de droguri și a abandonului școlar, în colaborare cu instituțiile abilitate.",
              },
            },
          },
        },
        {
          .id = "european_coordinator",
          .title = "Coordonator pentru proiecte educaționale europene",
          .source = "ROFUIP, art. 60 și atribuțiile coordonatorului pentru proiecte europene",
          .variants = {
            {
              .key = "coordinator",
              .label = "Coordonator",
              .groupTitle = "Coordonator pentru proiecte educaționale europene",
              .summary = {
                "Coordonarea inițierii, implementării și raportării proiectelor educaționale europene ale unității, cu informarea personalului, sprijinirea echipelor de proiect și diseminarea rezultatelor.",
              },
              .detailed = {
                "Informarea cadrelor didactice și a elevilor cu privire la apelurile de proiecte Erasmus+, eTwinning și alte programe europene, la criteriile de eligibilitate și la termenele de depunere.",
                "Elaborarea, împreună cu echipa de proiect, a candidaturilor și a planului Erasmus al unității, în corelare cu nevoile identificate și cu obiectivele proiectului de dezvoltare instituțională.",
                "Organizarea selecției participanților la mobilități pe baza unor criterii transparente și asigurarea pregătirii lingvistice, culturale și pedagogice a acestora.",
                "Monitorizarea derulării activităților de proiect în raport cu calendarul, bugetul și indicatorii asumați prin contractul de finanțare.",
                "Gestionarea documentației de proiect – contracte, acorduri de mobilitate, dovezi ale activităților – și întocmirea rapoartelor intermediare și finale către ANPCDEFP.",
                "Diseminarea rezultatelor și a produselor proiectelor în consiliul profesoral, în comunitate și pe platformele dedicate, cu valorificarea lor în activitatea didactică curentă.",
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
              .summary = {
                "Asigurarea coordonării curente a activității structurii arondate, în baza deciziei directorului, și a legăturii operative dintre aceasta, conducerea unității și comunitatea locală.",
              },
              .detailed = {
                "Urmărirea respectării programului, a orarului și a graficului de serviciu în structura arondată și informarea operativă a conducerii asupra oricăror disfuncționalități.",
                "Comunicarea către personalul structurii a deciziilor, notelor de serviciu și informărilor conducerii și centralizarea documentelor solicitate de unitatea cu personalitate juridică.",
                "Identificarea nevoilor de dotare, reparații și întreținere a spațiilor școlare și semnalarea acestora conducerii, cu urmărirea condițiilor de siguranță și igienă pentru elevi.",
                "Menținerea relației cu părinții, autoritățile locale și partenerii din comunitate și organizarea, la nivelul structurii, a activităților educative stabilite la nivelul unității.",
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
          .source = "ROFUIP, art. 71–72",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru curriculum",
              .summary = {
                "Participarea la elaborarea ofertei curriculare a unității, la analiza programelor pentru CDEOȘ și la monitorizarea aplicării planurilor-cadru și a programelor școlare.",
              },
              .detailed = {
                "Participarea la analiza planurilor-cadru și a programelor școlare în vigoare și la formularea propunerilor privind schemele orare ale claselor.",
                "Implicarea în elaborarea ofertei de curriculum la decizia elevului din oferta școlii, în concordanță cu interesele elevilor și cu resursele unității.",
                "Analizarea programelor de opțional propuse de cadrele didactice și verificarea conformității acestora cu metodologia privind CDEOȘ.",
                "Verificarea, prin sondaj, a concordanței dintre planificările calendaristice, programele școlare și proiectarea unităților de învățare la nivelul catedrelor.",
                "Aplicarea chestionarelor de consultare a elevilor și a părinților privind opțiunile curriculare și sintetizarea răspunsurilor pentru fundamentarea ofertei.",
                "Colaborarea cu catedrele/comisiile metodice pentru corelarea disciplinelor opționale cu trunchiul comun și cu prioritățile stabilite în PDI.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil",
              .groupTitle = "Responsabil – Comisia pentru curriculum",
              .summary = {
                "Coordonarea activității comisiei pentru curriculum, a elaborării ofertei educaționale și a CDEOȘ, monitorizarea aplicării planurilor-cadru și raportarea către consiliul de administrație.",
              },
              .detailed = {
                "Elaborarea planului anual de activitate al comisiei pentru curriculum, cu stabilirea obiectivelor, a responsabilităților membrilor și a termenelor de realizare.",
                "Coordonarea elaborării ofertei educaționale a unității și a proiectului de curriculum la decizia elevului din oferta școlii, în acord cu PDI și cu nevoile comunității.",
                "Organizarea consultării elevilor, părinților și cadrelor didactice privind opțiunile curriculare și centralizarea rezultatelor în vederea stabilirii CDEOȘ.",
                "Prezentarea spre aprobare consiliului de administrație a programelor de opțional analizate în comisie, însoțite de avizele și documentele justificative necesare.",
                "Propunerea schemelor orare și a listei disciplinelor opționale pe clase, corelate cu planurile-cadru în vigoare și cu posibilitățile de încadrare ale unității.",
                "Monitorizarea aplicării planurilor-cadru și a programelor școlare la nivelul catedrelor/comisiilor metodice și semnalarea neconcordanțelor constatate.",
                "Coordonarea verificării planificărilor calendaristice și a proiectării didactice, cu formularea de recomandări adresate responsabililor de catedră.",
                "Corelarea activității comisiei cu cea a catedrelor/comisiilor metodice, a CEAC și a coordonatorului pentru proiecte și programe educative școlare și extrașcolare.",
                "Informarea cadrelor didactice privind modificările legislative și metodologice referitoare la planurile-cadru, programele și manualele școlare.",
                "Sprijinirea catedrelor în procesul de selecție a manualelor școlare și urmărirea utilizării auxiliarelor didactice cu respectarea prevederilor legale.",
                "Organizarea ședințelor comisiei, stabilirea ordinii de zi și asigurarea întocmirii proceselor-verbale și a gestionării dosarului comisiei.",
                "Întocmirea rapoartelor semestriale și anuale privind implementarea curriculumului și prezentarea concluziilor în consiliul profesoral și în consiliul de administrație.",
                "Sprijinirea elaborării curriculumului adaptat pentru elevii cu CES, în colaborare cu profesorii de sprijin, consilierul școlar și cadrele didactice ale clasei.",
              },
            },
          },
        },
        {
          .id = "ceac",
          .title = "Comisia de evaluare și asigurare a calității – CEAC",
          .source = "ROFUIP, art. 71–72; legislația calității",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – CEAC",
              .summary = {
                "Participarea la evaluarea internă a calității, la elaborarea și revizuirea procedurilor operaționale și la întocmirea raportului anual de evaluare internă.",
              },
              .detailed = {
                "Participarea la elaborarea și aplicarea instrumentelor de evaluare internă – chestionare, fișe de observare, ghiduri de interviu – adresate elevilor, părinților și personalului.",
                "Colectarea și organizarea dovezilor privind îndeplinirea descriptorilor și a standardelor de calitate pentru domeniul sau criteriul repartizat în cadrul comisiei.",
                "Implicarea în elaborarea, revizuirea și difuzarea procedurilor operaționale ale unității și urmărirea respectării acestora în activitatea curentă.",
                "Realizarea de asistențe la ore și de analize ale documentelor școlare, conform graficului comisiei, și consemnarea constatărilor în rapoartele de monitorizare.",
                "Colaborarea la redactarea raportului anual de evaluare internă și la formularea măsurilor cuprinse în planul de îmbunătățire a calității educației.",
              },
            },
            {
              .key = "responsible",
              .label = "Coordonator / responsabil",
              .groupTitle = "Coordonator – CEAC",
              .summary = {
                "Coordonarea activității CEAC, a procesului de autoevaluare instituțională și a elaborării raportului anual de evaluare internă și a planului de îmbunătățire a calității.",
              },
              .detailed = {
                "Elaborarea planului operațional anual al CEAC și repartizarea sarcinilor pe membri, în corelare cu obiectivele din PDI și cu standardele de calitate în vigoare.",
                "Coordonarea procesului de autoevaluare instituțională și a colectării dovezilor, cu verificarea relevanței și a completitudinii acestora pe domenii și criterii.",
                "Organizarea elaborării și revizuirii procedurilor operaționale, în colaborare cu comisia SCIM, și monitorizarea aplicării lor la nivelul compartimentelor.",
                "Întocmirea raportului anual de evaluare internă, prezentarea acestuia în consiliul profesoral și în consiliul de administrație și asigurarea publicării sale.",
                "Monitorizarea implementării planului de îmbunătățire a calității și raportarea periodică către conducerea unității a stadiului măsurilor stabilite.",
                "Pregătirea documentației și colaborarea cu evaluatorii externi în cadrul vizitelor de evaluare externă, de monitorizare sau de acreditare a unității.",
              },
            },
          },
        },
        {
          .id = "ssm",
          .title = "Comisia de securitate și sănătate în muncă și pentru situații de urgență",
          .source = "ROFUIP, art. 71–72; legislația SSM/SU",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia SSM și pentru situații de urgență",
              .summary = {
                "Participarea la identificarea riscurilor de accidentare și îmbolnăvire, la instruirea elevilor în domeniul SSM și SU și la desfășurarea exercițiilor de evacuare.",
              },
              .detailed = {
                "Efectuarea instructajelor de securitate și sănătate în muncă și pentru situații de urgență cu elevii și consemnarea acestora în fișele de instruire colectivă.",
                "Identificarea și semnalarea către conducere a riscurilor din săli de clasă, laboratoare, ateliere și spații comune, cu propunerea de măsuri de remediere.",
                "Implicarea în organizarea exercițiilor de evacuare în caz de incendiu sau cutremur și în analiza modului de desfășurare a acestora.",
                "Urmărirea respectării normelor de securitate în timpul activităților didactice și extrașcolare și informarea elevilor privind conduita în situații de urgență.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia SSM și pentru situații de urgență",
              .summary = {
                "Coordonarea activității comisiei SSM și pentru situații de urgență, a planificării instruirilor și exercițiilor de evacuare, a evaluării riscurilor și a raportării către conducere.",
              },
              .detailed = {
                "Elaborarea planului anual de activitate al comisiei și a graficului de instruiri și exerciții, în colaborare cu lucrătorul desemnat SSM și cadrul tehnic PSI.",
                "Gestionarea actualizării planurilor de evacuare, a instrucțiunilor proprii și a evidenței instruirilor personalului și elevilor, conform legislației SSM/SU.",
                "Organizarea exercițiilor de alarmare și evacuare, monitorizarea desfășurării acestora și întocmirea proceselor-verbale și a rapoartelor de analiză.",
                "Analizarea evaluării riscurilor de accidentare și îmbolnăvire profesională și propunerea către consiliul de administrație a măsurilor de prevenire și protecție.",
                "Colaborarea cu inspectoratul pentru situații de urgență și cu serviciul de medicina muncii și informarea periodică a conducerii privind securitatea în unitate.",
              },
            },
          },
        },
        {
          .id = "scim",
          .title = "Comisia pentru control managerial intern – SCIM",
          .source = "ROFUIP, art. 71–72; standardele SCIM",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru control managerial intern",
              .summary = {
                "Participarea la implementarea și dezvoltarea sistemului de control intern managerial, prin identificarea riscurilor, elaborarea procedurilor și monitorizarea aplicării standardelor SCIM.",
              },
              .detailed = {
                "Participarea la elaborarea și actualizarea programului de dezvoltare a sistemului de control intern managerial, în concordanță cu standardele aplicabile unității de învățământ.",
                "Identificarea riscurilor asociate activităților din aria de responsabilitate și contribuția la completarea formularelor de alertă la risc și a registrului riscurilor.",
                "Elaborarea și revizuirea procedurilor de sistem și operaționale pentru activitățile din aria de responsabilitate, conform structurii și formatului stabilite la nivelul unității.",
                "Implicarea în autoevaluarea anuală a sistemului de control intern managerial, prin completarea chestionarelor și furnizarea informațiilor solicitate în ședințele comisiei.",
                "Aplicarea procedurilor aprobate în activitatea curentă, semnalarea disfuncționalităților constatate și formularea de propuneri pentru îmbunătățirea controlului intern.",
              },
            },
            {
              .key = "responsible",
              .label = "Președinte / coordonator",
              .groupTitle = "Coordonator – Comisia pentru control managerial intern",
              .summary = {
                "Coordonarea implementării sistemului de control intern managerial, prin planificarea activității comisiei, gestionarea riscurilor, avizarea procedurilor și raportarea stadiului către conducere.",
              },
              .detailed = {
                "Elaborarea programului anual de dezvoltare a sistemului de control intern managerial, cu precizarea obiectivelor, acțiunilor, responsabililor și termenelor de realizare.",
                "Convocarea și conducerea ședințelor comisiei, stabilirea ordinii de zi și consemnarea deciziilor adoptate în procese-verbale și în registrul de evidență al comisiei.",
                "Organizarea procesului de gestionare a riscurilor la nivelul unității, cu centralizarea riscurilor identificate și stabilirea măsurilor de control pentru riscurile semnificative.",
                "Verificarea conformității procedurilor elaborate de compartimente și comisii, avizarea acestora și asigurarea difuzării versiunilor aprobate către personalul implicat.",
                "Monitorizarea stadiului de implementare a standardelor de control intern managerial și coordonarea autoevaluării anuale a sistemului la nivelul unității de învățământ.",
                "Întocmirea situațiilor centralizatoare semestriale și anuale privind stadiul implementării SCIM și a rapoartelor de activitate prezentate consiliului de administrație.",
              },
            },
          },
        },
        {
          .id = "violence",
          .title = "Comisia pentru prevenirea violenței, corupției și discriminării",
          .source = "ROFUIP, art. 71–72; procedurile privind violența",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru prevenirea violenței, corupției și discriminării",
              .summary = {
                "Participarea la prevenirea și combaterea violenței, a faptelor de corupție și a discriminării în mediul școlar, prin acțiuni de informare, monitorizare și promovare a interculturalității.",
              },
              .detailed = {
                "Participarea la elaborarea planului operațional al comisiei și la stabilirea acțiunilor de prevenire a violenței, a bullyingului și a discriminării, adaptate specificului unității.",
                "Organizarea de activități de informare și conștientizare pentru elevi, părinți și personal privind violența, bullyingul, corupția și discriminarea, în colaborare cu profesorii diriginți.",
                "Semnalarea situațiilor de violență, intimidare sau discriminare observate și aplicarea etapelor prevăzute de procedura de management al cazurilor de violență a unității.",
                "Implicarea în analiza incidentelor raportate, în consemnarea acestora în registrul de evidență și în propunerea măsurilor educative și de sprijin pentru elevii implicați.",
                "Promovarea interculturalității, a respectului față de diversitate și a comportamentelor bazate pe integritate prin proiecte, dezbateri și activități educative la nivelul claselor.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia pentru prevenirea violenței, corupției și discriminării",
              .summary = {
                "Coordonarea activității comisiei, prin planificarea acțiunilor de prevenire a violenței, corupției și discriminării, gestionarea cazurilor semnalate și raportarea situației către conducere și ISJ.",
              },
              .detailed = {
                "Elaborarea planului anual de activitate al comisiei, pe baza analizei incidentelor consemnate în anul școlar anterior, cu stabilirea acțiunilor, responsabililor și termenelor.",
                "Actualizarea procedurii de management al cazurilor de violență și a procedurilor de semnalare a faptelor de corupție și discriminare, în acord cu ROF și legislația în vigoare.",
                "Conducerea intervenției în cazurile de violență semnalate, în colaborare cu grupul de acțiune antibullying, consilierul școlar, părinții și, după caz, poliția de proximitate.",
                "Gestionarea registrului de evidență a incidentelor și asigurarea raportării periodice a situației cazurilor de violență către conducerea unității și inspectoratul școlar.",
                "Organizarea campaniilor de prevenire și a activităților de promovare a interculturalității, în parteneriat cu poliția de proximitate, CJRAE, autoritățile locale și ONG-uri.",
                "Întocmirea rapoartelor semestriale ale comisiei și prezentarea lor în consiliul profesoral și în consiliul de administrație, însoțite de propuneri de ameliorare a climatului școlar.",
              },
            },
          },
        },
        {
          .id = "training",
          .title = "Comisia pentru formare și dezvoltare în cariera didactică",
          .source = "ROFUIP, art. 71–72; metodologia carierei didactice",
          .variants = {
            {
              .key = "member",
              .label = "Membru",
              .groupTitle = "Membru – Comisia pentru formare și dezvoltare în cariera didactică",
              .summary = {
                "Participarea la identificarea nevoilor de formare ale personalului didactic, la informarea privind oferta de formare continuă și la monitorizarea parcursului de dezvoltare profesională din unitate.",
              },
              .detailed = {
                "Aplicarea chestionarelor de analiză a nevoilor de formare și centralizarea rezultatelor pentru fundamentarea planului de formare continuă al unității de învățământ.",
                "Informarea colegilor privind programele de formare acreditate, cursurile oferite de CCD și activitățile metodice și științifice organizate la nivel local și județean.",
                "Actualizarea bazei de date privind participarea cadrelor didactice la formare, creditele profesionale transferabile acumulate și gradele didactice obținute.",
                "Sprijinirea cadrelor didactice debutante în pregătirea pentru examenul de definitivare în învățământ, prin consiliere, interasistențe și exemple de bune practici.",
                "Contribuția la organizarea activităților metodice, a lecțiilor deschise și a sesiunilor de diseminare a cunoștințelor dobândite în cadrul programelor de formare.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia pentru formare și dezvoltare în cariera didactică",
              .summary = {
                "Coordonarea formării continue și a dezvoltării profesionale la nivelul unității, prin analiza nevoilor de formare, elaborarea planului de formare și monitorizarea evoluției în cariera didactică.",
              },
              .detailed = {
                "Elaborarea planului anual de formare și dezvoltare profesională, pe baza analizei nevoilor de formare și a priorităților stabilite în proiectul de dezvoltare instituțională.",
                "Organizarea procesului de analiză a nevoilor de formare ale personalului didactic și corelarea rezultatelor cu oferta CCD și a altor furnizori de formare acreditați.",
                "Monitorizarea acumulării creditelor profesionale transferabile și a parcursului cadrelor didactice în vederea obținerii definitivării și a gradelor didactice II și I.",
                "Asigurarea informării cadrelor didactice privind calendarul, condițiile de înscriere și documentele necesare pentru definitivare și pentru obținerea gradelor didactice.",
                "Propunerea profesorilor mentori pentru cadrele didactice debutante și sprijinirea organizării inspecțiilor curente și speciale în vederea obținerii gradelor didactice.",
                "Întocmirea rapoartelor semestriale privind activitatea de formare continuă și prezentarea concluziilor în consiliul profesoral, împreună cu propuneri de dezvoltare profesională.",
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
              .summary = {
                "Participarea la primirea și verificarea dosarelor de bursă, la stabilirea listelor de beneficiari conform criteriilor metodologiei și la monitorizarea menținerii dreptului la bursă.",
              },
              .detailed = {
                "Verificarea conformității dosarelor depuse de elevi sau de părinți/reprezentanții legali și a documentelor justificative pentru fiecare categorie de bursă.",
                "Analizarea situației școlare și a mediilor elevilor, în vederea întocmirii listelor nominale cu beneficiarii burselor de merit și de studiu.",
                "Implicarea în informarea elevilor și a părinților privind tipurile de burse, criteriile de acordare, calendarul de depunere a dosarelor și actele necesare.",
                "Monitorizarea frecvenței și a conduitei elevilor bursieri, pe baza datelor transmise de diriginți, pentru menținerea sau suspendarea dreptului la bursă.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia de management al burselor",
              .summary = {
                "Coordonarea activității comisiei de burse, de la stabilirea calendarului și a criteriilor specifice aprobate de consiliul de administrație până la validarea listelor, contestații și raportare.",
              },
              .detailed = {
                "Elaborarea calendarului de depunere și analiză a dosarelor și a procedurii interne de acordare a burselor, cu supunerea criteriilor specifice spre aprobarea consiliului de administrație.",
                "Prezentarea listelor de beneficiari spre aprobare consiliului de administrație și asigurarea afișării acestora cu respectarea protecției datelor cu caracter personal.",
                "Organizarea soluționării contestațiilor privind acordarea burselor și redactarea proceselor-verbale ale ședințelor comisiei.",
                "Colaborarea cu secretariatul și compartimentul financiar-contabil pentru actualizarea lunară a situației bursierilor și întocmirea rapoartelor privind acordarea burselor.",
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
              .summary = {
                "Participarea la inventarierea anuală a patrimoniului, la recepția bunurilor achiziționate sau primite și la propunerile de casare, cu consemnarea constatărilor în documentele prevăzute de lege.",
              },
              .detailed = {
                "Realizarea inventarierii faptice a bunurilor din sălile de clasă, laboratoare, cabinete și spații administrative și consemnarea cantităților constatate în listele de inventariere.",
                "Verificarea cantitativă și calitativă a bunurilor și materialelor recepționate, prin raportare la documentele de livrare, și semnarea procesului-verbal de recepție.",
                "Identificarea bunurilor degradate, uzate fizic sau moral ori fără utilitate și contribuția la întocmirea propunerilor de casare sau de declasare.",
              },
            },
            {
              .key = "responsible",
              .label = "Președinte / responsabil",
              .groupTitle = "Coordonator – comisie de inventariere/recepție/casare",
              .summary = {
                "Coordonarea comisiei de inventariere, recepție sau casare, cu repartizarea sarcinilor, supravegherea operațiunilor conform legislației financiar-contabile și semnarea documentelor finale.",
              },
              .detailed = {
                "Planificarea operațiunilor de inventariere pe gestiuni și spații, cu stabilirea echipelor, a termenelor și a documentelor de lucru, potrivit deciziei conducătorului unității.",
                "Organizarea recepției bunurilor, lucrărilor sau serviciilor, cu verificarea concordanței dintre contract, documentele de însoțire și cantitățile efectiv livrate.",
                "Întocmirea procesului-verbal de inventariere, cu evidențierea plusurilor, lipsurilor și bunurilor deteriorate și formularea propunerilor de regularizare către conducerea unității.",
                "Gestionarea procedurii de casare, de la analiza propunerilor primite la întocmirea procesului-verbal de scoatere din funcțiune, supus aprobării ordonatorului de credite.",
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
              .summary = {
                "Participarea la elaborarea orarului școlii și a graficului serviciului pe școală, cu respectarea planurilor-cadru, a normelor igienico-sanitare și a disponibilității spațiilor.",
              },
              .detailed = {
                "Colectarea datelor privind încadrarea cadrelor didactice, planurile-cadru și spațiile disponibile, necesare întocmirii orarului pe clase și pe profesori.",
                "Verificarea orarului propus din perspectiva curbei de efort a elevilor, a alternanței disciplinelor și a evitării suprapunerilor de săli și de cadre didactice.",
                "Contribuția la întocmirea graficului serviciului pe școală al cadrelor didactice, cu repartizarea echilibrată a zilelor și a punctelor de supraveghere.",
                "Actualizarea orarului și a graficului de serviciu la modificarea încadrării, la absența unor cadre didactice sau la schimbarea programului unității.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia pentru orar și serviciul pe școală",
              .summary = {
                "Coordonarea elaborării, aprobării și afișării orarului și a graficului serviciului pe școală, precum și monitorizarea respectării acestora și propunerea ajustărilor necesare.",
              },
              .detailed = {
                "Planificarea etapelor de elaborare a orarului, cu stabilirea termenelor și a sarcinilor membrilor comisiei, în corelare cu încadrarea aprobată și cu structura anului școlar.",
                "Prezentarea proiectului de orar și a graficului serviciului pe școală spre aprobare consiliului de administrație și comunicarea acestora către profesori, elevi și părinți.",
                "Elaborarea atribuțiilor profesorului de serviciu, în acord cu ROF, și monitorizarea modului de efectuare a serviciului și de completare a registrului de serviciu.",
                "Organizarea suplinirii orelor în cazul absenței cadrelor didactice, evidența modificărilor de orar și raportarea semestrială a activității comisiei către conducere.",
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
              .summary = {
                "Participarea la activitățile de înscriere, admitere și echivalare desfășurate în unitate, prin informarea candidaților, primirea și verificarea dosarelor și introducerea corectă a datelor.",
              },
              .detailed = {
                "Informarea părinților și a candidaților privind calendarul, etapele, documentele necesare și criteriile de departajare prevăzute de metodologiile în vigoare.",
                "Primirea, verificarea și înregistrarea cererilor-tip și a dosarelor de înscriere, cu validarea datelor introduse în aplicația informatică dedicată.",
                "Analizarea situațiilor școlare în vederea echivalării studiilor sau a transferului și contribuția la stabilirea disciplinelor pentru examenele de diferență.",
                "Asigurarea confidențialității datelor personale ale candidaților și respectarea strictă a termenelor și a procedurilor stabilite prin calendarul aprobat.",
              },
            },
            {
              .key = "responsible",
              .label = "Președinte / coordonator",
              .groupTitle = "Coordonator – comisie de înscriere/admitere/echivalare",
              .summary = {
                "Coordonarea comisiei de înscriere, admitere sau echivalare, cu organizarea etapelor prevăzute de metodologie, validarea rezultatelor și raportarea către inspectoratul școlar județean.",
              },
              .detailed = {
                "Repartizarea sarcinilor între membrii comisiei și organizarea programului de lucru cu publicul, în acord cu calendarul stabilit de minister și de ISJ.",
                "Verificarea corectitudinii datelor din dosare și din aplicația informatică și asumarea, prin semnătură, a listelor de candidați înscriși sau admiși.",
                "Coordonarea analizei dosarelor de echivalare și transfer, cu stabilirea programului examenelor de diferență și a comisiilor de evaluare, potrivit regulamentelor.",
                "Întocmirea rapoartelor și a situațiilor statistice solicitate de ISJ, precum și gestionarea contestațiilor sau a solicitărilor de clarificare ale părinților.",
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
              .summary = {
                "Proiectarea și desfășurarea activităților din programele Școala Altfel și Săptămâna Verde pentru clasa coordonată, pe baza propunerilor elevilor și părinților și împreună cu partenerii educaționali.",
              },
              .detailed = {
                "Consultarea elevilor și a părinților pentru identificarea temelor de interes și propunerea de activități nonformale adaptate vârstei și particularităților clasei.",
                "Organizarea activităților educative, culturale, sportive, de voluntariat sau de educație ecologică, cu respectarea normelor de siguranță și a acordurilor părinților.",
                "Însoțirea și supravegherea elevilor pe parcursul activităților din afara unității și colaborarea cu instituțiile partenere pentru desfășurarea acestora.",
                "Aplicarea instrumentelor de evaluare a activităților, colectarea feedbackului elevilor și realizarea portofoliului cu dovezile desfășurării acestora.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea programelor Școala Altfel / Săptămâna Verde",
              .summary = {
                "Coordonarea planificării, desfășurării și evaluării programelor Școala Altfel și Săptămâna Verde la nivelul unității, cu corelarea propunerilor claselor și raportarea rezultatelor.",
              },
              .detailed = {
                "Elaborarea programului de activități la nivelul unității, pe baza propunerilor diriginților, elevilor și părinților, și supunerea acestuia spre aprobare consiliului de administrație.",
                "Propunerea perioadelor de desfășurare a programelor, în acord cu structura anului școlar, după consultarea consiliului școlar al elevilor și a reprezentanților părinților.",
                "Încheierea acordurilor de parteneriat cu instituții culturale, organizații neguvernamentale, autorități locale și agenți economici pentru diversificarea activităților.",
                "Monitorizarea desfășurării activităților, a prezenței elevilor și a respectării măsurilor de siguranță și de instruire pentru deplasările organizate în afara școlii.",
                "Centralizarea chestionarelor de evaluare și elaborarea raportului final privind programele, cu identificarea exemplelor de bună practică și a direcțiilor de îmbunătățire.",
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
              .summary = {
                "Participarea la stabilirea necesarului de manuale școlare, la recepția, distribuirea și recuperarea acestora, precum și la evidența resurselor didactice puse la dispoziția elevilor.",
              },
              .detailed = {
                "Centralizarea opțiunilor cadrelor didactice privind manualele selectate din catalogul aprobat și a numărului de elevi, pentru fundamentarea comenzii unității.",
                "Implicarea în recepția manualelor livrate și în verificarea titlurilor și a cantităților primite în raport cu comanda transmisă de unitate.",
                "Distribuirea manualelor către clase pe bază de semnătură și completarea evidenței privind starea fizică a acestora la primire și la restituire.",
                "Sprijinirea diriginților în informarea elevilor și a părinților cu privire la obligația de păstrare a manualelor și la regimul auxiliarelor didactice.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Responsabil – Comisia pentru manuale și resurse școlare",
              .summary = {
                "Coordonarea procesului de asigurare a manualelor și resurselor școlare, de la fundamentarea comenzii și recepție până la distribuire, recuperare și raportarea situației către ISJ.",
              },
              .detailed = {
                "Planificarea activității comisiei și stabilirea, împreună cu catedrele metodice, a calendarului de selecție a manualelor și de transmitere a comenzii.",
                "Validarea comenzii de manuale pe discipline și ani de studiu și transmiterea acesteia în termenele stabilite de inspectoratul școlar județean.",
                "Monitorizarea stării manualelor aflate în folosința elevilor și aplicarea prevederilor privind recuperarea sau înlocuirea exemplarelor pierdute ori deteriorate.",
                "Întocmirea situațiilor privind necesarul, stocul și redistribuirea manualelor și a rapoartelor de activitate prezentate conducerii și consiliului de administrație.",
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
              .summary = {
                "Participarea la monitorizarea periodică a frecvenței elevilor, la identificarea timpurie a riscului de absenteism și abandon școlar și la aplicarea măsurilor de prevenire stabilite în unitate.",
              },
              .detailed = {
                "Centralizarea lunară a absențelor consemnate în cataloage și semnalarea către diriginți și conducerea unității a elevilor care depășesc pragurile stabilite prin ROF.",
                "Identificarea elevilor aflați în risc de absenteism sau abandon școlar și completarea fișelor de monitorizare, pe baza datelor furnizate de diriginți și de consilierul școlar.",
                "Participarea la întâlnirile cu elevii și cu părinții/reprezentanții legali ai acestora pentru analizarea cauzelor absențelor și stabilirea unor măsuri de sprijin adecvate.",
                "Implicarea în aplicarea planurilor individualizate de intervenție, în colaborare cu consilierul școlar, mediatorul școlar și serviciile de asistență socială.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea monitorizării frecvenței și prevenirii abandonului",
              .summary = {
                "Coordonarea activității de monitorizare a frecvenței și de prevenire a abandonului școlar, prin planificarea intervențiilor, analiza periodică a datelor și raportarea situației către conducere și ISJ.",
              },
              .detailed = {
                "Elaborarea planului anual de prevenire a absenteismului și abandonului școlar, cu stabilirea obiectivelor, a responsabilităților, a termenelor și a indicatorilor de monitorizare.",
                "Coordonarea colectării și analizei lunare a datelor privind frecvența elevilor și întocmirea situațiilor statistice solicitate de conducerea unității și de inspectoratul școlar.",
                "Organizarea colaborării dintre diriginți, consilierul școlar, mediatorul școlar, CJRAE și autoritățile locale pentru intervenția în cazurile cu risc ridicat de abandon.",
                "Propunerea către consiliul profesoral și consiliul de administrație a măsurilor de sprijin educațional, remedial și social pentru elevii aflați în risc de abandon școlar.",
                "Întocmirea rapoartelor semestriale privind frecvența și abandonul școlar, cu analiza eficienței măsurilor aplicate și formularea recomandărilor pentru anul școlar următor.",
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
              .summary = {
                "Participarea la elaborarea și revizuirea PDI/PAS, a ROF și a ROI, prin colectarea datelor, redactarea secțiunilor repartizate și corelarea prevederilor cu legislația în vigoare și cu nevoile unității.",
              },
              .detailed = {
                "Colectarea și analizarea datelor necesare diagnozei mediului intern și extern al unității, inclusiv prin analiza SWOT și PESTE, pentru fundamentarea PDI/PAS.",
                "Redactarea secțiunilor repartizate din ROF și ROI, cu corelarea prevederilor cu ROFUIP, Statutul elevului, Legea nr. 198/2023 și legislația muncii.",
                "Participarea la consultarea elevilor, părinților și personalului asupra proiectelor de documente și centralizarea propunerilor și observațiilor formulate.",
                "Verificarea concordanței documentelor instituționale cu modificările legislative intervenite și semnalarea prevederilor care necesită actualizare.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea elaborării și revizuirii documentelor instituționale",
              .summary = {
                "Coordonarea echipei de elaborare și revizuire a PDI/PAS, ROF și ROI, prin planificarea etapelor, repartizarea sarcinilor, integrarea contribuțiilor și prezentarea documentelor spre aprobare.",
              },
              .detailed = {
                "Elaborarea calendarului de lucru al echipei și repartizarea sarcinilor de documentare, analiză și redactare între membri, în funcție de competențele și atribuțiile acestora.",
                "Coordonarea diagnozei instituționale și a formulării viziunii, misiunii, țintelor și opțiunilor strategice din proiectul de dezvoltare instituțională.",
                "Integrarea contribuțiilor membrilor echipei într-o formă unitară și coerentă și asigurarea concordanței documentelor cu ROFUIP și cu celelalte acte normative aplicabile.",
                "Organizarea consultării consiliului profesoral, a consiliului reprezentativ al părinților, a consiliului școlar al elevilor și a organizațiilor sindicale asupra proiectelor de documente.",
                "Prezentarea documentelor finalizate spre aprobare consiliului de administrație, aducerea lor la cunoștința personalului, elevilor și părinților și monitorizarea aplicării acestora.",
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
              .summary = {
                "Participarea la evaluarea anuală a personalului, prin analizarea fișelor de autoevaluare și a documentelor justificative, acordarea punctajelor pe criterii și consemnarea acestora în procese-verbale.",
              },
              .detailed = {
                "Analizarea fișelor de autoevaluare completate de cadrele didactice și verificarea concordanței punctajelor propuse cu documentele justificative din portofoliul profesional.",
                "Acordarea punctajelor pe fiecare criteriu din fișa de evaluare, pe baza dovezilor prezentate, a observațiilor directe și a atribuțiilor prevăzute în fișa postului.",
                "Participarea la ședințele de evaluare, la discutarea punctajelor cu persoanele evaluate și la consemnarea propunerilor de calificative în procesele-verbale ale comisiei.",
                "Respectarea confidențialității datelor personale și a imparțialității în procesul de evaluare și semnalarea eventualelor situații de conflict de interese.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea evaluării anuale a personalului",
              .summary = {
                "Coordonarea evaluării anuale a personalului, de la informarea privind metodologia și calendarul până la centralizarea punctajelor și înaintarea propunerilor de calificative spre validare.",
              },
              .detailed = {
                "Informarea personalului cu privire la metodologia de evaluare, fișele de evaluare aprobate, calendarul etapelor și documentele justificative care trebuie depuse.",
                "Repartizarea dosarelor între membrii comisiei și monitorizarea respectării termenelor, a criteriilor și a unității de apreciere în acordarea punctajelor.",
                "Centralizarea fișelor de evaluare, întocmirea proceselor-verbale ale ședințelor și înaintarea situației centralizatoare a punctajelor spre validare consiliului de administrație.",
                "Gestionarea contestațiilor formulate, prin transmiterea acestora structurii competente și punerea la dispoziție a documentelor de evaluare și a argumentelor punctajelor acordate.",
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
              .summary = {
                "Participarea la cercetarea disciplinară sau la analiza unor situații sesizate, prin examinarea documentelor, audierea părților și a martorilor și contribuția la redactarea raportului comisiei.",
              },
              .detailed = {
                "Analizarea sesizării și a documentelor aferente cazului și stabilirea, împreună cu ceilalți membri, a aspectelor care trebuie clarificate prin cercetare.",
                "Participarea la audierea persoanei cercetate, a martorilor și a altor persoane implicate și consemnarea declarațiilor în procese-verbale semnate de cei audiați.",
                "Examinarea probelor și a apărărilor formulate de persoana cercetată, cu respectarea dreptului la apărare, a imparțialității și a confidențialității.",
                "Colaborarea cu ceilalți membri la formularea concluziilor și la redactarea raportului comisiei, cu propunerea motivată a măsurii sau a soluției considerate adecvate.",
              },
            },
            {
              .key = "responsible",
              .label = "Președinte / coordonator",
              .groupTitle = "Coordonarea comisiei de cercetare/analiză",
              .summary = {
                "Coordonarea comisiei de cercetare disciplinară sau de analiză, prin planificarea etapelor cercetării, convocarea părților, respectarea procedurii legale și întocmirea raportului final.",
              },
              .detailed = {
                "Planificarea etapelor cercetării și a termenelor de desfășurare, în conformitate cu Legea nr. 198/2023, legislația muncii și decizia de constituire a comisiei.",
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
              .summary = {
                "Contribuția la promovarea imaginii unității și a ofertei educaționale, prin realizarea de materiale informative, actualizarea site-ului și a paginilor oficiale și participarea la acțiuni de promovare.",
              },
              .detailed = {
                "Redactarea de știri, anunțuri și articole despre activitățile și proiectele unității și despre participarea elevilor la concursuri, destinate site-ului și paginilor oficiale.",
                "Realizarea de fotografii, materiale video, afișe, pliante și prezentări pentru promovarea ofertei educaționale, cu respectarea identității vizuale a unității.",
                "Participarea la zilele porților deschise, la târgurile ofertelor educaționale și la prezentările organizate pentru viitorii elevi și părinții acestora.",
                "Aplicarea prevederilor privind protecția datelor cu caracter personal, prin utilizarea imaginilor elevilor numai pe baza acordului scris al părinților/reprezentanților legali.",
              },
            },
            {
              .key = "responsible",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea comunicării și imaginii instituționale",
              .summary = {
                "Coordonarea comunicării instituționale și a promovării ofertei educaționale, prin elaborarea planului de comunicare, administrarea site-ului și a paginilor oficiale și protecția datelor personale.",
              },
              .detailed = {
                "Elaborarea planului anual de comunicare și promovare a unității, cu stabilirea publicului-țintă, a canalelor, a activităților, a responsabililor și a calendarului de desfășurare.",
                "Administrarea site-ului unității și a paginilor oficiale de socializare, cu actualizarea periodică a informațiilor de interes public, a ofertei educaționale și a documentelor publicate.",
                "Coordonarea campaniei de promovare a ofertei educaționale, inclusiv a zilelor porților deschise, a participării la târguri educaționale și a acțiunilor în comunitatea locală.",
                "Validarea materialelor înainte de publicare și verificarea respectării GDPR, a acordurilor pentru utilizarea imaginii elevilor și a identității vizuale a unității.",
                "Asigurarea comunicării cu mass-media locală, în acord cu conducerea unității, și întocmirea raportului anual privind activitățile de comunicare și promovare desfășurate.",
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
              .summary = {
                "Supravegherea candidaților în sălile de examen, verificarea identității acestora și asigurarea desfășurării corecte a probelor scrise, cu respectarea strictă a metodologiei în vigoare.",
              },
              .detailed = {
                "Participarea la instruirea organizată de comisia de examen și semnarea declarației privind respectarea metodologiei și inexistența situațiilor de incompatibilitate.",
                "Verificarea identității candidaților la intrarea în sală, a obiectelor personale și a respectării interdicției privind materialele și dispozitivele neautorizate.",
                "Distribuirea foilor de examen și a subiectelor, supravegherea permanentă a candidaților pe durata probei și consemnarea oricăror incidente în procesul-verbal al sălii.",
                "Preluarea lucrărilor la finalul probei, bararea spațiilor nescrise, verificarea sigilării în prezența candidatului și predarea lucrărilor către comisie, pe bază de proces-verbal.",
              },
            },
            {
              .key = "evaluator",
              .label = "Profesor evaluator",
              .groupTitle = "Profesor evaluator – examene/evaluări naționale",
              .summary = {
                "Evaluarea lucrărilor scrise ale candidaților în centrele de evaluare sau în sistem digital, cu aplicarea riguroasă a baremului și participarea la soluționarea contestațiilor.",
              },
              .detailed = {
                "Studierea baremului de evaluare și notare și participarea la instruirea din centrul de evaluare, pentru aplicarea unitară a criteriilor de acordare a punctajelor.",
                "Evaluarea independentă a lucrărilor secretizate repartizate, cu acordarea punctajelor strict conform baremului și completarea borderourilor și a fișelor de evaluare.",
                "Participarea la reevaluarea lucrărilor cu diferențe de punctaj peste limita prevăzută de metodologie și la evaluarea lucrărilor contestate, conform procedurilor stabilite.",
                "Asigurarea confidențialității lucrărilor, a punctajelor și a datelor personale ale candidaților și respectarea regimului de incompatibilitate pe toată durata evaluării.",
              },
            },
            {
              .key = "member",
              .label = "Membru în comisie",
              .groupTitle = "Membru – comisie de examen/evaluare",
              .summary = {
                "Participarea la organizarea și desfășurarea probelor în centrul de examen, gestionarea documentelor și a lucrărilor și asigurarea securității acestora, conform metodologiei.",
              },
              .detailed = {
                "Pregătirea sălilor de examen, verificarea funcționării sistemelor de supraveghere audio-video și afișarea listelor cu repartizarea candidaților pe săli.",
                "Implicarea în primirea, multiplicarea și distribuirea subiectelor în săli, cu respectarea măsurilor de securitate și a orarului stabilit la nivel național.",
                "Centralizarea lucrărilor predate de asistenți, ambalarea acestora în plicuri sigilate și predarea lor, împreună cu documentele aferente, către centrul de evaluare.",
                "Gestionarea documentelor comisiei, introducerea datelor în aplicația informatică dedicată și afișarea rezultatelor, cu respectarea termenelor și a protecției datelor personale.",
              },
            },
            {
              .key = "president",
              .label = "Președinte / vicepreședinte / responsabil",
              .groupTitle = "Coordonare – comisie de examen/evaluare",
              .summary = {
                "Coordonarea activității comisiei de examen sau de evaluare, repartizarea atribuțiilor membrilor, asigurarea respectării metodologiei și raportarea desfășurării probelor către comisia județeană.",
              },
              .detailed = {
                "Organizarea comisiei, repartizarea sarcinilor între membri și asistenți și stabilirea graficului de desfășurare a activităților, conform calendarului examenului.",
                "Instruirea membrilor comisiei și a profesorilor asistenți privind prevederile metodologiei, atribuțiile specifice și sancțiunile aplicabile în cazul nerespectării acestora.",
                "Asigurarea securității subiectelor și a lucrărilor, controlul procedurilor de multiplicare, distribuire și sigilare și verificarea funcționării supravegherii video.",
                "Soluționarea situațiilor neprevăzute apărute pe parcursul probelor, inclusiv decizia de eliminare a candidaților care încalcă regulile, și consemnarea acestora în documentele oficiale.",
                "Întocmirea rapoartelor privind desfășurarea examenului și transmiterea documentelor, a rezultatelor și a situațiilor statistice către comisia județeană/ISJ, în termenele stabilite.",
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
              .summary = {
                "Participarea la pregătirea logistică și la desfășurarea olimpiadelor și concursurilor școlare, de la înscrierea participanților până la afișarea rezultatelor și eliberarea diplomelor.",
              },
              .detailed = {
                "Înregistrarea înscrierilor participanților, verificarea documentelor solicitate de regulament și întocmirea listelor de concurenți repartizați pe săli și pe clase.",
                "Pregătirea sălilor de concurs, a materialelor necesare și a echipamentelor pentru probele practice, cu respectarea condițiilor prevăzute de regulamentul specific.",
                "Colaborarea la multiplicarea și distribuirea subiectelor, la supravegherea concurenților și la secretizarea lucrărilor, cu păstrarea confidențialității.",
                "Sprijinirea comisiei în centralizarea punctajelor, afișarea rezultatelor și a listelor de calificare și în redactarea diplomelor și a adeverințelor de participare.",
              },
            },
            {
              .key = "coordinator",
              .label = "Responsabil / coordonator",
              .groupTitle = "Coordonarea olimpiadelor și concursurilor școlare",
              .summary = {
                "Coordonarea organizării etapelor olimpiadelor și concursurilor școlare, planificarea activităților și a resurselor, comunicarea cu ISJ și raportarea rezultatelor, conform regulamentelor în vigoare.",
              },
              .detailed = {
                "Planificarea etapelor de organizare, stabilirea calendarului intern și a responsabilităților membrilor comisiei, în acord cu regulamentul specific și cu calendarul ISJ.",
                "Propunerea componenței comisiilor de organizare, supraveghere și evaluare și instruirea membrilor cu privire la atribuțiile și procedurile aplicabile.",
                "Asigurarea condițiilor materiale și logistice pentru desfășurarea probelor, inclusiv a securității subiectelor și a lucrărilor pe întreaga durată a concursului.",
                "Supervizarea afișării rezultatelor, a înregistrării contestațiilor și a transmiterii acestora către comisia de soluționare, precum și a publicării listelor finale.",
                "Elaborarea raportului final privind desfășurarea concursului, arhivarea documentelor specifice și comunicarea rezultatelor către ISJ, unitățile participante și comunitate.",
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
              .summary = {
                "Evaluarea lucrărilor concurenților la olimpiade și concursuri școlare, conform baremului și regulamentului, și participarea la reevaluarea lucrărilor contestate și la stabilirea clasamentelor.",
              },
              .detailed = {
                "Analizarea subiectelor și a baremului împreună cu ceilalți membri ai juriului, înainte de corectare, pentru asigurarea unei interpretări unitare a criteriilor de notare.",
                "Corectarea lucrărilor secretizate repartizate, cu acordarea punctajelor pe itemi conform baremului și consemnarea acestora în borderourile de evaluare.",
                "Aplicarea grilelor și a criteriilor aprobate în evaluarea probelor practice, orale sau a proiectelor, acolo unde regulamentul concursului le prevede.",
                "Participarea la reevaluarea lucrărilor contestate, la desecretizarea lucrărilor și la semnarea proceselor-verbale de stabilire a clasamentelor.",
              },
            },
            {
              .key = "president",
              .label = "Președinte / coordonator juriu",
              .groupTitle = "Coordonator al comisiei de evaluare / juriului",
              .summary = {
                "Coordonarea activității juriului, asigurarea aplicării unitare a baremului, supervizarea soluționării contestațiilor și validarea clasamentelor finale ale concursului.",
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
              .summary = {
                "Elaborarea subiectelor și a baremelor pentru examene, evaluări, olimpiade sau concursuri, în concordanță cu programa școlară, cu obiectivele probei și cu regulamentele specifice.",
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
              .summary = {
                "Verificarea și validarea subiectelor și baremelor propuse sub aspectul corectitudinii științifice, al conformității cu programa și al clarității, cu formularea propunerilor de revizuire.",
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
          .source = "ROFUIP, art. 72; metodologia gradației de merit",
          .variants = {
            {
              .key = "yes",
              .label = "Profesor coordonator",
              .groupTitle = "Pregătirea elevilor pentru performanță la {{discipline}}",
              .summary = {
                "Identificarea elevilor cu aptitudini deosebite și pregătirea lor sistematică pentru olimpiade și concursuri școlare, prin programe diferențiate, resurse suplimentare și monitorizarea progresului.",
              },
              .detailed = {
                "Selectarea elevilor capabili de performanță pe baza evaluărilor inițiale, a rezultatelor anterioare și a observării sistematice a interesului și aptitudinilor acestora.",
                "Elaborarea unui program de pregătire suplimentară, cu tematici, seturi de probleme și resurse bibliografice corelate cu programele olimpiadelor și concursurilor școlare.",
                "Desfășurarea activităților de pregătire în afara orelor de curs, inclusiv a simulărilor în condiții de concurs și a analizei detaliate a soluțiilor și greșelilor.",
                "Monitorizarea progresului elevilor, însoțirea acestora la etapele concursurilor și colaborarea cu părinții și cu centrele de excelență pentru continuarea pregătirii.",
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
              .summary = {
                "Participarea la proiectarea, implementarea și evaluarea proiectelor și programelor educaționale ale unității, cu asumarea sarcinilor stabilite în echipa de proiect.",
              },
              .detailed = {
                "Contribuția la identificarea nevoilor educaționale ale elevilor și la formularea obiectivelor, activităților și rezultatelor așteptate ale proiectului.",
                "Desfășurarea activităților repartizate în cadrul proiectului, cu implicarea elevilor și respectarea calendarului, a bugetului și a resurselor stabilite.",
                "Completarea documentelor de proiect – liste de prezență, procese-verbale, fotografii și produse ale activităților – pentru constituirea dosarului de proiect.",
                "Implicarea în evaluarea activităților, în diseminarea rezultatelor în comunitatea școlară și în redactarea contribuțiilor la raportul final al proiectului.",
              },
            },
            {
              .key = "coordinator",
              .label = "Coordonator / responsabil",
              .groupTitle = "Coordonarea proiectelor și programelor educaționale",
              .summary = {
                "Coordonarea echipei de proiect în etapele de concepere, planificare, implementare, monitorizare și raportare, cu asigurarea corelării proiectului cu obiectivele PDI/PAS.",
              },
              .detailed = {
                "Elaborarea propunerii de proiect, cu definirea obiectivelor, a grupului-țintă, a activităților, resurselor, indicatorilor și calendarului de implementare.",
                "Constituirea echipei de proiect, repartizarea responsabilităților și coordonarea colaborării cu partenerii, elevii și părinții/reprezentanții legali.",
                "Monitorizarea implementării activităților și a utilizării resurselor, cu adoptarea măsurilor corective necesare respectării graficului stabilit.",
                "Gestionarea documentației de proiect și întocmirea rapoartelor intermediare și finale, prezentate conducerii unității și, după caz, finanțatorului.",
                "Organizarea acțiunilor de diseminare și valorizare a rezultatelor proiectului și propunerea de măsuri pentru asigurarea sustenabilității acestora.",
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
              .summary = {
                "Organizarea și desfășurarea de activități extracurriculare și extrașcolare – excursii, vizite, concursuri, acțiuni culturale și de voluntariat – corelate cu interesele elevilor.",
              },
              .detailed = {
                "Proiectarea activităților extracurriculare în acord cu programul activităților educative al unității și cu nevoile și opțiunile elevilor.",
                "Pregătirea elevilor pentru concursuri, festivaluri, expoziții și manifestări culturale, sportive sau civice și însoțirea acestora pe durata desfășurării lor.",
                "Întocmirea documentației activităților extrașcolare – acordul părinților, instruirea privind siguranța elevilor, aprobarea conducerii – conform procedurilor unității.",
                "Evaluarea impactului activităților asupra elevilor și consemnarea participării și a rezultatelor în rapoartele de activitate și în portofoliul clasei.",
              },
            },
            {
              .key = "coordinator",
              .label = "Coordonator",
              .groupTitle = "Coordonarea activităților extracurriculare și extrașcolare",
              .summary = {
                "Coordonarea planificării, organizării și evaluării activităților extracurriculare și extrașcolare, cu asigurarea corelării acestora cu oferta educațională și calendarul unității.",
              },
              .detailed = {
                "Elaborarea calendarului anual al activităților extracurriculare și extrașcolare, pe baza propunerilor diriginților, ale comisiilor metodice și ale Consiliului școlar al elevilor.",
                "Coordonarea echipelor de organizare și repartizarea sarcinilor, cu respectarea normelor de securitate și a procedurilor privind deplasarea elevilor.",
                "Asigurarea informării elevilor și a părinților/reprezentanților legali, precum și a colaborării cu instituțiile partenere implicate în desfășurarea activităților.",
                "Întocmirea rapoartelor semestriale privind activitățile extracurriculare desfășurate și propunerea de măsuri pentru creșterea participării și a calității acestora.",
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
              .label = "Mentor / îndrumător",
              .groupTitle = "Mentorat și îndrumare profesională",
              .summary = {
                "Îndrumarea și sprijinirea profesorilor debutanți sau a studenților practicanți în proiectarea, desfășurarea și evaluarea activităților didactice, în acord cu metodologiile de formare.",
              },
              .detailed = {
                "Elaborarea planului de mentorat, cu stabilirea obiectivelor, etapelor și activităților de sprijin adaptate nevoilor de dezvoltare profesională ale persoanei îndrumate.",
                "Asistarea la activitățile didactice ale cadrelor debutante sau ale studenților practicanți și acordarea unui feedback constructiv, orientat spre îmbunătățirea practicii.",
                "Consilierea persoanei îndrumate în elaborarea documentelor de proiectare, în managementul clasei și în pregătirea pentru examenul național de definitivare în învățământ.",
                "Completarea documentelor de mentorat – fișe de observare, rapoarte de progres, aprecieri finale – și colaborarea cu conducerea unității și cu instituțiile de formare.",
              },
            },
            {
              .key = "trainer",
              .label = "Formator / facilitator",
              .groupTitle = "Formare și diseminarea bunelor practici",
              .summary = {
                "Proiectarea și susținerea de activități de formare, ateliere și sesiuni de diseminare pentru cadrele didactice, cu valorificarea bunelor practici din activitatea la clasă.",
              },
              .detailed = {
                "Analizarea nevoilor de formare ale cadrelor didactice și proiectarea conținuturilor, metodelor și materialelor suport pentru sesiunile de formare.",
                "Susținerea atelierelor, cursurilor și sesiunilor de formare în cadrul unității, al cercurilor pedagogice sau al programelor derulate de CCD și ISJ.",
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
              .summary = {
                "Inițierea și derularea de parteneriate educaționale cu instituții, organizații și membri ai comunității locale, în sprijinul obiectivelor educaționale din PDI/PAS.",
              },
              .detailed = {
                "Identificarea partenerilor potriviți și elaborarea acordurilor de parteneriat, cu precizarea obiectivelor, a activităților comune și a responsabilităților părților.",
                "Organizarea activităților comune cu partenerii – autorități locale, instituții culturale, ONG-uri, agenți economici – cu participarea activă a elevilor.",
                "Colaborarea cu părinții/reprezentanții legali și cu comunitatea locală în acțiuni de voluntariat, campanii civice și proiecte de interes comunitar.",
                "Monitorizarea derulării parteneriatelor și întocmirea rapoartelor de evaluare, cu propuneri privind continuarea sau extinderea colaborării.",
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
              .summary = {
                "Elaborarea și publicarea de resurse educaționale, auxiliare didactice, articole și lucrări metodico-științifice, precum și diseminarea acestora în comunitatea profesională.",
              },
              .detailed = {
                "Realizarea de auxiliare didactice, culegeri, ghiduri sau resurse educaționale deschise, avizate ori publicate conform reglementărilor în vigoare.",
                "Publicarea de articole și studii metodico-științifice în reviste de specialitate, volume ale simpozioanelor și alte publicații cu ISBN sau ISSN.",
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
          .variants = {
            {
              .key = "yes",
              .label = "Am desfășurat",
              .groupTitle = "Evaluare și examene – {{discipline}}",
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
          .variants = {
            {
              .key = "yes",
              .label = "Am desfășurat",
              .groupTitle = "Olimpiade și concursuri – {{discipline}}",
              .summary = {
                "Pregătirea și îndrumarea elevilor și participarea la organizarea sau evaluarea olimpiadelor și concursurilor de {{discipline_lc}}.",
              },
              .detailed = {
                "Identificarea și pregătirea diferențiată a elevilor interesați de performanță la {{discipline_lc}}.",
                "Organizarea pregătirii suplimentare a elevilor pentru olimpiadele și concursurile de specialitate, pe baza programelor și a regulamentelor specifice acestora.",
                "Participarea în comisiile de organizare sau de evaluare ale olimpiadelor și concursurilor școlare la disciplina predată, conform metodologiilor aprobate.",
                "Analizarea rezultatelor obținute de elevi la olimpiade și concursuri și valorificarea concluziilor în planificarea activităților de performanță.",
              },
            },
          },
        },
        {
          .id = "discipline_resources",
          .title = "Resurse didactice de specialitate",
          .source = "Activitate documentată de utilizator",
          .variants = {
            {
              .key = "yes",
              .label = "Am realizat",
              .groupTitle = "Resurse educaționale – {{discipline}}",
              .summary = {
                "Elaborarea și utilizarea de resurse educaționale și instrumente de evaluare pentru disciplina {{discipline_lc}}, adaptate nivelului și nevoilor elevilor.",
              },
              .detailed = {
                "Elaborarea de fișe de lucru, teste, materiale suport și prezentări adaptate programei școlare a disciplinei predate și nivelului claselor.",
                "Realizarea și utilizarea de resurse educaționale digitale, simulări și aplicații interactive pentru susținerea învățării active la disciplina predată.",
                "Adaptarea resurselor didactice pentru elevii cu cerințe educaționale speciale, pentru activitățile remediale și pentru pregătirea de performanță.",
                "Sistematizarea resurselor de specialitate în portofoliul profesional și în baza de materiale a catedrei, cu partajarea lor în vederea utilizării unitare.",
              },
            },
          },
        },
        {
          .id = "discipline_projects",
          .title = "Proiecte interdisciplinare / STEM",
          .source = "Activitate documentată de utilizator",
          .variants = {
            {
              .key = "yes",
              .label = "Am coordonat/participat",
              .groupTitle = "Proiecte interdisciplinare – {{discipline}}",
              .summary = {
                "Proiectarea și implementarea activităților interdisciplinare care valorifică achizițiile de {{discipline_lc}} în contexte aplicative și colaborative.",
              },
              .detailed = {
                "Proiectarea, împreună cu profesori de alte discipline, a unor activități interdisciplinare cu obiective, sarcini de lucru și criterii de evaluare comune.",
                "Integrarea conceptelor de {{discipline_lc}} în contexte aplicative, investigații, proiecte STEM sau rezolvarea de probleme autentice.",
                "Coordonarea echipelor de elevi în realizarea investigațiilor, experimentelor sau produselor de proiect și îndrumarea acestora în lucrul colaborativ.",
                "Evaluarea produselor și a competențelor dezvoltate prin proiect și prezentarea rezultatelor în expoziții, sesiuni de comunicări sau concursuri STEM.",
              },
            },
          },
        },
      },
    },
  };
  return catalog;
}

}  // namespace cv
