/*
 * Builds sample CVs as UTF-8 strings, so tests need no files on disk. The XML functions return
 * whole documents from raw string literals, two of them with the caller's picture spliced in. The
 * PDF functions take any bytes, usually one of those XML strings, and hand a callback to
 * `pdfWith`, which makes the page, lets the callback attach the file and only then writes the
 * document to memory. No state is shared between calls, so each result stands alone and a test may
 * alter its copy freely.
 */
#pragma once
// Small Europass CVs written from the layouts' descriptions: the current layout, the Cedefop
// V3 layout and the two older ones, and PDFs carrying them the ways real ones do (an embedded
// file under a name-tree key of its own, with /F only; a page's file attachment annotation).
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QByteArray>
#include <string>

namespace europass_test {

// Takes raw bytes rather than text: the length is passed along, so a picture with zero bytes
// inside is encoded to its end. Plain concatenation of the result into XML is possible because the
// Base64 alphabet has no `<`, `&` or quotes.
inline std::string base64(const std::string& bytes) {
  // Without the explicit size, `QByteArray` would measure the data as a C string and stop at the
  // first zero byte, which a PNG has within its header.
  return QByteArray(bytes.data(), qsizetype(bytes.size())).toBase64().toStdString();
}

// A current-layout CV: two posts (the current one with a list of duties), a study, two foreign
// languages (one with five different levels), a portrait (`photo`: an image's bytes; its data
// URL, base64-encoded, as the layout holds it), a publication and a custom section.
inline std::string candidateXml(const std::string& photo) {
  // The declaration must follow the opening parenthesis directly, since XML allows nothing before
  // it, not even a line break. Rich text is HTML escaped once more for XML: `&amp;amp;` is `&amp;`
  // after the XML parser and `&` after the HTML one, and `&amp;#259;` ends as `ă`. The picture is
  // encoded twice: the bytes `abc` give `YWJj`, then `data:image/png;base64,YWJj` is encoded as a
  // whole. Its declared type stays PNG whatever `photo` holds. Variations are deliberate input:
  // dates as `2015-09-01`, `2010-09` and `2008`, one level in lower case (`b1`), and French with a
  // reading level alone.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<Candidate xmlns="http://www.europass.eu/1.0" xmlns:hr="http://www.hr-xml.org/3"
    xmlns:oa="http://www.openapplications.org/oagis/9" xmlns:eures="http://www.europass_eures.eu/1.0">
  <hr:DocumentID schemeVersionID="4.0"/>
  <CandidateSupplier><hr:PartyID>EWA</hr:PartyID><hr:PartyName>Owner</hr:PartyName></CandidateSupplier>
  <CandidatePerson>
    <PersonName><oa:GivenName>Maria-Elena</oa:GivenName><hr:FamilyName>Ionescu</hr:FamilyName></PersonName>
    <Communication><ChannelCode>Email</ChannelCode><oa:URI>maria@scoala.ro</oa:URI></Communication>
    <Communication><ChannelCode>Telephone</ChannelCode><UseCode>mobile</UseCode><CountryDialing>40</CountryDialing>
      <oa:DialNumber>722000111</oa:DialNumber><CountryCode>ro</CountryCode></Communication>
    <Communication><ChannelCode>Web</ChannelCode><oa:URI>https://exemplu.ro</oa:URI></Communication>
    <Communication><Address type="home"><oa:AddressLine>Str. Florilor 3</oa:AddressLine><oa:CityName>Iași</oa:CityName>
      <oa:PostalCode>700100</oa:PostalCode><CountryCode>ro</CountryCode></Address></Communication>
    <NationalityCode>ro</NationalityCode>
    <hr:BirthDate>1985-05-12</hr:BirthDate>
    <PrimaryLanguageCode name="NORMAL">rum</PrimaryLanguageCode>
  </CandidatePerson>
  <CandidateProfile languageCode="ro">
    <hr:ExecutiveSummary>&lt;p&gt;Profesor de limba română &amp;amp; diriginte.&lt;/p&gt;&lt;p&gt;A doua linie&lt;br/&gt;a treia &amp;#259;.&lt;/p&gt;</hr:ExecutiveSummary>
    <EmploymentHistory>
      <EmployerHistory>
        <hr:OrganizationName>Liceul Teoretic „Mihai Eminescu”</hr:OrganizationName>
        <OrganizationContact><Communication><Address><oa:CityName>Iași</oa:CityName></Address></Communication></OrganizationContact>
        <hr:IndustryCode>P</hr:IndustryCode>
        <PositionHistory>
          <PositionTitle typeCode="FREETEXT">Profesor de limba română</PositionTitle>
          <eures:EmploymentPeriod><eures:StartDate><hr:FormattedDateTime>2015-09-01</hr:FormattedDateTime></eures:StartDate>
            <hr:CurrentIndicator>true</hr:CurrentIndicator></eures:EmploymentPeriod>
          <oa:Description>&lt;ul&gt;&lt;li&gt;Predarea limbii &lt;strong&gt;române&lt;/strong&gt;.&lt;/li&gt;&lt;li&gt;Dirigenția clasei a IX-a.&lt;/li&gt;&lt;/ul&gt;</oa:Description>
        </PositionHistory>
      </EmployerHistory>
      <EmployerHistory>
        <hr:OrganizationName>Școala Gimnazială nr. 3</hr:OrganizationName>
        <PositionHistory>
          <PositionTitle typeCode="FREETEXT">Profesor</PositionTitle>
          <eures:EmploymentPeriod><eures:StartDate><hr:FormattedDateTime>2010-09</hr:FormattedDateTime></eures:StartDate>
            <eures:EndDate><hr:FormattedDateTime>2015-08</hr:FormattedDateTime></eures:EndDate></eures:EmploymentPeriod>
          <oa:Description>&lt;p&gt;Predare la gimnaziu.&lt;/p&gt;</oa:Description>
          <City>Pașcani</City>
        </PositionHistory>
      </EmployerHistory>
    </EmploymentHistory>
    <EducationHistory>
      <EducationOrganizationAttendance>
        <hr:OrganizationName>Universitatea „Al. I. Cuza”</hr:OrganizationName>
        <EducationLevelCode>6</EducationLevelCode>
        <AttendancePeriod><StartDate><hr:FormattedDateTime>2004-10</hr:FormattedDateTime></StartDate>
          <EndDate><hr:FormattedDateTime>2008</hr:FormattedDateTime></EndDate></AttendancePeriod>
        <EducationDegree><hr:DegreeName>Licență în Filologie</hr:DegreeName>
          <OccupationalSkillsCovered>&lt;p&gt;Limba română&lt;/p&gt;&lt;p&gt;Literatură comparată&lt;/p&gt;</OccupationalSkillsCovered></EducationDegree>
      </EducationOrganizationAttendance>
    </EducationHistory>
    <PersonQualifications>
      <PersonCompetency><CompetencyID schemeName="NORMAL">eng</CompetencyID><hr:TaxonomyID>language</hr:TaxonomyID>
        <eures:CompetencyDimension><hr:CompetencyDimensionTypeCode>CEF-Understanding-Listening</hr:CompetencyDimensionTypeCode><eures:Score><hr:ScoreText>B2</hr:ScoreText></eures:Score></eures:CompetencyDimension>
        <eures:CompetencyDimension><hr:CompetencyDimensionTypeCode>CEF-Understanding-Reading</hr:CompetencyDimensionTypeCode><eures:Score><hr:ScoreText>C1</hr:ScoreText></eures:Score></eures:CompetencyDimension>
        <eures:CompetencyDimension><hr:CompetencyDimensionTypeCode>CEF-Speaking-Interaction</hr:CompetencyDimensionTypeCode><eures:Score><hr:ScoreText>B1</hr:ScoreText></eures:Score></eures:CompetencyDimension>
        <eures:CompetencyDimension><hr:CompetencyDimensionTypeCode>CEF-Speaking-Production</hr:CompetencyDimensionTypeCode><eures:Score><hr:ScoreText>b1</hr:ScoreText></eures:Score></eures:CompetencyDimension>
        <eures:CompetencyDimension><hr:CompetencyDimensionTypeCode>CEF-Writing-Production</hr:CompetencyDimensionTypeCode><eures:Score><hr:ScoreText>B2</hr:ScoreText></eures:Score></eures:CompetencyDimension>
      </PersonCompetency>
      <PersonCompetency><CompetencyID schemeName="NORMAL">fre</CompetencyID><hr:TaxonomyID>language</hr:TaxonomyID>
        <eures:CompetencyDimension><hr:CompetencyDimensionTypeCode>CEF-Understanding-Reading</hr:CompetencyDimensionTypeCode><eures:Score><hr:ScoreText>A2</hr:ScoreText></eures:Score></eures:CompetencyDimension>
      </PersonCompetency>
    </PersonQualifications>
    <eures:Attachment><oa:EmbeddedData>)" +
         base64("data:image/png;base64," + base64(photo)) + R"(</oa:EmbeddedData><oa:FileType>photo</oa:FileType>
      <hr:Instructions>ProfilePicture</hr:Instructions></eures:Attachment>
    <Others><Title>Publicație / resursă</Title><Other><Title>Culegere de texte</Title>
      <Description>&lt;p&gt;Editura Didactică&lt;/p&gt;</Description><Date>2021</Date></Other></Others>
    <Others><Title>Voluntariat</Title><Other><Title>Crucea Roșie</Title><Description>Prim ajutor</Description></Other></Others>
    <Others><Title>Permis de conducere</Title><Other><Title>B</Title></Other></Others>
  </CandidateProfile>
  <RenderingInformation><Design><Template>europass</Template></Design></RenderingInformation>
</Candidate>)";
}

