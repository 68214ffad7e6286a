/*
 * Routes the import's boxes through one order: test the host's switch, tell the sink the class,
 * then show the box. The database and memory errors skip the switch.
 */
#include "import/ImportMessages.h"

#include "import/ImportState.h"
#include "model/structure/RbModelState.h"
#include "platform/MessageBox.h"

namespace {

const char kWarningCaption[] = "警告";

bool BoxesOn()
{
    return ModelState().byShowMessageBox != 0;
}

void Classify(ReportClass kind, const char* reason)
{
    // With no sink set, the box still appears, only unclassified.
    if (CNotification* sink = ImportState().pBoxSink)
        sink->ClassifyNextBox(kind, reason);
}

}  // namespace

void ShowImportBox(ReportClass kind, const char* text, UINT flags, const char* reason)
{
    if (!BoxesOn())
        return;
    Classify(kind, reason);
    AfxMessageBox(text, flags);
}

void ShowImportWarning(ReportClass kind, const char* text)
{
    // Returning before Classify keeps the sink from holding a class for a box that never comes.
    if (!BoxesOn())
        return;
    Classify(kind, nullptr);
    MessageBoxA(nullptr, text, kWarningCaption, MB_OK | MB_ICONWARNING);
}

int AskImportQuestion(const char* text)
{
    if (!BoxesOn())
        return IDYES;
    Classify(ReportClass::Note, nullptr);
    return MessageBoxA(nullptr, text, kWarningCaption, MB_YESNO | MB_ICONWARNING);
}

void ShowDatabaseError(const char* text)
{
    Classify(ReportClass::Error, nullptr);
    AfxMessageBox(text, MB_OK);
}

void ReportImportMemoryException()
{
    Classify(ReportClass::Error, nullptr);
    ReportMemoryException();
}

// The old sink is saved before the body replaces it, so scopes nest: B opened inside A puts A
// back.
CImportBoxSinkScope::CImportBoxSinkScope(CNotification* sink) : m_previous(ImportState().pBoxSink)
{
    ImportState().pBoxSink = sink;
}

CImportBoxSinkScope::~CImportBoxSinkScope()
{
    ImportState().pBoxSink = m_previous;
}
