/*
 * Shows the about box from a fixed control table, colours it white and loads its two pictures once
 * the base class has done its own initialisation. The pictures are found by their position in the
 * table, so reordering the table means changing the index constants too.
 */
#include "app/AboutDlg.h"
#include "app/Resources.h"
#include "view/Colors.h"

#include <QLabel>

namespace {
// Table positions of the two pictures.
constexpr int kIconIndex = 1;
constexpr int kPictureIndex = 4;
constexpr int kIconPixels = 32;
constexpr int kPicturePixels = 120;
} // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(QStringLiteral("Info über Horalux"), 367, 133, pParent) {
    setObjectName(QStringLiteral("100"));
}

std::vector<CtlSpec> CAboutDlg::ControlTable() const {
    return {
        {IDOK, CtlKind::DefPushButton, "OK", 280, 7, 80, 25},
        {-1, CtlKind::Picture, "", 15, 32, 21, 20},
        {-1, CtlKind::Static, "Horalux, Version 1.0.0.9", 47, 32, 119, 8},
        {-1, CtlKind::Static, "Das Monatsblatt für die Schichtarbeit", 46, 43, 194, 8},
        {-1, CtlKind::Picture, "", 280, 52, 80, 74},
    };
}

// Every table entry but the OK button has the number -1, so one test covers them all. A control
// with any other number gets an empty CCtlColor.
CCtlColor CAboutDlg::CtlColor(int nId, ECtlColorKind kind) {
    if (kind == ECtlColorKind::Dialog || nId == -1 || nId == IDOK)
        return {Rgb::kWhite, QColor()};
    return {};
}

bool CAboutDlg::OnInitDialog() {
    EnsureResources();
    CDialog::OnInitDialog();
    // The entry at this position must be a QLabel, since the cast gives null for any other type.
    auto* pIcon = qobject_cast<QLabel*>(Controls().at(kIconIndex));
    pIcon->setPixmap(QPixmap(QStringLiteral(":/shell/icon128.png"))
                         .scaled(kIconPixels, kIconPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pIcon->resize(kIconPixels, kIconPixels);
    // The picture keeps its own pixel size, whatever the dialog units make of its frame.
    auto* pPicture = qobject_cast<QLabel*>(Controls().at(kPictureIndex));
    pPicture->setPixmap(QPixmap(QStringLiteral(":/shell/bitmap349.png")));
    pPicture->resize(kPicturePixels, kPicturePixels);
    ApplyCtlColors(this, Controls(), &CAboutDlg::CtlColor);
    return true;
}
