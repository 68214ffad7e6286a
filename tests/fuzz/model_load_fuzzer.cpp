// libFuzzer target for the model archive reader: any input must either load or end in
// CArchiveException, after which the data object still saves; nothing may leak.
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "platform/CArchive.h"
#include "platform/CException.h"

#include <cstddef>
#include <cstdint>

namespace {

void LoadAndSave(const uint8_t* data, size_t size, WORD version)
{
    RbDataObj model;
    try {
        CArchive in(data, size);
        model.Load(in, version);
    } catch (const CArchiveException&) {
    }
    CArchive out(CArchive::store);
    model.Save(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both layouts of the options and the merge set.
    LoadAndSave(data, size, 2);
    LoadAndSave(data, size, 1);
    ResetModelState();
    return 0;
}
