#include "import/ImportMessages.h"

#include "model/structure/RbModelState.h"
#include "platform/MessageBox.h"

namespace {

const char kWarningCaption[] = "警告";

bool BoxesOn()
{
    return ModelState().byShowMessageBox != 0;
}

}  // namespace

void ShowImportBox(const char* text, UINT flags)
{
    if (BoxesOn())
        AfxMessageBox(text, flags);
}

void ShowImportWarning(const char* text)
{
    if (BoxesOn())
        MessageBoxA(nullptr, text, kWarningCaption, MB_OK | MB_ICONWARNING);
}

int AskImportQuestion(const char* text)
{
    if (!BoxesOn())
        return IDYES;
    return MessageBoxA(nullptr, text, kWarningCaption, MB_YESNO | MB_ICONWARNING);
}

void ShowDatabaseError(const char* text)
{
    AfxMessageBox(text, MB_OK);
}
