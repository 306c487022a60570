/*
 * Writes the title, author and times of the document as the core properties part. The document is
 * presented as a first revision, so one time serves as both created and modified.
 */
#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"

namespace cv::docx {

std::string corePropsXml(const CoreProps& props) {
  XmlWriter x(1024);
  x.start("cp:coreProperties")
      .attr("xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties")
      .attr("xmlns:dc", "http://purl.org/dc/elements/1.1/")
      .attr("xmlns:dcterms", "http://purl.org/dc/terms/")
      .attr("xmlns:dcmitype", "http://purl.org/dc/dcmitype/")
      .attr("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
  x.start("dc:title").text(props.title).end();
  // An empty creator leaves out both elements instead of writing them empty.
  if (!props.creator.empty()) {
    x.start("dc:creator").text(props.creator).end();
    x.start("cp:lastModifiedBy").text(props.creator).end();
  }
  x.start("cp:revision").text("1").end();
  // The time must arrive in W3CDTF form, since it is written as given.
  x.start("dcterms:created").attr("xsi:type", "dcterms:W3CDTF").text(props.created).end();
  x.start("dcterms:modified").attr("xsi:type", "dcterms:W3CDTF").text(props.created).end();
  x.end();
  return x.finish();
}

}  // namespace cv::docx
