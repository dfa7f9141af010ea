#include "ui/render/FontResolution.h"

#include "core/FontNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <span>
#include <string_view>

namespace {

QString fromView(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The first installed face of `faces`, or nothing.
QString firstInstalled(std::span<const std::string_view> faces)
{
    for (const std::string_view face : faces) {
        const QString family = fromView(face);
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return {};
}

// The face to add after `base`, of kind `kind`, or nothing where Qt draws
// `base` right already: installed, or stood in for by its twin through
// fontconfig's aliases (Liberation's for Arial, Times New Roman and Courier
// New). A face with no twin installed gets the first stand-in of its kind.
QString standInFor(const QString& base, std::span<const std::string_view> twins,
                   core::FaceKind kind)
{
    if (QFontDatabase::hasFamily(base))
        return {};
    const QString twin = firstInstalled(twins);
    if (twin.isEmpty())
        return firstInstalled(core::standInFaces(kind));
    QFont font;
    font.setFamilies({base});
    return drawnFamily(font).compare(twin, Qt::CaseInsensitive) == 0 ? QString() : twin;
}

} // namespace

QString drawnFamily(const QFont& font)
{
    QString drawn = QFontInfo(font).family();
    const qsizetype foundry = drawn.indexOf(QLatin1String(" ["));
    if (foundry > 0)
        drawn.truncate(foundry);
    return drawn;
}

QStringList fontFamilies(const core::rtf::Font& font)
{
    const std::string_view baseName = core::baseFontName(font.name);
    const QString base = fromView(baseName);
    const core::FaceKind kind = core::faceKind(baseName, font.family, font.panose);
    // Asking fontconfig costs a font load; a guide names a few faces in
    // hundreds of formats.
    static QMutex mutex;
    static QHash<QString, QString> standIns;
    const QString key = base.toLower() + QChar(u'\n') + QString::number(static_cast<int>(kind));
    QMutexLocker lock(&mutex);
    auto it = standIns.find(key);
    if (it == standIns.end())
        it = standIns.insert(key, standInFor(base, core::metricTwins(baseName), kind));
    if (it->isEmpty())
        return {base};
    return {base, *it};
}
