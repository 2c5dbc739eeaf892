// The vacation account: the dialog behind button 1183 and the carry-over of
// the account into a new month's document.
#include "view/HoraluxView.h"

#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/MessageBox.h"
#include "view/FormPictures.h"
#include "view/UrlaubDlg.h"

namespace {
const QString kCaption = QStringLiteral("Daten Urlaub...");

bool IsEmptyRemainder(const QString& str) { return str.isEmpty() || str == QLatin1String("0.0"); }

void CopyToDocument(const std::array<QString, 14>& account, CHoraluxDoc& doc) {
    for (size_t i = 0; i < account.size(); ++i)
        doc.m_strVacation[i] = account[i].toStdString();
}

std::array<QString, 14> FromDocument(const CHoraluxDoc& doc) {
    std::array<QString, 14> account;
    for (size_t i = 0; i < account.size(); ++i)
        account[i] = QString::fromStdString(doc.m_strVacation[i]);
    return account;
}
} // namespace

void CHoraluxView::OnUrlaub() {
    StartPicture(m_picStart.get(), kStartPicture);
    m_dlgUrlaub->SetAccount(m_strVacationCopy);
    if (m_dlgUrlaub->DoModal() == IDOK) {
        CopyToDocument(m_dlgUrlaub->Account(), *m_pDocument);
        m_strVacationCopy = m_dlgUrlaub->Account();
    }
    // Once any remainder was computed in this run, every later use marks a
    // document from a file modified, also when cancelled.
    m_strVacationChanged = m_dlgUrlaub->m_strChanged;
    if (m_dlgUrlaub->m_strChanged == QLatin1String("OK") && g_strDocSaved == "OK")
        m_pDocument->SetModifiedFlag(true);
    UpdateData(false);
}

void CHoraluxView::RunVacationHandover() {
    CHoraluxDoc& doc = *m_pDocument;
    const bool bNewDocument = g_strNewDocument == "OK";
    // A new document keeps the previous document's account in the working copy.
    if (!bNewDocument)
        m_strVacationCopy = FromDocument(doc);
    ++g_nDocumentLoads;

    if (g_nDocumentLoads > 1 && bNewDocument) {
        const int nAnswer = AfxMessageBox(
            this, QStringLiteral("Wollen Sie die Daten im Dialog < Urlaub > \nbeibehalten?                              \n"),
            kCaption, MB_ICONQUESTION | MB_YESNO);
        if (nAnswer == IDNO) {
            m_strVacationCopy = FromDocument(doc);
            UpdateData(false);
        } else {
            CopyToDocument(m_dlgUrlaub->Account(), doc);
            if (!IsEmptyRemainder(m_strVacationCopy[13])) {
                AfxMessageBox(this,
                              QStringLiteral("Die Daten wurden übernommen.                 \n"
                                             "                                             \n"
                                             "Das Dialogfeld < Urlaub > wird geöffnet      \n"),
                              kCaption, MB_ICONINFORMATION);
                g_strHandoverDialogShown = "OK";
                OnUrlaub();
            }
            if (IsEmptyRemainder(QString::fromStdString(doc.m_strVacation[13]))) {
                if (g_strHandoverDialogShown.empty())
                    AfxMessageBox(this,
                                  QStringLiteral("Es sind keine Daten im Dialogfeld        \n"
                                                 "< Urlaub > vorhanden.                    \n"
                                                 "                                         \n"
                                                 "Öffnen Sie zuerst ein Dokument, in       \n"
                                                 "dem Sie bereits Urlaubsdaten angelegt    \n"
                                                 "haben. Legen Sie dann ein neues Dokument \n"
                                                 "an. Die Daten werden dann übernommen.    \n"),
                                  kCaption, MB_ICONWARNING);
                g_strHandoverDialogShown.clear();
            }
        }
    }
    g_strNewDocument.clear();
}

bool CHoraluxView::IsNewForVacation() const {
    // A restored month had been new in the run that ended, but its account is
    // the one it was restored with, not the dialog's start-up values.
    return g_strDocSaved.empty() && !m_pDocument->m_bRestored;
}

void CHoraluxView::SyncVacationToDocument() { CopyToDocument(m_dlgUrlaub->Account(), *m_pDocument); }
