#pragma once
// CImageDatabase: the database destination. It inserts the captured picture, as the
// bytes of a bitmap file, into the long-binary column of a new row of an ODBC data
// source's table; the record's extra columns fill further columns of that row.
#include "Info/InfoScDatabase.h"
#include "capture/destinations/CRecordDestination.h"

class CImageDatabase : public CRecordDestination<InfoScDatabase>
{
public:
    CImageDatabase() = default;

    // Writes the picture to a temporary bitmap file "capt<n>.bmp" of the user's temporary
    // folder, a new file made for this run alone, inserts the row and deletes the file
    // again, whatever the outcome. DR_DONE when the row was
    // inserted; DR_FAILED (with the error text set, except when there is no picture)
    // when the file cannot be written or read, or the connection, a query or the
    // insert fails.
    DestinationResult Execute() override;

protected:
    // Called once the temporary picture's name is taken, before the picture is written
    // there: the point at which another capture running at the same time may look for a
    // name of its own.
    virtual void OnTemporaryPictureNamed(const CString&) {}

private:
    // Creates the first of capt.bmp, capt1.bmp, capt2.bmp, ... in the folder that does not
    // exist yet, as a new empty file; false, with the error text set, when the folder
    // refuses it.
    bool CreateTemporaryPicture(const CString& folder, CString& path);
    // Inserts the row with the bitmap file's bytes; false with the reason.
    bool InsertRow(const CString& imagePath, CString& reason) const;
};
