// The non-prismatic beams: the frame members whose analysis section varies along the member are
// flagged, reported, and set apart from the spans that the beam groups are formed of.
#include "import/CEtabsImporter.h"

#include "import/CModelImportContext.h"
#include "import/db/CADODataBase.h"
#include "import/tables/CFrameSectionAssignmentsSet.h"
#include "import/tables/CFrameSectionPropertiesSet.h"
#include "import/tables/CStoryNameSet.h"
#include "model/members/RbBeamSpan.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"

namespace {

const char kNonprismaticSql[] =
    "SELECT a.Story AS Story, a.Line AS Name FROM [Frame Section Properties] AS p, [Frame Section Assignments] "
    "AS a WHERE (((p.Shape)='Nonprismatic') AND ((a.AnalysisSect)=[p].[SectionName]))";

// Flags every span of the story named exactly name; FALSE when there is none. A member's label
// names one ETABS member, so every span bearing it is part of that member.
bool FlagSpansNamed(RbStory& story, const CString& name)
{
    bool found = false;
    CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story.GetBeamSpanArray();
    for (int i = 0; i < spans.GetSize(); ++i) {
        if (spans[i] != nullptr && spans[i]->GetName().Compare(name) == 0) {
            spans[i]->SetNonprismatic(1);
            found = true;
        }
    }
    return found;
}

}  // namespace

void CEtabsImporter::FindNonprismaticBeams(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    // The missing table is named first, so that the warning of "this table" says which it is.
    const CString tables[] = {CFrameSectionPropertiesSet(&db).GetDefaultSQL(),
                              CFrameSectionAssignmentsSet(&db).GetDefaultSQL()};
    for (const CString& table : tables) {
        if (context.HasTable(table)) continue;
        context.ShowTableText(table);
        context.ShowMissingTable();
        return;
    }
    CStoryNameSet set(&db);
    if (!set.Open(kNonprismaticSql) || set.IsEOF() || set.IsBOF())
        return;
    RbStructure& structure = *m_pOwner;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        const LONG index = structure.GetStoryIndexByName(set.Story);
        if (index == RbStructure::kNoStory)
            continue;
        RbStory& story = *structure.m_arStories[index];
        if (!FlagSpansNamed(story, set.Name))
            continue;
        CString text;
        text.Format("警告：楼层%s,梁%s 是变截面梁，程序中部分功能暂时不能处理变截面梁！", story.GetName().c_str(),
                    set.Name.c_str());
        context.Report(ReportClass::Note, text);
    }
    for (int s = structure.m_arStories.GetSize() - 1; s >= 0; --s)
        structure.m_arStories[s]->FilterNonprismaticBeamspan();
    set.Close();
}
