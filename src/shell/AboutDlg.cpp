#include "shell/AboutDlg.h"
#include "platform/Resources.h"
#include "view/Colors.h"

#include <QLabel>

namespace {
// The two pictures, found by their numbers.
constexpr int kIconId = 1000;
constexpr int kPictureId = 1001;
constexpr int kIconPixels = 32;
constexpr int kPicturePixels = 120;
} // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(QStringLiteral("Info über Horalux"), 367, 133, pParent) {
    setObjectName(QStringLiteral("100"));
}

std::vector<CtlSpec> CAboutDlg::ControlTable() const {
    return {
        {IDOK, CtlKind::DefPushButton, "OK", 280, 7, 80, 25},
        {kIconId, CtlKind::Picture, "", 15, 32, 21, 20},
        {-1, CtlKind::Static, "Horalux, Version 1.0.0.9", 47, 32, 119, 8},
        {-1, CtlKind::Static, "Das Monatsblatt für die Schichtarbeit", 46, 43, 194, 8},
        {kPictureId, CtlKind::Picture, "", 280, 52, 80, 74},
    };
}

CCtlColor CAboutDlg::CtlColor(int nId, ECtlColorKind kind) {
    if (kind == ECtlColorKind::Dialog || nId == -1 || nId == IDOK || nId == kIconId || nId == kPictureId)
        return {Rgb::kWhite, QColor()};
    return {};
}

bool CAboutDlg::OnInitDialog() {
    EnsureResources();
    CDialog::OnInitDialog();
    auto* pIcon = Item<QLabel>(kIconId);
    pIcon->setPixmap(QPixmap(QStringLiteral(":/shell/icon128.png"))
                         .scaled(kIconPixels, kIconPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pIcon->resize(kIconPixels, kIconPixels);
    // The picture keeps its own pixel size, whatever the dialog units make of its frame.
    auto* pPicture = Item<QLabel>(kPictureId);
    pPicture->setPixmap(QPixmap(QStringLiteral(":/shell/bitmap349.png")));
    pPicture->resize(kPicturePixels, kPicturePixels);
    ApplyCtlColors(this, Controls(), &CAboutDlg::CtlColor);
    return true;
}
