#ifndef TALVO_TESTS_SUPPORT_PICTUREFILES_H
#define TALVO_TESTS_SUPPORT_PICTUREFILES_H

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPixmapCache>

// Picture files for the picture cells and lists, in a temporary folder that goes with the fixture.
class PictureFiles
{
public:
    // A solid picture of the colour, written under the name (which may hold subfolders) as PNG or,
    // for a ".jpg" name, as JPEG.
    QString Write(const QString& name, const QColor& color, const QSize& size = QSize(16, 12))
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        image.save(path);
        return path;
    }

    // count pictures "pic<i>.png" (or another suffix), each of its own colour.
    QStringList WriteMany(int count, const QSize& size = QSize(16, 12), const QString& suffix = QStringLiteral("png"))
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << Write(QStringLiteral("pic%1.%2").arg(i).arg(suffix), ColorOf(i), size);
        return paths;
    }

    static QColor ColorOf(int i) { return QColor::fromHsv((i * 37) % 360, 200, 90 + (i * 13) % 150); }

private:
    QTemporaryDir m_dir;
};

// The cells' placeholder picture "ChannelCapture/example_pic.png" beside the test program while the
// fixture lives. Pictures are cached by path, so the cache is emptied on both ends.
class ScopedPlaceholder
{
public:
    explicit ScopedPlaceholder(const QColor& color, const QSize& size = QSize(20, 20))
        : m_path(QCoreApplication::applicationDirPath() + QStringLiteral("/ChannelCapture/example_pic.png"))
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        image.save(m_path);
        QPixmapCache::clear();
    }
    ~ScopedPlaceholder()
    {
        QFile::remove(m_path);
        QPixmapCache::clear();
    }
    ScopedPlaceholder(const ScopedPlaceholder&) = delete;
    ScopedPlaceholder& operator=(const ScopedPlaceholder&) = delete;

private:
    QString m_path;
};

#endif // TALVO_TESTS_SUPPORT_PICTUREFILES_H
