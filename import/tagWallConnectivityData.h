// tagWallConnectivityData: the texts of one wall connectivity row of the analysis model (the wall's
// label, its four corner points and their stories), kept for placing spandrel pieces.
#pragma once

#include "platform/CString.h"

struct tagWallConnectivityData
{
    CString strWall;
    CString strPoint1, strPoint2, strPoint3, strPoint4;
    CString strPt1Story, strPt2Story, strPt3Story, strPt4Story;
};