// A Cedefop V3 CV: the same kinds of content in that layout, dates as gYear/gMonth attributes.
inline std::string skillsPassportXml(const std::string& photo) {
  // Here the picture is encoded once and its type stands apart in `MimeType`, JPEG for any bytes
  // given. Dates use the XML Schema forms, `--03` for a month and `---04` for a day; one post
  // starts at `--9`, a single digit, and the study starts with a year alone, so a reader has to
  // cope with both. The current post has `Current` in place of `To`. Descriptions mix escaped HTML
  // with plain text, German has a code but no label, and the second achievement has a label but no
  // code.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<SkillsPassport xmlns="http://europass.cedefop.europa.eu/Europass" locale="ro">
  <DocumentInfo><DocumentType>ECV</DocumentType><XSDVersion>V3.3</XSDVersion></DocumentInfo>
  <LearnerInfo>
    <Identification>
      <PersonName><FirstName>Ana</FirstName><Surname>Pop</Surname></PersonName>
      <ContactInfo>
        <Address><Contact><AddressLine>Bd. Unirii 1</AddressLine><PostalCode>400000</PostalCode>
          <Municipality>Cluj-Napoca</Municipality><Country><Code>RO</Code></Country></Contact></Address>
        <Email><Contact>ana.pop@example.ro</Contact></Email>
        <TelephoneList>
          <Telephone><Contact>+40 264 000 000</Contact><Use><Code>work</Code></Use></Telephone>
          <Telephone><Contact>+40 744 000 000</Contact><Use><Code>mobile</Code></Use></Telephone>
        </TelephoneList>
        <WebsiteList><Website><Contact>https://ana.example.ro</Contact></Website></WebsiteList>
      </ContactInfo>
      <Demographics><Birthdate year="1979" month="--03" day="---04"/>
        <NationalityList><Nationality><Code>RO</Code><Label>Română</Label></Nationality></NationalityList></Demographics>
      <Photo><MimeType>image/jpeg</MimeType><Data>)" +
         base64(photo) + R"(</Data></Photo>
    </Identification>
    <Headline><Type><Code>preferred_job</Code><Label>Locul de muncă dorit</Label></Type>
      <Description><Label>Profesor de fizică</Label></Description></Headline>
    <WorkExperienceList>
      <WorkExperience>
        <Period><From year="2012" month="--09"/><Current>true</Current></Period>
        <Position><Label>Profesor de fizică</Label></Position>
        <Activities>&lt;p&gt;Predarea fizicii&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Pregătirea olimpicilor&lt;/li&gt;&lt;/ul&gt;</Activities>
        <Employer><Name>Colegiul Național „Emil Racoviță”</Name>
          <ContactInfo><Address><Contact><Municipality>Cluj-Napoca</Municipality></Contact></Address></ContactInfo></Employer>
      </WorkExperience>
      <WorkExperience>
        <Period><From year="2005" month="--9"/><To year="2012" month="--06"/></Period>
        <Position><Label>Profesor suplinitor</Label></Position>
        <Employer><Name>Școala Gimnazială Dej</Name></Employer>
      </WorkExperience>
    </WorkExperienceList>
    <EducationList>
      <Education><Period><From year="1998"/><To year="2002" month="--07"/></Period>
        <Title>Licență în Fizică</Title><Activities>Fizică teoretică</Activities>
        <Organisation><Name>Universitatea Babeș-Bolyai</Name></Organisation><Level><Code>6</Code></Level></Education>
    </EducationList>
    <Skills>
      <Linguistic>
        <MotherTongueList><MotherTongue><Description><Code>ro</Code><Label>Română</Label></Description></MotherTongue></MotherTongueList>
        <ForeignLanguageList><ForeignLanguage><Description><Code>de</Code></Description>
          <ProficiencyLevel><Listening>C1</Listening><Reading>C1</Reading><SpokenInteraction>B2</SpokenInteraction>
            <SpokenProduction>B2</SpokenProduction><Writing>B1</Writing></ProficiencyLevel></ForeignLanguage></ForeignLanguageList>
      </Linguistic>
      <Communication><Description>&lt;p&gt;Comunicare cu părinții&lt;/p&gt;</Description></Communication>
      <Organisational><Description>Coordonarea comisiei metodice</Description></Organisational>
      <Computer><Description>&lt;ul&gt;&lt;li&gt;Google Classroom&lt;/li&gt;&lt;li&gt;GeoGebra&lt;/li&gt;&lt;/ul&gt;</Description></Computer>
      <Other><Description>Fotografie</Description></Other>
      <Driving><Description><Licence>B</Licence></Description></Driving>
    </Skills>
    <AchievementList>
      <Achievement><Title><Code>honors_awards</Code><Label>Premii</Label></Title><Description>Diplomă de excelență</Description></Achievement>
      <Achievement><Title><Label>Afilieri</Label></Title><Description>Societatea de Fizică</Description></Achievement>
    </AchievementList>
  </LearnerInfo>
