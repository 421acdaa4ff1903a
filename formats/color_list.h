#pragma once

#include "file_services.h"
#include "text_codec.h"

#include <QByteArrayView>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Receives the color lines of a list as they are read.
class ColorSink
{
public:
    virtual ~ColorSink() = default;
    // code is six lower-case hexadecimal digits; description trimmed of spaces.
    // Returns false when no more entries are taken: the rest of the text is only counted.
    virtual bool appendColor(QStringView code, QStringView description) = 0;
    // The same with the code's color, which the reader has worked out already; by default the
    // code is handed on.
    virtual bool appendColorValue(QRgb color, QStringView code, QStringView description)
    {
        Q_UNUSED(color);
        return appendColor(code, description);
    }
    // The same for a list read from its bytes: the code's color, and the description's bytes in
    // the list's encoding. By default decoded and handed to appendColor.
    virtual bool appendColorBytes(QRgb color, QByteArrayView description, TextCodec::Encoding encoding);
};

struct ColorListRead
{
    std::optional<int> columns; // the last accepted column line before the sink was full, if any
    qsizetype lines = 0;        // lines read until the sink was full, the end line included
    qsizetype colors = 0;       // the text's color lines up to its end line, those not taken too
};

// Reads the lines of a color list text in order: the end line "****" stops the reading; a
// column line "col=N" with N from minColumns to maxColumns sets the column count; a line whose
// first six characters, lower-cased, are a color code is handed to the sink; every other line is
// ignored. A line ends at CR, CR LF or LF.
ColorListRead readColorList(QStringView text, ColorSink &sink, int minColumns = 1, int maxColumns = 32);
// The same lines read from a list's bytes (UTF-8 where they are valid, else Latin-1), without
// decoding more than the descriptions: what reading the decoded text gives.
ColorListRead readColorList(QByteArrayView bytes, ColorSink &sink, int minColumns = 1, int maxColumns = 32);

// A color list file read whole, and what reading it gave.
class ColorListFile
{
public:
    // Opens and reads the file; nothing is parsed yet.
    static ColorListFile read(FileServices &files, const QString &path);

    bool opened() const { return m_read.opened; }
    // The bytes read.
    qsizetype size() const { return m_read.bytes.size(); }
    // Why it did not open, or why the read broke off.
    const FileError &error() const { return m_read.error; }

    // Hands the file's colors to sink: all of them, or when the read broke off, those of the lines
    // read to their end.
    ColorListRead parseInto(ColorSink &sink, int minColumns = 1, int maxColumns = 32) const;

private:
    ReadResult m_read;
};

// The names of the color list files in folder (as FileNames holds them): regular files (or links
// to them, dangling links included, so that they fail visibly) whose names end in extension, in
// name order, those that begin with a dot too. Directories, FIFOs, sockets and devices are left out.
QStringList colorListNames(const QString &folder, const QString &extension);
