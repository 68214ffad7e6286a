// The import road: the data object emptied, the export's model read, the spans kept as exported and
// cut at their supports, the design results and preferences read, every story normalised
// (RbStructure::NormalizeConstruct, below). A reader that fails ends the road with 0.
#include "model/structure/RbDataObj.h"

#include "import/CEtabsImporter.h"
#include "model/members/RbBeamSpan.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"

namespace {

void Notify(CNotification* notification, const char* text)
{
    if (notification != nullptr)
        notification->ShowMessage(text);
}

// The spans as the export gave them, copied before the division cuts them.
void KeepExportedSpans(RbStory& story)
{
    CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story.GetBeamSpanArray();
    CMyArray<RbBeamSpan*, RbBeamSpan*>& exported = story.GetEtabsBeamspanArray();
    for (int i = 0; i < spans.GetSize(); ++i)
        exported.Add(new RbBeamSpan(*spans[i]));
}

}  // namespace

int RbDataObj::ReadData(const char* folder, const char* modelName, unsigned int mode)
{
    ModelState().byImportDone = 0;
    Empty();
    CEtabsImporter importer(this);
    importer.setNotification(m_pNotification);
    if (mode != 1)
        return 0;

    Notify(m_pNotification, "ReadDataFromEtabs2");
    const int result = importer.ReadModel(folder, modelName);
    if (result == 0) {
        SetColumnIntensities();
        return 0;
    }

    const int storyCount = m_arStories.GetSize();
    for (int i = 0; i < storyCount; ++i)
        KeepExportedSpans(*m_arStories[i]);
    if (storyCount > 0 && m_pNotification != nullptr) {
        m_pNotification->ShowMessage("正在打断梁段...");
        m_pNotification->BeginProgress(storyCount);
    }
    for (int i = 0; i < m_arStories.GetSize(); ++i) {
        m_arStories[i]->DivideBeamSpan();
        if (m_pNotification != nullptr)
            m_pNotification->StepProgress();
    }
    if (storyCount > 0 && m_pNotification != nullptr)
        m_pNotification->EndProgress();

    Notify(m_pNotification, "正在读取配筋信息...");
    // A design table that cannot be read whole would leave members without their results unsaid.
    if (importer.ReadDesignResults(folder, modelName) == 0)
        return 0;
    Notify(m_pNotification, "正在读取工程设置...");
    importer.ReadEtPreferences(folder, modelName);

    m_strFolder = folder ? folder : "";
    m_strModelName = modelName ? modelName : "";
    importer.ResetImporter();
    SetOk(result);
    NormalizeConstruct();
    SetColumnIntensities();
    Notify(m_pNotification, "导入数据完成.\n");
    ModelState().byImportDone = 1;
    return result;
}

void RbStructure::NormalizeConstruct()
{
    const int storyCount = m_arStories.GetSize();
    if (storyCount > 0 && m_pNotification != nullptr) {
        m_pNotification->ShowMessage("标准化数据...");
        m_pNotification->BeginProgress(storyCount);
    }
    for (int i = 0; i < m_arStories.GetSize(); ++i) {
        RbStory& story = *m_arStories[i];
        story.LinkBeamSpan();
        story.MergeBeamSpan();
        story.MergeWall();
        if (m_pNotification != nullptr)
            m_pNotification->StepProgress();
    }
    if (storyCount > 0 && m_pNotification != nullptr)
        m_pNotification->EndProgress();
}
