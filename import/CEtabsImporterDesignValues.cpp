// Steps 23 to 32 of the model import: the pier and spandrel design values with the joining of the
// spandrel pieces, the finishing of spandrels and walls, and the late tables.
#include "import/CEtabsImporter.h"

#include "import/DesignValueSteps.h"
#include "model/structure/RbDataObj.h"

// Steps 23 to 25.
int CEtabsImporter::ReadPierAndSpandrelDesign(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    RbStructure& structure = *m_pOwner;

    ReadPierDesign(context, &m_arPierPieces, m_designLists.pierMessages);
    StepProgress();
    ReducePierResults(structure);

    PlaceSpandrelCorners(context, m_frameLists, m_arWallConnectivity, m_arSpandrelPieces);
    CopySpandrelPiecesAsImported(structure, m_arSpandrelPieces);
    JoinSpandrelPieces(structure, m_arSpandrelPieces, m_arFlexurePieces, m_arShearPieces);

    ReadSpandrelFlexure(context, &m_arFlexurePieces, m_designLists, m_arSpandrelPieces);
    ReadSpandrelShear(context, &m_arShearPieces, m_designLists);
    // The shear results reach the pieces too: each piece takes the larger AVert of its two stations.
    ApplySpandrelShear(m_designLists.spandrelShearResults, m_arSpandrelPieces);
    HandSpandrelPiecesToStories(m_arSpandrelPieces);
    return 1;
}

// Steps 26 to 32.
int CEtabsImporter::ReadLateTables(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    ReadStirrupRatio(context);
    FinishSpandrelsAndWalls(db);
    ReadBeamDesignForces(context, m_arMaterials);
    StepProgress();
    ReadColumnForces(context);
    ReadSeismicIntensity(context, m_nGradeSwitch);
    ReadBeamEndsBelowStory(context);
    ReadFrameOffsets(context);
    return 1;
}

void CEtabsImporter::FinishSpandrelsAndWalls(CADODataBase& db)
{
    RbStructure& structure = *m_pOwner;
    JoinSameNamedSpandrels(structure, &m_arSpandrelPieces);
    AttachSpandrelMessages(structure, m_designLists.spandrelMessages);
    OrderWallEndPoints(structure);
    ReadWallSections(&db);
    RefillWallsForReifBrief(structure);
    BuildWallsForReifBrief(structure);
    AttachPierMessages(structure, m_designLists.pierMessages);
}
