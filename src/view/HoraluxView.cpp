// Construction and destruction of the form, its controls and the objects the
// view owns for its whole life: the dialogs, which keep their members from one
// opening to the next, and the two animated pictures. A dialog whose class has
// not been written yet stays empty.
#include "view/HoraluxView.h"

#include "platform/Clock.h"
#include "platform/ControlTable.h"
#include "platform/Dlu.h"
#include "view/FormBindings.h"
#include "view/FormSurface.h"
#include "view/FormTemplate.h"

#include <QLabel>
#include <QComboBox>
#include <QLineEdit>

#if __has_include("view/UrlaubDlg.h")
#include "view/UrlaubDlg.h"
#define HORALUX_HAVE_URLAUBDLG
#else
class CUrlaubDlg {};
#endif
#if __has_include("view/NotizenDlg.h")
#include "view/NotizenDlg.h"
#define HORALUX_HAVE_NOTIZENDLG
#else
class CNotizenDlg {};
#endif
#if __has_include("view/DatumDlg.h")
#include "view/DatumDlg.h"
#define HORALUX_HAVE_DATUMDLG
#else
class CDatumDlg {};
#endif
#if __has_include("view/UmrechnungDlg.h")
#include "view/UmrechnungDlg.h"
#define HORALUX_HAVE_UMRECHNUNGDLG
#else
class CUmrechnungDlg {};
#endif
#if __has_include("view/NachtDlg.h")
#include "view/NachtDlg.h"
#define HORALUX_HAVE_NACHTDLG
#else
class CNachtDlg {};
#endif
#if __has_include("view/GrossNotizenDlg.h")
#include "view/GrossNotizenDlg.h"
#define HORALUX_HAVE_GROSSNOTIZENDLG
#else
class CGrossNotizenDlg {};
#endif
#if __has_include("platform/PictureEx.h")
#include "platform/PictureEx.h"
#define HORALUX_HAVE_PICTUREEX
#else
class CPictureEx {};
#endif

void CHoraluxView::CreateOwnedObjects() {
#ifdef HORALUX_HAVE_URLAUBDLG
    m_dlgUrlaub = std::make_unique<CUrlaubDlg>(this);
#endif
#ifdef HORALUX_HAVE_NOTIZENDLG
    m_dlgNotizen = std::make_unique<CNotizenDlg>(this);
#endif
#ifdef HORALUX_HAVE_DATUMDLG
    m_dlgDatum = std::make_unique<CDatumDlg>(this);
#endif
#ifdef HORALUX_HAVE_UMRECHNUNGDLG
    m_dlgUmrechnung = std::make_unique<CUmrechnungDlg>(this);
#endif
#ifdef HORALUX_HAVE_NACHTDLG
    m_dlgNacht = std::make_unique<CNachtDlg>(this);
#endif
#ifdef HORALUX_HAVE_GROSSNOTIZENDLG
    m_dlgGrossNotizen = std::make_unique<CGrossNotizenDlg>(this);
#endif
#ifdef HORALUX_HAVE_PICTUREEX
    m_picStart = std::make_unique<CPictureEx>();
    m_picError = std::make_unique<CPictureEx>();
#endif
}

// A picture takes over its host frame on the first exchange, as any control
// member does.
void CHoraluxView::AttachPicture(CDataExchange* pDX, std::unique_ptr<CPictureEx>& pic, int nId) {
#ifdef HORALUX_HAVE_PICTUREEX
    if (!pDX->HasFailed() && pic && !pic->Host())
        pic->Attach(qobject_cast<QLabel*>(pDX->Control(nId)));
#else
    (void)pDX, (void)pic, (void)nId;
#endif
}

// Defined here, where every owned class is complete.
CHoraluxView::CHoraluxView(CHoraluxDoc* pDoc, QWidget* pParent) : QScrollArea(pParent), m_pDocument(pDoc) {
    setObjectName(QStringLiteral("HoraluxView"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    // The form scrolls sideways only; its height is always the window's.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_pForm = new CFormSurface(this);
    m_pForm->setObjectName(QStringLiteral("101"));
    m_pForm->setFont(DialogFont());
    m_controls = CreateControls(m_pForm, FormTemplate101());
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
    InstallColorRequests();
    InstallHelpKey();
    UpdateScrollSizes();
}

CHoraluxView::~CHoraluxView() {
    OnDestroy();
    // The controls go while the view is still whole; their last notifications
    // (focus leaving a box) reach no handler.
    m_bDestroying = true;
    delete takeWidget();
}

QWidget* CHoraluxView::Form() const { return m_pForm; }

QWidget* CHoraluxView::ExchangeWindow() { return m_pForm; }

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
