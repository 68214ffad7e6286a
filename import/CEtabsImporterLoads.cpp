// Frame auto mesh, local axes and the distributed and point loads of the model import. The loads
// become records of the stories whose beam spans they act on; their numbers stay in the export's
// units (see LoadTableSteps.h).
#include "import/CEtabsImporter.h"
#include "import/LoadTableSteps.h"
#include "import/StoryLookup.h"
#include "import/tables/CFrameAutoMeshSet.h"
#include "import/tables/CFrameDistributedLoadsSet.h"
#include "import/tables/CFrameLocalAxesSet.h"
#include "import/tables/CFramePointLoadsSet.h"
#include "model/members/RbBeamSpan.h"
#include "model/structure/CDistributedLoadData.h"
#include "model/structure/CPointLoadsData.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CacheCheck.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

std::string Key(const CString& text) { return std::string(text, text.GetLength()); }

// Story and line of a record, byte for byte; the unit separator keeps "A"+"BC" apart from "AB"+"C".
std::string LineKey(const CString& story, const CString& line) { return Key(story) + '\x1f' + Key(line); }

// The look-ups that every load row makes: its story, whether the line is a beam span of that story,
// the type of its load case and the angle of its beam's local axis.
class CLoadTargets
{
public:
    CLoadTargets(const RbStructure& structure, const CLoadCaseList& cases, const CFrameLocalAxisList* axes)
        : m_stories(structure)
    {
        for (int i = 0; i < cases.GetSize(); ++i)
            if (cases[i]) m_caseTypes.emplace(Key(cases[i]->strCase), cases[i]->strType);
        for (int i = 0; axes && i < axes->GetSize(); ++i) {
            const tagFrameLocalAxisData& axis = (*axes)[i];
            if (axis.strLineType.Compare("Beam") == 0)
                m_beamAngles.emplace(LineKey(axis.strStory, axis.strLine), axis.fAngle);
        }
    }

    // The story named story (without regard to case) when line names one of its beam spans
    // (likewise), else null: loads on columns, braces and unknown labels have no target. The loads
    // of a line come together, so the answer to the last story and line asked is kept.
    RbStory* BeamStory(const CString& story, const CString& line)
    {
        RbStory* found = m_stories.Find(story);
        if (found == nullptr) return nullptr;
        if (found != m_lastStory || line != m_lastLine) {
            m_lastStory = found;
            m_lastLine = line;
            m_lastIsBeam = BeamNamesOf(found).count(UpperKey(line)) != 0;
        }
        RC_CHECK_CACHE("importer beam names of the story", m_lastIsBeam == HasSpanNamed(*found, line));
        return m_lastIsBeam ? found : nullptr;
    }
    // The type of the first load case of that name (byte for byte); empty for an unknown case.
    CString CaseType(const CString& loadCase) const
    {
        auto found = m_caseTypes.find(Key(loadCase));
        return found == m_caseTypes.end() ? CString() : found->second;
    }
    // The angle of the first local axis of a beam of that story and label (byte for byte), else 0.
    float BeamAxisAngle(const CString& story, const CString& line) const
    {
        auto found = m_beamAngles.find(LineKey(story, line));
        return found == m_beamAngles.end() ? 0.0f : found->second;
    }

private:
    // ASCII letters folded, two-byte pairs kept: the model's comparison of names without case.
    static std::string UpperKey(CString text)
    {
        text.MakeUpper();
        return Key(text);
    }
    // The search that the story's name set stands for.
    static bool HasSpanNamed(RbStory& story, const CString& line)
    {
        const std::string key = UpperKey(line);
        CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story.GetBeamSpanArray();
        for (int i = 0; i < spans.GetSize(); ++i)
            if (spans[i] && UpperKey(spans[i]->GetName()) == key) return true;
        return false;
    }
    const std::unordered_set<std::string>& BeamNamesOf(RbStory* story)
    {
        auto known = m_beamNames.find(story);
        if (known != m_beamNames.end()) return known->second;
        std::unordered_set<std::string>& names = m_beamNames[story];
        CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story->GetBeamSpanArray();
        for (int i = 0; i < spans.GetSize(); ++i)
            if (spans[i]) names.insert(UpperKey(spans[i]->GetName()));
        return names;
    }

