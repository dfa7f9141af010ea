#include "ui/render/FontFamilies.h"

#include <QFontDatabase>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

using core::rtf::FontFamily;

namespace {

// The suffixes Word gives a face's name for the script of its code page.
constexpr std::array ScriptSuffixes{
    std::string_view(" Cyr"),      std::string_view(" CE"),           std::string_view(" Greek"),
    std::string_view(" Tur"),      std::string_view(" Baltic"),       std::string_view(" (Arabic)"),
    std::string_view(" (Hebrew)"), std::string_view(" (Vietnamese)"),
};

struct Twin
{
    const char* face;
    const char* twins; // comma-separated, first choice first
};

// The common Windows faces and the free faces drawn to their widths: the
// Liberation faces to Word's defaults, DejaVu where there is no Liberation one.
constexpr std::array Twins{
    Twin{"Arial", "Liberation Sans"},
    Twin{"Arial Narrow", "Liberation Sans Narrow"},
    Twin{"Book Antiqua", "DejaVu Serif"},
    Twin{"Calibri", "Carlito,Liberation Sans"},
    Twin{"Cambria", "Caladea,Liberation Serif"},
    Twin{"Century Gothic", "DejaVu Sans"},
    Twin{"Comic Sans MS", "DejaVu Sans"},
    Twin{"Consolas", "DejaVu Sans Mono"},
    Twin{"Courier", "Liberation Mono"},
    Twin{"Courier New", "Liberation Mono"},
    Twin{"Georgia", "DejaVu Serif"},
    Twin{"Helvetica", "Liberation Sans"},
    Twin{"Lucida Console", "DejaVu Sans Mono"},
    Twin{"Lucida Sans Unicode", "DejaVu Sans"},
    Twin{"Microsoft Sans Serif", "Liberation Sans"},
    Twin{"MS Sans Serif", "Liberation Sans"},
    Twin{"MS Serif", "Liberation Serif"},
    Twin{"Palatino Linotype", "DejaVu Serif"},
    Twin{"Segoe UI", "DejaVu Sans"},
    Twin{"Tahoma", "DejaVu Sans"},
    Twin{"Times", "Liberation Serif"},
    Twin{"Times New Roman", "Liberation Serif"},
    Twin{"Trebuchet MS", "DejaVu Sans"},
    Twin{"Verdana", "DejaVu Sans"},
};

// Faces of each kind, for a face that is missing and has no twin.
const char* fallbacksFor(FontFamily kind)
{
    switch (kind) {
    case FontFamily::Roman:
        return "Liberation Serif,DejaVu Serif";
    case FontFamily::Swiss:
    case FontFamily::Bidi:
        return "Liberation Sans,DejaVu Sans";
    case FontFamily::Modern:
        return "Liberation Mono,DejaVu Sans Mono";
    case FontFamily::Script:
        return "Z003,URW Chancery L,DejaVu Serif";
    case FontFamily::Decor:
        return "DejaVu Sans";
    case FontFamily::Nil:
    case FontFamily::Tech:
        break;
    }
    return "";
}

QFont::StyleHint hintFor(FontFamily kind)
{
    switch (kind) {
    case FontFamily::Roman:
        return QFont::Serif;
    case FontFamily::Swiss:
    case FontFamily::Bidi:
        return QFont::SansSerif;
    case FontFamily::Modern:
        return QFont::TypeWriter;
    case FontFamily::Script:
        return QFont::Cursive;
    case FontFamily::Decor:
        return QFont::Decorative;
    case FontFamily::Nil:
    case FontFamily::Tech:
        break;
    }
    return QFont::AnyStyle;
}

void append(QStringList& to, const char* commaSeparated)
{
    for (const QString& f : QString::fromLatin1(commaSeparated).split(u',', Qt::SkipEmptyParts))
        if (!to.contains(f))
            to.append(f);
}

int panoseByte(const std::string& digits, std::size_t i)
{
    if (digits.size() < 2 * (i + 1))
        return -1;
    return static_cast<int>(std::strtol(digits.substr(2 * i, 2).c_str(), nullptr, 16));
}

} // namespace

// Writers spell the suffixes in either case ("Arial Cyr", "Arial CYR").
std::string_view withoutScriptSuffix(std::string_view name)
{
    const auto same = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) ==
                   std::tolower(static_cast<unsigned char>(y));
        });
    };
    for (const std::string_view suffix : ScriptSuffixes)
        if (name.size() > suffix.size() && same(name.substr(name.size() - suffix.size()), suffix))
            return name.substr(0, name.size() - suffix.size());
    return name;
}

FontFamily kindOf(const core::rtf::Font& font)
{
    // PANOSE: byte 0 the family kind (2 text, 3 script, 4 decorative),
    // byte 1 the serif style (2 to 10 serifs, 11 to 13 and 15 sans, 14
    // flared), byte 3 the proportion (9 monospaced). 0 and 1 say nothing.
    const int kind = panoseByte(font.panose, 0);
    const int serif = panoseByte(font.panose, 1);
    const int proportion = panoseByte(font.panose, 3);
    if (proportion == 9)
        return FontFamily::Modern;
    if (kind == 3)
        return FontFamily::Script;
    if (kind == 4)
        return FontFamily::Decor;
    if (kind == 2 && serif >= 2 && serif <= 10)
        return FontFamily::Roman;
    if (kind == 2 && serif >= 11 && serif <= 15)
        return FontFamily::Swiss;
    return font.family;
}

FontChoice fontChoiceFor(const core::rtf::Font& font)
{
    const std::string_view base = withoutScriptSuffix(font.name);
    const QString face = QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size()));
    FontChoice choice;
    choice.families.append(face);
    for (const Twin& t : Twins)
        if (face.compare(QLatin1String(t.face), Qt::CaseInsensitive) == 0)
            append(choice.families, t.twins);
    const FontFamily kind = kindOf(font);
    choice.hint = hintFor(kind);
    // Only when neither the face nor its twin is installed: a face of the
    // right kind where the twin would do better is no choice.
    bool installed = false;
    for (const QString& f : choice.families)
        installed = installed || QFontDatabase::hasFamily(f);
    if (!installed)
        append(choice.families, fallbacksFor(kind));
    return choice;
}
