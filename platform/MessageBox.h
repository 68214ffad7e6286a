// Message boxes. There is no screen: every box goes to a handler that the host installs, which is
// given the owner, the GBK text, the caption and the flags and returns the answer (IDOK, IDYES,
// IDNO, ...). With none installed the box is written to standard error (as UTF-8) and answers with
// its default button. Nothing here ever waits on a person.
//
// The boxes shown last are remembered (a few, oldest dropped first) so that tests can see them.
// All of this state is process-wide and ResetMessageBoxes puts it back as at start-up.
#pragma once

#include "platform/CString.h"

#include <functional>
#include <vector>

// owner: the host's handle, or null; caption: empty for the framework's boxes.
typedef std::function<int(HWND owner, const char* text, const char* caption, UINT flags)> MessageBoxHandler;

// Installs handler for every later box (an empty one restores the standard-error default).
void SetMessageBoxHandler(MessageBoxHandler handler);

// The answer of the default button of a box of these flags: the first button, or the second one
// with MB_DEFBUTTON2 (MB_OK answers IDOK, MB_YESNO IDYES, MB_YESNO | MB_DEFBUTTON2 IDNO).
int DefaultMessageBoxAnswer(UINT flags);

// The platform's box, owned by a host window or by nothing.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);
// The framework's box: no owner and no caption of its own.
int AfxMessageBox(LPCSTR text, UINT flags = MB_OK, UINT helpId = 0);

// The framework's standard report of an out-of-memory exception ("Out of memory."), shown with
// the error icon.
void ReportMemoryException();

// What a box was asked to show, and what it answered.
struct MessageBoxRecord
{
    HWND owner;
    CString text;
    CString caption;
    UINT flags;
    int answer;
};
// The boxes shown since the last reset, oldest first (at most kMessageBoxRecordLimit of them).
const std::vector<MessageBoxRecord>& GetRecentMessageBoxes();
const size_t kMessageBoxRecordLimit = 16;

// No handler, and no boxes remembered.
void ResetMessageBoxes();
