// RbModelJob: the library's whole job on one data object, as rcmodel does it: the import with the
// column intensities, every story's boundary elements with their overlap groups, the merges of like
// members with the settings rcmodel uses, and the archive with its version and whole-file check.
// A drawing program that runs it gets the model that `rcmodel --save` writes, byte for byte.
#pragma once

#include "model/structure/RbDataObj.h"
#include "model/structure/RcmodelVersion.h"

class CArchive;

class RbModelJob
{
public:
    // The settings of the merges: spans, supports and support widths must agree (mode 0), and a
    // merge is split where its members' steel differs by more than a tenth. The archive keeps them
    // as the data object's merge options.
    static constexpr double kReinforcementTolerance = 0.1;
    static constexpr int kMergeMode = 0;

    // The job works on model, which the caller owns and keeps alive for as long as the job; the
    // model's notification and outline procedure (null: the library's own) are used as set.
    explicit RbModelJob(RbDataObj& model) : m_model(model) {}
    RbModelJob(const RbModelJob&) = delete;
    RbModelJob& operator=(const RbModelJob&) = delete;

    // Imports <folder>/<modelName>.mdb and ".$et" (GBK texts, as the library's are) and builds the
    // model: 1 when it was imported, 0 when nothing was (what was read is kept, and the reasons went
    // to the notification and the message boxes). Nothing is built after a failed import.
    int Import(const char* folder, const char* modelName);
    // What Import builds after the import; for a model imported with RbDataObj::ReadData. A loaded
    // archive holds its elements and merges already and is not built again.
    void BuildImportedModel();

    // The archive in kArchiveVersion's layout. Save writes the whole model to ar and leaves it open.
    // Load reads one whole model from ar: a short or damaged archive, or bytes after the model,
    // throw CArchiveException and leave the model without stories or merges.
    void Save(CArchive& ar) const;
    void Load(CArchive& ar);
    // The same through a file at path (a file-system path: UTF-8 bytes). SaveFile writes path in
    // place (a failure can leave it cut short; rcmodel writes beside it and renames); LoadFile refuses
    // what is no regular file. CFileException when the file cannot be opened or written.
    void SaveFile(const char* path) const;
    void LoadFile(const char* path);

private:
    void BuildWallColumns();
    void BuildMerges();

    RbDataObj& m_model;
};
