/*
 * Works in two passes: the first collects the letters already marked with an ampersand, the second
 * gives free ones to the remaining buttons. Because of this order a letter fixed on a late button
 * is not handed to an earlier one. Letters are compared in lower case.
 */
#include "platform/Mnemonics.h"

#include <QPushButton>
#include <QSet>

void AssignMnemonics(const std::vector<QWidget*>& controls) {
    std::vector<QPushButton*> buttons;
    QSet<QChar> taken;
    for (QWidget* w : controls) {
        auto* pButton = qobject_cast<QPushButton*>(w);
        if (!pButton || pButton->text().isEmpty())
            continue;
        const QString text = pButton->text();
        const qsizetype nAmp = text.indexOf(QLatin1Char('&'));
        if (nAmp >= 0 && nAmp + 1 < text.size())
            taken.insert(text.at(nAmp + 1).toLower());
        else
            buttons.push_back(pButton);
    }
    // The first free letter that begins a word, else any free letter.
    for (QPushButton* pButton : buttons) {
        QString text = pButton->text();
        qsizetype nAt = -1;
        // The second round runs only in effect when the first found nothing: with "o" taken, "OK"
        // becomes "O&K".
        for (const bool bWordStart : {true, false}) {
            for (qsizetype i = 0; i < text.size() && nAt < 0; ++i) {
                const bool bStart = i == 0 || !text.at(i - 1).isLetter();
                if (text.at(i).isLetter() && (bStart || !bWordStart) && !taken.contains(text.at(i).toLower()))
                    nAt = i;
            }
        }
        if (nAt < 0)
            continue;
        taken.insert(text.at(nAt).toLower());
        text.insert(nAt, QLatin1Char('&'));
        pButton->setText(text);
    }
}
