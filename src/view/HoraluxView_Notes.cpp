// Day notes and the notes pad.
#include "view/HoraluxView.h"

#include "document/HoraluxDoc.h"
#include "platform/Resources.h"
#include "view/FormPictures.h"
#include "view/GrossNotizenDlg.h"
#include "view/NotizenDlg.h"

#include <QPushButton>

// Both note editors load their dialog, run it modally and copy its text to the document only on
// OK, but refill the form either way. A day's note is also kept in the view and picks the button's
// icon, where any number but 344 gives the 346 picture.
QIcon CHoraluxView::NoteIcon(int nResource) {
    EnsureResources();
    const QString strBase =
        nResource == 344 ? QStringLiteral(":/icons/note344-") : QStringLiteral(":/icons/note346-");
    QIcon icon;
    icon.addFile(strBase + QStringLiteral("16.png"), QSize(16, 16));
    icon.addFile(strBase + QStringLiteral("32.png"), QSize(32, 32));
    return icon;
}

void CHoraluxView::OnDayNotes(int nDay) {
    const int i = nDay - 1;
    // Reads the controls first, so that the UpdateData(false) at the end does not put older values
    // over them.
    UpdateData(true);
    m_dlgNotizen->m_nDay = nDay;
    m_dlgNotizen->m_strNote = m_strDayNote[i];
    m_dlgNotizen->m_strCaption = m_strDayLabel[i];
    if (m_dlgNotizen->DoModal() == IDOK) {
        m_pDocument->m_strDayNote[i] = m_dlgNotizen->m_strNote.toStdString();
        m_strDayNote[i] = m_dlgNotizen->m_strNote;
        // Only an empty text counts as no note; a single space still gives 344.
        m_hNoteIcon = NoteIcon(m_strDayNote[i].isEmpty() ? 346 : 344);
        if (m_btnNote[i])
            m_btnNote[i]->setIcon(m_hNoteIcon);
        m_pDocument->MarkModifiedBySavedRule();
        if (nDay == 1)
            StartPicture(m_picStart.get(), kStartPicture);
    }
    UpdateData(false);
    update();
}

void CHoraluxView::OnNotesPad() {
    UpdateData(true);
    // Replaces any text SetNotesPadDialogText left in the dialog.
    m_dlgGrossNotizen->m_strText = QString::fromStdString(m_pDocument->m_strNotesPad);
    m_dlgGrossNotizen->m_strTitle = m_strDocTitle;
    if (m_dlgGrossNotizen->DoModal() == IDOK) {
        m_pDocument->m_strNotesPad = m_dlgGrossNotizen->m_strText.toStdString();
        m_pDocument->MarkModifiedBySavedRule();
    }
    UpdateData(false);
}

void CHoraluxView::SetNotesPadDialogText(const QString& strText) {
    m_dlgGrossNotizen->m_strText = strText;
}
