/*
 * Shows a GIF or a still picture in a label it does not own. Load reads the file into memory and
 * fills either the movie or the pixmap, and Draw hands that one to the label. The movie reads from
 * the buffer and the buffer from m_data, so they are built in that order and must be released in
 * reverse. UnLoad does this, and it runs before each load, on Attach and on destruction.
 */
#include "platform/PictureEx.h"

#include "platform/DataFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMovie>

CPictureEx::CPictureEx(QLabel* pHost) : m_pHost(pHost) {}

CPictureEx::~CPictureEx() { UnLoad(); }

QLabel* CPictureEx::Host() const { return m_pHost.data(); }

void CPictureEx::Attach(QLabel* pHost) {
    UnLoad();
    m_pHost = pHost;
}

void CPictureEx::UnLoad() {
    if (m_pMovie)
        m_pMovie->stop();
    // The label may have been deleted first; the QPointer is null then and there is nothing to
    // clear.
    if (m_pHost)
        m_pHost->clear(); // also lets go of the movie
    m_pMovie.reset();
    m_pBuffer.reset();
    m_data.clear();
    m_pixmap = QPixmap();
}

bool CPictureEx::Load(const QString& strPath) {
    UnLoad();
    const QString strFile = FindDataFile(strPath);
    if (strFile.isEmpty())
        return false;
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The whole file is read at once, so the picture plays on if the file goes away.
    m_data = file.readAll();
    if (m_data.isEmpty())
        return false;

    // The signature decides, not the file extension. A GIF whose first frame cannot be decoded
    // fails here and is not tried again as a still picture; one with a single frame also stays a
    // movie.
    if (m_data.startsWith("GIF87a") || m_data.startsWith("GIF89a")) {
        m_pBuffer = std::make_unique<QBuffer>(&m_data);
        m_pBuffer->open(QIODevice::ReadOnly);
        m_pMovie = std::make_unique<QMovie>(m_pBuffer.get(), QByteArray("gif"));
        m_pMovie->setCacheMode(QMovie::CacheAll);
        if (m_pMovie->isValid() && m_pMovie->jumpToFrame(0) && !m_pMovie->currentImage().isNull())
            return true;
        m_pMovie.reset();
        m_pBuffer.reset();
        m_data.clear();
        return false;
    }

    QImage image;
    if (!image.loadFromData(m_data)) {
        m_data.clear();
        return false;
    }
    m_pixmap = QPixmap::fromImage(image);
    return !m_pixmap.isNull();
}

bool CPictureEx::Draw() {
    if (!m_pHost || !IsLoaded())
        return false;
    if (m_pMovie) {
        m_pHost->setMovie(m_pMovie.get());
        // A running movie ignores start, so it is stopped first and each Draw plays from the
        // beginning. A single frame needs no start, since Load has already jumped to it.
        if (m_pMovie->frameCount() > 1) {
            m_pMovie->stop();
            m_pMovie->start();
        }
    } else {
        m_pHost->setPixmap(m_pixmap);
    }
    return true;
}

bool CPictureEx::IsPlaying() const { return m_pMovie && m_pMovie->state() == QMovie::Running; }

int CPictureEx::FrameCount() const {
    if (m_pMovie)
        return m_pMovie->frameCount();
    return m_pixmap.isNull() ? 0 : 1;
}
