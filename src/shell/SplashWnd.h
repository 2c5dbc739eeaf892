#pragma once

#include "shell/ModuleVersion.h"

#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

// The picture shown for two seconds while the program starts, with the
// product's name, build and legal notice from the program file's own version
// information, centred on the screen over the window that owns it. It
// deletes itself when it closes.
class CSplashWnd : public QWidget {
    Q_OBJECT
  public:
    using CModuleVersion = ::CModuleVersion;

    static constexpr int kShowMs = 2000;
    static constexpr char kBitmap333[] = ":/shell/bitmap333.png";

    // Texts from the version information of the program file at modulePath;
    // none if it carries none.
    explicit CSplashWnd(const QString& modulePath);
    CSplashWnd(const QString& strProductName, const QString& strVersion, const QString& strLegal);
    ~CSplashWnd() override;

    // Loads the picture and shows it centred on the screen, in pOwner's
    // window, for kShowMs. False, and nothing shown, without the picture or
    // the owner.
    bool Create(QWidget* pOwner);

    // "Build:" and the product version with every comma a point and no blanks.
    static QString BuildText(const QString& strProductVersion);

    const QString& ProductName() const { return m_strProductName; }
    const QString& Version() const { return m_strVersion; }
    const QString& Legal() const { return m_strLegal; }
    const QFont& TitleFont() const { return m_fontTitle; }
    const QFont& VersionFont() const { return m_fontVersion; }
    const QFont& LegalFont() const { return m_fontLegal; }
    QSize FitSize() const { return {m_nFitWidth, m_nFitHeight}; }
    bool IsShownOnce() const { return m_bShown; }

  protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

  private:
    void CreateFonts();
    QSize TextExtent(const QFont& font, const QString& strText);
    void FitToTexts();
    void CentreOnScreen();

    QPixmap m_bmpSplash;
    QColor m_clrText{0, 0, 255};
    bool m_bShown = false;
    QSize m_sizeText;
    QString m_strLegal;
    QString m_strProductName;
    QString m_strVersion;
    QFont m_fontTitle;
    QFont m_fontVersion;
    QFont m_fontLegal;
    int m_nFitWidth = 0;
    int m_nFitHeight = 0;
    QBasicTimer m_timer;
};

// The splash of one window: at most one shown at a time, owned by the window
// it is shown over and gone when it closes.
class CSplashSlot {
  public:
    // Shows the splash for the program file at modulePath (by default the
    // running program's), owned by pOwner. False if one is already shown or
    // it could not be made.
    bool Show(QWidget* pOwner, const QString& modulePath = QString());
    // The splash while it is shown, else null.
    CSplashWnd* Current() const { return m_pSplash; }

  private:
    QPointer<CSplashWnd> m_pSplash;
};
