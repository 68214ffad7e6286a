/*
 * Shows a message box without a screen. AfxMessageBox and ReportMemoryException feed into
 * MessageBoxA, which asks the installed handler, or else writes to standard error and takes the
 * default button, and then records the box with its answer. The handler and the records share one
 * process-wide state with no locking around it.
 */
#include "platform/MessageBox.h"

#include "platform/CException.h"
#include "platform/Encoding.h"

#include <cstdio>
#include <string>

namespace {

struct MessageBoxState
{
    MessageBoxHandler handler;
    std::vector<MessageBoxRecord> recent;
};

MessageBoxState& State()
{
    // Built at the first call, so a box shown while other static objects are being constructed
    // still finds its state ready.
    static MessageBoxState state;
    return state;
}

int WriteToStandardError(const char* text, const char* caption, UINT flags)
{
    std::string line;
    if (caption && *caption) line = GbkToUtf8(caption) + ": ";
    line += GbkToUtf8(text);
    std::fprintf(stderr, "%s\n", line.c_str());
    return DefaultMessageBoxAnswer(flags);
}

void Remember(const MessageBoxRecord& record)
{
    std::vector<MessageBoxRecord>& recent = State().recent;
    // Dropping the front before appending keeps the list oldest first and never above the limit.
    if (recent.size() >= kMessageBoxRecordLimit) recent.erase(recent.begin());
    recent.push_back(record);
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { State().handler = std::move(handler); }

int DefaultMessageBoxAnswer(UINT flags)
{
    static const int kOk[] = {IDOK};
    static const int kOkCancel[] = {IDOK, IDCANCEL};
    static const int kYesNoCancel[] = {IDYES, IDNO, IDCANCEL};
    static const int kYesNo[] = {IDYES, IDNO};
    const int* buttons = kOk;
    unsigned count = 1;
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = kOkCancel; count = 2; break;
    case MB_YESNOCANCEL: buttons = kYesNoCancel; count = 3; break;
    case MB_YESNO: buttons = kYesNo; count = 2; break;
    default: break;
    }
    // The default-button bits hold a zero-based index: MB_DEFBUTTON2 is 0x100, which shifts to 1.
    // An index past the box's buttons falls back to the first one, so MB_OK with MB_DEFBUTTON2
    // answers IDOK.
    unsigned index = (flags & MB_DEFMASK) >> 8;
    return buttons[index < count ? index : 0];
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT flags)
{
    if (!text) text = "";
    if (!caption) caption = "";
    MessageBoxState& state = State();
    int answer = state.handler ? state.handler(owner, text, caption, flags)
                               : WriteToStandardError(text, caption, flags);
    // Recorded only after the answer is known, so a box that the handler itself shows comes
    // earlier in the list.
    Remember(MessageBoxRecord{owner, CString(text), CString(caption), flags, answer});
    return answer;
}

int AfxMessageBox(LPCSTR text, UINT flags, UINT helpId) { return MessageBoxA(nullptr, text, "", flags); }

void ReportMemoryException() { CMemoryException().ReportError(MB_OK | MB_ICONERROR); }

const std::vector<MessageBoxRecord>& GetRecentMessageBoxes() { return State().recent; }

void ResetMessageBoxes()
{
    State().handler = nullptr;
    State().recent.clear();
}
