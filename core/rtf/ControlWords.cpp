#include "core/rtf/ControlWords.h"

#include <algorithm>
#include <array>

namespace core::rtf {
namespace {

using K = WordKind;
using W = Word;

// Sorted by name (checked below), searched by halving.
constexpr std::array Words = std::to_array<WordInfo>({
    {"aftncn", K::Destination, W::Skipped},
    {"aftnsep", K::Destination, W::Skipped},
    {"aftnsepc", K::Destination, W::Skipped},
    {"annotation", K::Destination, W::Skipped},
    {"ansi", K::Property, W::Ansi},
    {"ansicpg", K::Property, W::AnsiCodePage},
    {"atnauthor", K::Destination, W::Skipped},
    {"atndate", K::Destination, W::Skipped},
    {"atnid", K::Destination, W::Skipped},
    {"atnref", K::Destination, W::Skipped},
    {"author", K::Destination, W::Skipped},
    {"b", K::Property, W::Bold},
    {"blue", K::Property, W::Blue},
    {"bullet", K::Character, W::CharacterText, U'\u2022'},
    {"buptim", K::Destination, W::Skipped},
    {"cb", K::Property, W::BackColor},
    {"cf", K::Property, W::ForeColor},
    {"colortbl", K::Destination, W::ColorTable},
    {"comment", K::Destination, W::Skipped},
    {"company", K::Destination, W::Skipped},
    {"cpg", K::Property, W::FontCodePage},
    {"creatim", K::Destination, W::Skipped},
    {"deff", K::Property, W::DefaultFont},
    {"doccomm", K::Destination, W::Skipped},
    {"docvar", K::Destination, W::Skipped},
    {"emdash", K::Character, W::CharacterText, U'\u2014'},
    {"emspace", K::Character, W::CharacterText, U'\u2003'},
    {"endash", K::Character, W::CharacterText, U'\u2013'},
    {"enspace", K::Character, W::CharacterText, U'\u2002'},
    {"f", K::Property, W::Font},
    {"falt", K::Destination, W::Skipped},
    {"fcharset", K::Property, W::FontCharset},
    {"fi", K::Property, W::FirstIndent},
    {"filetbl", K::Destination, W::Skipped},
    {"fldinst", K::Destination, W::FieldInstruction},
    {"fldrslt", K::Destination, W::FieldResult},
    {"fonttbl", K::Destination, W::FontTable},
    {"footer", K::Destination, W::Skipped},
    {"footerf", K::Destination, W::Skipped},
    {"footerl", K::Destination, W::Skipped},
    {"footerr", K::Destination, W::Skipped},
    {"fs", K::Property, W::FontSize},
    {"ftncn", K::Destination, W::Skipped},
    {"ftnsep", K::Destination, W::Skipped},
    {"ftnsepc", K::Destination, W::Skipped},
    {"green", K::Property, W::Green},
    {"header", K::Destination, W::Skipped},
    {"headerf", K::Destination, W::Skipped},
    {"headerl", K::Destination, W::Skipped},
    {"headerr", K::Destination, W::Skipped},
    {"highlight", K::Property, W::Highlight},
    {"i", K::Property, W::Italic},
    {"info", K::Destination, W::Skipped},
    {"keywords", K::Destination, W::Skipped},
    {"ldblquote", K::Character, W::CharacterText, U'\u201C'},
    {"li", K::Property, W::LeftIndent},
    {"line", K::Character, W::CharacterText, U'\u2028'},
    {"lquote", K::Character, W::CharacterText, U'\u2018'},
    {"ltrmark", K::Character, W::CharacterText, U'\u200E'},
    {"mac", K::Property, W::Mac},
    {"nonshppict", K::Destination, W::NonShapePicture},
    {"nosupersub", K::Property, W::NoSuperSub},
    {"objclass", K::Destination, W::Skipped},
    {"objdata", K::Destination, W::Skipped},
    {"objname", K::Destination, W::Skipped},
    {"operator", K::Destination, W::Skipped},
    {"page", K::Action, W::Page},
    {"par", K::Action, W::Par},
    {"pard", K::Action, W::ParagraphDefault},
    {"pc", K::Property, W::Pc},
    {"pca", K::Property, W::Pca},
    {"pgdsctbl", K::Destination, W::Skipped},
    {"pict", K::Destination, W::Picture},
    {"plain", K::Action, W::Plain},
    {"pn", K::Destination, W::Skipped},
    {"printim", K::Destination, W::Skipped},
    {"qc", K::Property, W::AlignCenter},
    {"qj", K::Property, W::AlignJustify},
    {"ql", K::Property, W::AlignLeft},
    {"qmspace", K::Character, W::CharacterText, U'\u2005'},
    {"qr", K::Property, W::AlignRight},
    {"rdblquote", K::Character, W::CharacterText, U'\u201D'},
    {"red", K::Property, W::Red},
    {"revtbl", K::Destination, W::Skipped},
    {"revtim", K::Destination, W::Skipped},
    {"ri", K::Property, W::RightIndent},
    {"rquote", K::Character, W::CharacterText, U'\u2019'},
    {"rtf", K::Destination, W::Rtf},
    {"rtlmark", K::Character, W::CharacterText, U'\u200F'},
    {"rxe", K::Destination, W::Skipped},
    {"sa", K::Property, W::SpaceAfter},
    {"sb", K::Property, W::SpaceBefore},
    {"sect", K::Action, W::Section},
    {"shp", K::Destination, W::Shape},
    {"shpinst", K::Destination, W::ShapeInstructions},
    {"shppict", K::Destination, W::ShapePicture},
    {"shprslt", K::Destination, W::ShapeResult},
    {"shptxt", K::Destination, W::ShapeText},
    {"sn", K::Destination, W::ShapeName},
    {"strike", K::Property, W::Strike},
    {"stylesheet", K::Destination, W::StyleSheet},
    {"sub", K::Property, W::Subscript},
    {"subject", K::Destination, W::Skipped},
    {"super", K::Property, W::Superscript},
    {"sv", K::Destination, W::ShapeValue},
    {"tab", K::Character, W::CharacterText, U'\t'},
    {"tc", K::Destination, W::Skipped},
    {"template", K::Destination, W::Skipped},
    {"title", K::Destination, W::Skipped},
    {"txe", K::Destination, W::Skipped},
    {"u", K::Property, W::Unicode},
    {"uc", K::Property, W::UnicodeSkip},
    {"ul", K::Property, W::Underline},
    {"ulnone", K::Property, W::UnderlineNone},
    {"xe", K::Destination, W::Skipped},
    {"zwj", K::Character, W::CharacterText, U'\u200D'},
    {"zwnj", K::Character, W::CharacterText, U'\u200C'},
});

constexpr bool byName(const WordInfo& a, const WordInfo& b)
{
    return a.name < b.name;
}
static_assert(std::is_sorted(Words.begin(), Words.end(), byName),
              "the control-word table must stay sorted by name");

} // namespace

const WordInfo* lookupWord(std::string_view name)
{
    const auto it =
        std::lower_bound(Words.begin(), Words.end(), name,
                         [](const WordInfo& w, std::string_view n) { return w.name < n; });
    if (it == Words.end() || it->name != name)
        return nullptr;
    return &*it;
}

} // namespace core::rtf