</SkillsPassport>)";
}

// The V2.0 layout: lower-case names under `learnerinfo`, dates as child elements.
inline std::string learnerInfoV2Xml() {
  // Only the root carries the `europass` prefix and no default namespace is declared, so the child
  // elements belong to no namespace; a lookup that expects them in the root's would find nothing.
  // The mother tongue sits in the same list as the foreign language and differs by having no
  // `level`. Months keep the `--09` form, now as element text, and the study's years come without
  // months.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<europass:learnerinfo xmlns:europass="http://europass.cedefop.europa.eu/Europass/V2.0" locale="ro">
  <identification>
    <firstname>Ion</firstname><lastname>Popescu</lastname>
    <contactinfo><address><addressLine>Str. Mare 2</addressLine><municipality>Brașov</municipality></address>
      <telephone>+40 268 000 000</telephone><mobile>+40 745 000 000</mobile><email>ion@example.ro</email></contactinfo>
    <demographics><birthdate>1975-11-20</birthdate><nationality><code>RO</code><label>Română</label></nationality></demographics>
  </identification>
  <application><label>Profesor de istorie</label></application>
  <workexperiencelist><workexperience>
    <period><from><year>2001</year><month>--09</month></from><to><year>2010</year><month>--06</month></to></period>
    <position><label>Profesor</label></position><activities>Predarea istoriei</activities>
    <employer><name>Liceul Andrei Șaguna</name></employer>
  </workexperience></workexperiencelist>
  <educationlist><education>
    <period><from><year>1995</year></from><to><year>2000</year></to></period>
    <title>Licență în Istorie</title><skills>Istorie modernă</skills><organisation><name>Universitatea din Brașov</name></organisation>
  </education></educationlist>
  <languagelist>
    <language><code>ro</code><label>Română</label></language>
    <language><code>en</code><label>Engleză</label><level><listening>B1</listening><reading>B2</reading>
      <spokeninteraction>B1</spokeninteraction><spokenproduction>B1</spokenproduction><writing>A2</writing></level></language>
  </languagelist>
</europass:learnerinfo>)";
}

