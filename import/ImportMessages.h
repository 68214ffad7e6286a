// The import's message boxes. Each is shown only while the host has the boxes on
// (setIsShowMessageBox); with them off the same path runs without a box, and a question takes the
// answer that stops the import. The database-error box is the one exception: it is always shown.
// Before a box is shown, the sink of the running import (ImportState().pBoxSink) is told its class.
#pragma once

#include "model/structure/CNotification.h"
#include "platform/Types.h"

// A framework box (no caption of its own) with these flags, while the boxes are on. reason: the
// report that says why the box appears, or null.
void ShowImportBox(ReportClass kind, const char* text, UINT flags = MB_OK, const char* reason = nullptr);
// The platform box captioned "警告" with the warning icon and an OK button, while the boxes are on.
void ShowImportWarning(ReportClass kind, const char* text);
// The platform Yes/No question captioned "警告" with the warning icon; IDYES (stop the import)
// without asking while the boxes are off. A question is a note: the summary gives its answer.
int AskImportQuestion(const char* text);
// A framework box with the database error's text, whatever the switch says: the import failed.
void ShowDatabaseError(const char* text);

// The framework's out-of-memory box: the import failed.
void ReportImportMemoryException();

// Makes sink the import's box sink for the life of the scope, and puts the one before it back.
class CImportBoxSinkScope
{
public:
    explicit CImportBoxSinkScope(CNotification* sink);
    ~CImportBoxSinkScope();
    CImportBoxSinkScope(const CImportBoxSinkScope&) = delete;
    CImportBoxSinkScope& operator=(const CImportBoxSinkScope&) = delete;

private:
    CNotification* m_previous;
};
