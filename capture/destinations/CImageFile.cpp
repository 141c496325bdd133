#include "capture/destinations/CImageFile.h"

#include "vocabulary/CaptureVocabulary.h"
#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"

DestinationResult CImageFile::Execute()
{
    if (!CanExecute())
        return DR_FAILED;
    const InfoScFile& info = RunInfo();

    CString path = PrepareTargetFile(info.FPath, info.FName, info.FType, info.Overwrite);
    if (path.IsEmpty())
        return DR_FAILED;
    return SaveImage(path, info.FPath, info.FType) ? DR_DONE : DR_FAILED;
}
