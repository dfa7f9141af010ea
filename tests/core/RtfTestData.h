#pragma once

// Shared by the RTF tests: Qt bytes as the reader's input, the reader's UTF-8
// as Qt text, and the fixtures in tests/data/rtf.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <string>
#include <string_view>

namespace rtftest {

inline std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

inline QString q(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(GUIDE_TEST_DATA "/rtf/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

} // namespace rtftest
