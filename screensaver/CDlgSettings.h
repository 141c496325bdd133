#pragma once
// CDlgSettings: the screen saver's settings (dialog 101): the picture or an image pool,
// the effect and its parameter, whether the picture keeps its own size, and a live
// preview. Every change is written to the registry at once; the preview re-reads it. OK
// closes the dialog once everything is saved; a pool list file that cannot be written is
// told and keeps it open.
#include "framework/CButton.h"
#include "framework/CComboBox.h"
#include "framework/CDialog.h"
#include "framework/CSliderCtrl.h"
#include "screensaver/CImagePoolListCtrl.h"
#include "screensaver/ScreenSaverSettings.h"

#include <vector>

class CVellScreenSaverWnd;

class CDlgSettings : public CDialog
{
public:
    explicit CDlgSettings(HWND parent);

    const ScreenSaverSettings& Settings() const { return m_settings; }
    // The picture names the folder offers ("*.bmp" without the final ".bmp"), sorted.
    static std::vector<CString> ListPictureNames(const CString& folder);
    // The preview's saver window; null before the dialog is initialised.
    CVellScreenSaverWnd* Preview() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillPictureCombo();
    void LoadPool();
    void ShowParameterControls();
    void SetIcons();
    void LayOut();
    // Saves everything; false when the settings or the pool list file were not written
    // (told to the user).
    bool SaveAll();
    bool WriteSettings();
    bool WritePoolFile();
    // Tells of a failure to save: once, until a save succeeds again or OK asks for the
    // save.
    void ReportSaveFailure(const CString& text);
    void AddPictures();
    void UpdateRemove();
    // Takes the slider's position into the settings; true when that changed them.
    bool ReadParameterSlider();
    bool ReadSwitchSlider();
    // A slider moved by the mouse or the keyboard: its new position is saved.
    void OnSliderMoved(HWND slider);
    void CreatePreview();

    ScreenSaverSettings m_settings;
    CString m_folder;
    CComboBox m_effects;
    CComboBox m_pictures;
    CComboBox m_matrix;
    CButton m_pool;
    CButton m_origSize;
    CSliderCtrl m_parameter;
    CSliderCtrl m_switchTime;
    CImagePoolListCtrl m_poolList;
    HWND m_previewWindow = nullptr;
    // The pool's pictures as last saved: the list's item changes save only a change of them.
    std::vector<CString> m_savedPool;
    bool m_saveFailureTold = false;
    // Between the end of initialisation and the dialog's destruction: the pool list's
    // item changes are the user's (or Add's and Remove's), not its filling or emptying.
    bool m_open = false;
};
