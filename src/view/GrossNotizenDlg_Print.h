#pragma once

class CGrossNotizenDlg;

// The notes print-out (button 1000 of the notes pad): the lines the pad's box
// shows at this moment, typed but unconfirmed text included, under the title
// the dialog was given. The dialog stays open.
void PrintNotesPad(CGrossNotizenDlg& dlg);