    CStoryLookup m_stories;
    const RbStory* m_lastStory = nullptr;  // the last story and line (byte for byte) asked, and the answer
    CString m_lastLine;
    bool m_lastIsBeam = false;
    std::unordered_map<std::string, CString> m_caseTypes;
    std::unordered_map<std::string, float> m_beamAngles;
    std::unordered_map<const RbStory*, std::unordered_set<std::string>> m_beamNames;
};

// The fields that a distributed and a point load take alike from their row.
template <class Record, class Row>
void FillLoadFields(Record& record, const Row& rs, const CLoadTargets& targets)
{
    record.m_strCase = rs.Case;
    record.m_strCaseType = targets.CaseType(rs.Case);
    record.m_strStory = rs.Story;
    record.m_strLine = rs.Line;
    record.m_nLoadType = rs.Type.Compare("Force") == 0 ? 0 : 1;
    record.m_strDirection = rs.Direction;
}

}  // namespace

void ReadFrameAutoMesh(const CModelImportContext& context)
{
    CFrameAutoMeshSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (context.OpenStrictTable(rs)) rs.Close();
}

void ReadFrameLocalAxes(const CModelImportContext& context, CFrameLocalAxisList& axes)
{
    axes.RemoveAll();
    CFrameLocalAxesSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (context.OpenStrictTable(rs)) {
        int row = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            if (!context.RowNumbersFit(rs.GetDefaultSQL(), ++row, rs.Line, {{"Angle", rs.Angle}}, 1)) continue;
            tagFrameLocalAxisData axis;
            axis.strStory = rs.Story;
            axis.strLine = rs.Line;
            axis.strLineType = rs.LineType;
            axis.fAngle = rs.Angle;
            axes.Add(axis);
        }
        rs.Close();
    }
    context.StepProgress();
}

void ReadDistributedLoads(const CModelImportContext& context, const CLoadCaseList& cases,
                          const CFrameLocalAxisList& axes)
{
    CFrameDistributedLoadsSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (context.OpenStrictTable(rs)) {
        CLoadTargets targets(*context.pStructure, cases, &axes);
        context.BeginProgress(rs.GetRecordCount());
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            RbStory* story = targets.BeamStory(rs.Story, rs.Line);
            if (story == nullptr) continue;
            CDistributedLoadData* load = new CDistributedLoadData;
            FillLoadFields(*load, rs, targets);
            load->m_fRelDistA = rs.RelDistA;
            load->m_fRelDistB = rs.RelDistB;
            load->m_fLoadA = rs.LoadPerLenA;
            load->m_fLoadB = rs.LoadPerLenB;
            load->m_fAxisAngle = targets.BeamAxisAngle(load->m_strStory, load->m_strLine);
            story->GetDistributedLoadDataArray().Add(load);
            context.StepProgress();
        }
        context.EndProgress();
        rs.Close();
    }
    context.StepProgress();
}

void ReadPointLoads(const CModelImportContext& context, const CLoadCaseList& cases)
{
    CFramePointLoadsSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (context.OpenStrictTable(rs)) {
        CLoadTargets targets(*context.pStructure, cases, nullptr);
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            RbStory* story = targets.BeamStory(rs.Story, rs.Line);
            if (story == nullptr) continue;
            CPointLoadsData* load = new CPointLoadsData;
            FillLoadFields(*load, rs, targets);
            load->m_fRelDist = rs.RelDist;
            load->m_fLoad = rs.Load;
            story->GetPointLoadsDataArray().Add(load);
        }
        rs.Close();
    }
    context.StepProgress();
}

// Steps 19 to 22: auto mesh, local axes, distributed and point loads. The local axes serve only
// the loads and go with the step; the load cases are not needed after it.
int CEtabsImporter::ReadMeshAxesAndLoads(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    CFrameLocalAxisList axes;
    ReadFrameAutoMesh(context);
    ReadFrameLocalAxes(context, axes);
    ReadDistributedLoads(context, m_arLoadCases, axes);
    ReadPointLoads(context, m_arLoadCases);
    DeleteLoadCases();
    return 1;
}
