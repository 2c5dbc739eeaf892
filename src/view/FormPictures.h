#pragma once

#include "platform/PictureEx.h"

#include <QString>

// The form's two animations, named as the program has always written them:
// relative to the working directory, with Windows separators.
inline const QString kStartPicture = QStringLiteral("res\\pello_new1.gif");
inline const QString kErrorPicture = QStringLiteral("res\\pello_new2.gif");

// Loads a picture into a form picture and starts it; a missing file shows nothing.
inline void StartPicture(CPictureEx* pPicture, const QString& strPath) {
    if (pPicture && pPicture->Load(strPath))
        pPicture->Draw();
}
