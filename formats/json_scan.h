#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A JSON text (RFC 8259, strictly) read in one pass without a tree: each value is handed to the
// events as it is read, with its key where it is an object's member. A reader that keeps only
// what it needs of a big file then holds little more than the file.
namespace Json {

enum class Kind { Null, Bool, Number, String, Array, Object };

// Strings (keys and string values) come as UTF-8: a view of the text itself where the string
// holds no escape, else of a decoded copy that lasts until the next key or the next string value.
class Events
{
public:
    virtual ~Events() = default;
    // An object or an array begins; key is its key where it is an object's member.
    virtual void begin(Kind kind, QByteArrayView key) = 0;
    // The object or array begun last ends.
    virtual void end() = 0;
    // A string, number, true, false or null: text is a string's, number a number's value.
    virtual void scalar(Kind kind, QByteArrayView key, QByteArrayView text, double number) = 0;
};

// Values may nest this deep and no deeper, so that no file can exhaust the stack.
inline constexpr int maxDepth = 100;

// Whether text (valid UTF-8) is one JSON value and nothing else. A text that is not stops the
// events where it breaks off.
bool scan(QByteArrayView text, Events &events);

} // namespace Json
