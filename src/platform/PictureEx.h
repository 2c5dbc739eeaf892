#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <memory>

class QBuffer;
class QLabel;
class QMovie;

// An animated picture shown in a static host control. Load reads a whole
// picture file; Draw shows it: a GIF of several frames plays by itself, a single
// picture is drawn at once. A failed load leaves the control empty and reports
// nothing to the user.
class CPictureEx {
public:
    explicit CPictureEx(QLabel* pHost = nullptr);
    ~CPictureEx();
    CPictureEx(const CPictureEx&) = delete;
    CPictureEx& operator=(const CPictureEx&) = delete;

    void Attach(QLabel* pHost);
    QLabel* Host() const;

    // True on success. Stops and discards what the control showed before. The
    // path is relative to the working directory, with the installed data folder
    // as the fallback; backslashes are taken as separators.
    bool Load(const QString& strPath);
    // Shows the loaded picture; false when nothing is loaded.
    bool Draw();
    // Stops an animation and empties the control.
    void UnLoad();

    bool IsLoaded() const { return m_pMovie || !m_pixmap.isNull(); }
    bool IsPlaying() const;
    int FrameCount() const; // 0 when nothing is loaded

private:
    QPointer<QLabel> m_pHost;
    QByteArray m_data;
    std::unique_ptr<QBuffer> m_pBuffer;
    std::unique_ptr<QMovie> m_pMovie;
    QPixmap m_pixmap;
};
