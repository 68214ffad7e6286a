#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "wallcolumns/RbWallColumn.h"

namespace {

const double kDegree = 0.017453292519943295;
const double kDefaultToleranceDegrees = static_cast<double>(0.2f);

}  // namespace

RbWallColumnBuilder::RbWallColumnBuilder(RbDataObj* owner, int nameCounter)
    : m_pOwner(owner), m_nNameCounter(nameCounter)
{
}

LONG RbWallColumnBuilder::BuildStoryWallColumns(RbStory* story)
{
    return m_nNameCounter;
}

CString RbWallColumnBuilder::MakeEdgeMemberName(LONG kind)
{
    ++m_nNameCounter;
    CString name;
    name.Format(kind == EDGE_CONSTRAINED ? "YAZ<%d>" : "GAZ<%d>", static_cast<int>(m_nNameCounter));
    return name;
}

void RbWallColumnBuilder::StartElement(RbWallColumn* element, RbStory* story, LONG kind, LONG type)
{
    element->SetOwner(story);
    element->SetName(MakeEdgeMemberName(kind));
    element->SetID(m_nNameCounter);
    element->SetWallColType(type);
}

void RbWallColumnBuilder::RefreshWallColumn(RbWallColumn* element)
{
    if (element == nullptr)
        return;
    DrawOutline(element);
    element->RecalcSize();
    element->GetOutLineVetext().RemoveAll();
    DrawOutline(element);
    element->CalcAs();
    element->CalcAsv();
}

void RbWallColumnBuilder::DrawOutline(RbWallColumn* element)
{
    tagWALLCOL_OFFSETS block;
    FillWallOffsetBlock(element, &block);
    WALLCOL_OUTLINE_PROC draw = m_pOwner != nullptr ? m_pOwner->m_pfnOutlineProc : nullptr;
    if (draw != nullptr)
        draw(element, &element->GetOutLineVetext(), &block);
}

double RbWallColumnBuilder::AngleTolerance() const
{
    const double* tolerance = ModelState().pTolerance;
    return (tolerance != nullptr ? *tolerance : kDefaultToleranceDegrees) * kDegree;
}

int RbWallColumnBuilder::Intensity() const
{
    const COptions* options = m_pOwner != nullptr ? m_pOwner->GetOptions() : nullptr;
    return options != nullptr ? options->m_byIntensity : 0xFF;
}

RbStory* RbWallColumnBuilder::StoryNamed(const CString& name) const
{
    if (m_pOwner == nullptr)
        return nullptr;
    LONG index = m_pOwner->GetStoryIndexByName(name);
    return index == RbStructure::kNoStory ? nullptr : m_pOwner->m_arStories[index];
}
