// ModelSummary: the text the rcmodel command prints about a model once it is imported or loaded:
// the stories with their levels, the count of every member kind and record, and what could not
// be read. Everything printed is UTF-8.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class RbDataObj;

// source: what the model came from (the export's path or the archive's). problems: the warnings and
// the boxes of the import or load, in order (UTF-8); printed as what could not be read.
void PrintModelSummary(RbDataObj& model, const std::string& source, const std::vector<std::string>& problems,
                       std::ostream& out);
