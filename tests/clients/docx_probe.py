"""Opens Word files with python-docx (Debian's python3-docx; run with /usr/bin/python3) and prints,
as one JSON object keyed by file, what a reader finds: the body's tables, the pictures and the
text of every paragraph, including those inside tables."""
import json
import sys

import docx


def cell_paragraphs(table):
    for row in table.rows:
        for cell in row.cells:
            for p in cell.paragraphs:
                yield p.text
            for inner in cell.tables:
                yield from cell_paragraphs(inner)


def probe(path):
    document = docx.Document(path)
    tables = document.tables
    texts = [p.text for p in document.paragraphs]
    for t in tables:
        texts.extend(cell_paragraphs(t))
    images = [r for r in document.part.rels.values() if r.reltype.endswith('/image')]
    section = document.sections[0]
    return {
        'tables': len(tables),
        'columns': [len(t.columns) for t in tables],
        'rows': [len(t.rows) for t in tables],
        'inlineShapes': len(document.inline_shapes),
        'imageParts': len(images),
        'shapeSizes': [[s.width, s.height] for s in document.inline_shapes],
        'page': [section.page_width, section.page_height, section.top_margin, section.left_margin],
        'title': document.core_properties.title,
        'author': document.core_properties.author,
        'texts': texts,
    }


if __name__ == '__main__':
    print(json.dumps({path: probe(path) for path in sys.argv[1:]}, ensure_ascii=False))
