// ExportFixture: a temporary ETABS export for a test: the tables it states (with their declared
// Access types from the row classes' layouts), written as an SQLite MODEL.mdb, and a MODEL.$et.
//
//   ExportFixture fx;
//   fx.Table("Story Data").Row({{"Story", "STORY1"}, {"Elevation", 3000.0}});
//   fx.EtText("$ GENERAL DESIGN PREFERENCES\n...");
//   std::string dir = fx.Write("MODEL");   // dir/MODEL.mdb and dir/MODEL.$et
//
// Texts are GBK, as the library's texts are (test sources compile literals to GBK).
#pragma once

#include "import/tables/ExportDatabase.h"
#include "import/tables/ExportTable.h"
#include "platform/CString.h"
#include "tests/support/TempFolder.h"

#include <string>

class ExportFixture
{
public:
    // Makes an empty temporary folder; the destructor removes it with all it holds.
    ExportFixture();
    ~ExportFixture();
    ExportFixture(const ExportFixture&) = delete;
    ExportFixture& operator=(const ExportFixture&) = delete;

    // The table with the columns of every row class that reads it (created on first use).
    ExportTable& Table(const std::string& name) { return m_database.Table(name); }
    // The table with only the columns of one row class (e.g. "CFrameDesignOverwritesOldSet").
    ExportTable& TableAs(const std::string& rowClass) { return m_database.TableAs(rowClass); }
    // The text of the ".$et" file (GBK bytes, written as they are).
    void EtText(const std::string& text) { m_etText = text; }

    // Writes <folder>/<model>.mdb (SQLite) and <folder>/<model>.$et; returns the folder.
    std::string Write(const std::string& model = "MODEL");
    // The whole database as one SQL text (GBK), for CADODataBase::OpenFromScript.
    std::string Script() const { return m_database.Script(); }

    const std::string& Folder() const { return m_folder; }
    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<folder>/<model>.mdb", as the import builds it.
    CString ConnectionText(const std::string& model = "MODEL") const;

private:
    TempFolder m_temp;
    std::string m_folder;  // m_temp's path without the final "/"
    std::string m_etText;
    ExportDatabase m_database;
};
