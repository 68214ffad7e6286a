// The readers of the shear-wall design tables: pier results per piece and station, spandrel flexure
// and shear results per piece and station, and the design messages of every row.
#include "import/DesignValueSteps.h"

#include "import/db/CADOVariant.h"
#include "import/db/SqlQuote.h"
#include "import/tables/CSpandrelFlexureDataSet.h"
#include "import/tables/CSpandrelShearDataSet.h"
#include "import/tables/CSymmReinfPierDataSet.h"
#include "model/members/RbSpandrel.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CString.h"

#include <algorithm>

namespace {

const char kPierTableMissing[] = "，有可能是在etabs中没有做墙的设计，或者导出mdb时没有选择该表， 继续进行后处理将发生不可预料的情况！";
const char kSpandrelTableMissing[] =
    "，有可能是在etabs中没有做连梁设计，或者导出mdb时没有选择该表， 继续进行后处理将发生不可预料的情况！";

CString StoryName(const RbStory* story) { return story ? story->GetName() : CString(); }

// The rows of one story and label: names go in as quoted texts, so that none can change the query.
CString RowsOfLabel(const CString& table, const RbStory* story, const char* labelColumn, const CString& label)
{
    CString sql;
    sql.Format("SELECT * FROM %s AS a WHERE (((a.Story)='%s') AND ((a.%s)='%s'))", static_cast<const char*>(table),
               static_cast<const char*>(SqlQuote(StoryName(story))), labelColumn,
               static_cast<const char*>(SqlQuote(label)));
    return sql;
}

// False, with the missing-table warning, when the table is not there; false with one word that it
// is empty when it holds no rows, rather than a warning for each piece it then lacks.
bool OpenDesignTable(const CModelImportContext& context, CTableRecordset& set, const char* missingTail)
{
    const CString table = set.GetDefaultSQL();
    context.ShowTableText(table);
    if (!context.HasTable(table)) {
        context.Report(ReportClass::Note, CString("警告：导入数据库中没有找到表") + table + missingTail);
        return false;
    }
    if (set.Open()) return true;
    context.Report(ReportClass::Note, "警告：表" + table + "为空");
    return false;
}

void WarnNoDesign(const CModelImportContext& context, const RbStory* story, const char* member, const CString& area)
{
    context.Report(ReportClass::Doubtful, "警告：读取" + StoryName(story) + "，" + member + "“" + area +
                                              "”的设计信息失败，或许是在etabs中没有对此" + member + "做设计！");
}

// A steel area of the spandrel flexure table in mm2; -1.0 where the table leaves it empty.
float SpandrelSteel(CTableRecordset& set, const char* column, WORD lengthCode)
{
    CADOVariant value;
    set.GetFieldValue(column, value);
    if (value.IsNull()) return -1.0f;
    float steel = 0.0f;
    set.GetFieldValue(column, steel);
    return AreaTimesCode(lengthCode, steel);
}

// Every row of the table as one spandrel message, in table order.
void AppendSpandrelMessages(CTableRecordset& set, const CString& table,
                            CArray<tagSpandrelMessage, const tagSpandrelMessage&>& messages)
{
    if (!set.Open("SELECT * FROM " + table)) return;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        tagSpandrelMessage message;
        set.GetFieldValue("Story", message.strStory);
        set.GetFieldValue("SpandLbl", message.strSpandrelLabel);
        set.GetFieldValue("Message", message.strMessage);
        messages.Add(message);
    }
}

// The shear-wall tables give their steel in the units of the file, as the beam table does: areas
// become mm2 by the square of the length code, steel per length mm2/mm by the code, zones mm.
void ApplyPierStation(const CSymmReinfPierDataSet& rs, WORD lengthCode, CPierReinfResult& r)
{
    const bool top = rs.StnLoc.Compare("Top") == 0;
    if (!top && rs.StnLoc.Compare("Bottom") != 0) return;
    const float asLeft = AreaTimesCode(lengthCode, rs.AsLeft);
    const float asRt = AreaTimesCode(lengthCode, rs.AsRt);
    const float avShear = LengthTimesCode(lengthCode, rs.AvShear);
    const float zoneLeft = LengthTimesCode(lengthCode, rs.ShrZoneLeft);
    const float zoneRt = LengthTimesCode(lengthCode, rs.ShrZoneRt);
    if (top) {
        r.SetAsLeftTop(asLeft);
        r.SetAsRtTop(asRt);
        r.SetAvTop(avShear);
        r.SetShrZoneLeftTop(zoneLeft);
        r.SetShrZoneRtTop(zoneRt);
        r.SetRhoVLeft(rs.Rho_vLeft);
        r.SetRhoVRt(rs.Rho_vRt);
    } else {
        r.SetAsLeftBot(asLeft);
        r.SetAsRtBot(asRt);
        r.SetAvBot(avShear);
        r.SetShrZoneLeftBot(zoneLeft);
        r.SetShrZoneRtBot(zoneRt);
    }
    r.SetShrZoneLeft(std::max(r.GetShrZoneLeft(), zoneLeft));
    r.SetShrZoneRt(std::max(r.GetShrZoneRt(), zoneRt));
}

// The pieces that a result of this story and area name belongs to. Area names repeat from story to
// story, so the story decides as well as the name.
bool IsPieceOf(const RbSpandrel* piece, const RbStory* story, const CString& areaName)
{
    return piece != nullptr && piece->GetOwner() == story && piece->GetName().Compare(areaName) == 0;
}

CString LabelOf(const CPierReinfResult& r) { return r.GetPierLabel(); }
CString LabelOf(const CSpandrelStationResult& r) { return r.GetSpandrelLabel(); }