// A V1.x CV: the older namespace, the same lower-case names.
inline std::string learnerInfoV1Xml() {
  // The root's local name is the same as in the V2.0 sample, so the namespace address is what
  // tells the two apart. The post's title is the direct text of `position`, with no `label`
  // inside, and its period has a start but no end and no mark of being current.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<europass:learnerinfo xmlns:europass="http://europass.cedefop.europa.eu/Europass/V1.2">
  <identification><firstname>Elena</firstname><lastname>Dinu</lastname><contactinfo><email>elena@example.ro</email></contactinfo></identification>
  <workexperiencelist><workexperience><period><from><year>1999</year></from></period>
    <position>Învățătoare</position><employer><name>Școala nr. 1 Buzău</name></employer></workexperience></workexperiencelist>
</europass:learnerinfo>)";
}

// A one-page PDF (from qpdf) whose bytes are returned; `attach` adds the files it carries.
template <typename Attach>
std::string pdfWith(Attach attach) {
  // `attach` is called as `attach(pdf, page)` and its result is ignored; it must finish its
  // changes during the call, because `pdf` ends with this function.
  QPDF pdf;
  // Has to come first: it gives the document the catalog and page tree that the calls below add
  // to.
  pdf.emptyPDF();
  // Made indirect so that `page` stays a handle to the very object placed in the page tree. What a
  // callback later sets on it, such as `/Annots`, then reaches the written file. The media box is
  // A4 in points.
  QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /Page /MediaBox [0 0 595 842] /Resources << >> >>"));
  // `false` appends the page instead of putting it first; in an empty document both give the same
  // single page.
  QPDFPageDocumentHelper(pdf).addPage(page, false);
  // Runs after the page is in place and before the writer starts, so both the document and its
  // page can still be changed.
  attach(pdf, page);
  QPDFWriter writer(pdf);
  // The output must be chosen before `write()`, and the buffer can be fetched only after it.
  writer.setOutputMemory();
  writer.write();
  auto buffer = writer.getBufferSharedPointer();
  // Copied with its size, as PDF streams may contain zero bytes; the string owns its bytes and
  // outlives the writer's buffer.
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

// An embedded file as the Cedefop editor wrote it: under a name-tree key of its own, /F only.
inline std::string pdfEmbedding(const std::string& key, const std::string& fileName, const std::string& bytes) {
  // Capturing by reference is sound because `pdfWith` calls the lambda before it returns. The page
  // goes unnamed, as this way of attaching belongs to the document as a whole.
  return pdfWith([&](QPDF& pdf, QPDFObjectHandle&) {
    QPDFObjectHandle spec = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Filespec >>"));
    // No `/UF` is written, so a reader that looks for the Unicode name must fall back to this one.
    // The string's bytes go in as given.
    spec.replaceKey("/F", QPDFObjectHandle::newString(fileName));
    QPDFObjectHandle ef = QPDFObjectHandle::newDictionary();
    // The same key with another meaning: in the outer dictionary `/F` is the file's name, in `/EF`
    // it is the stream with its content. `newStream` yields an indirect object, as PDF requires of
    // streams.
    ef.replaceKey("/F", pdf.newStream(bytes));
    spec.replaceKey("/EF", ef);
    // Creates the document's embedded files tree when it has none, as here. `key` is what the tree
    // is searched by and need not match `fileName`, so a test can give the two different values
    // and see which one the reader uses.
    QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(key, QPDFFileSpecObjectHelper(spec));
  });
}

// The XML in a page's file attachment annotation, as before 2012.
inline std::string pdfAnnotating(const std::string& fileName, const std::string& bytes) {
  // Nothing is entered in the embedded files tree, so the attachment can be reached only by
  // walking the page's annotations.
  return pdfWith([&](QPDF& pdf, QPDFObjectHandle& page) {
    // Left a direct object, unlike in `pdfEmbedding`: it is written inside the annotation that
    // holds it.
    QPDFObjectHandle spec = QPDFObjectHandle::parse("<< /Type /Filespec >>");
    spec.replaceKey("/F", QPDFObjectHandle::newString(fileName));
    QPDFObjectHandle ef = QPDFObjectHandle::newDictionary();
    ef.replaceKey("/F", pdf.newStream(bytes));
    spec.replaceKey("/EF", ef);
    QPDFObjectHandle annot = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Annot /Subtype /FileAttachment /Rect [10 10 30 30] >>"));
    annot.replaceKey("/FS", spec);
    // Sets the whole array instead of appending, which loses nothing because the page from
    // `pdfWith` starts without annotations.
    page.replaceKey("/Annots", QPDFObjectHandle::newArray({annot}));
  });
}

}  // namespace europass_test
