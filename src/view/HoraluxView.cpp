// Construction and destruction of the form, its controls and the objects the
// view owns for its whole life: the dialogs, which keep their members from one
// opening to the next, and the two animated pictures.
#include "view/HoraluxView.h"

#include "document/HoraluxDoc.h"
#include "platform/Accessibility.h"
#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "platform/FocusRing.h"
#include "platform/Clock.h"
#include "platform/ControlTable.h"
#include "platform/Dlu.h"
#include "platform/PictureEx.h"
#include "view/DatumDlg.h"
#include "view/DayRowNames.h"
#include "view/FormBindings.h"
#include "view/FormSurface.h"
#include "view/FormTemplate.h"
#include "view/FormUndo.h"
#include "view/GrossNotizenDlg.h"
#include "view/GrossNotizenDlg_Print.h"
#include "view/NachtDlg.h"
#include "view/NotizenDlg.h"
#include "view/UmrechnungDlg.h"
#include "view/UrlaubDlg.h"

#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void CHoraluxView::CreateOwnedObjects() {
    m_pUndo = std::make_unique<CFormUndo>(*this);
    m_dlgUrlaub = std::make_unique<CUrlaubDlg>(this);
    m_dlgNotizen = std::make_unique<CNotizenDlg>(this);
    m_dlgDatum = std::make_unique<CDatumDlg>(this);
    m_dlgUmrechnung = std::make_unique<CUmrechnungDlg>(this);
    m_dlgNacht = std::make_unique<CNachtDlg>(this);
    m_dlgGrossNotizen = std::make_unique<CGrossNotizenDlg>(this);
    m_dlgGrossNotizen->m_pfnPrintNotes = &PrintNotesPad;
    m_picStart = std::make_unique<CPictureEx>();
    m_picError = std::make_unique<CPictureEx>();
}

// A picture takes over its host frame on the first exchange, as any control
// member does.
void CHoraluxView::AttachPicture(CDataExchange* pDX, std::unique_ptr<CPictureEx>& pic, int nId) {
    if (!pDX->HasFailed() && pic && !pic->Host())
        pic->Attach(qobject_cast<QLabel*>(pDX->Control(nId)));
}

CHoraluxView::CHoraluxView(CHoraluxDoc* pDoc, QWidget* pParent) : QScrollArea(pParent), m_pDocument(pDoc) {
    setObjectName(QStringLiteral("HoraluxView"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    // The form scrolls sideways, and vertically only where the window is
    // shorter than the form.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_pForm = new CFormSurface(this);
    m_pForm->setObjectName(QStringLiteral("101"));
    m_pForm->setFont(DialogFont());
    m_controls = CreateControls(m_pForm, FormTemplate101());
    m_pForm->TakeMovesFromStatics();
    for (QWidget* w : m_controls) {
        const int nId = ControlId(w);
        if (nId >= kFirstId && nId < kFirstId + int(m_controlById.size()))
            m_controlById[nId - kFirstId] = w;
    }
    setWidget(m_pForm);

    m_dateHidden1002 = CurrentDateTime();
    CreateOwnedObjects();
    m_bindings = BuildBindings(*this);
    ConnectNotifications(m_controls, this, [this](int nId, int nCode) { OnNotify(nId, nCode); });
    InstallDayRowNames(*this);
    InstallColorRequests();
    InstallHelpKey();
    FollowFocus();
    InstallFocusRing();
    // File choosers start in the folder of the month shown.
    SetMonthFolderSource([this] {
        const std::string& strPath = m_pDocument->m_strPathName;
        return strPath.empty() ? QString() : QFileInfo(FromFileName(strPath)).absolutePath();
    });
    InstallAccessibility();
    UpdateScrollSizes();
}

CHoraluxView::~CHoraluxView() {
    SetMonthFolderSource({});
    OnDestroy();
    // The controls go while the view is still whole; their last notifications
    // (focus leaving a box) reach no handler.
    m_bDestroying = true;
    delete takeWidget();
}

QWidget* CHoraluxView::Form() const {
    return m_pForm;
}

QWidget* CHoraluxView::ExchangeWindow() {
    return m_pForm;
}

QWidget* CHoraluxView::GetDlgItem(int nId) const {
    if (nId >= kFirstId && nId < kFirstId + int(m_controlById.size()))
        return m_controlById[nId - kFirstId];
    return FindControl(m_pForm, nId);
}

void CHoraluxView::SetDlgItemText(int nId, const QString& strText) {
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(nId))) {
        if (edit->text() != strText)
            edit->setText(strText);
        edit->setCursorPosition(0);
    }
}

QString CHoraluxView::GetDlgItemText(int nId) const {
    QWidget* w = GetDlgItem(nId);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    return QString();
}

int CHoraluxView::GetDlgItemInt(int nId) const {
    int v = 0;
    return ParseLeadingInt(GetDlgItemText(nId), v) ? v : 0;
}

void CHoraluxView::ShowDlgItem(int nId, bool bShow) {
    if (QWidget* w = GetDlgItem(nId))
        w->setVisible(bShow);
}
