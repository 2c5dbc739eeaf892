/*
 * Puts the texts Qt itself supplies into German. UseGermanForQt sets the default locale and
 * installs Qt's translation for the whole application, while MakeCalendarGerman treats a single
 * calendar: its locale, its weekday captions and the names of its parts.
 */
#include "platform/GermanUi.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <utility>
#include <QTranslator>

namespace {

// The calendar's captions row: its model offers the abbreviated weekday names
// of the locale ("Mo."), which a narrow column cuts to "M…"; the stand-alone
// form reads the same without the dot.
class CWeekdayCaptions : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        const QString text = value.toString();
        // Qt numbers the days from 1 for Monday to 7 for Sunday. A text that is none of their
        // short names falls through to the base class.
        for (int nDay = Qt::Monday; nDay <= Qt::Sunday; ++nDay) {
            if (text == locale.dayName(nDay, QLocale::ShortFormat))
                return locale.standaloneDayName(nDay, QLocale::ShortFormat);
        }
        return QStyledItemDelegate::displayText(value, locale);
    }
};

} // namespace

QLocale GermanLocale() {
    return QLocale(QLocale::German, QLocale::Germany);
}

bool UseGermanForQt() {
    // Turns null when the application deletes its child translator, so a later application object
    // in the same process loads a new one.
    static QPointer<QTranslator> s_pTranslator;
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp)
        return false;
    // Set before the load, so default formatting is German even if the translation cannot be
    // loaded.
    QLocale::setDefault(GermanLocale());
    if (s_pTranslator)
        return true;
    auto* pTranslator = new QTranslator(pApp);
    if (!pTranslator->load(GermanLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete pTranslator;
        return false;
    }
    QCoreApplication::installTranslator(pTranslator);
    s_pTranslator = pTranslator;
    return true;
}

void MakeCalendarGerman(QCalendarWidget* pCalendar) {
    pCalendar->setLocale(GermanLocale());
    // The view does not take ownership of a delegate; pDays as its parent deletes it.
    if (auto* pDays = pCalendar->findChild<QTableView*>())
        pDays->setItemDelegateForRow(0, new CWeekdayCaptions(pDays));
    // The calendar's own parts, which Qt leaves unnamed for a screen reader.
    static constexpr std::pair<const char*, const char*> kPartNames[] = {
        {"qt_calendar_prevmonth", "Vorheriger Monat"}, {"qt_calendar_nextmonth", "Nächster Monat"},
        {"qt_calendar_monthbutton", "Monat"},          {"qt_calendar_yearbutton", "Jahr"},
        {"qt_calendar_yearedit", "Jahr"},              {"qt_calendar_calendarview", "Tage des Monats"},
    };
    // A part that is not found under its object name is skipped.
    for (const auto& [pszPart, pszName] : kPartNames)
        if (auto* pPart = pCalendar->findChild<QWidget*>(QLatin1String(pszPart)))
            pPart->setAccessibleName(QString::fromUtf8(pszName));
}
