/*
 * Turns a table of control descriptions into live Qt widgets and ties them back to numeric ids.
 * CreateControls walks the table once: Create builds the widget for each row, then the loop gives
 * it id, name, font, place, state and tab position. The id is stored twice, as object name for
 * FindControl and as a property for ControlId. ConnectNotifications reads that property, so it
 * must run on widgets that CreateControls has already made, and it turns their signals into pairs
 * of id and code for one sink.
 */
#include "platform/ControlTable.h"

#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Dlu.h"
#include "platform/GermanUi.h"
#include "platform/IconButton.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <QScrollArea>
#include <limits>
#include <map>

namespace {
const char* const kIdProperty = "horaluxCtlId";
constexpr int kNoTextLimit = std::numeric_limits<int>::max();

// Number fields take the digits 0 to 9 and nothing else. Checked by hand:
// a regular expression would bring its compiler into every start.
class CDigitsValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // An empty field passes, since the loop then finds nothing to reject. Because a wrong
    // character is Invalid and not Intermediate, the keystroke is refused at once: "12" is
    // accepted, "1a" and "-1" are not.
    State validate(QString& strInput, int&) const override {
        for (const QChar c : strInput)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        return Acceptable;
    }
};

// What the controls of one window share: one list for the combo boxes with
// the same entries (the form's 31 shift boxes held 31 copies of theirs) and
// one digits-only check for all number fields. They belong to the window.
class CShared {
  public:
    explicit CShared(QWidget* pParent) : m_pParent(pParent) {}

    // The first box with a given entry text fills its own model and gives it up to the window;
    // later boxes with exactly the same text only point to it. Entries added to or removed from
    // one of these boxes therefore change in all of them, while each box keeps its own current
    // index.
    void FillList(QComboBox* pCombo, const QString& strEntries) {
        if (strEntries.isEmpty())
            return;
        // A reference into the map: a new text gets a null slot here, which the assignment further
        // down fills for the next box.
        QAbstractItemModel*& pModel = m_lists[strEntries];
        if (pModel) {
            pCombo->setModel(pModel);
            return;
        }
        pCombo->addItems(strEntries.split(QLatin1Char('\n')));
        pModel = pCombo->model();
        // As a child of the first box the model would be deleted with that box, while the others
        // still show it.
        pModel->setParent(m_pParent);
    }

    QValidator* Digits() {
        if (!m_pDigits)
            m_pDigits = new CDigitsValidator(m_pParent);
        return m_pDigits;
    }

  private:
    // Parent of the shared models and the validator, which must outlive this object: it is a local
    // of CreateControls and holds only plain pointers to them.
    QWidget* m_pParent;
    std::map<QString, QAbstractItemModel*> m_lists;
    QValidator* m_pDigits = nullptr;
};

