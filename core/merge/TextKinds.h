#pragma once

#include "merge/Text.h"

namespace quorvel::merge {

struct TextKindRow
{
    char16_t delimiter;
    bool line1Keys;
    const char* id; // stored in project files: never change
};

// Note the keyed semicolon id ends in "/Keys", unlike the others; project files hold it so.
inline constexpr TextKindRow kTextKinds[] = {
    {u',', false, "Text/Comma"},
    {u',', true, "Text/Comma/Line1Keys"},
    {u'\t', false, "Text/Tab"},
    {u'\t', true, "Text/Tab/Line1Keys"},
    {u':', false, "Text/Colon"},
    {u':', true, "Text/Colon/Line1Keys"},
    {u';', false, "Text/Semicolon"},
    {u';', true, "Text/Semicolon/Keys"},
};

// One delimited kind, fixed by its row of kTextKinds.
template <int N>
class TextKind : public Text
{
public:
    TextKind() : Text(QChar(kTextKinds[N].delimiter), kTextKinds[N].line1Keys) { setId(id()); }
    explicit TextKind(const TextKind* other) : Text(other) {}

    static QString id()
    {
        static const QString kId = QString::fromLatin1(kTextKinds[N].id);
        return kId;
    }
    static Merge* create() { return new TextKind(); }

    Merge* clone() const override { return new TextKind(this); }
};

using TextCsv = TextKind<0>;
using TextCsvKeys = TextKind<1>;
using TextTsv = TextKind<2>;
using TextTsvKeys = TextKind<3>;
using TextColon = TextKind<4>;
using TextColonKeys = TextKind<5>;
using TextSemicolon = TextKind<6>;
using TextSemicolonKeys = TextKind<7>;

} // namespace quorvel::merge
