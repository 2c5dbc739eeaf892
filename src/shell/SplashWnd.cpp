#include "shell/SplashWnd.h"

#include "platform/Resources.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>


namespace {

// A serif font whose character cell (ascent plus descent) is nCellHeight
// pixels high: the splash's sizes are cell heights, not em sizes.
QFont CellFont(int nCellHeight, int nWeight, bool bItalic, bool bUnderline) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif, QFont::PreferQuality);
    font.setWeight(static_cast<QFont::Weight>(nWeight));
    font.setItalic(bItalic);
    font.setUnderline(bUnderline);
    font.setPixelSize(nCellHeight);
    const int nMeasured = QFontMetrics(font).height();
    if (nMeasured <= 0 || nMeasured == nCellHeight)
        return font;
    // The largest size whose cell still fits, as the font mapper would choose.
    int nPixels = qMax(1, nCellHeight * nCellHeight / nMeasured - 2);
    for (int n = nPixels; n <= nCellHeight + 4; ++n) {
        font.setPixelSize(n);
        if (QFontMetrics(font).height() > nCellHeight)
            break;
        nPixels = n;
    }
    font.setPixelSize(nPixels);
    return font;
}

} // namespace

CSplashWnd::CSplashWnd(const QString& modulePath) : CSplashWnd(QString(), QString(), QString()) {
    CModuleVersion version;
    if (version.ReadVersionInfo(modulePath.toStdString())) {
        m_strProductName = QString::fromStdString(version.QueryString("ProductName"));
        m_strVersion = BuildText(QString::fromStdString(version.QueryString("ProductVersion")));
        m_strLegal = QString::fromStdString(version.QueryString("LegalCopyright"));
    }
}

CSplashWnd::CSplashWnd(const QString& strProductName, const QString& strVersion, const QString& strLegal)
    : m_strLegal(strLegal), m_strProductName(strProductName), m_strVersion(strVersion) {
    setAttribute(Qt::WA_DeleteOnClose);
    CreateFonts();
}

CSplashWnd::~CSplashWnd() = default;

void CSplashWnd::CreateFonts() {
    m_fontTitle = CellFont(50, 900, true, true);
    m_fontVersion = CellFont(20, 400, false, false);
    m_fontLegal = CellFont(20, 300, false, false);
}

QString CSplashWnd::BuildText(const QString& strProductVersion) {
    QString strVersion = QStringLiteral("Build:") + strProductVersion;
    strVersion.replace(QLatin1Char(','), QLatin1Char('.'));
    strVersion.remove(QLatin1Char(' '));
    return strVersion;
}

bool CSplashWnd::Create(QWidget* pOwner) {
    EnsureResources();
    // Not QPixmap::load, which keeps the picture in Qt's cache after the splash has gone.
    m_bmpSplash = QPixmap::fromImage(QImage(QLatin1String(kBitmap333)));
    if (m_bmpSplash.isNull() || !pOwner)
        return false;
    // Drawn in the owner's window over everything in it rather than as a
    // window of its own: it never takes the keyboard from the window the
    // user is about to type in, and costs the window system nothing.
    setParent(pOwner->window());
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    resize(m_bmpSplash.size());
    // Fitted before it is first seen, so a long name never shows a cut window.
    FitToTexts();
    CentreOnScreen();
    raise();
    show();
    m_timer.start(kShowMs, this);
    return true;
}

QSize CSplashWnd::TextExtent(const QFont& font, const QString& strText) {
    const QFontMetrics metrics(font, this);
    m_sizeText = QSize(metrics.horizontalAdvance(strText), metrics.height());
    return m_sizeText;
}

void CSplashWnd::FitToTexts() {
    if (m_nFitWidth < m_bmpSplash.width()) {
        m_nFitWidth = m_bmpSplash.width();
        m_nFitHeight = m_bmpSplash.height();
    }
    const QSize title = TextExtent(m_fontTitle, m_strProductName);
    const QSize version = TextExtent(m_fontVersion, m_strVersion);
    const QSize legal = TextExtent(m_fontLegal, m_strLegal);
    const int nMaxW = qMax(title.width(), qMax(version.width(), legal.width()));
    const int nMaxH = qMax(title.height(), qMax(version.height(), legal.height()));
    if (m_nFitWidth < nMaxW || m_nFitHeight < nMaxH) {
        m_nFitWidth = nMaxW + 50;
        m_nFitHeight = 2 * nMaxH;
        resize(m_nFitWidth, m_nFitHeight);
        CentreOnScreen();
        update();
    }
}

void CSplashWnd::CentreOnScreen() {
    // Centred on the screen, wherever the window lies on it.
    QScreen* pScreen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect area = pScreen->availableGeometry();
    const QPoint topLeft(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    move(parentWidget() ? parentWidget()->mapFromGlobal(topLeft) : topLeft);
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int nW = width();
    const int nH = height();
    // The picture always covers the whole window, stretched if the texts made it larger.
    painter.drawPixmap(rect(), m_bmpSplash);
    painter.setPen(m_clrText);

    auto drawAt = [&](const QFont& font, const QString& strText, int x, int y) {
        painter.setFont(font);
        painter.drawText(x, y + QFontMetrics(font, this).ascent(), strText);
    };
    const QSize title = TextExtent(m_fontTitle, m_strProductName);
    drawAt(m_fontTitle, m_strProductName, nW / 2 - title.width() / 2, 5);
    const QSize version = TextExtent(m_fontVersion, m_strVersion);
    drawAt(m_fontVersion, m_strVersion, 10, nH - version.height() - 1);
    const QSize legal = TextExtent(m_fontLegal, m_strLegal);
    drawAt(m_fontLegal, m_strLegal, nW - legal.width() - 1, nH - legal.height() - 1);
    painter.end();

    FitToTexts();
    m_bShown = true;
}

void CSplashWnd::timerEvent(QTimerEvent*) {
    m_timer.stop();
    QWidget* pMain = parentWidget() ? parentWidget()->window() : nullptr;
    // Closed, it is deleted, and with it its picture and fonts.
    close();
    if (pMain)
        pMain->update();
}

bool CSplashSlot::Show(QWidget* pOwner, const QString& modulePath) {
    if (m_pSplash)
        return false;
    auto* pSplash = new CSplashWnd(modulePath.isEmpty() ? QCoreApplication::applicationFilePath() : modulePath);
    if (!pSplash->Create(pOwner)) {
        delete pSplash;
        return false;
    }
    m_pSplash = pSplash;
    return true;
}
