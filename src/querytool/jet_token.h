#pragma once

#include <QString>

// One piece of a typed Jet statement: a word, a [bracketed name], a quoted text,
// a number, a #date# or a symbol. `text` holds the content without its marks.
struct JetToken
{
    enum class Kind { Word, Name, String, Number, Date, Symbol };

    Kind kind = Kind::Word;
    QString text;

    bool isSymbol(QStringView symbol) const { return kind == Kind::Symbol && text == symbol; }
    bool isWord(QStringView word) const
    {
        return kind == Kind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
};
