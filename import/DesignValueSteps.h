// The readers of the model import's design values and late tables: the pier and spandrel design
// results, the joining of spandrel pieces, the finishing of spandrels and walls, the beam and column
// forces, the seismic intensity and the frame offsets. ReadModel runs them in this order over one
// open database; a missing table gives its warning and the import goes on, and database errors
// (CADOException) go through to ReadModel, which ends the import on them.
#pragma once

#include "import/CDesignImportLists.h"
#include "import/CModelImportContext.h"
#include "import/tagMaterialData.h"
#include "import/tagWallConnectivityData.h"
#include "model/kit/CQuilArray.h"
#include "model/structure/CPierReinfResult.h"
#include "platform/CArray.h"

class CPoint2d;
class RbBeamSpan;
class RbSpandrel;
class RbStructure;
struct CFrameImportLists;

typedef CQuilArray<RbSpandrel*, RbSpandrel*> SpandrelPieceList;

// Pier and spandrel design results
// The pier design table, queried for every piece of pieces with a pier label: one record per
// station row appended to the structure's m_arPierResults (each carrying the stations read so far
// for its piece), and the table's messages in place of messages. A null pieces reads nothing.
void ReadPierDesign(const CModelImportContext& context, const CArray<CPierReinfResult, const CPierReinfResult&>* pieces,
                    CArray<tagPierMessage, const tagPierMessage&>& messages);
// The spandrel flexure table, queried for every piece record with a label: one result per station
// row in lists.spandrelFlexureResults, the steel set on the spandrel pieces of that story and name;
// the spandrel messages emptied, then one per row of the table.
void ReadSpandrelFlexure(const CModelImportContext& context,
                         const CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&>* pieces,
                         CDesignImportLists& lists, const SpandrelPieceList& spandrelPieces);
// The spandrel shear table likewise: results in lists.spandrelShearResults, messages appended; no
// piece changes.
void ReadSpandrelShear(const CModelImportContext& context,
                       const CArray<CSpandrelShearResult, const CSpandrelShearResult&>* pieces, CDesignImportLists& lists);

// Step 23: the pier results reduced to one record per story and pier label (the largest areas and
// shear zones of its records, the ratios of its first), each given to the wall of its first piece.
void ReducePierResults(RbStructure& structure);

// Step 24: spandrel corners in space, the pieces as imported, and the joining of pieces stored in
// two stories.
// Each piece's four corners from its wall connectivity record and the point records, at the
// elevation of its story's level or of the level below.
void PlaceSpandrelCorners(const CModelImportContext& context, const CFrameImportLists& points,
                          const CArray<tagWallConnectivityData, const tagWallConnectivityData&>& walls,
                          const SpandrelPieceList& pieces);
// A copy of every piece in its story's spandrels as imported.
void CopySpandrelPiecesAsImported(RbStructure& structure, const SpandrelPieceList& pieces);
// A piece outside its spandrel's story is dropped (deleted and taken out of pieces) when a piece of
// the same label stands directly above or below it, and otherwise moves to that story with its
// result placeholders (the records of flexurePieces and shearPieces for it).
void JoinSpandrelPieces(RbStructure& structure, SpandrelPieceList& pieces,
                        CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&>& flexurePieces,
                        CArray<CSpandrelShearResult, const CSpandrelShearResult&>& shearPieces);

// Step 25: each piece's AVert from the shear results of its story and name (the larger of its two
// stations); then negative steels and AVert made -1.0 and every piece with a story handed to that
// story's spandrels (the list keeps naming them; a piece without a story stays the list's).
void ApplySpandrelShear(const CArray<CSpandrelShearResult, const CSpandrelShearResult&>& results,
                        const SpandrelPieceList& pieces);
void HandSpandrelPiecesToStories(SpandrelPieceList& pieces);

// Step 26: the shear-wall stirrup ratio of every story (-1.0 unless the preferences give one row).
void ReadStirrupRatio(const CModelImportContext& context);

// Step 27: finishing of spandrels and walls.
// Spandrels of one name in a story become the first of them, its depth the sum of theirs and each
// steel and AVert the largest of theirs; the others are freed and taken out of pieces (when given).
void JoinSameNamedSpandrels(RbStructure& structure, SpandrelPieceList* pieces);
// Each spandrel's warning text: the first message of its story text and label that says something.
void AttachSpandrelMessages(RbStructure& structure, const CArray<tagSpandrelMessage, const tagSpandrelMessage&>& messages);
// The two points swap unless first.x <= second.x and first.y <= second.y.
void OrderEndPoints(CPoint2d* first, CPoint2d* second);
// The same ordering under the name the wall steps of the import know it by.
inline void SortPointPair(CPoint2d* first, CPoint2d* second) { OrderEndPoints(first, second); }
// Every wall's start and end point put in that order.
void OrderWallEndPoints(RbStructure& structure);
// Each story's brief walls replaced by copies of its walls.
void RefillWallsForReifBrief(RbStructure& structure);
// In every story, the brief walls of one pier that touch end to end, with one size and one
// direction, joined into single walls until no two join; a joined wall keeps the pier results of
// whichever of its pieces holds them.
void BuildWallsForReifBrief(RbStructure& structure);
// Each brief wall's warning text: the first message of its story and pier that says something.
void AttachPierMessages(RbStructure& structure, const CArray<tagPierMessage, const tagPierMessage&>& messages);

// Step 28: the largest |V2| of every concrete beam of "[Beam Design Forces]" raises its V value 0.
void ReadBeamDesignForces(const CModelImportContext& context,
                          const CArray<tagMaterialData, const tagMaterialData&>& materials);
// The span's test points replaced by one per station: the station, then entry i of each of the five
// lists (each must hold at least as many entries as stations).
void FillBeamTestPoints(RbBeamSpan* span, const CArray<int, int>& stations,
                        const CArray<double, double>* const values[5]);

// Step 29: every column's V value 0 becomes its signed V2 of largest magnitude, in N.
void ReadColumnForces(const CModelImportContext& context);
// Step 30: the seismic intensity of the response-spectrum and auto-seismic tables, the larger of
// the two, into the options while gradeSwitch is 0.
void ReadSeismicIntensity(const CModelImportContext& context, int gradeSwitch);
// Step 31: every beam span's DZBelow at its two ends from the points of its connectivity row.
void ReadBeamEndsBelowStory(const CModelImportContext& context);
// Step 32: beam cardinal points and joint offsets, column plan offsets.
void ReadFrameOffsets(const CModelImportContext& context);
