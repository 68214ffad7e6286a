// The normalisation that ends an import: every story's spans linked and chained into beam groups.
#include "model/structure/RbStructure.h"

void RbStructure::NormalizeConstruct()
{
    const int count = m_arStories.GetSize();
    if (count > 0 && m_pNotification != nullptr) {
        m_pNotification->ShowMessage("标准化数据...");
        m_pNotification->BeginProgress(count);
    }
    // The count is read again at each step.
    for (int i = 0; i < m_arStories.GetSize(); ++i) {
        RbStory* story = m_arStories[i];
        if (story != nullptr) {
            story->LinkBeamSpan();
            story->MergeBeamSpan();
            story->MergeWall();
        }
        if (m_pNotification != nullptr)
            m_pNotification->StepProgress();
    }
    if (count > 0 && m_pNotification != nullptr)
        m_pNotification->EndProgress();
}
