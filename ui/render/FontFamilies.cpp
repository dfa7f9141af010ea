#include "ui/render/FontFamilies.h"

#include "core/FontNames.h"

#include <QFontDatabase>
#include <QString>

#include <span>
#include <string_view>

namespace {

QFont::StyleHint hintFor(core::FaceKind kind)
{
    switch (kind) {
    case core::FaceKind::Serif:
        return QFont::Serif;
    case core::FaceKind::Sans:
        return QFont::SansSerif;
    case core::FaceKind::Monospace:
        return QFont::TypeWriter;
    case core::FaceKind::Script:
        return QFont::Cursive;
    case core::FaceKind::Decorative:
        return QFont::Decorative;
    case core::FaceKind::Unknown:
        break;
    }
    return QFont::AnyStyle;
}

void append(QStringList& to, std::span<const std::string_view> faces)
{
    for (const std::string_view face : faces) {
        const QString f = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
        if (!to.contains(f))
            to.append(f);
    }
}

} // namespace

FontChoice fontChoiceFor(const core::rtf::Font& font)
{
    const std::string_view base = core::baseFontName(font.name);
    FontChoice choice;
    choice.families.append(QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())));
    append(choice.families, core::metricTwins(base));
    // Only when neither the face nor its twin is installed: a face of the
    // right kind where the twin would do better is no choice. The hint then
    // tells fontconfig the kind, should none of the stand-ins be installed
    // either.
    bool installed = false;
    for (const QString& f : choice.families)
        installed = installed || QFontDatabase::hasFamily(f);
    if (!installed) {
        const core::FaceKind kind = core::faceKind(base, font.family, font.panose);
        append(choice.families, core::standInFaces(kind));
        choice.hint = hintFor(kind);
    }
    return choice;
}
