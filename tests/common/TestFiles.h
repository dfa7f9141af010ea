#pragma once

// Shared by the tests that touch files: a working folder of their own, and
// the files in it read and written whole.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#ifdef _WIN32
#include <io.h>
#endif

namespace testfiles {

inline QByteArray contentOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

inline bool writeContent(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A fresh temporary folder as the working folder, holding an empty "db"
// unless told otherwise, so that no test sees another's files. Left, and
// removed, by `leave` or when it goes away.
class WorkFolder
{
public:
    WorkFolder() = default;
    ~WorkFolder() { leave(); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool enter(bool withDataFolder = true)
    {
        leave();
        m_startFolder = QDir::currentPath();
        m_dir = std::make_unique<QTemporaryDir>();
        return m_dir->isValid() && QDir::setCurrent(m_dir->path()) &&
               (!withDataFolder || QDir().mkdir(QStringLiteral("db")));
    }

    void leave()
    {
        if (!m_dir)
            return;
        // A test may have taken away the write permission; the folder must
        // still be removable.
        const QString db = m_dir->filePath(QStringLiteral("db"));
        if (QFileInfo(db).isDir())
            QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QDir::setCurrent(m_startFolder);
        m_dir.reset();
    }

    // The folder's absolute path.
    QString path() const { return m_dir ? m_dir->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startFolder;
};

// Open descriptors of this process: a file the code under test forgets to
// close shows here.
inline int openDescriptors()
{
#ifdef _WIN32
    // The C runtime's descriptors that have a handle behind them.
    int open = 0;
    for (int fd = 0; fd < 2048; ++fd)
        open += _get_osfhandle(fd) != -1 ? 1 : 0;
    return open;
#else
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                .size());
#endif
}

} // namespace testfiles
