#pragma once

#include <QWidget>
#include <functional>
#include <vector>

// Kinds of controls a window template can hold.
enum class CtlKind {
    Edit,          // QLineEdit
    EditMultiLine, // CTextBox (QPlainTextEdit, word wrap)
    ComboDropDown, // CComboBox, editable, unsorted
    CheckBox,      // QCheckBox, checks itself when clicked
    PushButton,    // QPushButton
    DefPushButton, // QPushButton, the window's default
    Static,        // QLabel, left aligned
    GroupBox,      // QGroupBox
    EtchedVLine,   // QFrame, sunken vertical line
    EtchedHLine,   // QFrame, sunken horizontal line
    BlackFrame,    // QLabel used as a picture host
    Picture,       // QLabel showing an image or icon
    DatePicker,    // CDatePicker (QDateEdit) with a drop-down calendar
    MonthCalendar, // QCalendarWidget
    ListBox,       // QListWidget, one entry selected at a time
    ComboDropList, // CComboBox, not editable: a choice from its list only
    ReportList,    // QTreeWidget of rows in columns, one row selected at a time;
                   // its text gives the column headings separated by '\n'
};

// Style bits of a control.
enum CtlStyle : unsigned {
    CS_NONE = 0,
    CS_HIDDEN = 1u << 0,
    CS_DISABLED = 1u << 1,
    CS_READONLY = 1u << 2,
    CS_CENTER = 1u << 3,
    CS_DIGITS = 1u << 4,     // accepts digits only
    CS_WANTRETURN = 1u << 5, // Return starts a new line
    CS_NOSCROLL = 1u << 6,   // accepts no more than it can show
    CS_DROPRIGHT = 1u << 7,  // drop-down calendar aligned to the right
    CS_WEEKNUMBERS = 1u << 8,
    CS_NOTABSTOP = 1u << 9,
    CS_ICONBUTTON = 1u << 10, // push button that shows an icon instead of its text
};

// One control of a window template. Geometry is in dialog units; for a combo box
// cy is the height of the opened list, as templates give it.
struct CtlSpec {
    int nId;
    CtlKind kind;
    const char* pszText; // UTF-8; for a combo box, its entries separated by '\n'
    int x, y, cx, cy;
    unsigned nStyle = CS_NONE;
    // What a screen reader calls a control whose own text does not say it
    // (an edit field, an icon); UTF-8, nullptr for none.
    const char* pszAccName = nullptr;
};

// Creates the controls of a template as children of pParent, in table order,
// which is also the keyboard order. Each widget's object name is its id
// (controls without id, -1, get none). Returns the widgets in table order.
std::vector<QWidget*> CreateControls(QWidget* pParent, const std::vector<CtlSpec>& table);

// The control with the given id, or nullptr: a child of pParent, or of the
// scrolled part of a dialog too tall for the screen.
QWidget* FindControl(const QWidget* pParent, int nId);
template <class T> T* FindControlAs(const QWidget* pParent, int nId) {
    return qobject_cast<T*>(FindControl(pParent, nId));
}
// The id of a control created from a table, or -1.
int ControlId(const QObject* pControl);

// Notification codes delivered to a window's message map.
enum NotifyCode : int {
    BN_CLICKED = 0,
    CBN_SELCHANGE = 1,
    CBN_KILLFOCUS = 4,
    CBN_CLOSEUP = 8,
    LBN_SELCHANGE = 0x101,
    LBN_DBLCLK = 0x102,
    EN_KILLFOCUS = 0x200,
    EN_CHANGE = 0x300,
    DTN_DATETIMECHANGE = -759,
};

// Routes the controls' signals to one sink as (control id, notification code).
void ConnectNotifications(const std::vector<QWidget*>& controls, QObject* pContext,
                          const std::function<void(int nId, int nCode)>& sink);

// What a screen reader calls the control. On Linux Qt speaks an editable combo
// box by its text, and its edit field by the name: that gets it too.
void SetControlName(QWidget* pControl, const QString& strName);

// Paints a control with fixed colours; an invalid colour keeps the default.
// A background is filled before each paint by the colour requests of the
// control's window (CtlColors.h), which watch it, not by Qt: a control Qt
// fills is opaque to it, and a window of hundreds of opaque controls is
// painted by cutting each out of the window's region, over a megabyte for a
// moment at every full paint of the form.
void SetControlColors(QWidget* pControl, const QColor& background, const QColor& text);
// Set on a control whose background SetControlColors gave a colour.
inline constexpr char kFilledBackgroundProperty[] = "horaluxFilledBackground";
