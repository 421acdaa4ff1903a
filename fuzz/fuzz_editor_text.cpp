// The editor's text on any bytes: split into lines with their breaks and joined again, the
// bytes come back identical.
#include "fuzz_check.h"

#include "editor_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const EditorText::Text text = EditorText::fromBytes(bytes);

    require(!text.lines.isEmpty(), "a text has at least one line");
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const EditorText::Line &line = text.lines[i];
        require((line.end == EditorText::Break::None) == (i == text.lines.size() - 1),
                "only the last line ends without a break");
        require(!line.text.contains(u'\r') && !line.text.contains(u'\n'), "a line holds no break");
    }
    require(EditorText::toBytes(text) == bytes, "an unchanged text is saved byte for byte");

    // The same text given whole, as the text box holds it: lines apart by U+2029.
    QString raw;
    QList<EditorText::Break> ends;
    for (const EditorText::Line &line : text.lines) {
        if (!ends.isEmpty())
            raw += QChar::ParagraphSeparator;
        raw += line.text;
        ends.append(line.end);
    }
    require(EditorText::toBytes(raw, ends, text.format) == bytes, "the text given whole is saved byte for byte");
    return 0;
}
