/*
 * Shows a fixed table that turns decimal fractions of an hour into minutes, in steps of five. The
 * dialog is made of texts and buttons alone, so no values are read from it or handed back. Its
 * colours come from a static function that looks only at a control's number and kind.
 */
#include "view/UmrechnungDlg.h"

#include "view/Colors.h"

CUmrechnungDlg::CUmrechnungDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Umrechnung..."), 319, 283, pParent) {
    setObjectName(QStringLiteral("323"));
}

std::vector<CtlSpec> CUmrechnungDlg::ControlTable() const {
    // Each fraction is the minutes divided by 60 and rounded to two places: 5 / 60 = 0.083 reads
    // 0.08, and 55 / 60 = 0.917 reads 0.92.
    return {
        {IDOK, CtlKind::DefPushButton, "OK", 7, 257, 305, 19},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 7, 7, 6, 14, CS_HIDDEN | CS_DISABLED},
        {-1, CtlKind::Static, "Hilfe zum Umrechnen von Gleitkommazahlen auf der Lohnabrechnung", 48, 21, 260, 8},
        {-1, CtlKind::Static, "in Minuten ( Eingabe der Sollstunden - Sollminuten ).", 48, 32, 260, 8},
        {-1, CtlKind::Static, "Beispiel:  160.50 = 160 Stunden  -  30 Minuten", 48, 43, 260, 8},
        {-1, CtlKind::Static, "0.08 = 5 Minuten", 48, 64, 120, 8},
        {-1, CtlKind::Static, "0.17 = 10 Minuten", 48, 80, 120, 8},
        {-1, CtlKind::Static, "0.25 = 15 Minuten", 48, 96, 120, 8},
        {-1, CtlKind::Static, "0.33 = 20 Minuten", 48, 112, 120, 8},
        {-1, CtlKind::Static, "0.42 = 25 Minuten", 48, 128, 120, 8},
        {-1, CtlKind::Static, "0.5   = 30 Minuten", 48, 144, 120, 8},
        {-1, CtlKind::Static, "0.58 = 35 Minuten", 48, 160, 120, 8},
        {-1, CtlKind::Static, "0.67 = 40 Minuten", 48, 176, 120, 8},
        {-1, CtlKind::Static, "0.75 = 45 Minuten", 48, 192, 120, 8},
        {-1, CtlKind::Static, "0.83 = 50 Minuten", 48, 208, 120, 8},
        {-1, CtlKind::Static, "0.92 = 55 Minuten", 48, 224, 120, 8},
    };
}

// The kind is tested before the number, so nId matters only for what is neither a static text nor
// the dialog itself.
CCtlColor CUmrechnungDlg::CtlColor(int nId, ECtlColorKind kind) {
    if (kind == ECtlColorKind::Static)
        return {Rgb::kGreen, Rgb::kBlue};
    if (kind == ECtlColorKind::Dialog)
        return {Rgb::kGreen, QColor()};
    if (nId == IDOK)
        return {Rgb::kWhite, QColor()};
    return {};
}

bool CUmrechnungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyCtlColors(this, Controls(), &CUmrechnungDlg::CtlColor);
    return true;
}
