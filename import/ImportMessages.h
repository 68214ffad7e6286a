// The import's message boxes. Each is shown only while the host has the boxes on
// (setIsShowMessageBox); with them off the same path runs without a box, and a question takes the
// answer that stops the import. The database-error box is the one exception: it is always shown.
#pragma once

#include "platform/Types.h"

// A framework box (no caption of its own) with these flags, while the boxes are on.
void ShowImportBox(const char* text, UINT flags = MB_OK);
// The platform box captioned "警告" with the warning icon and an OK button, while the boxes are on.
void ShowImportWarning(const char* text);
// The platform Yes/No question captioned "警告" with the warning icon; IDYES (stop the import)
// without asking while the boxes are off.
int AskImportQuestion(const char* text);
// A framework box with the database error's text, whatever the switch says.
void ShowDatabaseError(const char* text);