QWidget* Create(QWidget* pParent, const CtlSpec& ctl, CShared& shared) {
    const QString text = QString::fromUtf8(ctl.pszText ? ctl.pszText : "");
    const bool bCenter = ctl.nStyle & CS_CENTER;
    switch (ctl.kind) {
    case CtlKind::Edit: {
        auto* edit = new QLineEdit(pParent);
        // Texts from a file may be longer than Qt's default limit, and a cut
        // text would be read back and saved.
        edit->setMaxLength(kNoTextLimit);
        // Must follow the lifted limit, since setText cuts to the limit in force at that moment.
        edit->setText(text);
        edit->setReadOnly(ctl.nStyle & CS_READONLY);
        if (bCenter)
            edit->setAlignment(Qt::AlignCenter);
        if (ctl.nStyle & CS_DIGITS)
            edit->setValidator(shared.Digits());
        return edit;
    }
    case CtlKind::EditMultiLine: {
        auto* edit = new QPlainTextEdit(pParent);
        edit->setPlainText(text);
        edit->setReadOnly(ctl.nStyle & CS_READONLY);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Tab moves on to the next control instead of entering a tab character, so the keyboard
        // order does not end in this field.
        edit->setTabChangesFocus(true);
        if (ctl.nStyle & CS_NOSCROLL) {
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        return edit;
    }
    case CtlKind::ComboDropList: {
        auto* combo = new CComboBox(pParent);
        shared.FillList(combo, text);
        return combo;
    }
    case CtlKind::ListBox: {
        auto* list = new QListWidget(pParent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Splitting an empty string gives one empty entry, which would show as a blank row.
        if (!text.isEmpty())
            list->addItems(text.split(QLatin1Char('\n')));
        return list;
    }
    case CtlKind::ReportList: {
        auto* report = new QTreeWidget(pParent);
        report->setRootIsDecorated(false);
        report->setUniformRowHeights(true);
        report->setSelectionMode(QAbstractItemView::SingleSelection);
        report->setAllColumnsShowFocus(true);
        // "A\nB\nC" gives three columns; an empty text still gives one column with a blank
        // heading.
        const QStringList headings = text.split(QLatin1Char('\n'));
        report->setColumnCount(int(headings.size()));
        report->setHeaderLabels(headings);
        return report;
    }
    case CtlKind::ComboDropDown: {
        auto* combo = new CComboBox(pParent);
        // Has to come first: the box has no line edit until it is editable, and both the completer
        // and the length limit below belong to that line edit.
        combo->setEditable(true);
        // Typed letters stay as typed: no inline completion to the first entry
        // that begins with them.
        combo->setCompleter(nullptr);
        combo->lineEdit()->setMaxLength(kNoTextLimit);
        // Return must not add the typed text to the list, which other boxes may share.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setDuplicatesEnabled(true);
        shared.FillList(combo, text);
        // Filling the list or attaching a shared one selects the first entry; the box should start
        // with no selection and an empty field.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        return combo;
    }
    case CtlKind::CheckBox:
        return new QCheckBox(text, pParent);
    case CtlKind::PushButton:
    case CtlKind::DefPushButton: {
        auto* button = (ctl.nStyle & CS_ICONBUTTON) ? new CIconButton(text, pParent) : new QPushButton(text, pParent);
        // In a dialog, Qt makes push buttons auto-default, so a focused one would take Return away
        // from the button marked as default.
        button->setAutoDefault(false);
        button->setDefault(ctl.kind == CtlKind::DefPushButton);
        return button;
    }
    case CtlKind::Static: {
        auto* label = new QLabel(text, pParent);
        label->setAlignment((bCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case CtlKind::GroupBox:
        return new QGroupBox(text, pParent);
    case CtlKind::EtchedVLine:
    case CtlKind::EtchedHLine: {
        auto* line = new QFrame(pParent);
        line->setFrameShape(ctl.kind == CtlKind::EtchedVLine ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case CtlKind::BlackFrame:
    case CtlKind::Picture: {
        auto* label = new QLabel(pParent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case CtlKind::DatePicker: {
        auto* picker = new CDatePicker(pParent);
        // Must precede calendarWidget() below, which returns nullptr as long as the calendar popup
        // is off.
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        if (ctl.nStyle & CS_DROPRIGHT)
            picker->setLayoutDirection(Qt::LeftToRight);
        picker->setLocale(GermanLocale());
        MakeCalendarGerman(picker->calendarWidget());
        return picker;
    }
    case CtlKind::MonthCalendar: {
        auto* calendar = new QCalendarWidget(pParent);
        calendar->setVerticalHeaderFormat((ctl.nStyle & CS_WEEKNUMBERS) ? QCalendarWidget::ISOWeekNumbers
                                                                          : QCalendarWidget::NoVerticalHeader);
        calendar->setFirstDayOfWeek(Qt::Monday);
        MakeCalendarGerman(calendar);
        return calendar;
    }
    }
    // Each CtlKind has its case above. A new kind needs one too, because CreateControls uses the
    // returned widget at once.
    return nullptr;
}

bool TakesFocus(CtlKind kind) {
    switch (kind) {
    case CtlKind::Static:
    case CtlKind::GroupBox:
    case CtlKind::EtchedVLine:
    case CtlKind::EtchedHLine:
    case CtlKind::BlackFrame:
    case CtlKind::Picture:
        return false;
    // A kind not listed above counts as a tab stop, so a new purely decorative kind has to be
    // added to the list.
    default:
        return true;
    }
}
} // namespace

std::vector<QWidget*> CreateControls(QWidget* pParent, const std::vector<CtlSpec>& table) {
    std::vector<QWidget*> widgets;
    widgets.reserve(table.size());
    // The last widget that joined the tab chain. Widgets that are no tab stops leave it unchanged:
    // in the order edit, label, edit, the second edit is linked directly to the first.
    QWidget* pPreviousTabStop = nullptr;
    CShared shared(pParent);
    for (const CtlSpec& ctl : table) {
        QWidget* w = Create(pParent, ctl, shared);
        w->setProperty(kIdProperty, ctl.nId);
        // Controls without an id stay unnamed, so that FindControl cannot return one of them for
        // -1.
        if (ctl.nId != -1)
            w->setObjectName(QString::number(ctl.nId));
        // A name given in the table wins. Otherwise only captions with blanks at either end need
        // one, for example "  Name " becomes "Name"; other captions are read from their own text.
        if (ctl.pszAccName)
            SetControlName(w, QString::fromUtf8(ctl.pszAccName));
        else if (const QString strText = QString::fromUtf8(ctl.pszText ? ctl.pszText : "");
                 (ctl.kind == CtlKind::Static || ctl.kind == CtlKind::GroupBox) && strText.trimmed() != strText)
            // Blanks that place a caption on the form are no words to read out.
            w->setAccessibleName(strText.simplified());
        w->setFont(DialogFont());
        QRect rect = DluRect(ctl.x, ctl.y, ctl.cx, ctl.cy);
        if (ctl.kind == CtlKind::ComboDropDown || ctl.kind == CtlKind::ComboDropList) {
            // The template's height is the opened list; the closed box is one edit line high.
            const int nListHeight = rect.height();
            rect.setHeight(DluY(14));
            // Counts rows of 8 dialog units, so a cy of 80 opens about ten. The list height had to
            // be saved before the rectangle was cut to the closed box, and the minimum of one
            // keeps a very small cy usable.
            static_cast<QComboBox*>(w)->setMaxVisibleItems(std::max(1, nListHeight / DluY(8)));
        }
        w->setGeometry(rect);
        if (ctl.nStyle & CS_DISABLED)
            w->setEnabled(false);
        if (!TakesFocus(ctl.kind) || (ctl.nStyle & CS_NOTABSTOP)) {
            // A control taken out of the tab order can still be focused with the mouse; a
            // decorative one cannot be focused at all.
            w->setFocusPolicy(TakesFocus(ctl.kind) ? Qt::ClickFocus : Qt::NoFocus);
        } else {
            if (pPreviousTabStop)
                QWidget::setTabOrder(pPreviousTabStop, w);
            pPreviousTabStop = w;
        }
        // The explicit call also shows controls added to a window that is already visible, where
        // Qt leaves new children hidden.
        w->setVisible(!(ctl.nStyle & CS_HIDDEN));
        widgets.push_back(w);
    }
    return widgets;
}

QWidget* FindControl(const QWidget* pParent, int nId) {
    if (!pParent)
        return nullptr;
    const QString strName = QString::number(nId);
    // Only direct children are searched, so a widget deeper down that carries the same number as
    // its name is not mistaken for the control.
    if (QWidget* pDirect = pParent->findChild<QWidget*>(strName, Qt::FindDirectChildrenOnly))
        return pDirect;
    // A window too tall for the screen scrolls its controls inside a part of
    // its own (DialogFit.cpp).
    for (QScrollArea* pScrolled : pParent->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        if (QWidget* pContent = pScrolled->widget())
            if (QWidget* pControl = pContent->findChild<QWidget*>(strName, Qt::FindDirectChildrenOnly))
                return pControl;
    return nullptr;
}

// The result -1 covers three cases alike: a null pointer, an object not made from a table, and a
// control whose row has no id.
int ControlId(const QObject* pControl) {
    if (!pControl)
        return -1;
    const QVariant id = pControl->property(kIdProperty);
    return id.isValid() ? id.toInt() : -1;
}

// Each connection holds its own copy of the sink and ends when pContext is destroyed. Changes made
// by code are reported as well as the user's: setText, setCurrentIndex or setDate reach the sink
// if they change the value, whereas a button reports clicks but not setChecked. Labels, frames,
// group boxes and month calendars match no branch and report nothing.
void ConnectNotifications(const std::vector<QWidget*>& controls, QObject* pContext,
                          const std::function<void(int, int)>& sink) {
    for (QWidget* w : controls) {
        const int nId = ControlId(w);
        if (nId == -1)
            continue;
        if (auto* combo = qobject_cast<CComboBox*>(w)) {
            QObject::connect(combo, &CComboBox::closedUp, pContext, [sink, nId] { sink(nId, CBN_CLOSEUP); });
            QObject::connect(combo, &CComboBox::killFocus, pContext, [sink, nId] { sink(nId, CBN_KILLFOCUS); });
            QObject::connect(combo, &QComboBox::currentIndexChanged, pContext,
                             [sink, nId] { sink(nId, CBN_SELCHANGE); });
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QObject::connect(list, &QListWidget::currentRowChanged, pContext,
                             [sink, nId] { sink(nId, LBN_SELCHANGE); });
            QObject::connect(list, &QListWidget::itemDoubleClicked, pContext,
                             [sink, nId] { sink(nId, LBN_DBLCLK); });
        } else if (auto* report = qobject_cast<QTreeWidget*>(w)) {
            QObject::connect(report, &QTreeWidget::currentItemChanged, pContext,
                             [sink, nId] { sink(nId, LBN_SELCHANGE); });
            QObject::connect(report, &QTreeWidget::itemDoubleClicked, pContext,
                             [sink, nId] { sink(nId, LBN_DBLCLK); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QObject::connect(edit, &QLineEdit::textChanged, pContext, [sink, nId] { sink(nId, EN_CHANGE); });
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            QObject::connect(text, &QPlainTextEdit::textChanged, pContext, [sink, nId] { sink(nId, EN_CHANGE); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QObject::connect(button, &QAbstractButton::clicked, pContext, [sink, nId] { sink(nId, BN_CLICKED); });
        } else if (auto* picker = qobject_cast<QDateEdit*>(w)) {
            QObject::connect(picker, &QDateEdit::dateChanged, pContext,
                             [sink, nId] { sink(nId, DTN_DATETIMECHANGE); });
        }
    }
}

void SetControlName(QWidget* pControl, const QString& strName) {
    pControl->setAccessibleName(strName);
    if (auto* combo = qobject_cast<QComboBox*>(pControl); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(strName);
}

// Starts from the control's present palette, so an invalid colour keeps what an earlier call set,
// the background mark included. Several roles get the same colour because widgets differ in the
// one they paint with: labels use Window, edit fields Base, buttons Button, and the text roles
// pair up the same way.
void SetControlColors(QWidget* pControl, const QColor& background, const QColor& text) {
    QPalette palette = pControl->palette();
    if (background.isValid()) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
        pControl->setProperty(kFilledBackgroundProperty, true);
    }
    if (text.isValid()) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, text);
    }
    pControl->setPalette(palette);
}