// For each piece with a label, in order, the table's rows of its story and label: onRow (piece
// record, row set) for each, or the warning that the piece has no design when there are none.
template <class Record, class OnRow>
void ForEachRowOfPieces(const CModelImportContext& context, CTableRecordset& rs, const CString& table,
                        const CArray<Record, const Record&>& pieces, const char* labelColumn, const char* member,
                        OnRow onRow)
{
    for (int i = 0; i < pieces.GetSize(); ++i) {
        Record r = pieces[i];
        if (LabelOf(r).Compare("*") == 0) continue;
        if (!rs.Open(RowsOfLabel(table, r.GetStory(), labelColumn, LabelOf(r)))) {
            WarnNoDesign(context, r.GetStory(), member, r.GetAreaName());
            continue;
        }
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) onRow(r);
    }
}

}  // namespace

void ReadPierDesign(const CModelImportContext& context, const CArray<CPierReinfResult, const CPierReinfResult&>* pieces,
                    CArray<tagPierMessage, const tagPierMessage&>& messages)
{
    if (pieces == nullptr) return;
    CSymmReinfPierDataSet rs(context.pDatabase);
    const CString table = rs.GetDefaultSQL();
    if (!OpenDesignTable(context, rs, kPierTableMissing)) return;
    CArray<CPierReinfResult, const CPierReinfResult&>& results = context.pStructure->m_arPierResults;
    ForEachRowOfPieces(context, rs, table, *pieces, "PierLbl", "墙", [&](CPierReinfResult& r) {
        ApplyPierStation(rs, context.wLengthCode, r);
        r.SymmetrizeAs();
        r.MaxAsv();
        results.Add(r);
    });
    if (rs.Open("SELECT * FROM " + table)) {
        messages.RemoveAll();
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            tagPierMessage message;
            message.strStory = rs.Story;
            message.strPierLabel = rs.PierLbl;
            message.strMessage = rs.Message;
            messages.Add(message);
        }
    }
    rs.Close();
}

void ReadSpandrelFlexure(const CModelImportContext& context,
                         const CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&>* pieces,
                         CDesignImportLists& lists, const SpandrelPieceList& spandrelPieces)
{
    if (pieces == nullptr) return;
    lists.spandrelMessages.RemoveAll();
    CSpandrelFlexureDataSet rs(context.pDatabase);
    const CString table = rs.GetDefaultSQL();
    if (!OpenDesignTable(context, rs, kSpandrelTableMissing)) return;
    ForEachRowOfPieces(context, rs, table, *pieces, "SpandLbl", "连梁", [&](CSpandrelFlexureResult& r) {
        r.SetStation(rs.StnLoc);
        r.SetTopSteel(SpandrelSteel(rs, "TopSteel", context.wLengthCode));
        r.SetBotSteel(SpandrelSteel(rs, "BotSteel", context.wLengthCode));
        lists.spandrelFlexureResults.Add(r);
        const bool left = r.GetStation().Compare("Left") == 0;
        for (int p = 0; p < spandrelPieces.GetSize(); ++p) {
            RbSpandrel* piece = spandrelPieces[p];
            if (!IsPieceOf(piece, r.GetStory(), r.GetAreaName())) continue;
            if (left) {
                piece->SetTopSteelForLeft(r.GetTopSteel());
                piece->SetBotSteelForLeft(r.GetBotSteel());
            } else {
                piece->SetTopSteelForRt(r.GetTopSteel());
                piece->SetBotSteelForRt(r.GetBotSteel());
            }
        }
    });
    AppendSpandrelMessages(rs, table, lists.spandrelMessages);
    rs.Close();
}

void ReadSpandrelShear(const CModelImportContext& context,
                       const CArray<CSpandrelShearResult, const CSpandrelShearResult&>* pieces, CDesignImportLists& lists)
{
    if (pieces == nullptr) return;
    CSpandrelShearDataSet rs(context.pDatabase);
    const CString table = rs.GetDefaultSQL();
    if (!OpenDesignTable(context, rs, kSpandrelTableMissing)) return;
    ForEachRowOfPieces(context, rs, table, *pieces, "SpandLbl", "连梁", [&](CSpandrelShearResult& r) {
        r.SetStation(rs.StnLoc);
        CADOVariant aVert;
        rs.GetFieldValue("AVert", aVert);
        // Steel per length, as the pier's shear steel.
        r.SetAVert(aVert.IsNull() ? -1.0f : LengthTimesCode(context.wLengthCode, rs.AVert));
        lists.spandrelShearResults.Add(r);
    });
    AppendSpandrelMessages(rs, table, lists.spandrelMessages);
    rs.Close();
}

void ApplySpandrelShear(const CArray<CSpandrelShearResult, const CSpandrelShearResult&>& results,
                        const SpandrelPieceList& pieces)
{
    for (int i = 0; i < results.GetSize(); ++i) {
        const CSpandrelShearResult& r = results[i];
        float aVert = r.GetAVert();
        // The other station of the same spandrel in the same story.
        for (int j = 0; j < results.GetSize(); ++j) {
            const CSpandrelShearResult& other = results[j];
            if (j == i || other.GetStory() != r.GetStory() ||
                other.GetSpandrelLabel().Compare(r.GetSpandrelLabel()) != 0 ||
                other.GetStation().Compare(r.GetStation()) == 0)
                continue;
            aVert = std::max(aVert, other.GetAVert());
            break;
        }
        for (int p = 0; p < pieces.GetSize(); ++p) {
            if (!IsPieceOf(pieces[p], r.GetStory(), r.GetAreaName())) continue;
            pieces[p]->SetAVert(aVert);
            break;
        }
    }
}
