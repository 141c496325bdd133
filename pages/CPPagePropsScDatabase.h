#pragma once
// CPPagePropsScDatabase: the database destination's page: the ODBC connection string, the
// table, the image column and the extra columns each picture's row gets, with a test of
// the connection and the extra-column editor.
#include "pagekit/CDbColumnsListCtrl.h"
#include "pages/CPPagePropsScBase.h"

class CPPagePropsScDatabase : public CPPagePropsScBase
{
public:
    explicit CPPagePropsScDatabase(ICapturePageHost& host);

    CDbColumnsListCtrl& GetColumnsList() { return m_columns; }

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override;
    bool Check() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

private:
    void TestConnection();
    void EditColumn(bool add);
    void UpdateButtons();

    CDbColumnsListCtrl m_columns;
};
