#include "model/structure/RbModelJob.h"

#include "grouping/RbMergeSet.h"
#include "platform/CArchive.h"
#include "platform/CException.h"

#include <cstdint>
#include <string>

int RbModelJob::Import(const char* folder, const char* modelName)
{
    if (m_model.ReadData(folder, modelName, 1) == 0)
        return 0;
    BuildImportedModel();
    return 1;
}

void RbModelJob::BuildImportedModel()
{
    BuildWallColumns();
    BuildMerges();
}

// The boundary elements and their overlap groups of every story. A loaded archive keeps the
// elements it holds; saving it again does not write the bytes that were loaded, though: the
// axis-node map comes back with each bucket's chain reversed, so the nodes are written in another
// order; a second load and save gives the first image again.
void RbModelJob::BuildWallColumns()
{
    for (int i = 0; i < m_model.m_arStories.GetSize(); ++i)
        m_model.GetWallColSpanData(i, 1);
}

// Every story in one range.
void RbModelJob::BuildMerges()
{
    if (m_model.m_arStories.GetSize() == 0) return;
    RbMergeSet& merges = m_model.GetMergeSet();
    merges.MergeBeams(0, -1, kReinforcementTolerance, kMergeMode);
    merges.MergeSpandrels(0, -1, kReinforcementTolerance, kMergeMode);
    merges.MergeColumn(kReinforcementTolerance);
    m_model.SetMergeOptions(kReinforcementTolerance, kMergeMode, 0.0, 0.0);
}

void RbModelJob::Save(CArchive& ar) const
{
    m_model.Save(ar);
}

void RbModelJob::Load(CArchive& ar)
{
    m_model.Load(ar, static_cast<WORD>(kArchiveVersion));
    int64_t left = ar.GetBytesLeft();
    if (left > 0) {
        // What follows may be another model or anything else: a file is one model's archive.
        m_model.Empty();
        std::string text = "archive: " + std::to_string(left) + " bytes follow the end of the model";
        AfxThrowArchiveException(CArchiveException::genericException, text.c_str());
    }
}

void RbModelJob::SaveFile(const char* path) const
{
    CArchive ar(path, CArchive::store);
    Save(ar);
    ar.Close();
}

void RbModelJob::LoadFile(const char* path)
{
    CArchive ar(path, CArchive::load);
    Load(ar);
}
